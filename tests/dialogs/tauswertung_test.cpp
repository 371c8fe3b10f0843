#include "dialogs/tauswertung.h"

#include "dialogs/tgruppendiagramm.h"
#include "support/fensterfixture.h"
#include "support/pdfleser.h"
#include "support/probeaufgabe.h"
#include "support/skriptquelle.h"
#include "testrun/katalog.h"
#include "ui/tdateiwahl.h"
#include "ui/tmeldung.h"
#include "ui/tmemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

namespace kelvora::test {
namespace {

const std::initializer_list<int> klein {-2, -1, 0, 1, 2};

// A point in units on the graph of a marking exercise: one unit per 30 pixels.
QPoint pixelVon(double x, double y)
{
    return QPoint(176 + static_cast<int>(30 * x), 164 - static_cast<int>(30 * y));
}

// What one row of the review must say.
struct Zeile
{
    int id;
    std::string typ, eingaben, urteil, loesung, zeit;
    TUrteil u;
};

const Zeile erwartet[] = {
    {23, "y-Werte", "42", "richtig", "Lösung 23", "0:10", TUrteil::richtig},
    // The one real exercise names the mark off the parabola, under the answer.
    {1, "Parabelpunkte markieren",
        "(-1|-2); (0|-1); (2|2)\nHinweis: Der Punkt (2|2) liegt nicht auf der Parabel.", "falsch",
        "–", "0:17", TUrteil::falsch},
    {13, "Scheitelpunkt bestimmen", "7", "falsch", "Lösung 13", "0:20", TUrteil::falsch},
    {26, "x-Werte", "x – Eingabefehler\n42", "richtig", "Lösung 26", "0:24", TUrteil::richtig},
    {36, "in Normalform", "–", "Lösung angezeigt", "Lösung 36", "0:30", TUrteil::loesungAngezeigt},
    {92, "Optimierung", "–", "Lösungsweg angezeigt", "Lösung 92", "0:30",
        TUrteil::loesungswegAngezeigt},
    {63, "Maximum und Minimum von Parabeln", "–", "übersprungen", "Lösung 63", "0:40",
        TUrteil::uebersprungen},
    {29, "Schnitt mit y-Achse", "–", "nicht bewertet", "Lösung 29", "–", TUrteil::nichtBewertet},
};

class Rueckblick : public FensterTest
{
protected:
    Rueckblick()
    {
        form->erzeuger = [](int id, TAufgabenfenster &f) -> std::unique_ptr<Taufgabe> {
            if (id == 1 || id == 0)
                return erzeugeAufgabe(id, f);
            const std::string n = std::to_string(id);
            return std::make_unique<TProbeaufgabe>(f,
                std::vector<std::string> {"Frage " + n + ": ", "Was ist 6·7?"}, "Lösung " + n,
                id == 92 ? 1 : 0);
        };
        form->Auswertung = &fenster;
    }

    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            form->Timer1Timer();
    }
    void weiter() { QTest::mouseClick(form->bt_weiter.widget(), Qt::LeftButton); }

    // One exercise of each verdict in the order of `erwartet`; the second one draws.
    void spieleTest()
    {
        form->folge = std::make_unique<TFolge>(TAufgabenmenge {});
        for (const Zeile &z : erwartet)
            form->folge->nummern[form->folge->anzahl++] = z.id;
        EXPECT_FALSE(form->Auswertung1.enabled()) << "before any test";
        form->N5Minuten1.click();
        EXPECT_FALSE(form->Auswertung1.enabled()) << "during the test";
        ticks(10);
        EXPECT_EQ(antworte("42"), Urteil::richtig);
        ticks(2);
        {
            TSkriptquelle q {zieheAus(klein, 1), zieheAus(klein, -2)}; // y = (x+1)²-2
            weiter();
        }
        ticks(5);
        for (QPoint p : {pixelVon(-1, -2), pixelVon(0, -1), pixelVon(2, 2)})
            QTest::mouseClick(form->Image1.widget(), Qt::LeftButton, {}, p);
        EXPECT_EQ(antworte(""), Urteil::falsch);
        weiter();
        ticks(3);
        antworte("7");
        weiter();
        ticks(4);
        EXPECT_EQ(antworte("x"), Urteil::eingabefehler);
        antworte("42");
        weiter();
        ticks(6);
        form->bt_ls.click();
        weiter();
        form->bt_vorrechnen.click();
        ticks(5);
        weiter();
        ticks(5);
        weiter();
        ticks(5);
        EXPECT_FALSE(form->Auswertung1.enabled()) << "during the test";
        form->bt_abbruch.click();
    }

