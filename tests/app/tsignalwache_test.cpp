#include "ui/tsignalwache.h"

#include "dialogs/tauswertung.h"
#include "support/fensterfixture.h"
#include "ui/tdateiwahl.h"
#include "ui/tmeldung.h"

#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include <unistd.h>

namespace kelvora::test {
namespace {

// Runs the application's event loop until something ends it; 1 when nothing does in time.
int laufe()
{
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    notbremse.start(std::chrono::seconds(60));
    return QApplication::exec();
}

struct Fall
{
    const char *was;
    int signal;
    bool modal; // a modal window is open when the signal comes
};
void PrintTo(const Fall &f, std::ostream *aus)
{
    *aus << f.was;
}

class Signal : public FensterTest, public ::testing::WithParamInterface<Fall>
{ };

// The session ends: the program quits as the window's close would, with nobody to answer the
// question whether a running test may end.
TEST_P(Signal, EndsTheProgramAsClosingWouldButAsksNothing)
{
    std::vector<std::string> fragen;
    const TFragefang fang([&](const std::string &text, const std::string &) {
        fragen.push_back(text);
        return false;
    });
    stelle(1);
    ASSERT_TRUE(form->protokoll.laeuft());
    const TSignalwache wache;
    QDialog fenster(form.get());
    bool fensterZu = false;
    QTimer::singleShot(0, [&] {
        const int s = GetParam().signal;
        if (!GetParam().modal) {
            kill(getpid(), s);
            return;
        }
        QTimer::singleShot(0, [s] { kill(getpid(), s); });
        fenster.exec();
        fensterZu = true;
    });
    EXPECT_EQ(laufe(), 0);
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(fensterZu, GetParam().modal);
}

INSTANTIATE_TEST_SUITE_P(Signale, Signal,
    ::testing::Values(Fall {"SIGTERM", SIGTERM, false}, Fall {"SIGHUP", SIGHUP, false},
        Fall {"SIGTERM with a modal window open", SIGTERM, true}));

// A picture as an exercise leaves one.
QImage zeichnung()
{
    QImage bild(353, 329, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setPen(Qt::blue);
    for (int x = 0; x < bild.width(); x += 15)
        p.drawLine(x, 0, x, bild.height());
    return bild;
}

// A file of this process that lies in `ordner`: the save file being written, named or not.
std::optional<std::string> offenIn(const std::string &ordner)
{
    namespace fs = std::filesystem;
    std::error_code fehler;
    for (fs::directory_iterator i("/proc/self/fd", fehler), ende; !fehler && i != ende;
         i.increment(fehler)) {
        const fs::path ziel = fs::read_symlink(i->path(), fehler);
        if (!fehler && ziel.parent_path() == ordner)
            return ziel.filename().string();
    }
    return std::nullopt;
}

// Where the save is laid out and written, the signal comes: on an exFAT stick (the script
// tests/app/beenden_beim_speichern.sh mounts one, where the save file has a name beside the
// target), else in a temporary folder.
TEST(Speichern, ASignalWhileSavingLeavesNothingBehindThenQuits)
{
    QTemporaryDir temporaer;
    const char *stick = std::getenv("KELVORA_EXFAT_ORDNER");
    const QDir ordner(stick ? QString::fromUtf8(stick) : temporaer.path());
    ASSERT_TRUE(ordner.exists());
    const auto eintraege = [&ordner] {
        return ordner.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    };
    const QStringList vorher = eintraege();

    TTestprotokoll p;
    p.beginne(1800, {2025, 3, 4, 9, 5});
    const TBild bild = TBild::von(zeichnung());
    for (int n = 1; n <= 1000; ++n) {
        p.gestellt(92, "Optimierung", 7,
            {"Frage " + std::to_string(n) + ": Wie hoch muss der Kanal sein?"}, "1,125");
        p.eingegeben("x", true, "Die Eingabe entspricht nicht der erwarteten Form.");
        p.verlassen(bild);
    }
    p.beende(1800, {});

    std::vector<std::string> warnungen;
    const TWarnungsfang warnungsfang(
        [&](const std::string &text, const std::string &) { warnungen.push_back(text); });
    const TDateiwahlfang dateiwahlfang([&](const std::string &, const std::string &) {
        return ordner.filePath(QStringLiteral("a.pdf")).toStdString();
    });
    const TSignalwache wache;
    // As soon as the save file is open, the session ends.
    std::atomic<bool> fertig {false};
    std::string gesehen;
    std::thread waechter([&] {
        const std::string pfad = ordner.absolutePath().toStdString();
        while (!fertig) {
            if (const auto name = offenIn(pfad)) {
                gesehen = *name;
                kill(getpid(), SIGTERM);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    TAuswertung fenster;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] { fenster.bt_pdf->click(); });
        fenster.zeige(p);
    });
    const int status = laufe();
    fertig = true;
    waechter.join();

    EXPECT_EQ(status, 0);
    EXPECT_FALSE(gesehen.empty()) << "the signal came while the save file was open";
    if (stick) {
        EXPECT_TRUE(gesehen.starts_with("a.pdf."))
            << gesehen << ": a stick without named save files?";
    }
    EXPECT_TRUE(warnungen.empty()) << warnungen.front();
    EXPECT_EQ(eintraege(), vorher) << eintraege().join(' ').toStdString();
}

} // namespace
} // namespace kelvora::test
