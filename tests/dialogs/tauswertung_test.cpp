/*
 * Plays whole tests in the main window and checks what the review makes of their record: its
 * table, header, chart, enlarged pictures, filter, name field and PDF. Most tests call
 * spieleTest(), which plays one exercise per row of `erwartet` with fixed answers and clock ticks,
 * then hand form->protokoll to fenster.fuelle() and look at the window. fuelle() has to follow the
 * end of the played test, and a new record needs a new call. Modal windows, file dialogs and
 * warnings are answered by the fixture or by catchers in the test, so nothing waits for a user.
 * Row indices such as 1 for the marking exercise depend on the order of `erwartet`.
 */
#include "dialogs/tauswertung.h"

#include "dialogs/tauswertungsliste.h"
#include "dialogs/tgruppendiagramm.h"
#include "exercises/base/sprechtext.h"
#include "support/fensterfixture.h"
#include "support/pdfleser.h"
#include "support/probeaufgabe.h"
#include "support/skriptquelle.h"
#include "support/unlesbaresbild.h"
#include "testrun/katalog.h"
#include "ui/qttext.h"
#include "ui/tdateiwahl.h"
#include "ui/tmeldung.h"
#include "ui/tmemo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <optional>

namespace kelvora::test {
namespace {

// The values from which the scripted draws pick. Here 1 and then -2 are picked, which gives the
// parabola y = (x+1)²-2 used throughout.
const std::initializer_list<int> klein {-2, -1, 0, 1, 2};

// A point in units on the graph of a marking exercise: one unit per 30 pixels.
QPoint pixelVon(double x, double y)
{
    // The origin lies at pixel (176, 164), and y is subtracted because pixel rows grow downwards:
    // (-1, -2) becomes (146, 224). The casts cut towards zero, so y = -1.75 gives 52 pixels and
    // (-0.5, -1.75) becomes (161, 216).
    return QPoint(176 + static_cast<int>(30 * x), 164 - static_cast<int>(30 * y));
}

// What one row of the review must say.
struct Zeile
{
    int id;
    std::string typ, eingaben, urteil, loesung, zeit;
    // The same verdict as `urteil`, as a value: it gives the expected colour of the cell and tells
    // which rows the filter leaves out.
    TUrteil u;
};

// In the order in which spieleTest() plays them; both have to be changed together. The times add
// up over the whole test: 10 ticks for the first, 2 + 5 more make 0:17 for the second, 3 more
// 0:20, and so on. The last exercise is left open and so has no time.
const Zeile erwartet[] = {
    {23, "y-Werte", "42", "richtig", "Lösung 23", "bewertet nach 0:10 min", TUrteil::richtig},
    // The one real exercise names the mark off the parabola, under the answer.
    {1, "Parabelpunkte markieren",
        "(-1|-2); (0|-1); (2|2)\nHinweis: Der Punkt (2|2) liegt nicht auf der Parabel.", "falsch",
        "y = (x+1)²-2", "bewertet nach 0:17 min", TUrteil::falsch},
    {13, "Scheitelpunkt bestimmen", "7", "falsch", "Lösung 13", "bewertet nach 0:20 min",
        TUrteil::falsch},
    {26, "x-Werte", "x – Eingabefehler\n42", "richtig", "Lösung 26", "bewertet nach 0:24 min",
        TUrteil::richtig},
    {36, "in Normalform", "–", "Lösung angezeigt", "Lösung 36", "bewertet nach 0:30 min",
        TUrteil::loesungAngezeigt},
    {92, "Optimierung", "–", "Lösungsweg angezeigt", "Lösung 92", "bewertet nach 0:30 min",
        TUrteil::loesungswegAngezeigt},
    {63, "Maximum und Minimum von Parabeln", "–", "übersprungen", "Lösung 63",
        "bewertet nach 0:40 min", TUrteil::uebersprungen},
    {29, "Schnitt mit y-Achse", "–", "nicht bewertet", "Lösung 29", "–", TUrteil::nichtBewertet},
};

// The description of the marking exercise's picture in the review: the parabola drawn, the
// marks judged.
const std::string markiertBeschrieben
    = "Koordinatensystem von x = -5 bis 5 und y = -5 bis 5 mit der Parabel y = (x+1)²-2; auf der "
      "Parabel markiert: (-1|-2), (0|-1); daneben markiert: (2|2)";

// What a tooltip shows: its rich text read as a reader sees it.
std::string gezeigterTip(const QString &tip)
{
    // Goes by Qt's own guess whether a text is rich text, so escaped markup comes back as the
    // characters the user typed and real markup would be lost from the result.
    QTextDocument d;
    if (Qt::mightBeRichText(tip))
        d.setHtml(tip);
    else
        d.setPlainText(tip);
    return d.toPlainText().toStdString();
}

class Rueckblick : public FensterTest
{
protected:
    Rueckblick()
    {
        // Ids 0 and 1 get the real exercises, the others a probe whose question has two parts; the
        // review shows them on two lines. Id 92 alone gets 1 as its last argument, and it is the
        // one whose worked solution spieleTest() asks for.
        form->erzeuger = [](int id, TAufgabenfenster &f) -> std::unique_ptr<Taufgabe> {
            if (id == 1 || id == 0)
                return erzeugeAufgabe(id, f);
            const std::string n = std::to_string(id);
            return std::make_unique<TProbeaufgabe>(f,
                std::vector<std::string> {"Frage " + n + ": ", "Was ist 6·7?"}, "Lösung " + n,
                id == 92 ? 1 : 0);
        };
        // Lets the menu item of the main window open this very object, so a test can compare the
        // active modal window with it.
        form->Auswertung = &fenster;
    }

    void ticks(int n)
    {
        // Calls the timer's handler directly: each call moves the test clock on by one second
        // without any waiting, so the times in the record are exact.
        for (int i = 0; i < n; ++i)
            form->Timer1Timer();
    }
    void weiter() { QTest::mouseClick(form->bt_weiter.widget(), Qt::LeftButton); }