    QString zelle(int zeile, int spalte, int rolle = Qt::DisplayRole) const
    {
        const QAbstractItemModel &m = *fenster.Liste->model();
        return m.data(m.index(zeile, spalte), rolle).toString();
    }

    // Runs `aktion` and answers the modal window it opens with `antwort` once shown; the
    // window that was open, or none.
    QWidget *mitModal(
        const std::function<void()> &aktion, const std::function<void(QWidget &)> &antwort)
    {
        QWidget *gesehen = nullptr;
        QTimer::singleShot(0, [&] {
            gesehen = QApplication::activeModalWidget();
            if (gesehen && gesehen != &fenster) {
                antwort(*gesehen);
                gesehen->close();
            }
        });
        aktion();
        QApplication::processEvents();
        return gesehen == &fenster ? nullptr : gesehen;
    }

    TAuswertung fenster {form.get()};
    std::vector<std::string> warnungen;
    TWarnungsfang warnungsfang {
        [this](const std::string &text, const std::string &) { warnungen.push_back(text); }};
};

TEST_F(Rueckblick, ListsEveryExerciseInOrderWithAnswersVerdictsAndSolutions)
{
    spieleTest();
    EXPECT_TRUE(form->Auswertung1.enabled()) << "after the test";
    const auto &liste = form->protokoll.aufgaben();
    ASSERT_EQ(liste.size(), std::size(erwartet));

    fenster.fuelle(form->protokoll);
    const QAbstractItemModel &m = *fenster.Liste->model();
    ASSERT_EQ(m.rowCount(), 8);
    for (int i = 0; i < 8; ++i) {
        const Zeile &z = erwartet[i];
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(liste[i].id, z.id);
        EXPECT_EQ(zelle(i, TAuswertung::spNummer), QString::number(i + 1));
        EXPECT_EQ(zelle(i, TAuswertung::spTyp).toStdString(),
            z.typ + "\nGruppe " + std::to_string(aufgabentyp(z.id).gruppe));
        if (z.id != 1) {
            EXPECT_EQ(zelle(i, TAuswertung::spFrage).toStdString(),
                "Frage " + std::to_string(z.id) + ":\nWas ist 6·7?");
        }
        EXPECT_EQ(zelle(i, TAuswertung::spEingaben).toStdString(), z.eingaben);
        EXPECT_EQ(zelle(i, TAuswertung::spUrteil).toStdString(), z.urteil);
        EXPECT_EQ(zelle(i, TAuswertung::spLoesung).toStdString(), z.loesung);
        EXPECT_EQ(zelle(i, TAuswertung::spZeit).toStdString(), z.zeit);
        EXPECT_EQ(m.data(m.index(i, TAuswertung::spUrteil), Qt::BackgroundRole).value<QColor>(),
            urteilsfarben(z.u).grund);
        // Only the marking exercise drew: it has the thumbnail.
        EXPECT_EQ(m.data(m.index(i, TAuswertung::spBild), Qt::DecorationRole).isValid(), z.id == 1);
    }
    EXPECT_EQ(zelle(1, TAuswertung::spFrage).toStdString(),
        "Markiere drei Punkte der Parabel mit:\ny = (x+1)²-2");
    EXPECT_EQ(zelle(3, TAuswertung::spEingaben, Qt::ToolTipRole).toStdString(),
        "x – Eingabefehler: Die Eingabe entspricht nicht der erwarteten Form.\n42");
    // A screen reader gets the formulas of the rows in words.
    EXPECT_EQ(zelle(1, TAuswertung::spFrage, Qt::AccessibleTextRole).toStdString(),
        "Markiere drei Punkte der Parabel mit:\ny gleich Klammer auf x plus 1 Klammer zu Quadrat "
        "minus 2");
    EXPECT_EQ(zelle(1, TAuswertung::spEingaben, Qt::AccessibleTextRole).toStdString(),
        "Punkt minus 1 und minus 2 und Punkt 0 und minus 1 und Punkt 2 und 2\nHinweis: Der Punkt "
        "2 und 2 liegt nicht auf der Parabel.");
    EXPECT_EQ(zelle(0, TAuswertung::spFrage, Qt::AccessibleTextRole).toStdString(),
        "Frage 23:\nWas ist 6 mal 7?");
    EXPECT_EQ(zelle(0, TAuswertung::spLoesung, Qt::AccessibleTextRole).toStdString(), "Lösung 23");

    // The picture as it was when "weiter" left it: the three red marks on the empty grid.
    const std::string &png = liste[1].bild.png();
    const QImage bild = QImage::fromData(
        reinterpret_cast<const uchar *>(png.data()), static_cast<int>(png.size()), "PNG");
    ASSERT_EQ(bild.size(), QSize(353, 329));
    for (QPoint p : {pixelVon(-1, -2), pixelVon(0, -1), pixelVon(2, 2)})
        EXPECT_EQ(bild.pixelColor(p - QPoint(2, 2)), QColor(Qt::red));
    EXPECT_NE(bild.pixelColor(pixelVon(-0.5, -1.75)), QColor(Qt::black)) << "no parabola drawn";
    EXPECT_TRUE(liste[0].bild.leer());

    // The header: the score exactly as the main window shows it, the share, the chart.
    EXPECT_EQ(fenster.lb_punkte->text().toStdString(), form->lb_punkte.caption());
    EXPECT_EQ(fenster.lb_punkte->text(), "2:7");
    EXPECT_EQ(fenster.lb_prozent->text(), "29 % richtig");
    EXPECT_EQ(fenster.lb_laenge->text(), "Testlänge: 5 Minuten, abgebrochen nach 0:45");
    EXPECT_TRUE(fenster.lb_datum->text().startsWith("Test vom "));
    EXPECT_EQ(fenster.lb_hinweise->text(), "Fehlerhinweise: an");
    EXPECT_EQ(fenster.lb_fehler->text(), "Häufigste Fehler: Punkt neben der Parabel (1×)");
    EXPECT_TRUE(fenster.lb_fehler->isVisibleTo(&fenster));
    EXPECT_EQ(fenster.Diagramm->accessibleDescription().toStdString(),
        "1. Parabeln und ihre Gleichungen: 0 richtig, 1 falsch; 2. Scheitelpunktuntersuchungen: "
        "0 richtig, 2 falsch; 3. Bestimmung besonderer x und y Werte: 2 richtig, 0 falsch, 1 "
        "nicht bewertet; 4. Quadratische Gleichungen lösen: 0 richtig, 1 falsch; 7. Anwendungen: "
        "0 richtig, 1 falsch");
    const QImage diagramm = fenster.Diagramm->grab().toImage();
    int gruen = 0, rot = 0;
    for (int y = 0; y < diagramm.height(); ++y)
        for (int x = 0; x < diagramm.width(); ++x) {
            gruen += diagramm.pixelColor(x, y) == urteilsfarben(TUrteil::richtig).balken;
            rot += diagramm.pixelColor(x, y) == urteilsfarben(TUrteil::falsch).balken;
        }
    EXPECT_GT(gruen, 100);
    EXPECT_GT(rot, 2 * gruen) << "five wrong to two right";
    EXPECT_LT(rot, 3 * gruen) << "five wrong to two right";

    // The next test starts without a review until it ends.
    form->N5Minuten1.click();
    EXPECT_FALSE(form->Auswertung1.enabled());
    EXPECT_EQ(form->protokoll.aufgaben().size(), 1u);
}

// A test taken with the hints off says so, and counts none.
TEST_F(Rueckblick, TheHeaderSaysWhenHintsWereOff)
{
    form->fehlerhinweise = false;
    spieleTest();
    fenster.fuelle(form->protokoll);
    EXPECT_EQ(fenster.lb_hinweise->text(), "Fehlerhinweise: aus");
    EXPECT_FALSE(fenster.lb_fehler->isVisibleTo(&fenster));
    EXPECT_EQ(zelle(1, TAuswertung::spEingaben).toStdString(), "(-1|-2); (0|-1); (2|2)");
}

TEST_F(Rueckblick, NoReviewAfterATestThatPosedNothing)
{
    form->folge = std::make_unique<TFolge>(TAufgabenmenge {});
    form->N5Minuten1.click();
    form->bt_abbruch.click();
    EXPECT_FALSE(form->Auswertung1.enabled());
}

TEST_F(Rueckblick, OnlyWrongShowsEverythingButTheRightAnswers)
{
    spieleTest();
    fenster.fuelle(form->protokoll);
    fenster.setzeNurFalsche(true);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fenster.Liste->isRowHidden(i), erwartet[i].u == TUrteil::richtig) << i;
    EXPECT_EQ(fenster.lb_anzahl->text(), "6 von 8 Aufgaben");
    EXPECT_FALSE(fenster.lb_keine->isVisibleTo(&fenster));
    EXPECT_EQ(fenster.Liste->currentIndex().row(), 1) << "the keyboard stays on a shown row";
    fenster.setzeNurFalsche(false);
    EXPECT_FALSE(fenster.Liste->isRowHidden(0));
    EXPECT_EQ(fenster.lb_anzahl->text(), "8 Aufgaben");

