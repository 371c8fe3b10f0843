/*
 * Checks the exercise that asks for the common points of a parabola with a line (ids 57 to 59) or
 * with a second parabola (ids 60 to 62). The table cases script the random draws, so question,
 * solution text and verdicts are known beforehand; they are judged directly and also scored
 * through the window. The drawing tests look for curve pixels after the solution is requested, and
 * the hint table checks the reply to typical mistakes. The seeded test goes the other way: it
 * reads the shown question back into coefficients, solves for the points itself and expects them
 * to be judged right.
 */
#include "support/einzelaufgabe.h"
#include "support/hinweistabelle.h"

#include "exercises/base/zahltext.h"
#include "exercises/parabola/tschnittpunkte.h"
#include "math/tparabel.h"
#include "parser/tfunktion.h"
#include "ui/tcheckbox.h"
#include "ui/timage.h"

#include <charconv>
#include <cmath>
#include <regex>

namespace kelvora::test {
namespace {

using Skript = std::initializer_list<std::pair<int, int>>;

// 0 is left out, since a leading factor of 0 would leave no parabola.
const std::initializer_list<int> faktoren {-2, -1, 1, 2};
const std::initializer_list<int> zahlen {-2, -1, 0, 1, 2};
// There is no slope 0: such a line would lose its x term, and geradeLesen accepts only text with
// an x in it.
const std::initializer_list<int> steigungen {-3, -2, -1, 1, 2, 3};
const std::initializer_list<int> abschnitte {-3, -2, -1, 0, 1, 2, 3};

// The draws of a random parabola: leading factor, then the two other numbers.
std::pair<int, int> F(int wert)
{
    return zieheAus(faktoren, wert);
}
std::pair<int, int> Z(int wert)
{
    return zieheAus(zahlen, wert);
}
// The draw of the second parabola's form.
std::pair<int, int> Form(int form)
{
    // The number drawn picks how the second parabola is written: 0 gives the vertex form, as y =
    // 2(x-2)²-2 in ParabelPunktAufXAchse, and 2 the expanded form, as y = -x²+2. When the second
    // parabola is rejected, its form is drawn again together with its numbers.
    return zieheZufall(0, 2, form);
}

// One answer to a posed task. Box and text are independent, so an entry can tick the box and carry
// points as well; where common points exist that is judged wrong, even if the points are right.
struct Eingabe
{
    bool haken; // "gibt es nicht" ticked
    std::string text;
    // eingabefehler marks an answer that cannot be judged: it brings up a message and leaves both
    // score counters alone.
    Urteil urteil;
};

struct Fall
{
    const char *name;
    int id;
    // Holds the draws in the order in which the task asks for them. An initializer_list does not
    // own its numbers: here they live as long as the static table, but a Fall built inside a
    // function and returned would be left pointing at dead ones.
    Skript skript;
    std::string parabel; // the given parabola's line
    std::string zweite; // the line or the second parabola's line
    std::string loesung;
    // Needs at least one richtig and one falsch entry, because the two window tests pick the first
    // of each and fail if there is none.
    std::vector<Eingabe> eingaben;
};

// Name the state of the box in the first column of the answers.
constexpr bool ohne = false, mit = true;

// Other tests pick rows by index: the drawing tests use 0 and 5, the hint table 1, 2 and 3. A new
// case therefore belongs at the end. The answers also pin the tolerance from both sides: for a
// coordinate of 2, typing 2,01 passes while 2,05 and 2,1 do not.
const Fall faelle[] = {
    {"GeradeZweiPunkte", 57, {F(1), Z(0), Z(-2), zieheAus(steigungen, 1), zieheAus(abschnitte, 0)},
        "y = x²-2", "y = x", "(-1|-1);   (2|2)",
        {{ohne, "(-1|-1);(2|2)", Urteil::richtig}, {ohne, "(2|2); (-1|-1)", Urteil::richtig},
            {ohne, "(-1|-1)(2|2)", Urteil::richtig},
            {ohne, "( -1 | -1 ) ; (2|2);", Urteil::richtig},
            {ohne, "(-1,004|-1);(2|2,01)", Urteil::richtig}, {ohne, "(-1|-1)", Urteil::falsch},
            {ohne, "(2|2)", Urteil::falsch}, {ohne, "(-1|-1);(2|3)", Urteil::falsch},
            {ohne, "(-1|-1);(-1|-1)", Urteil::falsch}, {ohne, "(-1|1);(2|2)", Urteil::falsch},
            {ohne, "(-1|-1);(2,1|2)", Urteil::falsch}, {mit, "", Urteil::falsch},
            {mit, "(-1|-1);(2|2)", Urteil::falsch}, {ohne, "", Urteil::eingabefehler},
            {ohne, "   ", Urteil::eingabefehler}, {ohne, "2;2", Urteil::eingabefehler},
            {ohne, "(2;2)", Urteil::eingabefehler},
            {ohne, "(-1|-1);(2|2);(3|3)", Urteil::eingabefehler},
            {ohne, "(-1|-1", Urteil::eingabefehler}, {ohne, "(2|)", Urteil::eingabefehler},
            {ohne, "P(2|2)", Urteil::eingabefehler}}},
    // The line touches the parabola: one common point, which may be typed twice.
    {"GeradeBeruehrt", 59, {F(1), Z(0), Z(1), zieheAus(steigungen, 2), zieheAus(abschnitte, 0)},
        "y = x²+1", "y = 2x", "(1|2)",
        {{ohne, "(1|2)", Urteil::richtig}, {ohne, "(1|2);(1|2)", Urteil::richtig},
            {ohne, "(1|2); (1 | 2)", Urteil::richtig}, {ohne, "(1|2,01)", Urteil::richtig},
            {ohne, "(1|2,05)", Urteil::falsch}, {ohne, "(1|2);(2|4)", Urteil::falsch},
            {ohne, "(1|2);(1|5)", Urteil::falsch}, {ohne, "(1|5);(1|2)", Urteil::falsch},
            {mit, "", Urteil::falsch}, {ohne, "", Urteil::eingabefehler},
            {ohne, "(1|2)(", Urteil::eingabefehler}}},
    // Only the ticked box is right; the answer field is then not read at all.
    {"GeradeOhnePunkte", 58, {F(1), Z(0), Z(0), zieheAus(steigungen, 1), zieheAus(abschnitte, -1)},
        "y = x²", "y = x-1", "keine gemeinsamen Punkte",
        {{mit, "", Urteil::richtig}, {mit, "Unsinn", Urteil::richtig},
            {mit, "(0|0)", Urteil::richtig}, {ohne, "(0|0)", Urteil::falsch},
            {ohne, "(0|-1);(1|0)", Urteil::falsch}, {ohne, "", Urteil::eingabefehler},
            {ohne, "keine", Urteil::eingabefehler}}},
    // A common point on the x-axis: only an exact 0 is its y.
    {"GeradeBruchUndNull", 57,
        {F(2), Z(-1), Z(-2), zieheAus(steigungen, -1), zieheAus(abschnitte, 2)}, "y = 2(x-1)²-2",
        "y = -x+2", "(-0,5|2,5);   (2|0)",
        {{ohne, "(2|0);(-1/2|5/2)", Urteil::richtig}, {ohne, "(-0,5|2,5);(2|-0)", Urteil::richtig},
            {ohne, "(-0,5|2,5);(2|0,001)", Urteil::falsch}, {ohne, "(-0,5|2,5)", Urteil::falsch},
            {mit, "", Urteil::falsch}, {ohne, "(-0,5|2,5);(2|0", Urteil::eingabefehler}}},
    // Irrational points at x = 2 ± √5: the two-decimal solution text is right, although x near
    // 0 lies outside the bare tolerance; the next decimal down there is not.
    {"GeradeIrrational", 58,
        {F(-1), Z(1), Z(-2), zieheAus(steigungen, -3), zieheAus(abschnitte, 1)}, "y = -(x+1)(x-2)",
        "y = -3x+1", "(-0,24|1,71);   (4,24|-11,71)",
        {{ohne, "(-0,236|1,708);(4,236|-11,708)", Urteil::richtig},
            {ohne, "(4,236|-11,708);(-0,236|1,708)", Urteil::richtig},
            {ohne, "(-0,24|1,71);(4,24|-11,71)", Urteil::richtig},
            {ohne, "(-0,23|1,71);(4,24|-11,71)", Urteil::falsch}, {mit, "", Urteil::falsch},
            {ohne, "(-0,236|1,708),(4,236|-11,708)", Urteil::eingabefehler}}},
    // The first second parabola has the same leading factor and is drawn again. The two
    // meet at irrational x on the x-axis, where y must still be exactly 0.
    {"ParabelGleicherFaktorNeuGezogen", 60,
        {F(1), Z(0), Z(-2), Form(1), F(1), Z(1), Z(2), Form(2), F(-1), Z(0), Z(2)}, "y = x²-2",
        "y = -x²+2", "(-1,41|0);   (1,41|0)",
        {{ohne, "(1,414|0);(-1,414|0)", Urteil::richtig},
            {ohne, "(-1,41|0);(1,41|0)", Urteil::richtig},
            {ohne, "(-1,41|0,001);(1,41|0)", Urteil::falsch}, {ohne, "(1,41|0)", Urteil::falsch},
            {mit, "", Urteil::falsch}, {ohne, "(1,41|0);(-1,41|0);(0|2)", Urteil::eingabefehler}}},
    // A rational common point on the x-axis found through a division by 6.
    {"ParabelPunktAufXAchse", 61, {F(-1), Z(-1), Z(-2), Form(0), F(2), Z(-2), Z(-2)},
        "y = -(x-1)(x-2)", "y = 2(x-2)²-2", "(1|0);   (2,67|-1,11)",
        {{ohne, "(1|0);(8/3|-10/9)", Urteil::richtig}, {ohne, "(8/3|-10/9);(1|0)", Urteil::richtig},
            {ohne, "(1|0);(2,67|-1,11)", Urteil::richtig},
            {ohne, "(1|-0,001);(8/3|-10/9)", Urteil::falsch}, {mit, "", Urteil::falsch},
            {ohne, "(1|0);(8/3|-10/9", Urteil::eingabefehler}}},
    {"ParabelnBeruehren", 61, {F(1), Z(-1), Z(2), Form(2), F(2), Z(1), Z(-2)}, "y = (x-1)(x+2)",
        "y = 2x²+x-2", "(0|-2)",
        {{ohne, "(0|-2)", Urteil::richtig}, {ohne, "(0|-2);(0|-2)", Urteil::richtig},
            {ohne, "(-0|-2)", Urteil::richtig}, {ohne, "(0,001|-2)", Urteil::falsch},
            {ohne, "(0|-2);(1|0)", Urteil::falsch}, {mit, "", Urteil::falsch},
            {ohne, "", Urteil::eingabefehler}}},
    {"ParabelnOhnePunkte", 62, {F(1), Z(0), Z(2), Form(2), F(-1), Z(0), Z(-2)}, "y = x²+2",
        "y = -x²-2", "keine gemeinsamen Punkte",
        {{mit, "", Urteil::richtig}, {ohne, "(0|2)", Urteil::falsch},
            {ohne, "", Urteil::eingabefehler}, {ohne, "(0|2", Urteil::eingabefehler}}},
};

// GoogleTest finds this through the namespace of Fall and uses it to print the parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const Fall &f, std::ostream *os)
{
    *os << f.name;
}

// Carries no test parameter, so TEST_F can use it directly and both the table tests and the
// drawing tests can build on it.
class Schnittpunkte : public Einzelaufgabe
{
protected:
    void stelleFall(const Fall &f)
    {
        // q has to exist before stelle runs, because the numbers are drawn while the task is
        // posed. It is gone on return, so it does not cover the judging.
        TSkriptquelle q(f.skript);
        stelle(f.id);
    }