    // One exercise of each verdict in the order of `erwartet`; the second one draws.
    void spieleTest()
    {
        // Starts from an empty choice and appends the ids by hand, because the answers below fit
        // just this order.
        form->folge = std::make_unique<TFolge>(TAufgabenmenge {});
        for (const Zeile &z : erwartet)
            form->folge->nummern[form->folge->anzahl++] = z.id;
        EXPECT_FALSE(form->Auswertung1.enabled()) << "before any test";
        form->N5Minuten1.click();
        EXPECT_FALSE(form->Auswertung1.enabled()) << "during the test";
        ticks(10);
        // The answers are tied to the rows: 42 is right for a probe, 7 is wrong, and x is no
        // number and counts as an input error that leaves the exercise open.
        EXPECT_EQ(antworte("42"), Urteil::richtig);
        ticks(2);
        {
            // The script has to be in force while weiter() poses exercise 1, as that is when the
            // parabola is drawn by lot. It ends with the block, before the later exercises.
            TSkriptquelle q {zieheAus(klein, 1), zieheAus(klein, -2)}; // y = (x+1)²-2
            weiter();
        }
        ticks(5);
        // Two marks on the parabola and one off it: at x = 2 the curve is at 3² - 2 = 7, not at 2.
        // The empty answer then submits the marks.
        for (QPoint p : {pixelVon(-1, -2), pixelVon(0, -1), pixelVon(2, 2)})
            QTest::mouseClick(form->Image1.widget(), Qt::LeftButton, {}, p);
        EXPECT_EQ(antworte(""), Urteil::falsch);
        weiter();
        ticks(3);
        antworte("7");
        weiter();
        ticks(4);
        // The input error does not settle the exercise, so 42 is still accepted as right; the
        // review lists both inputs in one cell.
        EXPECT_EQ(antworte("x"), Urteil::eingabefehler);
        antworte("42");
        weiter();
        ticks(6);
        form->bt_ls.click();
        weiter();
        // Asked for before the clock moves on, so this verdict carries the same 0:30 as the one
        // before. The five ticks after it count towards the next exercise.
        form->bt_vorrechnen.click();
        ticks(5);
        weiter();
        ticks(5);
        // Leaves the exercise without any input at 0:40, which is recorded as skipped.
        weiter();
        ticks(5);
        EXPECT_FALSE(form->Auswertung1.enabled()) << "during the test";
        // Ends the test at 0:45 with the last exercise still open: it is listed as not judged and
        // stays out of the score.
        form->bt_abbruch.click();
    }

    QString zelle(int zeile, int spalte, int rolle = Qt::DisplayRole) const
    {
        // Reads from the model, not from the painted cell, so the text is whole even where the
        // table cuts it.
        const QAbstractItemModel &m = *fenster.Liste->model();
        return m.data(m.index(zeile, spalte), rolle).toString();
    }

    // Runs `aktion` and answers the modal window it opens with `antwort` once shown; the
    // window that was open, or none.
    QWidget *mitModal(
        const std::function<void()> &aktion, const std::function<void(QWidget &)> &antwort)
    {
        // Callers use the returned pointer just to tell whether a window was open; by then that
        // window has been closed.
        QWidget *gesehen = nullptr;
        // Has to be queued before `aktion`, which blocks in the event loop of the window it opens.
        QTimer::singleShot(0, [&] {
            gesehen = QApplication::activeModalWidget();
            // The review itself can be the active modal window; it must be neither answered nor
            // closed here, and it counts as no window.
            if (gesehen && gesehen != &fenster) {
                antwort(*gesehen);
                gesehen->close();
            }
        });
        aktion();
        // When `aktion` opened nothing, no event loop has run the timer yet. It has to fire now,
        // while the local variables it refers to still exist.
        QApplication::processEvents();
        return gesehen == &fenster ? nullptr : gesehen;
    }

    TAuswertung fenster {form.get()};
    std::vector<std::string> warnungen;
    // Keeps the text alone and drops the title, so the tests can compare the wording directly.
    TWarnungsfang warnungsfang {
        [this](const std::string &text, const std::string &) { warnungen.push_back(text); }};
};

TEST_F(Rueckblick, ListsEveryExerciseInOrderWithAnswersVerdictsAndSolutions)
{
    spieleTest();
    EXPECT_TRUE(form->Auswertung1.enabled()) << "after the test";
    const auto &liste = form->protokoll.aufgaben();
    // Stops here on a wrong count, since the loop below indexes both lists by the same row.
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
            std::string(gruppenueberschrift(aufgabentyp(z.id).gruppe)) + ": " + z.typ);
        // The marking exercise words its question differently; its text is checked after the loop.
        if (z.id != 1) {
            EXPECT_EQ(zelle(i, TAuswertung::spFrage).toStdString(),
                "Frage " + std::to_string(z.id) + ":\nWas ist 6·7?");
        }
        EXPECT_EQ(zelle(i, TAuswertung::spEingaben).toStdString(), z.eingaben);
        EXPECT_EQ(zelle(i, TAuswertung::spUrteil).toStdString(), z.urteil);
        EXPECT_EQ(zelle(i, TAuswertung::spLoesung).toStdString(), z.loesung);
        EXPECT_EQ(zelle(i, TAuswertung::spZeit).toStdString(), z.zeit);
        // Verdict colours come from one table, so the cell is compared with that table rather than
        // with a fixed colour.
        EXPECT_EQ(m.data(m.index(i, TAuswertung::spUrteil), Qt::BackgroundRole).value<QColor>(),
            urteilsfarben(z.u).grund);
        // Only the marking exercise drew: it has the thumbnail.
        EXPECT_EQ(m.data(m.index(i, TAuswertung::spBild), Qt::DecorationRole).isValid(), z.id == 1);
    }
    EXPECT_EQ(zelle(1, TAuswertung::spFrage).toStdString(),
        "Markiere drei Punkte der Parabel mit:\ny = (x+1)²-2");
    // The cell has the short form of the input error, the tooltip adds the explanation.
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

    // The picture as "weiter" left it, with the parabola drawn over the student's three marks:
    // those on it framed in green, the one off it crossed out in red.
    const std::string &png = liste[1].bild.png();
    // The record keeps the picture as PNG bytes in a string. Naming the format makes the test fail
    // if other data is stored there.
    const QImage bild = QImage::fromData(
        reinterpret_cast<const uchar *>(png.data()), static_cast<int>(png.size()), "PNG");
    ASSERT_EQ(bild.size(), QSize(353, 329));
    // Two pixels up and left of the centre lies the outline of a mark. It is still red on all
    // three, so the judging was drawn around the marks and not over them.
    for (QPoint p : {pixelVon(-1, -2), pixelVon(0, -1), pixelVon(2, 2)})
        EXPECT_EQ(bild.pixelColor(p - QPoint(2, 2)), QColor(Qt::red));
    // A point of the curve between two marks: 0.5² - 2 = -1.75. Black there can come neither from
    // a mark nor from its frame.
    EXPECT_EQ(bild.pixelColor(pixelVon(-0.5, -1.75)), QColor(Qt::black)) << "the parabola";
    const QColor rahmenGruen(0x0b, 0x7a, 0x2a);
    for (QPoint p : {pixelVon(-1, -2), pixelVon(0, -1)})
        EXPECT_EQ(bild.pixelColor(p + QPoint(-5, 0)), rahmenGruen) << "framed: on the parabola";
    // Five pixels diagonally from the centre is outside the mark's outline, so red there belongs
    // to the cross.
    EXPECT_EQ(bild.pixelColor(pixelVon(2, 2) + QPoint(5, 5)), QColor(Qt::red)) << "crossed out";
    EXPECT_EQ(liste[1].bildbeschreibung, markiertBeschrieben);
    EXPECT_EQ(zelle(1, TAuswertung::spBild, Qt::AccessibleTextRole).toStdString(),
        sprechText(markiertBeschrieben) + "; Eingabetaste zeigt es groß");
    EXPECT_EQ(zelle(0, TAuswertung::spBild, Qt::AccessibleTextRole), "kein Bild");
    EXPECT_TRUE(liste[0].bild.leer());

