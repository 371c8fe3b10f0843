// Pictures of the program's windows for the documentation, grabbed from the real windows on
// the offscreen platform:
//
//   bildschirmfotos ORDNER [SKALA]
//
// writes hauptfenster.png (an exercise marking points of a parabola), aufgabentypen.png,
// eingabehinweise.png, loesungsweg.png (the worked solution of a gutter), auswertung.png (the
// review of a short test played with a fixed draw), auswertung-pdf.png (the first page of
// its PDF, rendered by pdftoppm), testmitcode.png (the dialog of a test with a code, holding
// a code of the dialog's default boxes), fehlerhinweis-scheitelpunkt.png and
// fehlerhinweis-nullstellen.png (hints after two wrong answers) and uebung.png (a practice
// round over the short test's mistakes) into ORDNER, at the scale SKALA (1 by default).
#include "app/tform1.h"
#include "dialogs/taufgabentypen.h"
#include "dialogs/tauswertung.h"
#include "dialogs/tauswertungsdruck.h"
#include "dialogs/teingabehinweise.h"
#include "dialogs/tloesungsblatt.h"
#include "dialogs/ttestmitcode.h"
#include "exercises/base/zufall.h"
#include "testrun/tfolge.h"
#include "ui/schrift.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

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
    kelvora::TAuswertung auswertung(&form);
    form.Aufgabentypen = &aufgabentypen;
    form.Auswertung = &auswertung;
    form.Eingabehinweise = &eingabehinweise;
    form.setzeLoesungsblatt(&loesungsblatt);
    form.Timer1.setEnabled(false);
    // The same pictures on every run: the review shows when the test began.
    form.uhr = [] { return kelvora::TZeitpunkt {2026, 12, 25, 15, 1}; };
    form.setWindowState(Qt::WindowNoState);
    form.resize(648, 460);
    form.show();

    // One exercise posed as in a test, with a fixed draw.
    auto stelle = [&](int id, unsigned keim) {
        kelvora::TAufgabenmenge menge;
        menge.set(id);
        form.folge = std::make_unique<kelvora::TFolge>(menge);
        kelvora::zufallsquelleSaeen(keim);
        // The last shot's test is ended first, so that "Neuer Test" does not ask.
        form.bt_abbruchClick();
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

    // Hints after two wrong answers: the vertex of y = (x-3)²+2 typed with the sign of x
    // flipped, and only one of the two zeros of y = (x+2)(x-1).
    for (const auto &[id, keim, antwort, name] :
        {std::tuple {13, 2996u, "(-3|2)", "fehlerhinweis-scheitelpunkt.png"},
            std::tuple {33, 4u, "1", "fehlerhinweis-nullstellen.png"}}) {
        stelle(id, keim);
        form.Edit1.setText(antwort);
        form.bt_ok.click();
        gut = speichere(form, ordner, name) && gut;
    }

    // A short test over several groups, each exercise met as students do: right, wrong, an
    // input error first, the solution asked for, skipped; the last one still open at the end.
    kelvora::TAufgabenmenge menge;
    for (int id : {7, 16, 19, 23, 32, 43, 57, 64, 71, 92})
        menge.set(id);
    form.folge = std::make_unique<kelvora::TFolge>(menge);
    kelvora::zufallsquelleSaeen(20261222);
    form.bt_abbruchClick();
    form.N10Minuten1.click();
    form.Timer1.setEnabled(false);
    for (int schritt = 0; schritt < 9; ++schritt) {
        form.sekunden += 25 + 7 * schritt;
        kelvora::Taufgabe &a = *form.aufgabe;
        switch (schritt % 5) {
        case 0: // the shown solution, typed back
            form.Edit1.setText(a.loesung.empty() ? "A B C D" : a.loesung);
            form.bt_ok.click();
            break;
        case 1:
            form.Edit1.setText("7");
            form.bt_ok.click();
            break;
        case 2:
            form.Edit1.setText("x =");
            form.bt_ok.click();
            form.Edit1.setText(a.loesung);
            form.bt_ok.click();
            break;
        case 3:
            form.bt_ls.click();
            break;
        default:
            break;
        }
        form.bt_weiter.click();
        form.Timer1.setEnabled(false);
    }
    form.sekunden += 40;
    form.bt_abbruch.click();
    auswertung.fuelle(form.protokoll);
    // A name as a student types it, for the header and the foot of the PDF.
    const std::string name = "Mia Muster, 9b";
    auswertung.ed_name->setText(QString::fromStdString(name));
    auswertung.resize(1000, 700);
    auswertung.show();
    gut = speichere(auswertung, ordner, "auswertung.png") && gut;
    auswertung.hide();

    const std::string pdf
        = QDir::temp().filePath(QStringLiteral("kelvora-bildschirmfoto.pdf")).toStdString();
    const std::string fehler
        = kelvora::TAuswertungsdruck(form.protokoll, {name, false}).speichere(pdf);
    if (!fehler.empty()) {
        std::fprintf(stderr, "PDF: %s\n", fehler.c_str());
        gut = false;
    } else {
        // Page 1 at 80 dpi: readable on a web page, and small.
        const QString ziel = ordner.filePath(QStringLiteral("auswertung-pdf"));
        const int status = QProcess::execute(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), QStringLiteral("-singlefile"), QString::fromStdString(pdf),
                ziel});
        QFile::remove(QString::fromStdString(pdf));
        if (status != 0) {
            std::fprintf(stderr, "pdftoppm failed\n");
            gut = false;
        } else {
            std::printf("%s.png\n", qPrintable(ziel));
        }
    }

    // After the others, so that the pictures before it stay as they were.
    kelvora::TTestMitCode testMitCode(&form);
    testMitCode.vorbereiten(kelvora::anfangsstand());
    testMitCode.ed_code.setText(kelvora::codeText({600, kelvora::anfangsstand(), 2026}));
    testMitCode.show();
    // The field selects its text when it takes the focus; the picture shows it plainly.
    QCoreApplication::sendPostedEvents();
    if (auto *feld = qobject_cast<QLineEdit *>(testMitCode.ed_code.widget()))
        feld->deselect();
    gut = speichere(testMitCode, ordner, "testmitcode.png") && gut;
    testMitCode.hide();

    // "Fehler üben" after the short test: the smallest value of a function, answered right with
    // its solution; the vertex of y = 2(x+4)²-11 typed with the sign of x flipped; the next kind
    // on screen.
    form.starteUebung();
    form.Edit1.setText(form.aufgabe->loesung);
    form.bt_ok.click();
    form.bt_weiter.click();
    form.Edit1.setText("(4|-11)");
    form.bt_ok.click();
    form.bt_weiter.click();
    gut = speichere(form, ordner, "uebung.png") && gut;

    form.setzeLoesungsblatt(nullptr);
    return gut ? 0 : 1;
}