    // Hides the base version that takes the text alone. The box is set on every call, before
    // judging, because it would otherwise keep the state of the previous entry and change the
    // verdict.
    Urteil beurteile(bool haken, const std::string &text)
    {
        form->CheckBox1.setChecked(haken);
        return Einzelaufgabe::beurteile(text);
    }
};

class TSchnittpunkteTest : public Schnittpunkte, public ::testing::WithParamInterface<Fall>
{ };

TEST_P(TSchnittpunkteTest, PosesQuestionAndJudgesAnswers)
{
    const Fall &f = GetParam();
    stelleFall(f);
    // Fatal on purpose of the code below: the task is dereferenced a few lines further on.
    ASSERT_TRUE(form->aufgabe);
    const bool gerade = f.id <= 59;
    const std::vector<std::string> erwartet {"Untersuche die Parabel mit: ", f.parabel,
        gerade ? "und die Gerade mit " : "und die Parabel mit ", f.zweite,
        "auf gemeinsame Punkte!"};
    EXPECT_EQ(frage(), erwartet);
    EXPECT_EQ(form->aufgabe->loesung, f.loesung);
    EXPECT_TRUE(form->CheckBox1.visible());
    EXPECT_EQ(form->CheckBox1.caption(), "gibt es nicht");
    EXPECT_FALSE(form->CheckBox1.checked());
    EXPECT_FALSE(form->Image1.visible());
    // The answers of a case are judged one after another against the same posed task, so judging
    // must not alter the task.
    for (const Eingabe &e : f.eingaben) {
        EXPECT_EQ(beurteile(e.haken, e.text), e.urteil)
            << "answer \"" << e.text << "\"" << (e.haken ? " with the box ticked" : "");
        if (e.urteil == Urteil::eingabefehler) {
            // Two messages are told apart: text that is empty or only blanks, such as "   ", gets
            // meldungLeer, while unreadable text such as "(2|)" gets meldungForm.
            const bool leer = e.text.find_first_not_of(' ') == std::string::npos;
            EXPECT_EQ(meldung(), leer ? meldungLeer : meldungForm) << e.text;
        }
    }
}

// As the student goes: the first right answer in the table, scored through the window.
TEST_P(TSchnittpunkteTest, RightAnswerScoresThroughTheWindow)
{
    const Fall &f = GetParam();
    stelleFall(f);
    const auto richtig = std::find_if(f.eingaben.begin(), f.eingaben.end(),
        [](const Eingabe &e) { return e.urteil == Urteil::richtig; });
    ASSERT_NE(richtig, f.eingaben.end());
    form->CheckBox1.setChecked(false);
    // With the box unticked an empty answer is an input error even where there are no common
    // points. It must not count, so the right answer that follows is the first one scored.
    EXPECT_EQ(antworte(""), Urteil::eingabefehler);
    EXPECT_EQ(form->richtig + form->falsch, 0);
    form->CheckBox1.setChecked(richtig->haken);
    EXPECT_EQ(antworte(richtig->text), Urteil::richtig);
    EXPECT_EQ(form->richtig, 1);
    EXPECT_EQ(form->falsch, 0);
}

TEST_P(TSchnittpunkteTest, WrongAnswerScoresWrong)
{
    const Fall &f = GetParam();
    stelleFall(f);
    const auto falsch = std::find_if(f.eingaben.begin(), f.eingaben.end(),
        [](const Eingabe &e) { return e.urteil == Urteil::falsch; });
    // Has to stop the test, since the iterator is dereferenced next.
    ASSERT_NE(falsch, f.eingaben.end());
    form->CheckBox1.setChecked(falsch->haken);
    EXPECT_EQ(antworte(falsch->text), Urteil::falsch);
    EXPECT_EQ(form->richtig, 0);
    EXPECT_EQ(form->falsch, 1);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each one once,
// which limits what Fall::name may hold.
INSTANTIATE_TEST_SUITE_P(Faelle, TSchnittpunkteTest, ::testing::ValuesIn(faelle),
    [](const auto &info) { return std::string(info.param.name); });

// Where a curve crosses pixel column k on the 353 x 329 image with one unit per tick.
double xAnSpalte(int k)
{
    // Column 176 is the middle of 353 columns and stands for x = 0; a unit is 30 pixels wide.
    // Column 230 gives 54 / 30 = 1.8.
    return (k - 176) / 30.0;
}
int zeileVon(double y)
{
    // Rows count downwards while y grows upwards, hence the minus; row 164 is y = 0. For y = 1.8
    // this gives 164 - 54 = 110. The result is rounded to the nearest row, not cut off.
    return static_cast<int>(std::nearbyint(164 - 30 * y));
}

using Kurve = double (*)(double);

class Zeichnung : public Schnittpunkte
{
protected:
    // Each curve is black at a few columns away from the axes and their labels.
    void pruefeKurven(std::initializer_list<Kurve> kurven, bool schwarz)
    {
        // The ticks lie on columns 116, 146, 176, 206 and 236 in this stretch, so none of the five
        // columns can be black merely because of the y-axis or a tick. With schwarz = false the
        // same pixels must be anything but black.
        TCanvas &c = form->Image1.canvas();
        for (Kurve f : kurven)
            for (int k : {120, 150, 186, 200, 230}) {
                const int zeile = zeileVon(f(xAnSpalte(k)));
                EXPECT_EQ(c.pixel(k, zeile) == clBlack, schwarz)
                    << "column " << k << " row " << zeile;
            }
    }
    void loesche()
    {
        // Only the pixels are wiped; the visibility and the description of the image stay as they
        // are. The brush is left white.
        TCanvas &c = form->Image1.canvas();
        c.brush.color = clWhite;
        c.fillRect(0, 0, form->Image1.width(), form->Image1.height());
    }
};

TEST_F(Zeichnung, LoesenDrawsParabolaAndLine)
{
    stelleFall(faelle[0]); // y = x²-2 and y = x
    const Kurve parabel = [](double x) { return x * x - 2; };
    const Kurve gerade = [](double x) { return x; };
    // Wiping first makes sure that black pixels found later come from the click and not from
    // something painted before it.
    loesche();
    EXPECT_FALSE(form->Image1.visible());
    EXPECT_EQ(form->Image1.accessibleDescription(), "");
    form->bt_ls.click();
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_EQ(meldung(), "(-1|-1);   (2|2)");
    EXPECT_EQ(
        form->Image1.accessibleDescription(), "Koordinatensystem mit der Parabel und der Geraden");
    // xAnSpalte and zeileVon are built on exactly this size: 353 / 2 and 329 / 2 give the origin
    // 176, 164. With another size the pixel checks would look in the wrong places.
    EXPECT_EQ(form->Image1.width(), 353);
    EXPECT_EQ(form->Image1.height(), 329);
    pruefeKurven({parabel, gerade}, true);
    // Away from both curves and the grid the image is white.
    EXPECT_EQ(form->Image1.canvas().pixel(180, 100), clWhite);
    // "lösen" again draws the same picture again.
    loesche();
    // Shows that the wipe worked; otherwise the check after the second drawing would pass on the
    // old pixels.
    pruefeKurven({parabel, gerade}, false);
    // This time the task is called directly, without the button.
    form->aufgabe->loesen();
    pruefeKurven({parabel, gerade}, true);
}

TEST_F(Zeichnung, LoesenDrawsBothParabolas)
{
    stelleFall(faelle[5]); // y = x²-2 and y = -x²+2
    const Kurve p = [](double x) { return x * x - 2; };
    const Kurve q = [](double x) { return -x * x + 2; };
    loesche();
    form->bt_ls.click();
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_EQ(meldung(), "(-1,41|0);   (1,41|0)");
    EXPECT_EQ(form->Image1.accessibleDescription(), "Koordinatensystem mit den beiden Parabeln");
    // At column 230 the two curves lie on rows 127 and 201, well away from row 110, where the line
    // y = x would pass.
    pruefeKurven({p, q}, true);
    // No straight line is drawn in the parabola variant: y = x stays off.
    EXPECT_NE(form->Image1.canvas().pixel(230, 110), clBlack);
}

// A parabola line as the student sees it, read back into its coefficients.
std::array<double, 3> koeffizienten(const std::string &zeile)
{
    // Tries the three notations in turn with a fresh parser for each, so that the error position
    // of a failed attempt cannot carry over. A fehlerpos of 0 means the text fits, and the result
    // is then multiplied out to the coefficients of x², x and 1.
    for (int art = 0; art < 3; ++art) {
        TFunktion f(zeile);
        double u = 0, v = 0, w = 0;
        if (art == 0) {
            f.sform(u, v, w);
            // u(x+v)²+w is multiplied out. y = 2(x-1)²-2 has u = 2, v = -1, w = -2 and gives 2,
            // -4, 0.
            if (f.fehlerpos == 0)
                return {u, 2 * u * v, u * v * v + w};
        } else if (art == 1) {
            f.fform(u, v, w);
            // u(x+v)(x+w) is multiplied out. y = -(x+1)(x-2) has u = -1, v = 1, w = -2 and gives
            // -1, 1, 2.
            if (f.fehlerpos == 0)
                return {u, u * (v + w), u * v * w};
        } else {
            f.nform(u, v, w);
            if (f.fehlerpos == 0)
                return {u, v, w};
        }
    }
    // The failure does not end the test; the caller carries on with three zeros.
    ADD_FAILURE() << "not a parabola: " << zeile;
    return {};
}

// "y = 2x+3", "y = -x", "y = x-2" read back into slope and intercept.
std::pair<double, double> geradeLesen(const std::string &zeile)
{
    // The groups are the minus sign, the digits of the factor and the signed intercept. The whole
    // text has to match, so "y = 3" without an x is rejected.
    std::smatch m;
    if (!std::regex_match(zeile, m, std::regex("y = (-?)([0-9]*)x([+-][0-9]+)?"))) {
        ADD_FAILURE() << "not a line: " << zeile;
        return {};
    }
    // No digits means a factor of 1: "y = -x" has the sign but no digits and gives the slope -1.
    const double betrag = m[2].length() ? std::stoi(m[2]) : 1;
    EXPECT_NE(m[2].str(), "1") << "a factor 1 is not written";
    // A missing intercept counts as 0. std::stoi takes the leading plus as well, so "+3" becomes
    // 3.
    return {m[1].length() ? -betrag : betrag, m[3].matched ? std::stoi(m[3]) : 0};
}

// A coordinate with 8 decimals, as many as the answer field reads.
std::string zahl(long double v)
{
    char puffer[64];
    // to_chars writes a decimal point whatever the locale and adds no terminating zero, so the
    // string is built from the two pointers. The point is then turned into the comma the student
    // types: 2.5 becomes "2,50000000".
    const auto ende = std::to_chars(
        puffer, puffer + sizeof puffer, static_cast<double>(v), std::chars_format::fixed, 8)
                          .ptr;
    std::string s(puffer, ende);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Over many draws: the common points worked out from the question's text alone are the
// right answer in either order, the solution text names them, and the box is right exactly
// when there are none.
TEST_F(Schnittpunkte, CommonPointsFromTheQuestionAreRight)
{
    for (unsigned keim = 1; keim <= 250; ++keim) {
        // Seeded once for all six ids, so the draws of a later id depend on those before it. To
        // repeat a failure at id 60, the ids from 57 on have to be posed first.
        zufallsquelleSaeen(keim);
        for (int id = 57; id <= 62; ++id) {
            stelle(id);
            // The cast gives access to anzahl, which is compared with the number of points found
            // here.
            auto *s = dynamic_cast<TSchnittpunkte *>(form->aufgabe.get());
            ASSERT_NE(s, nullptr) << id;
            const auto zeilen = frage();
            ASSERT_EQ(zeilen.size(), 5u);
            ASSERT_TRUE(zeilen[1].starts_with("y = "));
            const auto p = koeffizienten(zeilen[1]);
            // a, b, c become the difference of the two curves, whose zeros are the x of the common
            // points. For y = x²-2 and y = x that is 1, -1, -2, so d = 1 + 8 = 9 and x = -1 or 2.
            long double a = p[0], b = p[1], c = p[2];
            if (id <= 59) {
                EXPECT_EQ(zeilen[2], "und die Gerade mit ");
                const auto [m, n] = geradeLesen(zeilen[3]);
                b -= m;
                c -= n;
            } else {
                EXPECT_EQ(zeilen[2], "und die Parabel mit ");
                const auto q = koeffizienten(zeilen[3]);
                // With equal factors a would be 0, and the divisions by 2 * a below would have no
                // usable result.
                EXPECT_NE(q[0], p[0]) << "equal leading factors: " << zeilen[3];
                a -= q[0];
                b -= q[1];
                c -= q[2];
            }
            // Integer coefficients: the discriminant is exact.
            const long double d = b * b - 4 * a * c;
            std::vector<std::pair<long double, long double>> punkte;
            const auto dazu = [&](long double x) {
                // y comes from the given parabola, not from the difference, which is 0 at every
                // common point. At x = √2 rounding can leave a tiny remainder of x²-2; if
                // negative, it would be written as "-0,00000000", so it is set to 0.
                long double y = p[0] * x * x + p[1] * x + p[2];
                // Exact values of this size are 0 or far from it.
                if (std::fabs(y) < 1e-12L)
                    y = 0;
                punkte.emplace_back(x, y);
            };
            // The comparison with exactly 0 is sound only because d is a whole number here; it
            // separates touching curves from those with two common points or none.
            if (d == 0) {
                dazu(-b / (2 * a));
            } else if (d > 0) {
                const long double w = std::sqrt(d);
                // Dividing by a negative a swaps the roots, so the smaller one is picked
                // explicitly. For -x²+4x+1 the formula with -w gives 4.236 and the one with +w
                // gives -0.236. The solution text names the smaller x first.
                dazu(std::min((-b - w) / (2 * a), (-b + w) / (2 * a)));
                dazu(std::max((-b - w) / (2 * a), (-b + w) / (2 * a)));
            }
            const std::string gefragt = zeilen[1] + " / " + zeilen[3];
            ASSERT_EQ(s->anzahl, static_cast<int>(punkte.size())) << gefragt;

            std::string loesung = "keine gemeinsamen Punkte", antwort, umgekehrt;
            for (const auto &[x, y] : punkte) {
                const std::string pt = "(" + zahl(x) + "|" + zahl(y) + ")";
                antwort = antwort.empty() ? pt : antwort + ";" + pt;
                // Each point is put in front of the earlier ones, which yields the reverse order;
                // a single point gives the same text twice.
                umgekehrt = umgekehrt.empty() ? pt : pt + ";" + umgekehrt;
            }
            if (!punkte.empty()) {
                loesung = "";
                for (const auto &[x, y] : punkte)
                    loesung += (loesung.empty() ? "" : ";   ")
                        + punktText(static_cast<double>(x), static_cast<double>(y));
            }
            // The solution text joins the points with a semicolon and three blanks, unlike the
            // typed answer built above.
            EXPECT_EQ(s->loesung, loesung) << gefragt;

            if (punkte.empty()) {
                EXPECT_EQ(beurteile(true, ""), Urteil::richtig) << gefragt;
                EXPECT_EQ(beurteile(false, "(0|0)"), Urteil::falsch) << gefragt;
            } else {
                EXPECT_EQ(beurteile(false, antwort), Urteil::richtig) << gefragt << ": " << antwort;
                EXPECT_EQ(beurteile(false, umgekehrt), Urteil::richtig)
                    << gefragt << ": " << umgekehrt;
                // The ticked box outweighs the text: the correct points are judged wrong with it.
                EXPECT_EQ(beurteile(true, antwort), Urteil::falsch) << gefragt;
            }
            // The same window is used for the next task, and the last judgement may have left the
            // box ticked.
            form->CheckBox1.setChecked(false);
        }
    }
}

namespace h = kelvora::hinweis;

// Each answer is paired with the hint it should bring up; "" means none, which holds for right
// answers, for errors without a typical pattern such as (2|1) for (2|0), and for unreadable text.
// "(-0,5|25)" has lost the comma of 2,5, and "(2|1)" swaps the coordinates of (1|2). The draws are
// taken over from faelle, so both tables pose the same tasks.
const Hinweisfall hinweisfaelle[] = {
    // y = 2(x-1)²-2 and y = -x+2 meet at (-0,5|2,5) and (2|0).
    {"ZweiPunkte", 57, skriptAus(faelle[3]),
        {{"(2|0);(-1/2|5/2)", ""}, {"(-0,5|2,5)", h::zweiSchnittpunkte.text},
            {"", h::zweiSchnittpunkte.text, true}, {"(0,5|2,5);(2|0)", h::vorzeichenX.text},
            {"(-0,5|-2,5);(2|0)", h::vorzeichenY.text}, {"(2,5|-0,5);(2|0)", h::vertauscht.text},
            {"(-0,5|2,5);(0|2)", h::vertauscht.text}, {"(-0,5|25);(2|0)", h::komma.text},
            {"(-0,5|2,5);(2|1)", ""}, {"(-0,5|2,5);(2|0", ""}}},
    // y = x²+1 and y = 2x touch at (1|2).
    {"Beruehrpunkt", 59, skriptAus(faelle[1]),
        {{"(1|2)", ""}, {"(1|2);(2|4)", h::nurEinSchnittpunkt.text},
            {"", h::einSchnittpunkt.text, true}, {"(2|1)", h::vertauscht.text},
            {"(-1|2)", h::vorzeichenX.text}, {"(1|3)", ""}}},
    {"KeinePunkte", 58, skriptAus(faelle[2]),
        {{"(0|0)", h::keinSchnittpunkt.text}, {"", "", true}}},
};

TEST_P(Hinweistabelle, TSchnittpunkteNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Schnittpunkte, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
