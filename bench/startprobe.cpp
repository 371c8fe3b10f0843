// Start-up probe: time from process start to the first painted main window, and the peak
// resident set after start and after 1000 exercises, for Kelvora and for the floor, an empty
// Qt Widgets main window, measured the same way in the same run. On an X display (platform
// xcb) also the time until the X server maps the window, seen from outside the child.
//
// A second floor, the same window with one line of text, shows what Qt's font set-up alone
// costs, which every window with text pays and the empty one does not.
//
//   startprobe [runs]               runs the children in turn and prints medians and ratios
//   startprobe speicher [runs]      Kelvora alone, its exercises back to back and paced (the
//                                   pictures of each packed before the next "weiter"), and
//                                   prints the medians of the peak resident set
//   startprobe kelvora|gemach|leer|text
//                                   one child: the time of the first frame (CLOCK_MONOTONIC,
//                                   ns), then VmHWM and VmRSS in kB after start, after 1000
//                                   and 2000; "gemach" is Kelvora paced
#include "app/start.h"
#include "app/tform1.h"
#include "testrun/tfolge.h"
#include "ui/tbild.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

extern char **environ;

namespace {

long long jetztNs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A field of /proc/self/status in kB: VmHWM is the peak resident set, VmRSS the current one.
long statusKb(const char *feld)
{
    std::ifstream f("/proc/self/status");
    std::string zeile;
    const std::size_t n = std::strlen(feld);
    while (std::getline(f, zeile))
        if (zeile.compare(0, n, feld) == 0 && zeile.size() > n && zeile[n] == ':')
            return std::strtol(zeile.c_str() + n + 1, nullptr, 10);
    return -1;
}

// Watches the application that the child creates, whichever code creates it: after the
// event that first painted a main window has been handled (so the whole first frame, with
// every child widget, is in the backing store), it takes the time and the memory, runs the
// 1000 exercises (or, for the floor, 1000 repaints), prints the line and ends the loop.
class Waechter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !gesehen) {
            auto *w = qobject_cast<QMainWindow *>(o);
            if (w && w->isWindow()) {
                gesehen = true;
                QTimer::singleShot(0, this, [w] { nachDemErstenBild(w); });
            }
        }
        return false;
    }

    static void nachDemErstenBild(QMainWindow *w)
    {
        const long long bild = jetztNs();
        const long hwm = statusKb("VmHWM");
        const long rss = statusKb("VmRSS");
        auto *form = dynamic_cast<kelvora::TForm1 *>(w);
        if (form) {
            kelvora::TAufgabenmenge alle;
            for (int id = 1; id <= kelvora::hoechsteId; ++id)
                alle.set(id);
            form->folge = std::make_unique<kelvora::TFolge>(alle);
            form->N30Minuten1.click();
        }
        // Two rounds: the first may still fill caches (glyphs, pictures); the second must not
        // grow.
        long nachher[4] = {};
        for (int runde = 0; runde < 2; ++runde) {
            for (int i = 0; i < 1000; ++i) {
                if (form)
                    form->bt_weiter.click();
                w->repaint();
                QApplication::processEvents();
                if (gemach)
                    kelvora::TBild::warteAufPacker();
            }
            nachher[2 * runde] = statusKb("VmHWM");
            nachher[2 * runde + 1] = statusKb("VmRSS");
        }
        std::printf("%lld %ld %ld %ld %ld %ld %ld\n", bild, hwm, rss, nachher[0], nachher[1],
            nachher[2], nachher[3]);
        std::fflush(stdout);
        // Quitting closes the windows, and closing during a test asks first: end it.
        if (form)
            form->bt_abbruch.click();
        QCoreApplication::quit();
    }

    static inline bool gesehen = false;
    static inline bool gemach = false; // waits for the pictures after each exercise
};

void beobachte()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new Waechter(app));
}

// The floor: an empty main window, shown as Kelvora's is (same size, maximised); with `text`,
// one line of text in it.
int leeresFenster(int argc, char **argv, bool text)
{
    QApplication app(argc, argv);
    QMainWindow w;
    if (text)
        w.setCentralWidget(new QLabel(QStringLiteral("Bestimme den Scheitelpunkt der Parabel")));
    w.resize(648, 460);
    w.setWindowState(Qt::WindowMaximized);
    w.show();
    return QApplication::exec();
}