    // The header: the score exactly as the main window shows it, the share, the chart.
    EXPECT_EQ(fenster.lb_punkte->text().toStdString(), form->lb_punkte.caption());
    // Two right of seven judged; the exercise left open is not counted. 2 / 7 is 28.57 %, shown as
    // 29.
    EXPECT_EQ(fenster.lb_punkte->text(), "2:7");
    EXPECT_EQ(fenster.lb_prozent->text(), "2 von 7 richtig (29 %)");
    EXPECT_EQ(fenster.lb_laenge->text(), "Testlänge: 5 Minuten, abgebrochen nach 0:45");
    EXPECT_TRUE(fenster.lb_datum->text().startsWith("Test vom "));
    EXPECT_EQ(fenster.lb_hinweise->text(), "Fehlerhinweise: an");
    EXPECT_EQ(fenster.lb_fehler->text(), "Häufigste Fehler: Punkt neben der Parabel (1×)");
    EXPECT_TRUE(fenster.lb_fehler->isVisibleTo(&fenster));
    // Groups without an exercise, here 5 and 6, are left out, and exercises not judged are named
    // just where there are some. The numbers add up to the score: 2 right and 5 not right.
    EXPECT_EQ(fenster.Diagramm->accessibleDescription().toStdString(),
        "1. Parabeln und ihre Gleichungen: 0 richtig, 1 nicht richtig; 2. "
        "Scheitelpunktuntersuchungen: 0 richtig, 2 nicht richtig; 3. Bestimmung besonderer x und "
        "y Werte: 2 richtig, 0 nicht richtig, 1 nicht bewertet; 4. Quadratische Gleichungen "
        "lösen: 0 richtig, 1 nicht richtig; 7. Anwendungen: 0 richtig, 1 nicht richtig");
    const QImage diagramm = fenster.Diagramm->grab().toImage();
    int gruen = 0, rot = 0;
    for (int y = 0; y < diagramm.height(); ++y)
        for (int x = 0; x < diagramm.width(); ++x) {
            // Each comparison adds 0 or 1, so the two sums are the areas of the bars in pixels.
            gruen += diagramm.pixelColor(x, y) == urteilsfarben(TUrteil::richtig).balken;
            rot += diagramm.pixelColor(x, y) == urteilsfarben(TUrteil::falsch).balken;
        }
    EXPECT_GT(gruen, 100);
    // Five to two is a ratio of 2.5; the bounds 2 and 3 leave room for borders and rounding
    // without accepting four or six wrong ones.
    EXPECT_GT(rot, 2 * gruen) << "five wrong to two right";
    EXPECT_LT(rot, 3 * gruen) << "five wrong to two right";

    // The next test starts without a review until it ends.
    form->N5Minuten1.click();
    EXPECT_FALSE(form->Auswertung1.enabled());
    // The new test has posed its first exercise, and nothing of the previous record is left in the
    // list.
    EXPECT_EQ(form->protokoll.aufgaben().size(), 1u);
}

// A test taken with the hints off says so, and counts none.
TEST_F(Rueckblick, TheHeaderSaysWhenHintsWereOff)
{
    // Has to be set before the test is played, because the record notes the setting when a test
    // starts.
    form->fehlerhinweise = false;
    spieleTest();
    fenster.fuelle(form->protokoll);
    EXPECT_EQ(fenster.lb_hinweise->text(), "Fehlerhinweise: aus");
    EXPECT_FALSE(fenster.lb_fehler->isVisibleTo(&fenster));
    // The same answer as in `erwartet`, without the line that names the mark off the parabola.
    EXPECT_EQ(zelle(1, TAuswertung::spEingaben).toStdString(), "(-1|-2); (0|-1); (2|2)");
}

TEST_F(Rueckblick, NoReviewAfterATestThatPosedNothing)
{
    // An empty sequence: the test starts and is broken off, but its record has no exercise to
    // review.
    form->folge = std::make_unique<TFolge>(TAufgabenmenge {});
    form->N5Minuten1.click();
    form->bt_abbruch.click();
    EXPECT_FALSE(form->Auswertung1.enabled());
}

TEST_F(Rueckblick, OnlyWrongShowsEverythingButTheRightAnswers)
{
    spieleTest();
    fenster.fuelle(form->protokoll);
    const TAuswertungsliste &m = fenster.modell();
    // Puts the keyboard on the first row, which was answered rightly and which the filter
    // therefore takes away.
    fenster.Liste->setCurrentIndex(m.index(0, TAuswertung::spFrage));
    fenster.setzeNurFalsche(true);
    std::vector<int> nummern;
    for (int i = 0; i < m.rowCount(); ++i)
        nummern.push_back(m.aufgabe(i).nummer);
    // Numbers 1 and 4 were right. The others keep the number they had in the test; they are not
    // counted afresh. Number 8, left open, is listed too.
    EXPECT_EQ(nummern, (std::vector<int> {2, 3, 5, 6, 7, 8}));
    EXPECT_EQ(fenster.cb_nurFalsche->text(), "&nur nicht richtige");
    // The count says what is listed, and adds up with the score and the chart.
    EXPECT_EQ(fenster.lb_anzahl->text(), "6 von 8 Aufgaben: 5 nicht richtig, 1 nicht bewertet");
    EXPECT_FALSE(fenster.lb_keine->isVisibleTo(&fenster));
    const QModelIndex jetzt = fenster.Liste->currentIndex();
    ASSERT_TRUE(jetzt.isValid());
    EXPECT_EQ(m.aufgabe(jetzt.row()).nummer, 2) << "the keyboard goes to the next row shown";
    EXPECT_EQ(jetzt.column(), TAuswertung::spFrage);
    fenster.setzeNurFalsche(false);
    EXPECT_EQ(m.rowCount(), 8);
    EXPECT_EQ(fenster.lb_anzahl->text(), "8 Aufgaben");
    // Row 0 of the filtered list becomes row 1 of the full one; the current cell follows the
    // exercise and not the row index.
    EXPECT_EQ(m.aufgabe(fenster.Liste->currentIndex().row()).nummer, 2) << "and stays there";
    // Moving the current cell because of the filter must not highlight a row.
    EXPECT_FALSE(fenster.Liste->selectionModel()->hasSelection());

    // All right: the filter says so instead of showing an empty list.
    form->folge = std::make_unique<TFolge>(TAufgabenmenge {}.set(23));
    form->N5Minuten1.click();
    antworte("42");
    form->bt_abbruch.click();
    fenster.fuelle(form->protokoll);
    // Clicks the box itself this time, which shows that it is wired to the same filter as
    // setzeNurFalsche().
    QTest::mouseClick(fenster.cb_nurFalsche, Qt::LeftButton);
    EXPECT_TRUE(fenster.cb_nurFalsche->isChecked());
    EXPECT_TRUE(fenster.lb_keine->isVisibleTo(&fenster));
    EXPECT_EQ(fenster.lb_anzahl->text(), "0 von 1 Aufgabe: 0 nicht richtig");
}

