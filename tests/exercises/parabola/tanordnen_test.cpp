/*
 * Checks an exercise that shows four parabola equations in shuffled boxes and has the user pick
 * them in the order of their vertices. A script fixes first the shuffle and then the numbers,
 * stelle poses ids 19 to 22 for variants 0 to 3, and the answer is built up in Edit1 by mouse
 * clicks, keys or typing. The fixtures build on each other: one poses a fixed exercise and clicks
 * in it, the next moves the focus to the picture and works by keys. Further tests cover random
 * draws, the release of the handlers and the hints.
 */
#include "support/fensterfixture.h"
#include "support/hinweistabelle.h"
#include "support/skriptquelle.h"

#include "exercises/parabola/tanordnen.h"
#include "parser/tfunktion.h"
#include "ui/timage.h"

#include <QPoint>

#include <algorithm>
#include <array>

namespace kelvora::test {
namespace {

// mischen over r = 1, 2, 3, 4 giving 3, 1, 4, 2: box A shows parabola 3, B 1, C 4, D 2.
const std::vector<std::pair<int, int>> mischen3142 {{4, 1}, {3, 1}, {2, 0}};
// The draws that leave r = 1, 2, 3, 4.
const std::vector<std::pair<int, int>> mischenFest {{4, 3}, {3, 2}, {2, 1}};

// The two scripts are kept apart so that the shuffles can be reused; together they must cover
// exactly what posing the exercise draws.
struct Fall
{
    int variante;
    std::vector<std::pair<int, int>> mischung;
    // Thirteen pairs: one start value and three draws for each of the four parabolas. The step
    // after the fourth is drawn too, although no parabola follows it.
    std::vector<std::pair<int, int>> zahlen; // c, then per parabola factor, xs/ys, step
    std::string richtung;
    // Counted from 0 here, while the exercise's own texte is read from 1 to 4.
    std::array<std::string, 4> texte; // in the required order
    // Ends in a blank, because each click appends a letter and a blank.
    std::string loesung;
};

class TanordnenFall : public FensterTest, public ::testing::WithParamInterface<Fall>
{ };

TEST_P(TanordnenFall, PosesFourParabolasInOrderAndTheBoxLetters)
{
    const Fall &f = GetParam();
    {
        // The shuffle comes before the numbers because the exercise draws in that order. The block
        // ends the script as soon as the exercise is posed.
        TSkriptquelle q(verbinde(f.mischung, f.zahlen));
        stelle(19 + f.variante);
    }
    EXPECT_EQ(frage(),
        (std::vector<std::string> {"Ordne die Parabeln nach ihrem Scheitelpunkt von " + f.richtung,
            "Bitte in der richtigen Reihenfolge anklicken!"}));
    // The pointer form of the cast yields null for another exercise type, so the test stops with a
    // clear message before the members are read.
    const auto *a = dynamic_cast<const Tanordnen *>(form->aufgabe.get());
    ASSERT_NE(a, nullptr);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(a->texte[i], f.texte[i - 1]) << "parabola " << i;
    EXPECT_EQ(a->loesung, f.loesung);
    EXPECT_EQ(a->anzahl, 0);
    EXPECT_EQ(form->Edit1.text(), "");
}

// Trace of the first case: drawing 5 of 12 starts c at -5. Position 3 in -2, -1, 1, 2 gives the
// factor 2, and position 1 in -2..2 gives ys = -1, hence y=2(x+5)²-1. The step is the draw plus
// one, so 1 moves c to -3, then 6 to 4 and 5 to 10. As a step is at least 1, no two vertices share
// the compared coordinate. The shuffle puts parabola 1 in box B, 2 in D, 3 in A and 4 in C, which
// gives the solution.
INSTANTIATE_TEST_SUITE_P(Varianten, TanordnenFall,
    ::testing::Values(
        // c runs -5, -3, 4, 10: the vertices lie at x = -5, -3, 4, 10.
        Fall {0, mischen3142,
            {{12, 5}, {4, 3}, {5, 1}, {12, 1}, {4, 1}, {5, 2}, {12, 6}, {4, 2}, {5, 4}, {12, 5},
                {4, 0}, {5, 3}, {12, 0}},
            "links nach rechts!", {"y=2(x+5)²-1", "y=-(x+3)²", "y=(x-4)²+2", "y=-2(x-10)²+1"},
            "B D A C "},
        // c runs 0, 3, 4, 16 as the vertices' y.
        Fall {1, mischenFest,
            {{12, 0}, {4, 3}, {4, 0}, {12, 2}, {4, 1}, {4, 3}, {12, 0}, {4, 2}, {4, 1}, {12, 11},
                {4, 0}, {4, 2}, {12, 0}},
            "unten nach oben!", {"y=2(x-2)²", "y=-(x+2)²+3", "y=(x-1)²+4", "y=-2(x+1)²+16"},
            "A B C D "},
        // c runs -11, -6, 0, 1; the vertices' y are their negatives, falling.
        Fall {2, mischen3142,
            {{12, 11}, {4, 2}, {4, 2}, {12, 4}, {4, 0}, {4, 1}, {12, 5}, {4, 3}, {4, 0}, {12, 0},
                {4, 1}, {4, 3}, {12, 3}},
            "oben nach unten!", {"y=(x+1)²+11", "y=-2(x-1)²+6", "y=2(x-2)²", "y=-(x+2)²-1"},
            "B D A C "},
        // c runs -3, 0, 1, 3 as the bracket numbers: the vertices lie at x = 3, 0, -1, -3.
        Fall {3, mischenFest,
            {{12, 3}, {4, 1}, {5, 2}, {12, 2}, {4, 3}, {5, 0}, {12, 0}, {4, 2}, {5, 4}, {12, 1},
                {4, 0}, {5, 3}, {12, 0}},
            "rechts nach links!", {"y=-(x-3)²", "y=2x²-2", "y=(x+1)²+2", "y=-2(x+3)²+1"},
            "A B C D "}));

// Variant 0 with the shuffle 3, 1, 4, 2, clicked with real mouse events.
class TanordnenKlicks : public FensterTest
{
protected:
    // Posing in the constructor lets a derived fixture's constructor rely on a finished exercise.
    TanordnenKlicks()
    {
        TSkriptquelle q(verbinde(mischen3142,
            {{12, 5}, {4, 3}, {5, 1}, {12, 1}, {4, 1}, {5, 2}, {12, 6}, {4, 2}, {5, 4}, {12, 5},
                {4, 0}, {5, 3}, {12, 0}}));
        stelle(19);
    }
    // Coordinates are pixels within the picture. For box B, klickeBox computes row 40 * 2 + 15 =
    // 95, which is 20 rows below the box's top edge at 75.
    void klicke(int x, int y)
    {
        QTest::mouseClick(form->Image1.widget(), Qt::LeftButton, {}, QPoint(x, y));
    }
    // Any column counts; the row picks the box.
    void klickeBox(char box, int x = 100) { klicke(x, 40 * (box - 'A' + 1) + 15); }
    std::string eingabe() const { return form->Edit1.text(); }
};

TEST_F(TanordnenKlicks, DrawsFourAquaBoxesAndNeueReihenfolgeOnWhite)
{
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_EQ(form->Image1.left(), 200);
    EXPECT_EQ(form->Image1.top(), 32);
    EXPECT_EQ(form->Image1.width(), 353);
    EXPECT_EQ(form->Image1.height(), 329);
    const TCanvas &cv = form->Image1.canvas();
    for (int j = 1; j <= 5; ++j) {
        // Boxes 1 to 4 start at rows 35, 75, 115 and 155; the fifth is set apart at 235 instead of
        // 195.
        const int oben = j < 5 ? 40 * j - 5 : 235;
        EXPECT_EQ(cv.pixel(40, oben + 17), clAqua) << "inside box " << j;
        EXPECT_EQ(cv.pixel(100, oben), clBlack) << "top edge of box " << j;
        EXPECT_EQ(cv.pixel(229, oben + 17), clBlack) << "right edge of box " << j;
        EXPECT_EQ(cv.pixel(230, oben + 17), clWhite) << "right of box " << j;
        EXPECT_EQ(cv.pixel(30, oben), clWhite) << "rounded corner of box " << j;
    }
    EXPECT_EQ(cv.pixel(100, 32), clWhite); // between boxes
    EXPECT_EQ(cv.pixel(300, 100), clWhite);
    EXPECT_EQ(cv.pixel(0, 0), clWhite);
    // The last pixel of a picture 353 wide and 329 high, so the background must reach the far
    // corner.
    EXPECT_EQ(cv.pixel(352, 328), clWhite);
}

// Columns 5 and 340 lie outside the drawn boxes, which span about 30 to 229, and still count
// because the row alone decides.
TEST_F(TanordnenKlicks, ClicksInTheRightOrderAreRight)
{
    klickeBox('B');
    klickeBox('D', 5);
    klickeBox('A', 340);
    klickeBox('C');
    EXPECT_EQ(eingabe(), "B D A C ");
    QTest::mouseClick(form->bt_ok.widget(), Qt::LeftButton);
    EXPECT_EQ(urteil(), Urteil::richtig);
    EXPECT_EQ(form->richtig, 1);
    EXPECT_EQ(form->falsch, 0);
}

TEST_F(TanordnenKlicks, ASecondClickOnABoxAddsNothing)
{
    klickeBox('B');
    klickeBox('B');
    EXPECT_EQ(eingabe(), "B ");
    // Row 135 is box C. A double click delivers more than one press, yet the letter may appear
    // just once.
    QTest::mouseDClick(form->Image1.widget(), Qt::LeftButton, {}, QPoint(100, 135));
    EXPECT_EQ(eingabe(), "B C ");
    const auto &a = dynamic_cast<const Tanordnen &>(*form->aufgabe);
    EXPECT_EQ(a.anzahl, 2);
    // rang is indexed by box number and holds the place in the order: B is box 2 and came first, C
    // is box 3 and came second.
    EXPECT_EQ(a.rang[2], 1);
    EXPECT_EQ(a.rang[3], 2);
}

// Rows fall into bands of 40: 237 / 40 is 5, while 240 and 279 both give 6, and 20 gives 0. The
// fifth box is drawn from row 235, so its top five rows lie in band 5 and do nothing.
TEST_F(TanordnenKlicks, NeueReihenfolgeClearsOnlyInItsLowerPart)
{
    klickeBox('A');
    klickeBox('C');
    klicke(100, 237); // upper rows of the box: band 5, nothing
    klicke(100, 20); // above the boxes
    EXPECT_EQ(eingabe(), "A C ");
    klicke(100, 279); // below the box, still band 6
    EXPECT_EQ(eingabe(), "");
    klickeBox('A');
    klickeBox('C');
    klicke(100, 240);
    EXPECT_EQ(eingabe(), "");
    // Clearing must also forget which boxes were used, or A and C could not be picked again in a
    // new order.
    klickeBox('C');
    klickeBox('A');
    EXPECT_EQ(eingabe(), "C A ");
}

TEST_F(TanordnenKlicks, TypedLettersCountWithOrWithoutBlanks)
{
    // Blanks are ignored wherever they stand, but case matters. Too few or too many letters are a
    // wrong answer; blanks alone are an input error and not judged as an order.
    for (const auto &[text, u] : std::vector<std::pair<std::string, Urteil>> {
             {"BDAC", Urteil::richtig},
             {" B  D A C", Urteil::richtig},
             {"bdac", Urteil::falsch},
             {"b d a c ", Urteil::falsch},
             {"ABCD", Urteil::falsch},
             {"BDA", Urteil::falsch},
             {"BDACA", Urteil::falsch},
             {"   ", Urteil::eingabefehler},
         })
        EXPECT_EQ(beurteile(text), u) << '"' << text << '"';
    EXPECT_EQ(antworte("BDCA"), Urteil::falsch);
    form->bt_ls.click();
    EXPECT_EQ(meldung(), "B D A C ");
}

TEST_F(TanordnenKlicks, DestroyingDetachesTheMouseHandler)
{
    // Without this check the later test for an empty handler would also pass if none had ever been
    // set.
    ASSERT_TRUE(form->Image1.onMouseDown);
    // The picture belongs to the form and outlives the exercise, so a handler left behind would
    // still react to clicks.
    form->aufgabe.reset();
    EXPECT_FALSE(form->Image1.onMouseDown);
    klickeBox('A');
    EXPECT_EQ(eingabe(), "");
}

// Over many draws: the vertices of texte 1..4 strictly follow the asked direction, the
// solution names every box once, and typing it is right.
TEST_F(FensterTest, TanordnenOrdersTheVerticesOverManyDraws)
{
    zufallsquelleSaeen(19);
    for (int variante = 0; variante < 4; ++variante) {
        for (int n = 0; n < 40; ++n) {
            stelle(19 + variante);
            const auto &a = dynamic_cast<const Tanordnen &>(*form->aufgabe);
            double vorher = 0;
            for (int i = 1; i <= 4; ++i) {
                TFunktion f(a.texte[i]);
                double faktor = 0, xs = 0, ys = 0;
                // xs comes back as the number in the bracket, not as the vertex's x: y=2(x+5)²-1
                // gives 5 for a vertex at -5. That is why left to right uses -xs and right to left
                // uses xs.
                f.sform(faktor, xs, ys);
                ASSERT_EQ(f.fehlerpos, 0) << a.texte[i];
                // The compared coordinate, signed so that it rises in the asked order.
                const double wert = variante == 0 ? -xs
                    : variante == 1               ? ys
                    : variante == 2               ? -ys
                                                  : xs;
                if (i > 1) {
                    // Strictly greater, since two equal vertices would leave the required order
                    // ambiguous.
                    ASSERT_GT(wert, vorher) << variante << ": " << a.texte[i];
                }
                vorher = wert;
            }
            // Sorted without blanks, the solution equals ABCD only if each box letter occurs
            // exactly once.
            std::string buchstaben = a.loesung;
            std::erase(buchstaben, ' ');
            std::sort(buchstaben.begin(), buchstaben.end());
            ASSERT_EQ(buchstaben, "ABCD") << a.loesung;
            ASSERT_EQ(beurteile(a.loesung), Urteil::richtig);
        }
    }
}

// The same exercise without a mouse: Tab to the boxes, letters, Backspace or Delete, Enter.
class TanordnenTasten : public TanordnenKlicks
{
protected:
    // The base constructor has already posed the exercise, so a single Tab must reach the picture.
    // EXPECT is used because gtest's fatal assertions cannot be used in a constructor.
    TanordnenTasten()
    {
        tastaturBereit();
        taste(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), form->Image1.widget());
    }
};

// The boxes are read in letter order, thus shuffled: A holds parabola 3 of the required order, so
// the description does not give the solution away.
TEST_F(TanordnenTasten, TheImageReadsTheBoxesAsDrawn)
{
    EXPECT_EQ(form->Image1.beschreibung(),
        "A: y=(x-4)²+2; B: y=2(x+5)²-1; C: y=-2(x-10)²+1; D: y=-(x+3)²");
    // A screen reader hears every sign and square.
    EXPECT_EQ(form->Image1.accessibleDescription(),
        "A: y gleich Klammer auf x minus 4 Klammer zu Quadrat plus 2; B: y gleich 2 mal Klammer "
        "auf x plus 5 Klammer zu Quadrat minus 1; C: y gleich minus 2 mal Klammer auf x minus 10 "
        "Klammer zu Quadrat plus 1; D: y gleich minus Klammer auf x plus 3 Klammer zu Quadrat");
}

// Letters work with and without Shift, and both enter the capital that the solution needs; typing
// lower case into the field would be wrong.
TEST_F(TanordnenTasten, SolvedByKeysAloneIsRight)
{
    taste(Qt::Key_B);
    taste(Qt::Key_D, Qt::ShiftModifier);
    taste(Qt::Key_A);
    taste(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(eingabe(), "B D A C ");
    taste(Qt::Key_Return);
    EXPECT_EQ(urteil(), Urteil::richtig);
    EXPECT_EQ(form->lb_punkte.caption(), "1:1");
}

TEST_F(TanordnenTasten, KeysActAsClicksOnTheirBoxes)
{
    taste(Qt::Key_C);
    taste(Qt::Key_C);
    taste(Qt::Key_E);
    EXPECT_EQ(eingabe(), "C ") << "a box counts once; E names no box";
    klickeBox('A');
    taste(Qt::Key_A);
    EXPECT_EQ(eingabe(), "C A ") << "a key after a click on the same box adds nothing";
    // The D entered after the first clearing is what the second key has to remove, so both keys
    // are tested on a filled answer.
    for (Qt::Key neu : {Qt::Key_Backspace, Qt::Key_Delete}) {
        taste(neu);
        EXPECT_EQ(eingabe(), "");
        taste(Qt::Key_D);
        EXPECT_EQ(eingabe(), "D ");
    }
    // Each key clicks inside the box it names, where a student with a mouse would click.
    const TCanvas &cv = form->Image1.canvas();
    for (int box = 1; box <= 5; ++box) {
        const TPixelpunkt p = Tanordnen::boxPixel(box);
        // White is the background outside the boxes; any other colour shows that the point lies on
        // a box.
        EXPECT_NE(cv.pixel(p.x, p.y), clWhite) << "box " << box;
    }
}

// Focus must go together with the handler, or Tab would still stop at a picture that no longer
// answers.
TEST_F(TanordnenTasten, DestroyingDetachesTheKeys)
{
    form->aufgabe.reset();
    EXPECT_FALSE(form->Image1.onKeyDown);
    EXPECT_FALSE(form->Image1.fokussierbar());
}

namespace h = kelvora::hinweis;

// Variant 0 with the shuffle 3, 1, 4, 2: the solution reads B D A C.
const Hinweisfall hinweisfaelle[] = {
    {"LinksNachRechts", 19,
        verbinde(mischen3142,
            {{12, 5}, {4, 3}, {5, 1}, {12, 1}, {4, 1}, {5, 2}, {12, 6}, {4, 2}, {5, 4}, {12, 5},
                {4, 0}, {5, 3}, {12, 0}}),
        {{"B D A C", ""}, {"BDAC", ""}, {"C A D B", h::reihenfolge.text},
            {"B D A", h::alleVier.text}, {"BDAA", h::alleVier.text},
            {"bdac", h::grossbuchstaben.text}, {"B D C A", ""}, {"", ""}}},
};

// Backwards, B D A C reads C A D B and gets the hint about the direction. A missing or repeated
// letter gets the one about using all four, while B D C A is wrong without a typical cause and
// stays without a hint.
TEST_P(Hinweistabelle, TanordnenNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Anordnen, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