struct Messung
{
    double startMs = 0;
    double abbildMs = 0; // until the X server mapped a top-level window; 0 without X
    long hwm = 0, rss = 0, hwm1000 = 0, rss1000 = 0, hwm2000 = 0, rss2000 = 0;
};

// Watches the X server for the first top-level window that is mapped.
class XZuschauer
{
public:
    XZuschauer()
        : c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c))
            return;
        wurzel = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, wurzel, XCB_CW_EVENT_MASK, &maske);
        xcb_flush(c);
    }
    ~XZuschauer() { xcb_disconnect(c); }

    bool da() const { return wurzel != 0; }

    // Forgets what the previous child left (its windows going away).
    void vergiss()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(c))
            std::free(e);
    }

    // The time of the next map, or 0 after ten seconds without one.
    long long naechsteAbbildung()
    {
        const long long frist = jetztNs() + 10'000'000'000;
        while (jetztNs() < frist) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
                const bool abgebildet = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(e);
                if (abgebildet)
                    return jetztNs();
            }
            pollfd p {xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&p, 1, 100);
        }
        return 0;
    }

private:
    xcb_connection_t *c;
    xcb_window_t wurzel = 0;
};

// Starts one child and reads its line; the start time is taken just before the spawn.
bool miss(const char *selbst, const char *art, XZuschauer *x, Messung &m)
{
    int rohr[2];
    if (pipe(rohr) != 0)
        return false;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    char *argv[] = {const_cast<char *>(selbst), const_cast<char *>(art), nullptr};
    pid_t pid = 0;
    if (x)
        x->vergiss();
    const long long beginn = jetztNs();
    const int fehler = posix_spawn(&pid, selbst, &aktionen, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        return false;
    }
    const long long abgebildet = x ? x->naechsteAbbildung() : 0;
    std::string ausgabe;
    char puffer[256];
    ssize_t n = 0;
    while ((n = read(rohr[0], puffer, sizeof puffer)) > 0)
        ausgabe.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long bild = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(ausgabe.c_str(), "%lld %ld %ld %ld %ld %ld %ld", &bild, &m.hwm, &m.rss,
               &m.hwm1000, &m.rss1000, &m.hwm2000, &m.rss2000)
            != 7
        || (x && abgebildet == 0))
        return false;
    m.startMs = static_cast<double>(bild - beginn) / 1e6;
    m.abbildMs = x ? static_cast<double>(abgebildet - beginn) / 1e6 : 0;
    return true;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int treiber(const char *selbst, int laeufe)
{
    std::vector<Messung> k, l, t;
    const char *plattform = std::getenv("QT_QPA_PLATFORM");
    std::unique_ptr<XZuschauer> x;
    if (plattform && std::string_view(plattform) == "xcb") {
        x = std::make_unique<XZuschauer>();
        if (!x->da()) {
            std::fprintf(stderr, "startprobe: no X display to watch\n");
            return 1;
        }
    }
    const char *arten[] = {"kelvora", "leer", "text"};
    std::vector<Messung> *ziele[] = {&k, &l, &t};
    for (int i = 0; i < laeufe; ++i) {
        // In turn, each first once in three rounds, so that a slow phase of the machine hits
        // all alike.
        for (int j = 0; j < 3; ++j) {
            const int a = (i + j) % 3;
            Messung m;
            if (!miss(selbst, arten[a], x.get(), m)) {
                std::fprintf(stderr, "startprobe: a child failed\n");
                return 1;
            }
            ziele[a]->push_back(m);
        }
    }
    auto feld = [](const std::vector<Messung> &v, auto zeiger) {
        std::vector<double> w;
        for (const Messung &m : v)
            w.push_back(static_cast<double>(m.*zeiger));
        return median(w);
    };
    const double ks = feld(k, &Messung::startMs), ls = feld(l, &Messung::startMs);
    const double kh = feld(k, &Messung::hwm), lh = feld(l, &Messung::hwm);
    const double kr = feld(k, &Messung::rss), lr = feld(l, &Messung::rss);
    const double kh1 = feld(k, &Messung::hwm1000), lh1 = feld(l, &Messung::hwm1000);
    const double kr1 = feld(k, &Messung::rss1000), lr1 = feld(l, &Messung::rss1000);
    std::printf("medians of %d runs each (platform %s)\n", laeufe,
        std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default");
    std::printf("| measure | Kelvora | floor | ratio |\n|---|---|---|---|\n");
    const double ts = feld(t, &Messung::startMs);
    if (x) {
        const double ka = feld(k, &Messung::abbildMs), la = feld(l, &Messung::abbildMs);
        const double ta = feld(t, &Messung::abbildMs);
        std::printf("| start to window mapped by the X server | %.1f ms | %.1f ms | %.2f |\n", ka,
            la, ka / la);
        std::printf("| the same, floor with one line of text | %.1f ms | %.1f ms | %.2f |\n", ka,
            ta, ka / ta);
    }
    std::printf("| start to first painted window | %.1f ms | %.1f ms | %.2f |\n", ks, ls, ks / ls);
    std::printf(
        "| the same, floor with one line of text | %.1f ms | %.1f ms | %.2f |\n", ks, ts, ks / ts);
    std::printf("| peak RSS after start | %.0f kB | %.0f kB | %.2f |\n", kh, lh, kh / lh);
    std::printf("| RSS after start | %.0f kB | %.0f kB | %.2f |\n", kr, lr, kr / lr);
    std::printf("| peak RSS after 1000 exercises (floor: 1000 repaints) | %.0f kB | %.0f kB | "
                "%.2f |\n",
        kh1, lh1, kh1 / lh1);
    std::printf("| RSS after 1000 exercises (floor: 1000 repaints) | %.0f kB | %.0f kB | %.2f |\n",
        kr1, lr1, kr1 / lr1);
    const double kh2 = feld(k, &Messung::hwm2000), lh2 = feld(l, &Messung::hwm2000);
    std::printf(
        "| growth of peak RSS over the first 1000 | %+.0f kB | %+.0f kB | |\n", kh1 - kh, lh1 - lh);
    std::printf("| growth of peak RSS over the next 1000 | %+.0f kB | %+.0f kB | |\n", kh2 - kh1,
        lh2 - lh1);
    return 0;
}

// Peak resident set of Kelvora with its exercises back to back and paced, in turn.
int speicher(const char *selbst, int laeufe)
{
    std::vector<double> schnell, gemach, schnellNach, gemachNach;
    for (int i = 0; i < laeufe; ++i) {
        for (int j = 0; j < 2; ++j) {
            const bool langsam = (i + j) % 2 == 1;
            Messung m;
            if (!miss(selbst, langsam ? "gemach" : "kelvora", nullptr, m)) {
                std::fprintf(stderr, "startprobe: a child failed\n");
                return 1;
            }
            (langsam ? gemach : schnell).push_back(static_cast<double>(m.hwm1000));
            (langsam ? gemachNach : schnellNach).push_back(static_cast<double>(m.hwm2000));
        }
    }
    std::printf("medians of %d runs each (platform %s, QT_SCALE_FACTOR %s)\n", laeufe,
        std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default",
        std::getenv("QT_SCALE_FACTOR") ? std::getenv("QT_SCALE_FACTOR") : "unset");
    std::printf("| peak RSS | back to back | paced | ratio |\n|---|---|---|---|\n");
    const double s1 = median(schnell), g1 = median(gemach);
    const double s2 = median(schnellNach), g2 = median(gemachNach);
    std::printf("| after 1000 exercises | %.0f kB | %.0f kB | %.3f |\n", s1, g1, s1 / g1);
    std::printf("| after 2000 exercises | %.0f kB | %.0f kB | %.3f |\n", s2, g2, s2 / g2);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string_view art = argc >= 2 ? argv[1] : "";
    if (art == "kelvora" || art == "gemach" || art == "leer" || art == "text") {
        qAddPreRoutine(beobachte);
        Waechter::gemach = art == "gemach";
        // Kelvora starts exactly as the program does.
        return art == "kelvora" || art == "gemach" ? kelvora::starteProgramm(argc, argv)
                                                   : leeresFenster(argc, argv, art == "text");
    }
    char selbst[4096];
    const ssize_t n = readlink("/proc/self/exe", selbst, sizeof selbst - 1);
    if (n <= 0)
        return 1;
    selbst[n] = '\0';
    if (art == "speicher")
        return speicher(selbst, argc >= 3 ? std::max(1, std::atoi(argv[2])) : 5);
    return treiber(selbst, argc >= 2 ? std::max(1, std::atoi(argv[1])) : 11);
}