// With every row filtered out, Enter opens nothing: not the picture of a row that is hidden.
TEST_F(Rueckblick, EnterWithEveryRowFilteredOutOpensNothing)
{
    form->folge = std::make_unique<TFolge>(TAufgabenmenge {}.set(1));
    {
        TSkriptquelle q {zieheAus(klein, 1), zieheAus(klein, -2)}; // y = (x+1)²-2
        form->N5Minuten1.click();
    }
    // All three lie on the parabola, since at x = 1 it is at 2² - 2 = 2. The exercise is right,
    // and the filter leaves no row.
    for (QPoint p : {pixelVon(-1, -2), pixelVon(0, -1), pixelVon(1, 2)})
        QTest::mouseClick(form->Image1.widget(), Qt::LeftButton, {}, p);
    ASSERT_EQ(antworte(""), Urteil::richtig);
    form->bt_abbruch.click();
    fenster.fuelle(form->protokoll);
    fenster.show();
    // The hidden row has to have a picture; otherwise Enter would open nothing for another reason
    // and the test would prove little.
    ASSERT_FALSE(form->protokoll.aufgaben()[0].bild.leer());
    fenster.setzeNurFalsche(true);
    ASSERT_EQ(fenster.modell().rowCount(), 0);
    EXPECT_FALSE(fenster.Liste->currentIndex().isValid());
    EXPECT_FALSE(
        mitModal([&] { QTest::keyClick(fenster.Liste, Qt::Key_Return); }, [](QWidget &) {}));
    EXPECT_TRUE(fenster.isVisible());
    // Shown again, the row is the keyboard's and Enter opens its picture.
    fenster.setzeNurFalsche(false);
    EXPECT_TRUE(
        mitModal([&] { QTest::keyClick(fenster.Liste, Qt::Key_Return); }, [](QWidget &) {}));
}

// "Fehler üben" is there for a test with anything but right answers and exercises left open;
// it closes the window with the choice for the main window.
TEST_F(Rueckblick, FehlerUebenIsOfferedWhereSomethingWasNotRight)
{
    // Each case pairs the verdict of the second exercise with whether practising is offered. The
    // first exercise is right throughout, so the button depends on the second alone.
    for (const auto &[urteil, angeboten] :
        {std::pair {TUrteil::falsch, true}, std::pair {TUrteil::loesungAngezeigt, true},
            std::pair {TUrteil::loesungswegAngezeigt, true},
            std::pair {TUrteil::uebersprungen, true}, std::pair {TUrteil::richtig, false},
            std::pair {TUrteil::nichtBewertet, false}}) {
        // A record written by hand, without the main window: pose, judge and leave have to be
        // called in this order for each exercise.
        TTestprotokoll p;
        p.beginne(300, {});
        p.gestellt(23, "y-Werte", 3, {"?"}, "1");
        p.bewertet(TUrteil::richtig, 5);
        p.verlassen({});
        p.gestellt(13, "Scheitelpunkt bestimmen", 2, {"?"}, "2");
        // An exercise that gets no verdict before the record ends is the one not judged; there is
        // no call for it.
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
    // Accepted and uebenGewaehlt() together tell the main window that the review was closed by
    // this button.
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
    // The cell positions used below are worked out from the laid-out table, so the window has to
    // be on the screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QTableView &liste = *fenster.Liste;
    auto pruefe = [](QWidget &w) {
        EXPECT_EQ(w.objectName(), "Bildansicht");
        EXPECT_EQ(w.windowTitle(), "Bild zu Aufgabe 2");
        const auto *bild = w.findChild<QLabel *>(QStringLiteral("Bild"));
        ASSERT_TRUE(bild);
        // What the picture shows, not the question again; its formulas in words.
        EXPECT_EQ(bild->accessibleDescription().toStdString(), sprechText(markiertBeschrieben));
        const QImage gross = bild->pixmap().toImage();
        EXPECT_GE(gross.width(), 353);
        EXPECT_GE(gross.height(), 329);
        // Scaled by a whole factor: the mark's outline stays pure red.
        const int k = gross.width() / 353;
        // The point is taken in the original picture and multiplied by the factor: (174, 192)
        // becomes (348, 384) at k = 2. Smooth scaling would blend the red with its neighbours.
        EXPECT_EQ(gross.pixelColor((pixelVon(0, -1) - QPoint(2, 2)) * k), QColor(Qt::red));
    };
    const QModelIndex daumen = liste.model()->index(1, TAuswertung::spBild);
    // The click needs a cell that is in view; visualRect() counts from the viewport, which is why
    // the click goes there too.
    liste.scrollTo(daumen);
    const QPoint mitte = liste.visualRect(daumen).center();
    EXPECT_TRUE(
        mitModal([&] { QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, mitte); }, pruefe));
    // The current cell is the question, not the thumbnail: Enter opens the picture from another
    // column of the row as well.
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
        // Nothing in this test calls fuelle(): the eight rows show that the menu item fills the
        // window before it opens it.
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
    // The old values are read before the new ones are set, and the destructor puts them back.
    // Tests must create this object before the code that looks up the folders.
    explicit Heimordner(bool mitDokumenten)
        : alt(qgetenv("HOME"))
        , altKonfig(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", ort.path().toUtf8());
        // The settings folder also lies below the new home, so that anything written there would
        // show up in a listing of the home folder.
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
        // Runs with its own home folder in a block of its own, so that the environment is restored
        // before the next one is set.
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
    // What the caught file dialog answers. Empty means cancelled; the catcher reads it at each
    // call, so the test changes it between two clicks.
    std::optional<std::string> antwort;
    const TDateiwahlfang fang([&](const std::string &titel, const std::string &v) {
        EXPECT_EQ(titel, "Auswertung als PDF speichern");
        vorschlag = v;
        return antwort;
    });
    // Cancelled: nothing is written.
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    const TZeitpunkt t = form->protokoll.beginn();
    // The suggested name comes from the time the test began, not from the time of saving.
    EXPECT_EQ(vorschlag, (dokumente(heim) + QStringLiteral("/")).toStdString() + dateiname(t));
    EXPECT_TRUE(QDir(heim.ort.filePath("Documents")).isEmpty());
    EXPECT_TRUE(fenster.lb_status->text().isEmpty());

    antwort = ziel.toStdString();
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    EXPECT_TRUE(warnungen.empty());
    ASSERT_TRUE(QFileInfo::exists(ziel));
    // The folder too: a student who looks for the file knows where.
    const std::string status = "Gespeichert: Test 1.pdf im Ordner "
        + QDir::toNativeSeparators(heim.ort.filePath("Documents")).toStdString();
    EXPECT_EQ(fenster.lb_status->text().toStdString(), status);
    // The label may be too short for a long path; the tooltip has to say the same in full.
    EXPECT_EQ(gezeigterTip(fenster.lb_status->toolTip()), status);
    const std::string text = pdfText(ziel);
    EXPECT_NE(text.find("Punktestand 2:7"), std::string::npos) << text;
    EXPECT_NE(text.find("2 von 7 richtig (29 %)"), std::string::npos) << text;
    for (const Zeile &z : erwartet) {
        if (z.id != 1) {
            EXPECT_NE(text.find("Frage " + std::to_string(z.id) + ":"), std::string::npos) << z.id;
        }
        // The verdict words stand in the PDF even where the window also uses a colour, so a print
        // without colour can still be read.
        EXPECT_NE(text.find("Bewertung: " + z.urteil), std::string::npos) << z.urteil;
    }
    EXPECT_NE(text.find("Markiere drei Punkte der Parabel mit:"), std::string::npos);
    EXPECT_NE(text.find("Lösung: y = (x+1)²-2"), std::string::npos) << "the marking exercise's";

    // With the filter, the PDF lists what the window lists, and says so.
    fenster.setzeNurFalsche(true);
    const QString gefiltert = heim.ort.filePath(QStringLiteral("Documents/Test 2.pdf"));
    antwort = gefiltert.toStdString();
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    const std::string nur = flach(pdfText(gefiltert));
    EXPECT_NE(nur.find("Aufgeführt sind nur die nicht richtigen Aufgaben: 6 von 8 Aufgaben: 5 "
                       "nicht richtig, 1 nicht bewertet"),
        std::string::npos)
        << nur;
    // The rows keep their numbers from the test in the filtered PDF: 1 and 4 do not occur, the
    // other six occur once.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(anzahl(nur, "Aufgabe " + std::to_string(i + 1) + " ·"),
            erwartet[i].u == TUrteil::richtig ? 0 : 1)
            << i + 1;
}