    // All right: the filter says so instead of showing an empty list.
    form->folge = std::make_unique<TFolge>(TAufgabenmenge {}.set(23));
    form->N5Minuten1.click();
    antworte("42");
    form->bt_abbruch.click();
    fenster.fuelle(form->protokoll);
    QTest::mouseClick(fenster.cb_nurFalsche, Qt::LeftButton);
    EXPECT_TRUE(fenster.cb_nurFalsche->isChecked());
    EXPECT_TRUE(fenster.lb_keine->isVisibleTo(&fenster));
    EXPECT_EQ(fenster.lb_anzahl->text(), "0 von 1 Aufgabe");
}

// "Fehler üben" is there for a test with anything but right answers and exercises left open;
// it closes the window with the choice for the main window.
TEST_F(Rueckblick, FehlerUebenIsOfferedWhereSomethingWasNotRight)
{
    for (const auto &[urteil, angeboten] :
        {std::pair {TUrteil::falsch, true}, std::pair {TUrteil::loesungAngezeigt, true},
            std::pair {TUrteil::loesungswegAngezeigt, true},
            std::pair {TUrteil::uebersprungen, true}, std::pair {TUrteil::richtig, false},
            std::pair {TUrteil::nichtBewertet, false}}) {
        TTestprotokoll p;
        p.beginne(300, {});
        p.gestellt(23, "y-Werte", 3, {"?"}, "1");
        p.bewertet(TUrteil::richtig, 5);
        p.verlassen({});
        p.gestellt(13, "Scheitelpunkt bestimmen", 2, {"?"}, "2");
        if (urteil != TUrteil::nichtBewertet)
            p.bewertet(urteil, 9);
        p.beende(300, {});
        fenster.fuelle(p);
        EXPECT_EQ(fenster.bt_ueben->isEnabled(), angeboten) << inWorten(urteil);
        EXPECT_EQ(fenster.bt_ueben->text().toStdString(), "&Fehler üben");
    }
    spieleTest();
    fenster.fuelle(form->protokoll);
    fenster.show();
    QTest::mouseClick(fenster.bt_ueben, Qt::LeftButton);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(fenster.result(), QDialog::Accepted);
    EXPECT_TRUE(fenster.uebenGewaehlt());
    fenster.fuelle(form->protokoll);
    EXPECT_FALSE(fenster.uebenGewaehlt()) << "each opening asks afresh";
}

