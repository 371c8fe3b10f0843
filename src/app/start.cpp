#include "app/start.h"

#include "app/tform1.h"
#ifndef _WIN32
#include "app/txbildschirm.h"
#endif
#include "dialogs/taufgabentypen.h"
#include "dialogs/tloesungsblatt.h"
#include "ui/schrift.h"
#include "ui/tsignalwache.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvora {

#ifndef _WIN32
namespace {

std::string umgebung(const char *name)
{
    const char *wert = std::getenv(name);
    return wert ? wert : "";
}

// Whether a Wayland platform plugin lies where Qt looks for platform plugins.
bool waylandModulDa()
{
    std::vector<std::string> orte;
    auto teile = [&orte](const std::string &liste, const char *unterordner) {
        for (std::size_t von = 0; von < liste.size();) {
            const std::size_t bis = std::min(liste.find(':', von), liste.size());
            if (bis > von)
                orte.push_back(liste.substr(von, bis - von) + unterordner);
            von = bis + 1;
        }
    };
    teile(umgebung("QT_QPA_PLATFORM_PLUGIN_PATH"), "");
    teile(umgebung("QT_PLUGIN_PATH"), "/platforms");
    orte.push_back(QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms");
    for (const std::string &ort : orte) {
        std::error_code fehler;
        for (std::filesystem::directory_iterator i(ort, fehler), ende; !fehler && i != ende;
             i.increment(fehler))
            if (i->path().filename().string().starts_with("libqwayland"))
                return true;
    }
    return false;
}

bool waylandSitzung(const TStartumgebung &u)
{
    return !u.waylandAnzeige.empty() || u.sitzungsart == "wayland";
}

TStartumgebung startumgebung(int argc, char **argv)
{
    TStartumgebung u;
    u.plattform = umgebung("QT_QPA_PLATFORM");
    u.anzeige = umgebung("DISPLAY");
    u.waylandAnzeige = umgebung("WAYLAND_DISPLAY");
    u.sitzungsart = umgebung("XDG_SESSION_TYPE");
    u.massstabGesetzt = !umgebung("QT_SCALE_FACTOR").empty();
    for (const char *name : {"QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
             "QT_USE_PHYSICAL_DPI", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI"})
        u.abbildungGesetzt = u.abbildungGesetzt || !umgebung(name).empty();
    // Qt reads these options itself, also with two dashes.
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a.starts_with("--"))
            a.remove_prefix(1);
        if (a == "-platform" || a == "-platformpluginpath" || a == "-display")
            u.plattformArgument = true;
    }
    u.waylandModul = u.plattform.empty() && waylandSitzung(u) && waylandModulDa();
    return u;
}

// The controls keep fixed pixel places; on a large screen the window would sit small in
// the middle of it. Then the whole program is scaled by Qt's own high-DPI scaling, so
// text and pictures stay sharp and clicks keep their logical pixels. Whole factors only
// (a fractional one draws the one-pixel grid lines unevenly), at most threefold.
void setzeMassstab(int k)
{
    if (k > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(k));
}

// The scale of the screen Qt opened, when it could not be read before.
int massstabVonQt()
{
    const QScreen *schirm = QGuiApplication::primaryScreen();
    if (!schirm)
        return 1;
    const QSize frei = schirm->availableSize();
    return massstabFuer(frei.width(), frei.height());
}

// While the application object is built: Qt ends the process with abort() when its platform
// cannot start. Then the program says in its own words what is wrong and ends with status 2.
// Qt's messages meanwhile are held back and passed on once the platform is up.
class TPlattformwache
{
public:
    explicit TPlattformwache(std::string meldung)
    {
        text = std::move(meldung);
        vorher = qInstallMessageHandler(fange);
    }
    ~TPlattformwache()
    {
        qInstallMessageHandler(vorher);
        for (const TGehalten &g : gehalten) {
            const QMessageLogContext ort(
                g.datei.c_str(), g.zeile, g.funktion.c_str(), g.kategorie.c_str());
            vorher(g.art, ort, g.text);
        }
        gehalten.clear();
    }
    TPlattformwache(const TPlattformwache &) = delete;
    TPlattformwache &operator=(const TPlattformwache &) = delete;

    // Ends the process as a platform that cannot start does: the program's words, none of
    // Qt's, and nothing of the half-started platform is torn down.
    [[noreturn]] static void gibAuf(const std::string &meldung)
    {
        std::fputs(meldung.c_str(), stderr);
        std::_Exit(2);
    }

private:
    struct TGehalten
    {
        QtMsgType art;
        std::string datei, funktion, kategorie;
        int zeile;
        QString text;
    };

    static void fange(QtMsgType art, const QMessageLogContext &ort, const QString &nachricht)
    {
        if (art == QtFatalMsg)
            gibAuf(text);
        gehalten.push_back({art, ort.file ? ort.file : "", ort.function ? ort.function : "",
            ort.category ? ort.category : "", ort.line, nachricht});
    }

    static inline std::string text;
    static inline QtMessageHandler vorher = nullptr;
    static inline std::vector<TGehalten> gehalten;
};

} // namespace

int massstabFuer(int breite, int hoehe)
{
    const double k = std::min(breite / 680.0, hoehe / 540.0);
    return static_cast<int>(std::clamp(std::floor(k), 1.0, 3.0));
}

TMassstabWeg massstabWeg(const TStartumgebung &u)
{
    if (u.massstabGesetzt)
        return TMassstabWeg::vorgegeben;
    if (u.abbildungGesetzt || u.plattformArgument)
        return TMassstabWeg::probestart;
    if (u.plattform == "xcb")
        return TMassstabWeg::xServer;
    if (!u.plattform.empty())
        return TMassstabWeg::probestart;
    // Qt itself tries Wayland first in a Wayland session, where its plugin is installed, and
    // X (XWayland) otherwise.
    return waylandSitzung(u) && u.waylandModul ? TMassstabWeg::probestart : TMassstabWeg::xServer;
}

std::string xServerFehlt(const TStartumgebung &u)
{
    if (u.anzeige.empty() && u.plattform == "xcb")
        return "Kelvora kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt.\n"
               "Kelvora cannot open a display: DISPLAY is not set.\n";
    if (u.anzeige.empty())
        return "Kelvora kann keine Anzeige öffnen: DISPLAY ist nicht gesetzt, und für Wayland "
               "fehlt Qt das Modul (Paket qt6-wayland).\n"
               "Kelvora cannot open a display: DISPLAY is not set, and Qt lacks the plugin for "
               "Wayland (package qt6-wayland).\n";
    return "Kelvora kann die Anzeige " + u.anzeige
        + " nicht öffnen: Dort antwortet kein X-Server, oder er lässt Kelvora nicht zu.\n"
          "Kelvora cannot open the display "
        + u.anzeige + ": no X server answers there, or it does not admit Kelvora.\n";
}

// The name of the platform Qt starts, without its options ("linuxfb:fb=/dev/fb1").
std::string plattformName(const TStartumgebung &u)
{
    // Without a choice Qt starts Wayland where its plugin is there, X otherwise.
    if (u.plattform.empty())
        return waylandSitzung(u) && u.waylandModul ? "wayland" : "xcb";
    return u.plattform.substr(0, u.plattform.find(':'));
}

std::string plattformFehlt(const TStartumgebung &u)
{
    const std::string plattform = plattformName(u);
    if (plattform.starts_with("xcb"))
        return xServerFehlt(u);
    std::string anzeige;
    if (plattform.starts_with("wayland"))
        anzeige = u.waylandAnzeige.empty() ? "wayland-0" : u.waylandAnzeige;
    const std::string de = anzeige.empty() ? "" : " " + anzeige;
    return "Kelvora kann die Anzeige" + de + " nicht öffnen: Die Qt-Plattform „" + plattform
        + "“ startet nicht. Fehlt ihr Modul (für Wayland das Paket qt6-wayland), oder antwortet "
          "die Sitzung nicht?\n"
          "Kelvora cannot open the display"
        + de + ": the Qt platform \"" + plattform
        + "\" does not start. Is its plugin missing (for Wayland the package qt6-wayland), or "
          "does the session not answer?\n";
}

std::string bildschirmFehlt(const TStartumgebung &u)
{
    const std::string plattform = plattformName(u);
    return "Kelvora kann die Anzeige nicht öffnen: Die Qt-Plattform „" + plattform
        + "“ findet keinen Bildschirm.\n"
          "Kelvora cannot open the display: the Qt platform \""
        + plattform + "\" finds no screen.\n";
}
#endif

int starteProgramm(int argc, char **argv)
{
    std::optional<QApplication> app;
#ifdef _WIN32
    // Windows always has a screen, and Qt scales each monitor by the user's own setting there.
    app.emplace(argc, argv);
    // Windows has neither face of the layout: they come with the program.
    ladeSchriften(
        (QCoreApplication::applicationDirPath() + QStringLiteral("/fonts")).toStdString());
#else
    const TStartumgebung u = startumgebung(argc, argv);
    // Without a display Qt's own message is cryptic; say plainly what is missing.
    if (u.plattform.empty() && u.anzeige.empty() && u.waylandAnzeige.empty()) {
        std::fputs("Kelvora braucht eine grafische Sitzung (X11 oder Wayland), aber es ist keine "
                   "Anzeige gesetzt (DISPLAY/WAYLAND_DISPLAY).\n"
                   "Kelvora needs a graphical session, but no display is set.\n",
            stderr);
        return 2;
    }
    TMassstabWeg weg = massstabWeg(u);
    if (weg == TMassstabWeg::xServer) {
        TXBildschirm b;
        switch (frageXServer(b)) {
        case TXAntwort::unerreichbar:
            std::fputs(xServerFehlt(u).c_str(), stderr);
            return 2;
        case TXAntwort::gelesen: {
            int breite = 0, hoehe = 0;
            b.freieFlaeche(!umgebung("QT_RELY_ON_NET_WORKAREA_ATOM").empty(), breite, hoehe);
            setzeMassstab(massstabFuer(breite, hoehe));
            break;
        }
        case TXAntwort::unvollstaendig:
            weg = TMassstabWeg::probestart;
            break;
        }
    }
    // Some platforms start without a screen (the frame buffer without its device); Qt then
    // ends the process with abort() at the first window.
    auto starteQt = [&]() {
        const TPlattformwache wache(plattformFehlt(u));
        app.emplace(argc, argv);
        if (QGuiApplication::screens().isEmpty())
            TPlattformwache::gibAuf(bildschirmFehlt(u));
    };
    starteQt();
    // Only where the screen could not be read before: start once more with the scale.
    if (weg == TMassstabWeg::probestart) {
        if (const int k = massstabVonQt(); k > 1) {
            app.reset();
            setzeMassstab(k);
            starteQt();
        }
    }
#endif
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QApplication::setDesktopFileName(QStringLiteral("de.kelvora.Kelvora"));
    setzeProgrammschrift();

    // Qt's own buttons and boxes speak German like the rest of the program.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    const TSignalwache signale;
    TForm1 form;
    TAufgabentypen aufgabentypen(&form);
    Tloesungsblatt loesungsblatt(&form);
    form.Aufgabentypen = &aufgabentypen;
    form.setzeLoesungsblatt(&loesungsblatt);
    form.show();
    const int ergebnis = app->exec();
    form.setzeLoesungsblatt(nullptr);
    return ergebnis;
}

} // namespace kelvora