TEST_F(Rueckblick, AFailedSaveSaysWhyAndAsksForAnotherPlace)
{
    Heimordner heim(true);
    spieleTest();
    fenster.fuelle(form->protokoll);
    fenster.show();
    QTemporaryDir ort;
    // A folder with the name of the file makes the save fail on all systems, without touching
    // permissions.
    ASSERT_TRUE(QDir(ort.path()).mkdir(QStringLiteral("a.pdf")));
    std::vector<std::string> vorschlaege;
    // The first entry answers the first question and the empty one cancels the second. The list
    // needs one entry for each time the dialog is expected.
    std::vector<std::optional<std::string>> antworten {
        ort.filePath(QStringLiteral("a.pdf")).toStdString(), std::nullopt};
    const TDateiwahlfang fang([&](const std::string &, const std::string &v) {
        vorschlaege.push_back(v);
        // The number of suggestions seen so far picks the answer, so vorschlaege has to be cleared
        // whenever antworten is replaced.
        return antworten[vorschlaege.size() - 1];
    });
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    ASSERT_EQ(warnungen.size(), 1u);
    EXPECT_EQ(warnungen[0],
        "Die Auswertung konnte nicht gespeichert werden.\nUnter dem Namen „a.pdf“ gibt es dort "
        "schon einen Ordner.\nBitte einen anderen Ort oder Namen wählen.");
    // Asked again at once, without starting over; the folder cannot take that name.
    ASSERT_EQ(vorschlaege.size(), 2u);
    // The second suggestion keeps the chosen name but goes back to the documents folder, as in the
    // chosen place that name is taken by a folder.
    EXPECT_EQ(
        vorschlaege[1], QDir(dokumente(heim)).filePath(QStringLiteral("a.pdf")).toStdString());
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_TRUE(fenster.lb_status->text().isEmpty());
    // The failed attempt leaves no half-written file behind, not even a hidden one, and the folder
    // in the way is untouched.
    EXPECT_EQ(QDir(ort.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList {"a.pdf"});
    EXPECT_TRUE(QDir(ort.filePath("a.pdf")).isEmpty());

    // A second place that works saves there.
    vorschlaege.clear();
    warnungen.clear();
    // The folder `fehlt` does not exist, so the first place fails with a message that names it;
    // the second place works.
    antworten = {ort.filePath(QStringLiteral("fehlt/b.pdf")).toStdString(),
        ort.filePath(QStringLiteral("b.pdf")).toStdString()};
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    ASSERT_EQ(warnungen.size(), 1u);
    EXPECT_NE(warnungen[0].find("„" + ort.filePath("fehlt").toStdString() + "“ gibt es nicht."),
        std::string::npos)
        << warnungen[0];
    ASSERT_EQ(vorschlaege.size(), 2u);
    EXPECT_TRUE(QFileInfo::exists(ort.filePath(QStringLiteral("b.pdf"))));
    EXPECT_TRUE(fenster.lb_status->text().startsWith("Gespeichert: b.pdf im Ordner "));
}

// Long and hostile answers: cut with "…", whole in the tooltip and for screen readers, never
// read as markup; a point or an equation never broken.
TEST_F(Rueckblick, LongAnswersAreCutVisiblyAndShownWholeAsTypedInTheTooltip)
{
    const std::string punkte = "(-3,23607|-8,47214); (1,23607|0,47214)";
    const std::string html = "<b>fett</b> <img src=\"/etc/hostname\"> <a href=\"x\">k</a>";
    // The choice holds a single id, so each weiter() poses the same exercise again and the three
    // answers land in rows 0, 1 and 2.
    form->folge = std::make_unique<TFolge>(TAufgabenmenge {}.set(23));
    form->N5Minuten1.click();
    antworte(punkte);
    weiter();
    antworte(html);
    weiter();
    // Input errors leave the exercise open, so twenty of them pile up in one cell before 42
    // settles it: 21 lines in all.
    for (int i = 0; i < 20; ++i)
        antworte("x");
    antworte("42");
    form->bt_abbruch.click();
    fenster.fuelle(form->protokoll);
    fenster.resize(1000, 700);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const TZellenmaler &maler = fenster.maler();

    const TZeilen &z0 = maler.zeilen(0, TAuswertung::spEingaben);
    EXPECT_FALSE(z0.gekuerzt);
    // Joining the painted lines with one blank gives the typed text back, so the line was broken
    // just at its blanks.
    EXPECT_EQ(z0.zeilen.join(QLatin1Char(' ')).toStdString(), punkte);
    // Opening and closing brackets balance on each line, which they would not if a point were
    // broken inside.
    for (const QString &zeile : z0.zeilen)
        EXPECT_EQ(zeile.count(QLatin1Char('(')), zeile.count(QLatin1Char(')')))
            << "a point split: " << zeile.toStdString();

    const TZeilen &z2 = maler.zeilen(2, TAuswertung::spEingaben);
    ASSERT_TRUE(z2.gekuerzt);
    // The cell uses all the lines its column allows before it cuts, and the mark for the cut goes
    // at the end of the last one.
    EXPECT_EQ(z2.zeilen.size(), TZellenmaler::hoechstensZeilen(TAuswertung::spEingaben));
    EXPECT_TRUE(z2.zeilen.back().endsWith(QStringLiteral("…")));
    const QString alle = zelle(2, TAuswertung::spEingaben, Qt::AccessibleTextRole);
    EXPECT_EQ(alle.count(QStringLiteral("x – Eingabefehler")), 20) << "the screen reader hears all";

    // The tooltips as they show.
    auto tipVon = [&](int zeile, int spalte) {
        // The tip of the cell before goes first; Qt hides it after a moment.
        QToolTip::hideText();
        // Without this wait the old tip could still be visible and be taken for the tip of the new
        // cell.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QRect r = fenster.Liste->visualRect(fenster.modell().index(zeile, spalte));
        // Sent straight to the viewport instead of hovering with the mouse, so no delay and no
        // pointer position is involved.
        QHelpEvent e(
            QEvent::ToolTip, r.center(), fenster.Liste->viewport()->mapToGlobal(r.center()));
        QApplication::sendEvent(fenster.Liste->viewport(), &e);
        return QToolTip::isVisible() ? gezeigterTip(QToolTip::text()) : std::string();
    };
    const std::string tip = tipVon(2, TAuswertung::spEingaben);
    // 21 inputs give 20 line breaks: the tooltip cuts nothing.
    EXPECT_EQ(std::count(tip.begin(), tip.end(), '\n'), 20) << tip;
    EXPECT_NE(tip.find("x – Eingabefehler: Die Eingabe entspricht nicht der erwarteten Form."),
        std::string::npos);
    EXPECT_EQ(tipVon(1, TAuswertung::spEingaben), html) << "markup shown as typed";
    // The raw text of the tip has no tag in it, so the typed markup was escaped and was not merely
    // displayed by luck.
    EXPECT_FALSE(QToolTip::text().contains(QStringLiteral("<b>fett")));
    EXPECT_EQ(tipVon(0, TAuswertung::spLoesung), "") << "nothing cut, no tooltip";
    QToolTip::hideText();
}

// "Name, Klasse": empty at first, in the PDF and in the suggested file name, kept for the next
// test, and written nowhere else.
TEST_F(Rueckblick, TheNameGoesIntoThePdfAndTheFileNameAndNowhereElse)
{
    Heimordner heim(true);
    EXPECT_TRUE(fenster.ed_name->accessibleName().contains(QStringLiteral("Name")));
    EXPECT_TRUE(fenster.ed_name->text().isEmpty());
    spieleTest();
    fenster.fuelle(form->protokoll);
    fenster.show();
    // Typed key by key as a user would, with a comma and blanks that a file name should not carry
    // over.
    QTest::keyClicks(fenster.ed_name, QStringLiteral("Mia Muster, 9b"));
    const QDir dok(dokumente(heim));
    std::vector<std::string> vorschlaege;
    const TDateiwahlfang fang([&](const std::string &, const std::string &v) {
        vorschlaege.push_back(v);
        // Takes the suggestion as it is, so the PDFs really are written to the documents folder
        // under the suggested names.
        return v;
    });
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    const std::string erster
        = dok.filePath(qs(dateiname(form->protokoll.beginn(), "Mia-Muster-9b"))).toStdString();
    ASSERT_EQ(vorschlaege, std::vector<std::string> {erster});
    ASSERT_TRUE(QFileInfo::exists(qs(erster)));
    const std::string text = pdfText(qs(erster));
    EXPECT_NE(text.find("Name, Klasse: Mia Muster, 9b"), std::string::npos) << text;
    EXPECT_NE(text.find("Mia Muster, 9b – Kelvora – Auswertung vom"), std::string::npos)
        << "the foot of the page";

    // A second student of the same minute, here or under the same name: another file.
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    ASSERT_EQ(vorschlaege.size(), 2u);
    // Cuts off the four characters of ".pdf" and expects a counter before the ending: the first
    // file exists by now, and the suggestion steps around it.
    EXPECT_EQ(vorschlaege[1], erster.substr(0, erster.size() - 4) + "-2.pdf");

    // Closed and opened again after the next test: still there.
    fenster.reject();
    // A whole new test lies between the two openings; the name belongs to the window and not to
    // the record.
    form->N5Minuten1.click();
    form->bt_abbruch.click();
    fenster.fuelle(form->protokoll);
    EXPECT_EQ(fenster.ed_name->text(), "Mia Muster, 9b");
#ifndef _WIN32
    // Nothing but the two PDFs was written: no settings, no history.
    EXPECT_EQ(dok.entryList(QDir::Files).size(), 2);
    // Hidden entries are listed too, so a settings file or the folder `konfig` would be noticed
    // here.
    EXPECT_EQ(
        QDir(heim.ort.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
        QStringList {"Documents"});
#endif
    // On Windows they went to the user's own documents folder.
    for (const std::string &pdf : vorschlaege)
        QFile::remove(qs(pdf));
}

// A name pasted from anywhere: slashes, dots, control characters, far too long.
TEST_F(Rueckblick, AHostileNameStaysInItsPlace)
{
    struct Fall
    {
        // What was typed, what the PDF prints of it, and what goes into the file name.
        std::string eingabe, text, teil;
    };
    // The text for the PDF keeps slashes, dots and emoji, but control characters, a direction mark
    // and a line separator become blanks, and blanks at the ends go. The file name part keeps
    // letters and digits joined by single hyphens and may end up empty, as for "....". A letter
    // with a separate accent is put together into one. The part holds at most 40 characters: "ab-"
    // and 37 c fill it exactly, so the hyphen after them is cut off and does not dangle.
    for (const Fall &f : {Fall {"Mia Muster, 9b", "Mia Muster, 9b", "Mia-Muster-9b"},
             Fall {"../../etc/passwd", "../../etc/passwd", "etc-passwd"},
             Fall {"Mia/..\\Muster", "Mia/..\\Muster", "Mia-Muster"}, Fall {"....", "....", ""},
             Fall {"Jörg Müller 10c", "Jörg Müller 10c", "Jörg-Müller-10c"},
             Fall {"Jo\xcc\x88rg", "Jo\xcc\x88rg", "Jörg"},
             Fall {"\x01Mia\nMuster\t9b\r", "Mia Muster 9b", "Mia-Muster-9b"},
             Fall {"Mia\xe2\x80\xaeMuster\xe2\x80\xa8X", "Mia Muster X", "Mia-Muster-X"},
             Fall {"\xf0\x9f\x98\x80 Mia", "\xf0\x9f\x98\x80 Mia", "Mia"},
             Fall {std::string(500, 'a'), std::string(500, 'a'), std::string(40, 'a')},
             Fall {"ab-" + std::string(37, 'c') + "-dd", "ab-" + std::string(37, 'c') + "-dd",
                 "ab-" + std::string(37, 'c')}}) {
        SCOPED_TRACE(f.eingabe);
        EXPECT_EQ(TAuswertung::namensText(f.eingabe), f.text);
        EXPECT_EQ(TAuswertung::dateinamensteil(f.eingabe), f.teil);
    }

    Heimordner heim(true);
    spieleTest();
    fenster.fuelle(form->protokoll);
    fenster.show();
    std::string lang;
    // Six characters each time, 300 in all, far above the 60 that the field accepts.
    for (int i = 0; i < 50; ++i)
        lang += "../\x01x/";
    fenster.ed_name->setText(qs(lang));
    EXPECT_LE(fenster.ed_name->text().size(), 60) << "a line for a name, not a page";
    std::string vorschlag;
    QTemporaryDir ort;
    const TDateiwahlfang fang([&](const std::string &, const std::string &v) {
        vorschlag = v;
        // Keeps the suggested name but puts the file into a temporary folder; the folder of the
        // suggestion is checked separately.
        return ort.filePath(QFileInfo(qs(v)).fileName()).toStdString();
    });
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    const QFileInfo info(qs(vorschlag));
    EXPECT_EQ(info.absolutePath(), dokumente(heim));
    const QString name = info.fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("Kelvora-Auswertung-x-x-")));
    // The dots of "../" must not survive in any form, as the name is put together with a folder.
    EXPECT_FALSE(name.contains(QStringLiteral(".."))) << name.toStdString();
    const QStringList pdf = QDir(ort.path()).entryList(QDir::Files);
    ASSERT_EQ(pdf.size(), 1);
    const std::string text = pdfText(ort.filePath(pdf[0]));
    EXPECT_NE(text.find("Seite 1 von "), std::string::npos) << "the foot keeps its page number";
    // The control character was part of the typed name and must not reach the text of the PDF.
    EXPECT_EQ(text.find('\x01'), std::string::npos);
}

