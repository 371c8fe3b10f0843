#include "app/start.h"

#include "app/tform1.h"
#include "dialogs/taufgabentypen.h"
#include "dialogs/tauswertung.h"
#include "dialogs/teingabehinweise.h"
#include "dialogs/tloesungsblatt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace kelvora {

namespace {

// Without a display Qt's own message is cryptic; say plainly what is missing.
bool grafikVorhanden()
{
    const char *plattform = std::getenv("QT_QPA_PLATFORM");
    if (plattform && *plattform)
        return true;
    const char *x = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The controls keep fixed pixel places; on a large screen the window would sit small in
// the middle of it. Then the whole program is scaled by Qt's own high-DPI scaling, so
// text and pictures stay sharp and clicks keep their logical pixels. Whole factors only
// (a fractional one draws the one-pixel grid lines unevenly), at most threefold; a scale
// the user set is left alone.
int massstab()
{
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return 1;
    const QScreen *schirm = QGuiApplication::primaryScreen();
    if (!schirm)
        return 1;
    const QSize frei = schirm->availableSize();
    return massstabFuer(frei.width(), frei.height());
}

} // namespace

int massstabFuer(int breite, int hoehe)
{
    const double k = std::min(breite / 680.0, hoehe / 540.0);
    return static_cast<int>(std::clamp(std::floor(k), 1.0, 3.0));
}

int starteProgramm(int argc, char **argv)
{
    if (!grafikVorhanden()) {
        std::fputs("Kelvora braucht eine grafische Sitzung (X11 oder Wayland), aber es ist keine "
                   "Anzeige gesetzt (DISPLAY/WAYLAND_DISPLAY).\n"
                   "Kelvora needs a graphical session, but no display is set.\n",
            stderr);
        return 2;
    }
    std::optional<QApplication> app;
    app.emplace(argc, argv);
    // The scale is read at the application's start: on a large screen start once more with it.
    if (const int k = massstab(); k > 1) {
        app.reset();
        qputenv("QT_SCALE_FACTOR", QByteArray::number(k));
        app.emplace(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("Kelvora"));
    QApplication::setDesktopFileName(QStringLiteral("de.kelvora.Kelvora"));

    // Qt's own buttons and boxes speak German like the rest of the program.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator qtDeutsch;
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    TForm1 form;
    TAufgabentypen aufgabentypen(&form);
    Teingabehinweise eingabehinweise(&form);
    Tloesungsblatt loesungsblatt(&form);
    TAuswertung auswertung(&form);
    form.Aufgabentypen = &aufgabentypen;
    form.Auswertung = &auswertung;
    form.Eingabehinweise = &eingabehinweise;
    form.setzeLoesungsblatt(&loesungsblatt);
    form.show();
    const int ergebnis = app->exec();
    form.setzeLoesungsblatt(nullptr);
    return ergebnis;
}

} // namespace kelvora