TEST_F(Rueckblick, ThePictureOpensLargeOnClickAndOnEnter)
{
    spieleTest();
    fenster.fuelle(form->protokoll);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTableView &liste = *fenster.Liste;
    auto pruefe = [](QWidget &w) {
        EXPECT_EQ(w.objectName(), "Bildansicht");
        EXPECT_EQ(w.windowTitle(), "Bild zu Aufgabe 2");
        const auto *bild = w.findChild<QLabel *>(QStringLiteral("Bild"));
        ASSERT_TRUE(bild);
        EXPECT_EQ(bild->accessibleDescription().toStdString(),
            "Markiere drei Punkte der Parabel mit:\ny gleich Klammer auf x plus 1 Klammer zu "
            "Quadrat minus 2");
        const QImage gross = bild->pixmap().toImage();
        EXPECT_GE(gross.width(), 353);
        EXPECT_GE(gross.height(), 329);
        // Scaled by a whole factor: the mark's outline stays pure red.
        const int k = gross.width() / 353;
        EXPECT_EQ(gross.pixelColor((pixelVon(0, -1) - QPoint(2, 2)) * k), QColor(Qt::red));
    };
    const QModelIndex daumen = liste.model()->index(1, TAuswertung::spBild);
    liste.scrollTo(daumen);
    const QPoint mitte = liste.visualRect(daumen).center();
    EXPECT_TRUE(
        mitModal([&] { QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, mitte); }, pruefe));
    liste.setCurrentIndex(liste.model()->index(1, TAuswertung::spFrage));
    EXPECT_TRUE(mitModal([&] { QTest::keyClick(&liste, Qt::Key_Return); }, pruefe));
    // A row without a picture opens nothing, and Enter does not close the review.
    liste.setCurrentIndex(liste.model()->index(0, TAuswertung::spFrage));
    EXPECT_FALSE(mitModal([&] { QTest::keyClick(&liste, Qt::Key_Return); }, [](QWidget &) {}));
    EXPECT_TRUE(fenster.isVisible());
}