// Enter presses the button that has the focus; the list does not highlight a row before the
// keyboard moves in it.
TEST_F(Rueckblick, EnterPressesTheFocusedButtonAndNoRowIsSelectedAtFirst)
{
    spieleTest();
    fenster.fuelle(form->protokoll);
    fenster.show();
    fenster.activateWindow();
    // Keyboard focus exists in an active window only, so the checks of focusWidget() have to wait
    // for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenster));
    EXPECT_EQ(QApplication::focusWidget(), fenster.Liste);
    EXPECT_FALSE(fenster.Liste->selectionModel()->hasSelection());
    QTest::keyClick(fenster.Liste, Qt::Key_Down);
    // The arrow key is the first move in the list, and from then on a row is highlighted.
    EXPECT_TRUE(fenster.Liste->selectionModel()->hasSelection());

    // Counts how often the file dialog would have opened; the empty answer cancels it, so no file
    // is written.
    int gefragt = 0;
    const TDateiwahlfang fang([&](const std::string &, const std::string &) {
        ++gefragt;
        return std::nullopt;
    });
    fenster.ed_name->setFocus();
    // In a QDialog, Enter in a text field would normally press the default button; here it must
    // neither save nor close.
    QTest::keyClick(fenster.ed_name, Qt::Key_Return);
    EXPECT_EQ(gefragt, 0) << "Enter in the name field saves nothing";
    EXPECT_TRUE(fenster.isVisible());
    fenster.bt_pdf->setFocus();
    QTest::keyClick(fenster.bt_pdf, Qt::Key_Return);
    EXPECT_EQ(gefragt, 1);
    fenster.bt_schliessen->setFocus();
    // Key_Enter is the key on the number pad, Key_Return the one on the main block; both have to
    // press a button.
    QTest::keyClick(fenster.bt_schliessen, Qt::Key_Enter);
    EXPECT_FALSE(fenster.isVisible());
}

