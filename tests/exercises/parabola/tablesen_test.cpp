/*
 * Checks an exercise that draws a parabola and asks for its equation in vertex, normal or
 * factorised form. A scripted random source fixes the numbers, stelle poses ids 7 to 12 for
 * variants 0 to 5, and the tests compare question, solution, pixels and verdicts with what those
 * numbers imply. Scripts must list the draws in the order in which the exercise makes them. A
 * seeded run adds many more exercises, and a final table pairs typed answers with the hints they
 * should bring.
 */
#include "support/einzelaufgabe.h"
#include "support/hinweistabelle.h"
#include "support/skriptquelle.h"

#include "exercises/parabola/tablesen.h"
#include "math/tzahl.h"
#include "ui/timage.h"

namespace kelvora::test {
namespace {

// A scripted draw is a range size with a position, so length and order of these lists must match
// the range drawn from: 1 in klein is position 3 of 5.
const std::initializer_list<int> klein {-2, -1, 0, 1, 2};
const std::initializer_list<int> weit {-4, -3, -2, -1, 0, 1, 2, 3, 4};
// Leaves out 1, so a whole factor always changes the normal parabola; used as a numerator, 2 over
// 2 still gives 1.
const std::initializer_list<int> gestreckt {-2, -1, 2};

struct Fall
{
    int variante;
    // Pairs of range size and drawn position, used up from front to back.
    std::vector<std::pair<int, int>> skript;
    std::string form; // the end of the question
    std::string gleichung; // the solution
    std::vector<Antwort> antworten;
    int x, y; // a point of the parabola in units, to find it in the picture
};

// gtest prints a failing parameter through this operator; without it the report would show raw
// bytes.
std::ostream &operator<<(std::ostream &os, const Fall &f)
{
    return os << "variant " << f.variante << " " << f.gleichung;
}

class TablesenFall : public Einzelaufgabe, public ::testing::WithParamInterface<Fall>
{
protected:
    // Both tests start from the same posed exercise. The script lives only until SetUp ends, which
    // is enough because the numbers are drawn while stelle runs.
    void SetUp() override
    {
        TSkriptquelle q(GetParam().skript);
        stelle(7 + GetParam().variante);
    }
};

// The pixel check ties the drawing to the equation: for y = (x-3)²+1 the point (4|2) lies at
// column 176 + 120 = 296 and row 164 - 60 = 104, since rows count downwards.
TEST_P(TablesenFall, DrawsTheParabolaAndReadsTheAskedForm)
{
    const Fall &f = GetParam();
    EXPECT_EQ(frage(),
        std::vector<std::string> {
            "Wie lautet die Gleichung der dargestellten Parabel in " + f.form});
    EXPECT_EQ(form->aufgabe->loesung, f.gleichung);
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_TRUE(form->bt_ls.enabled());
    // One unit per 30 pixels, origin at (176, 164).
    EXPECT_EQ(form->Image1.canvas().pixel(176 + 30 * f.x, 164 - 30 * f.y), clBlack);
    // A screen reader learns what is drawn, not the equation that is asked for.
    EXPECT_EQ(form->Image1.accessibleDescription(), "Koordinatensystem mit einer Parabel");
    pruefeAntworten(f.antworten);
}

TEST_P(TablesenFall, RightAnswerScoresAndLoesenShowsTheEquation)
{
    pruefeAblauf(GetParam().gleichung, GetParam().gleichung);
}

// A drawn number enters the equation with its own sign: -3 gives (x-3), so the vertex lies at +3.
// The wrong form is an input error even for the same parabola, as x²-6x+10 is for (x-3)²+1.
// Decimals have a small tolerance: for -2/3, the answer -0,667 is off by about 0.0003 and right,
// -0,66 by about 0.007 and wrong. In variant 3 the first draw picks a whole factor (0) or a
// fraction (1), after which three or four more draws follow.
INSTANTIATE_TEST_SUITE_P(Formen, TablesenFall,
    ::testing::Values(
        Fall {0, {zieheAus(weit, -3), zieheAus(klein, 1)}, "Scheitelpunktform?", "y = (x-3)²+1",
            {{"y = (x-3)²+1", Urteil::richtig}, {"y=(x - 3)²+1", Urteil::richtig},
                {"y = (x-3)^2+1", Urteil::eingabefehler}, {"y = (x+3)²+1", Urteil::falsch},
                {"y = (x-3)²-1", Urteil::falsch}, {"y = 2(x-3)²+1", Urteil::falsch},
                {"y = x²-6x+10", Urteil::eingabefehler}, {"y = (x-2)(x-4)", Urteil::eingabefehler},
                {"(3|1)", Urteil::eingabefehler}, {"  ", Urteil::eingabefehler}},
            4, 2},
        Fall {1, {zieheAus(klein, 2), zieheAus(klein, -1)}, "Normalform?", "y = x²+2x-1",
            {{"y = x²+2x-1", Urteil::richtig}, {"y = x²+2x-1,02", Urteil::falsch},
                {"y = (x+1)²-2", Urteil::eingabefehler}},
            1, 2},
        // Drawn as (x+2)(x-1): either order of the factors is right.
        Fall {2, {zieheAus(klein, 2), zieheAus(klein, -1)}, "faktorisierter Form?",
            "y = (x+2)(x-1)",
            {{"y = (x+2)(x-1)", Urteil::richtig}, {"y = (x-1)(x+2)", Urteil::richtig},
                {"y = (x+1)(x-2)", Urteil::falsch}, {"y = x²+x-2", Urteil::eingabefehler},
                {"y = (x+0,5)²-2,25", Urteil::eingabefehler}},
            2, 4},
        // A steep vertex form keeps the shift within -2..2.
        Fall {3,
            {{2, 0}, zieheAus({-3, -4, -2, -1, 2, 3, 4}, 3), zieheAus(klein, -2),
                zieheAus(klein, 0)},
            "Scheitelpunktform?", "y = 3(x-2)²",
            {{"y = 3(x-2)²", Urteil::richtig}, {"y = 3(x-2)²+0", Urteil::richtig},
                {"y = (x-2)²", Urteil::falsch}, {"y = 3x²-12x+12", Urteil::eingabefehler}},
            3, 3},
        // A fraction: denominator drawn first; flat, so the shift ranges over -4..4.
        Fall {3,
            {{2, 1}, zieheAus({2, 3, 4, 5}, 3), zieheAus(gestreckt, -2), zieheAus(weit, 4),
                zieheAus(klein, -2)},
            "Scheitelpunktform?", "y = -2/3(x+4)²-2",
            {{"y = -2/3(x+4)²-2", Urteil::richtig}, {"y = -0,667(x+4)²-2", Urteil::richtig},
                {"y = -0,66(x+4)²-2", Urteil::falsch}, {"y = 2/3(x+4)²-2", Urteil::falsch}},
            -4, -2},
        // 2/2 is drawn as a stretched factor but has the value 1.
        Fall {3,
            {{2, 1}, zieheAus({2, 3, 4, 5}, 2), zieheAus(gestreckt, 2), zieheAus(weit, -4),
                zieheAus(klein, 0)},
            "Scheitelpunktform?", "y = (x-4)²", {{"y = (x-4)²", Urteil::richtig}}, 5, 1},
        Fall {4, {zieheAus(gestreckt, -2), zieheAus(klein, 1), zieheAus(klein, 0)}, "Normalform?",
            "y = -2x²+x",
            {{"y = -2x²+x", Urteil::richtig}, {"y = -2x²+x+0", Urteil::richtig},
                {"y = 2x²+x", Urteil::falsch}, {"y = -2(x-0,25)²+0,125", Urteil::eingabefehler},
                {"y = -2x(x-0,5)", Urteil::eingabefehler}},
            1, -1},
        // Drawn descending: the expectation is stored ascending, the text keeps the order.
        Fall {5, {zieheAus(gestreckt, -1), zieheAus(klein, 1), zieheAus(klein, -2)},
            "faktorisierter Form?", "y = -(x+1)(x-2)",
            {{"y = -(x+1)(x-2)", Urteil::richtig}, {"y = -(x-2)(x+1)", Urteil::richtig},
                {"y = (x-2)(x+1)", Urteil::falsch}, {"y = -x²+x+2", Urteil::eingabefehler}},
            1, 2},
        // Equal factors: the parabola touches the x-axis and the square is accepted.
        Fall {5, {zieheAus(gestreckt, 2), zieheAus(klein, -2), zieheAus(klein, -2)},
            "faktorisierter Form?", "y = 2(x-2)(x-2)",
            {{"y = 2(x-2)(x-2)", Urteil::richtig}, {"y = 2(x-2)²", Urteil::richtig},
                {"y = 2(x-2)(x+2)", Urteil::falsch}, {"y = 2x²-8x+8", Urteil::eingabefehler}},
            3, 2}));

TEST_F(Einzelaufgabe, TablesenDrawsTheNormalParabolaOnTheGrid)
{
    {
        // Two zeros remove the linear and the constant term, which puts the vertex on the origin
        // pixel.
        TSkriptquelle q {zieheAus(klein, 0), zieheAus(klein, 0)};
        stelle(8); // y = x²
    }
    const TCanvas &cv = form->Image1.canvas();
    // 236 is 176 + 2 * 30 and 44 is 164 - 4 * 30. Testing both branches catches a curve shifted
    // sideways.
    EXPECT_EQ(cv.pixel(236, 44), clBlack); // (2 | 4)
    EXPECT_EQ(cv.pixel(116, 44), clBlack); // (-2 | 4)
    // Grid lines are 15 pixels apart, so the nearest here are column 251 and rows 194 and 209.
    EXPECT_EQ(cv.pixel(250, 200), clWhite); // below the curve, off the grid
    // Column 191 is x = 0.5, where the curve is far below, and row 30 just misses the horizontal
    // line at 29, so the silver must come from the vertical line.
    EXPECT_EQ(cv.pixel(176 + 15, 30), clSilver); // a half-tick grid line
}

// Over many draws: the solution text, typed back, is right in the asked form; variants 0..2
// keep the leading factor 1.
TEST_F(Einzelaufgabe, TablesenSolutionReadsBackRightOverManyDraws)
{
    // The fixed seed makes a failure repeatable; six ids with 40 draws each give 240 exercises.
    zufallsquelleSaeen(7);
    for (int id = 7; id <= 12; ++id) {
        for (int n = 0; n < 40; ++n) {
            stelle(id);
            const auto &a = dynamic_cast<const Tablesen &>(*form->aufgabe);
            ASSERT_EQ(beurteile(a.loesung), Urteil::richtig) << id << ": " << a.loesung;
            // Variants 3..5 may still come out as 1 when a fraction is 2/2.
            if (id < 10) {
                ASSERT_EQ(a.a->wert(), 1.0) << a.loesung;
            }
            // Form 2 stores its expectation in ascending order; equal factors can be drawn, hence
            // <= and not <.
            if (a.form == 2) {
                ASSERT_LE(a.b->wert(), a.c->wert()) << a.loesung;
            }
        }
    }
}

namespace h = kelvora::hinweis;

// Each row gives a name, an exercise id, the script and answers with the expected hint, where an
// empty text means no hint. That holds for right answers and for wrong ones that fit no known
// mistake. A hint about the form needs the right parabola: x²-6x+11 equals (x-3)²+2 and gets it,
// x²-6x+12 does not. The decimal point hint belongs to a number ten times too large, such as -5
// for -0,5.
const Hinweisfall hinweisfaelle[] = {
    // y = (x-3)²+2, vertex (3|2).
    {"Scheitelform", 7, {zieheAus(weit, -3), zieheAus(klein, 2)},
        {{"y = (x-3)²+2", ""}, {"y = (x+3)²+2", h::scheitelRegel.text},
            {"y = (x-3)²-2", h::vorzeichenE.text}, {"y = (x+3)²-2", h::vorzeichenDE.text},
            {"y = -(x-3)²+2", h::oeffnung.text}, {"y = (x-2)²+3", h::vertauscht.text},
            {"y = 2(x-3)²+2", h::streckfaktor.text}, {"y = x²-6x+11", h::scheitelform.text},
            {"y = x²-6x+12", ""}, {"y = (x-3)²+5", ""}, {"(3|2)", ""}}},
    // y = 2x²-x+1.
    {"Normalform", 11, {zieheAus(gestreckt, 2), zieheAus(klein, -1), zieheAus(klein, 1)},
        {{"y = 2x²-x+1", ""}, {"y = 2x²+x+1", h::vorzeichenB.text},
            {"y = 2x²-x-1", h::vorzeichenC.text}, {"y = 2x²+x-1", h::vorzeichenBC.text},
            {"y = -2x²-x+1", h::oeffnung.text}, {"y = x²-x+1", h::streckVergessen.text},
            {"y = 2(x-0,25)²+0,875", h::normalform.text}, {"y = 2(x-0,25)²+1", ""},
            {"y = 2x²-3x+1", ""}}},
    // Drawn as -(x+2)(x-1): zeros -2 and 1.
    {"Faktorform", 12, {zieheAus(gestreckt, -1), zieheAus(klein, 2), zieheAus(klein, -1)},
        {{"y = -(x-1)(x+2)", ""}, {"y = -(x+1)(x-2)", h::nullstellenRegel.text},
            {"y = -(x+1)(x+2)", h::nullstellenRegel.text}, {"y = (x-1)(x+2)", h::oeffnung.text},
            {"y = -x²-x+2", h::faktorform.text}, {"y = -(x-1)(x+3)", ""}}},
    // y = 2(x+1)(x-2).
    {"FaktorformGestreckt", 12, {zieheAus(gestreckt, 2), zieheAus(klein, 1), zieheAus(klein, -2)},
        {{"y = (x+1)(x-2)", h::streckVergessen.text}, {"y = 2(x+1)(x-20)", h::komma.text}}},
    // y = -1/2(x+1)²-2.
    {"ScheitelformBruch", 10,
        {{2, 1}, zieheAus({2, 3, 4, 5}, 2), zieheAus(gestreckt, -1), zieheAus(weit, 1),
            zieheAus(klein, -2)},
        {{"y = -0,5(x+1)²-2", ""}, {"y = -(x+1)²-2", h::streckVergessen.text},
            {"y = -5(x+1)²-2", h::komma.text}, {"y = 1/2(x+1)²-2", h::oeffnung.text},
            {"y = -2(x+1)²-2", h::streckfaktor.text}}},
};

TEST_P(Hinweistabelle, TablesenNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

// hinweisfallName supplies the test names, which gtest requires to be unique within the
// instantiation.
INSTANTIATE_TEST_SUITE_P(
    Ablesen, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