TEST_F(Rueckblick, OpenedFromTheMenuAndClosedByEscape)
{
    spieleTest();
    bool offen = false;
    QTimer::singleShot(0, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        offen = modal == &fenster && fenster.Liste->model()->rowCount() == 8;
        if (modal)
            QTest::keyClick(modal, Qt::Key_Escape);
    });
    form->Auswertung1.click();
    EXPECT_TRUE(offen);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(fenster.Liste->model()->rowCount(), 0) << "nothing of the record stays with it";
}

// The home folder of the test, with or without a documents folder in it.
class Heimordner
{
public:
    explicit Heimordner(bool mitDokumenten)
        : alt(qgetenv("HOME"))
        , altKonfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", ort.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", ort.filePath(QStringLiteral("konfig")).toUtf8());
        if (mitDokumenten)
            QDir(ort.path()).mkdir(QStringLiteral("Documents"));
    }
    ~Heimordner()
    {
        qputenv("HOME", alt);
        qputenv("XDG_CONFIG_HOME", altKonfig);
    }
    QTemporaryDir ort;

private:
    QByteArray alt, altKonfig;
};

// The documents folder the program should start in, with the test's home folder: on Windows
// the user's own, which does not follow HOME.
QString dokumente([[maybe_unused]] const Heimordner &heim)
{
#ifdef _WIN32
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    return heim.ort.filePath(QStringLiteral("Documents"));
#endif
}

TEST_F(Rueckblick, SavesThePdfWhereTheUserSaysStartingInTheDocumentsFolder)
{
#ifndef _WIN32
    {
        // Made before the call: the operands of EXPECT_EQ have no order of evaluation.
        const Heimordner ohne(false);
        EXPECT_EQ(TAuswertung::vorschlagsordner(), ohne.ort.path().toStdString())
            << "without a documents folder, the home folder";
    }
#endif
    Heimordner heim(true);
    EXPECT_EQ(TAuswertung::vorschlagsordner(), dokumente(heim).toStdString());
    spieleTest();
    fenster.fuelle(form->protokoll);
    fenster.show();
    const QString ziel = heim.ort.filePath(QStringLiteral("Documents/Test 1.pdf"));
    std::string vorschlag;
    std::optional<std::string> antwort;
    const TDateiwahlfang fang([&](const std::string &titel, const std::string &v) {
        EXPECT_EQ(titel, "Auswertung als PDF speichern");
        vorschlag = v;
        return antwort;
    });
    // Cancelled: nothing is written.
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    const TZeitpunkt t = form->protokoll.beginn();
    EXPECT_EQ(vorschlag, (dokumente(heim) + QStringLiteral("/")).toStdString() + dateiname(t));
    EXPECT_TRUE(QDir(heim.ort.filePath("Documents")).isEmpty());
    EXPECT_TRUE(fenster.lb_status->text().isEmpty());

    antwort = ziel.toStdString();
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    EXPECT_TRUE(warnungen.empty());
    ASSERT_TRUE(QFileInfo::exists(ziel));
    EXPECT_EQ(fenster.lb_status->text(), "Gespeichert: Test 1.pdf");
    EXPECT_EQ(fenster.lb_status->toolTip(), ziel);
    const std::string text = pdfText(ziel);
    EXPECT_NE(text.find("Punktestand: 2:7"), std::string::npos) << text;
    for (const Zeile &z : erwartet) {
        if (z.id != 1) {
            EXPECT_NE(text.find("Frage " + std::to_string(z.id) + ":"), std::string::npos) << z.id;
        }
        EXPECT_NE(text.find("Bewertung: " + z.urteil), std::string::npos) << z.urteil;
    }
    EXPECT_NE(text.find("Markiere drei Punkte der Parabel mit:"), std::string::npos);
}

TEST_F(Rueckblick, AFailedSaveShowsTheReasonAndKeepsTheWindowOpen)
{
    spieleTest();
    fenster.fuelle(form->protokoll);
    fenster.show();
    QTemporaryDir ort;
    ASSERT_TRUE(QDir(ort.path()).mkdir(QStringLiteral("a.pdf")));
    const TDateiwahlfang fang([&](const std::string &, const std::string &) {
        return ort.filePath(QStringLiteral("a.pdf")).toStdString();
    });
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    ASSERT_EQ(warnungen.size(), 1u);
    EXPECT_EQ(warnungen[0],
        "Die Auswertung konnte nicht gespeichert werden.\nUnter dem Namen „a.pdf“ gibt es dort "
        "schon einen Ordner.");
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(fenster.lb_status->text().isEmpty());
    EXPECT_EQ(QDir(ort.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList {"a.pdf"});
    EXPECT_TRUE(QDir(ort.filePath("a.pdf")).isEmpty());
}

} // namespace
} // namespace kelvora::test