// A picture that cannot be read back (here above the reader's memory limit, as at a device
// pixel ratio of 17): a message in its place, nothing divided by its empty size.
TEST_F(Rueckblick, APictureThatCannotBeReadBackShowsAMessage)
{
    const TTestprotokoll p = mitUnlesbaremBild();
    // Held until the end of the test, because the picture is read for the thumbnail and again for
    // the large view.
    const TLesegrenze grenze;
    fenster.fuelle(p);
    fenster.show();
    fenster.repaint();
    const QAbstractItemModel &m = *fenster.Liste->model();
    // No thumbnail is offered for the unreadable picture, and painting the row before this check
    // had to cope with that.
    EXPECT_FALSE(m.data(m.index(0, TAuswertung::spBild), Qt::DecorationRole).isValid());
    QWidget *gesehen = mitModal([&] { fenster.zeigeBild(0); },
        [](QWidget &w) {
            const auto *bild = w.findChild<QLabel *>(QStringLiteral("Bild"));
            ASSERT_TRUE(bild);
            EXPECT_EQ(bild->text(), "Das Bild kann nicht angezeigt werden.");
            // The label has a text and no pixmap, so the scaling by a whole factor has nothing to
            // work on.
            EXPECT_TRUE(bild->pixmap().isNull());
        });
    EXPECT_TRUE(gesehen);
}

