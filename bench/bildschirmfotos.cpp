// Pictures of the program's windows for the documentation, grabbed from the real windows on
// the offscreen platform:
//
//   bildschirmfotos ORDNER [SKALA]
//
// writes hauptfenster.png (an exercise marking points of a parabola), aufgabentypen.png,
// eingabehinweise.png and loesungsweg.png (the worked solution of a gutter) into ORDNER, at
// the scale SKALA (1 by default).
#include "app/tfolge.h"
#include "app/tform1.h"
#include "dialogs/taufgabentypen.h"
#include "dialogs/teingabehinweise.h"
#include "dialogs/tloesungsblatt.h"
#include "exercises/base/zufall.h"
#include "ui/schrift.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>
#include <memory>

namespace {

bool speichere(QWidget &fenster, const QDir &ordner, const char *name)
{
    QCoreApplication::sendPostedEvents();
    fenster.repaint();
    const QString pfad = ordner.filePath(QString::fromUtf8(name));
    if (!fenster.grab().save(pfad)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
        return false;
    }
    std::printf("%s\n", qPrintable(pfad));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("bildschirmfotos ORDNER [SKALA]\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", argc > 2 ? QByteArray(argv[2]) : QByteArray("1"));
    QApplication app(argc, argv);
    kelvora::setzeProgrammschrift();
    const QDir ordner(QString::fromLocal8Bit(argv[1]));

    kelvora::TForm1 form;
    kelvora::TAufgabentypen aufgabentypen(&form);
    kelvora::Teingabehinweise eingabehinweise(&form);
    kelvora::Tloesungsblatt loesungsblatt(&form);
    form.Aufgabentypen = &aufgabentypen;
    form.Eingabehinweise = &eingabehinweise;
    form.setzeLoesungsblatt(&loesungsblatt);
    form.Timer1.setEnabled(false);
    form.setWindowState(Qt::WindowNoState);
    form.resize(648, 460);
    form.show();

    // One exercise posed as in a test, with a fixed draw.
    auto stelle = [&](int id, unsigned keim) {
        kelvora::TAufgabenmenge menge;
        menge.set(id);
        form.folge = std::make_unique<kelvora::TFolge>(menge);
        kelvora::zufallsquelleSaeen(keim);
        form.N5Minuten1.click();
        form.Timer1.setEnabled(false);
    };

    stelle(98, 443562);
    form.aufgabe->loesungschreiben();
    loesungsblatt.show();
    bool gut = speichere(loesungsblatt, ordner, "loesungsweg.png");
    loesungsblatt.hide();

    stelle(1, 3);
    gut = speichere(form, ordner, "hauptfenster.png") && gut;
    aufgabentypen.show();
    gut = speichere(aufgabentypen, ordner, "aufgabentypen.png") && gut;
    aufgabentypen.hide();
    eingabehinweise.show();
    gut = speichere(eingabehinweise, ordner, "eingabehinweise.png") && gut;
    eingabehinweise.hide();
    form.setzeLoesungsblatt(nullptr);
    return gut ? 0 : 1;
}