// The review's picture of a marking exercise left open at the end: the parabola over the
// marks there, nothing of it on the screen, where the exercise stays.
TEST_F(Rueckblick, TheMarkingSolutionIsDrawnForTheReviewOnlyNotOnTheScreen)
{
    form->folge = std::make_unique<TFolge>(TAufgabenmenge {}.set(1));
    {
        TSkriptquelle q {zieheAus(klein, 1), zieheAus(klein, -2)}; // y = (x+1)²-2
        form->N5Minuten1.click();
    }
    // One mark off the parabola and no answer: the exercise is neither finished nor judged when
    // the test is broken off.
    QTest::mouseClick(form->Image1.widget(), Qt::LeftButton, {}, pixelVon(2, 2));
    // A copy of its own, taken before the end of the test, so that later painting on the screen
    // cannot change what it is compared with.
    const QImage vorher = form->Image1.backing().copy();
    form->bt_abbruch.click();
    EXPECT_EQ(form->Image1.backing(), vorher) << "the screen shows what the student left";
    const TProtokollaufgabe &a = form->protokoll.aufgaben().at(0);
    // Decoded from the record. The same two pixels are checked as for a judged exercise: the curve
    // between the marks and the cross at (2, 2).
    const QImage bild = a.bild.bild();
    EXPECT_EQ(bild.pixelColor(pixelVon(-0.5, -1.75)), QColor(Qt::black)) << "the parabola";
    EXPECT_EQ(bild.pixelColor(pixelVon(2, 2) + QPoint(5, 5)), QColor(Qt::red)) << "crossed out";
    EXPECT_TRUE(a.bild.hatZeichnung()) << "and as a drawing for print";
    EXPECT_EQ(a.loesung, "y = (x+1)²-2");
    // Drawing the solution for the review does not turn the open exercise into a judged one.
    EXPECT_EQ(a.urteil, TUrteil::nichtBewertet);
}

// A test as long as a student reaches in half an hour of quick clicks: the review opens with
// only the thumbnails in view unpacked, filters both ways, keeps the keyboard and saves every
// exercise. Its times are measured in bench/auswertung_bench.cpp.
TEST_F(Rueckblick, AThousandExercisesOpenFilterAndSave)
{
    Heimordner heim(true);
    // A fixed seed, so that the order of the exercises and the number of pictures are the same in
    // each run.
    zufallsquelleSaeen(1000);
    TAufgabenmenge menge;
    for (int id : {1, 13, 23, 26, 92})
        menge.set(id);
    form->folge = std::make_unique<TFolge>(menge);
    form->N30Minuten1.click();
    for (int i = 0; i < 1000; ++i) {
        // The answers take turns: 42, then 7, then none at all, so the record holds right, wrong
        // and skipped exercises in about equal parts.
        if (i % 3 == 0)
            antworte("42");
        else if (i % 3 == 1)
            antworte("7");
        // No step after the last one: the start poses the first exercise and 999 steps pose the
        // rest, which makes exactly 1000.
        if (i < 999)
            weiter();
    }
    form->bt_abbruch.click();
    const TTestprotokoll &p = form->protokoll;
    ASSERT_EQ(p.aufgaben().size(), 1000u);
    TBild::warteAufPacker();
    int bilder = 0;
    for (const TProtokollaufgabe &a : p.aufgaben())
        bilder += !a.bild.leer();
    // Enough pictures in the record for the small limits below to mean something.
    ASSERT_GT(bilder, 100);

    fenster.fuelle(p);
    fenster.resize(1000, 700);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    fenster.repaint();
    const TAuswertungsliste &m = fenster.modell();
    EXPECT_EQ(m.rowCount(), 1000);
    // At least one is unpacked, or the window would show no thumbnails; at most eight, although
    // more than a hundred exist.
    EXPECT_GT(m.entpackt(), 0) << "the thumbnails in view";
    EXPECT_LE(m.entpackt(), 8) << "only those in view";

    fenster.setzeNurFalsche(true);
    fenster.repaint();
    // The filter keeps the exercises judged not right and those still open, and the record counts
    // these two separately.
    EXPECT_EQ(m.rowCount(), p.nichtRichtigBewertet() + p.offen());
    EXPECT_LT(m.rowCount(), 1000);
    fenster.setzeNurFalsche(false);
    fenster.repaint();
    EXPECT_EQ(m.rowCount(), 1000);
    // Every row got its own height, and the last one is reached.
    QTableView &liste = *fenster.Liste;
    // Row heights depend on how many lines the painter needs, so the table has to take over its
    // value down to the last row.
    EXPECT_EQ(liste.rowHeight(999), fenster.maler().hoehe(999));
    liste.scrollToBottom();
    // Ctrl+End goes to the last cell by keyboard, which scrolling alone does not do: it leaves the
    // current row where it was.
    QTest::keyClick(&liste, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(liste.currentIndex().row(), 999);
    EXPECT_TRUE(liste.viewport()->rect().intersects(liste.visualRect(liste.currentIndex())));
    // The count covers the whole run so far, with both filter changes and the jump to the end, and
    // still stays far below the number of pictures.
    EXPECT_LT(m.entpackt(), 40) << "scrolling unpacks what comes into view only";

    const QString ziel = heim.ort.filePath(QStringLiteral("lang.pdf"));
    const TDateiwahlfang fang(
        [&](const std::string &, const std::string &) { return ziel.toStdString(); });
    QTest::mouseClick(fenster.bt_pdf, Qt::LeftButton);
    EXPECT_TRUE(warnungen.empty());
    const std::string text = pdfText(ziel);
    // The blank and the dot after the number matter: without them "Aufgabe 1" would also be found
    // in "Aufgabe 1000".
    for (int n : {1, 500, 999, 1000})
        EXPECT_EQ(anzahl(text, "Aufgabe " + std::to_string(n) + " ·"), 1) << n;
    const auto seiten = text.find("Seite 1 von ");
    ASSERT_NE(seiten, std::string::npos);
    // "Seite 1 von " is 12 characters long, so the number of pages starts right behind it; atoi
    // stops at the first character that is no digit.
    EXPECT_GT(std::atoi(text.c_str() + seiten + 12), 80);
}

} // namespace
} // namespace kelvora::test
