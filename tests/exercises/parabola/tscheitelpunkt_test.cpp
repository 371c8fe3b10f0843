/*
 * Checks the exercises 13 to 18, which ask for the vertex of a parabola as a point "(x|y)".
 * Vertex, normal and factor form follow one another, first without a stretching factor (13 to 15),
 * then with one (16 to 18), which adds a draw in front. Table rows script these draws to fix
 * question, solution text and judgements; the seed loop checks freely drawn parabolas by the
 * geometry of the vertex; the last table ties typical wrong points to their hints. The random
 * source always has to be in place before stelle is called.
 */
#include "support/einzelaufgabe.h"
#include "support/hinweistabelle.h"

#include "exercises/base/zahltext.h"
#include "exercises/parabola/tscheitelpunkt.h"
#include "ui/tcheckbox.h"
#include "ui/timage.h"

#include <cmath>
#include <optional>

namespace kelvora::test {
namespace {

// Usable as a mark because 0 is not among the factors -2, -1 and 2 that can be drawn.
constexpr int keinFaktor = 0; // unstretched variants draw no leading factor

// One scripted exercise with its expected texts. What b and c mean depends on the form: 3 and -2
// give (x+3)²-2 for id 13, but x²+3x-2 for id 14.
struct Fall
{
    const char *name;
    int id;
    int a; // drawn leading factor, or keinFaktor
    int b, c;
    std::string gleichung;
    std::string loesung;
    std::string richtig; // scored in the window
    std::string falsch; // scored in a second posing
    std::vector<Antwort> antworten;
};

// Failures name the row, not its bytes.
void PrintTo(const Fall &f, std::ostream *os)
{
    *os << f.name;
}

// Both coordinates have to be right, and in the right order. The tolerance shows at y = -4,25:
// -4,24 is accepted, -4,3 is more than one percent off and wrong. A trailing semicolon does no
// harm, but a second point makes the answer wrong even next to the right one. Missing brackets, a
// semicolon in place of the bar, a name such as S in front or a division by 0 count as
// eingabefehler, not as wrong.
const Fall faelle[] = {
    {"NormalformBeispiel", 14, keinFaktor, 3, -2, "y = x²+3x-2", "(-1,50|-4,25)", "(-1,5|-4,25)",
        "(1,5|4,25)",
        {{"(-1,5|-4,25)", Urteil::richtig}, {"(-3/2|-17/4)", Urteil::richtig},
            {"( -1.5 | -4,25 )", Urteil::richtig}, {"(-1,50|-4,25)", Urteil::richtig},
            {"(-1,5|-4,24)", Urteil::richtig}, {"(-1,5|-4,25);", Urteil::richtig},
            {"(-1,5|-4,25); (1|1)", Urteil::falsch}, {"(1|1); (-1,5|-4,25)", Urteil::falsch},
            {"(-1,5|-4,25)(-1,5|-4,25)", Urteil::falsch}, {"(-4,25|-1,5)", Urteil::falsch},
            {"(1,5|-4,25)", Urteil::falsch}, {"(-1,5|-4,3)", Urteil::falsch},
            {"", Urteil::eingabefehler}, {"   ", Urteil::eingabefehler},
            {"-1,5", Urteil::eingabefehler}, {"-1,5; -4,25", Urteil::eingabefehler},
            {"(-1,5;-4,25)", Urteil::eingabefehler}, {"(-1,5|-4,25", Urteil::eingabefehler},
            {"(-1,5|-4,25) x", Urteil::eingabefehler}, {"S(-1,5|-4,25)", Urteil::eingabefehler},
            {"(x|-4,25)", Urteil::eingabefehler}}},
    {"Scheitelform", 13, keinFaktor, 3, -2, "y = (x+3)²-2", "(-3,00|-2,00)", "(-3|-2)", "(3|-2)",
        {{"(-3|-2)", Urteil::richtig}, {"(3|-2)", Urteil::falsch}, {"(-3|2)", Urteil::falsch},
            {"", Urteil::eingabefehler}, {"(-3|-2", Urteil::eingabefehler}}},
    // y = -0.125: the rounded solution text is right, although outside the bare tolerance;
    // a rounding the other way is not.
    {"ZweiNachkommastellen", 17, 2, 1, 0, "y = 2x²+x", "(-0,25|-0,13)", "(-0,25|-0,13)",
        "(-0,25|-0,12)",
        {{"(-0,25|-0,13)", Urteil::richtig}, {"(-0,25|-0,125)", Urteil::richtig},
            {"(-1/4|-1/8)", Urteil::richtig}, {"(-0,25|-0,12)", Urteil::falsch},
            {"(-0,25|0,13)", Urteil::falsch}, {"", Urteil::eingabefehler}}},
    // A vertex on the y-axis: only an exact 0 matches its x.
    {"NullKoordinate", 14, keinFaktor, 0, 3, "y = x²+3", "(0,00|3,00)", "(0|3)", "(0,001|3)",
        {{"(0|3)", Urteil::richtig}, {"(-0|3)", Urteil::richtig}, {"(0,001|3)", Urteil::falsch},
            {"(3|0)", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"(|3)", Urteil::eingabefehler}}},
    {"Faktorform", 15, keinFaktor, -5, 4, "y = (x-5)(x+4)", "(0,50|-20,25)", "(1/2|-81/4)",
        "(-20,25|0,5)",
        {{"(1/2|-81/4)", Urteil::richtig}, {"(0,5|-20,25)", Urteil::richtig},
            {"(-20,25|0,5)", Urteil::falsch}, {"(-0,5|-20,25)", Urteil::falsch},
            {"", Urteil::eingabefehler}, {"(1/0|-20,25)", Urteil::eingabefehler}}},
    {"ScheitelformGestreckt", 16, 2, -20, 20, "y = 2(x-20)²+20", "(20,00|20,00)", "(20|20)",
        "(-20|20)",
        {{"(20|20)", Urteil::richtig}, {"(-20|20)", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"20|20", Urteil::eingabefehler}}},
    {"FaktorformGestreckt", 18, -1, -3, 1, "y = -(x-3)(x+1)", "(1,00|4,00)", "(1|4)", "(1|-4)",
        {{"(1|4)", Urteil::richtig}, {"(1|-4)", Urteil::falsch}, {"(-1|4)", Urteil::falsch},
            {"", Urteil::eingabefehler}, {"(1|4))", Urteil::eingabefehler}}},
    {"NormalformGestreckt", 17, -2, -5, 4, "y = -2x²-5x+4", "(-1,25|7,13)", "(-5/4|57/8)",
        "(-1,25|7,25)",
        {{"(-5/4|57/8)", Urteil::richtig}, {"(-1,25|7,13)", Urteil::richtig},
            {"(-1,25|7,25)", Urteil::falsch}, {"", Urteil::eingabefehler}}},
};

class TScheitelpunktTest : public Einzelaufgabe, public ::testing::WithParamInterface<Fall>
{
protected:
    // Poses the row with its scripted numbers. The script must have two or three entries to fit
    // the id: rows for 13 to 15 carry keinFaktor, rows for 16 to 18 a factor.
    void stelleFall(const Fall &f)
    {
        // Ids 13 and 16 have the vertex form and draw from -20 to 20, the other forms from -5 to
        // 4. Id 17 gives 4 % 3 = 1, the normal form.
        const int form = (f.id - 13) % 3;
        const int grenze = form == 0 ? 20 : 4;
        const int unten = form == 0 ? -20 : -5;
        // An optional, because the script is chosen in one of two branches while the source has to
        // outlive both and still be there when stelle draws.
        std::optional<TSkriptquelle> q;
        if (f.a == keinFaktor)
            q.emplace(Skript {zieheZufall(unten, grenze, f.b), zieheZufall(unten, grenze, f.c)});
        else
            q.emplace(Skript {zieheAus({-2, -1, 2}, f.a), zieheZufall(unten, grenze, f.b),
                zieheZufall(unten, grenze, f.c)});
        stelle(f.id);
    }
    using Skript = std::initializer_list<std::pair<int, int>>;
};

TEST_P(TScheitelpunktTest, PosesQuestionAndJudgesAnswers)
{
    const Fall &f = GetParam();
    stelleFall(f);
    const std::vector<std::string> erwartet {
        "Bestimme den Scheitelpunkt der Parabel mit: ", f.gleichung};
    pruefeGestellt(erwartet, f.loesung, f.antworten, f.richtig);
}

TEST_P(TScheitelpunktTest, WrongAnswerScoresWrong)
{
    // A new posing, so that the wrong answer is scored on an exercise that has not been answered
    // yet.
    stelleFall(GetParam());
    pruefeFalsch(GetParam().falsch);
}

// The row names become parts of test names and must therefore be unique and plain ASCII.
INSTANTIATE_TEST_SUITE_P(Faelle, TScheitelpunktTest, ::testing::ValuesIn(faelle),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Einzelaufgabe, TScheitelpunktOverManySeeds)
{
    for (unsigned keim = 1; keim <= 60; ++keim) {
        // Seeded once for the six ids of a pass, which makes 360 posings over the whole loop.
        zufallsquelleSaeen(keim);
        for (int id = 13; id <= 18; ++id) {
            stelle(id);
            // The checks below read the exercise's own members, hence the cast; ASSERT stops the
            // test before a null pointer is used.
            auto *s = dynamic_cast<TScheitelpunkt *>(form->aufgabe.get());
            ASSERT_NE(s, nullptr) << id;
            const int variante = id - 13;
            EXPECT_EQ(s->form, variante % 3);
            const int a = s->a->zaehler(), b = s->b->zaehler(), c = s->c->zaehler();
            // Ids below 16 are unstretched and must keep the factor 1. The stretched ones must not
            // draw 1, or they would look like the unstretched ones.
            if (variante < 3)
                EXPECT_EQ(a, 1);
            else
                EXPECT_TRUE(a == -2 || a == -1 || a == 2) << a;
            // b and c share one pair of limits, chosen by form as in stelleFall.
            const int grenze = s->form == 0 ? 20 : 4, unten = s->form == 0 ? -20 : -5;
            EXPECT_TRUE(b >= unten && b <= grenze && c >= unten && c <= grenze) << b << " " << c;
            const auto zeilen = frage();
            ASSERT_EQ(zeilen.size(), 2u);
            EXPECT_EQ(zeilen[1], "y = " + s->p->toStr());
            // Must hold before the comparisons and texts that follow, which need proper numbers.
            ASSERT_TRUE(std::isfinite(s->sx) && std::isfinite(s->sy));
            // The vertex is the turning point: equal values either side, the extreme between.
            EXPECT_DOUBLE_EQ(s->p->wert(s->sx - 1), s->p->wert(s->sx + 1));
            // Exact on purpose, unlike the line above: sy has to be the very value the parabola
            // yields at sx, whereas the two points beside the vertex may differ by rounding.
            EXPECT_EQ(s->sy, s->p->wert(s->sx));
            // The solution text rounds to two decimals, so a y of -0.125 reads "-0,13". The point
            // judged below carries 15 digits, which proves that the unrounded vertex is accepted
            // too.
            EXPECT_EQ(s->loesung, "(" + festText(s->sx) + "|" + festText(s->sy) + ")");
            const std::string genau
                = "(" + allgemeinText(s->sx, 15) + "|" + allgemeinText(s->sy, 15) + ")";
            EXPECT_EQ(beurteile(genau), Urteil::richtig) << id << " " << zeilen[1] << " " << genau;
        }
    }
}

namespace h = kelvora::hinweis;

// The draws of a vertex exercise: the factor (stretched variants only), then b and c.
std::vector<std::pair<int, int>> scheitelSkript(int id, int a, int b, int c)
{
    // The same split by form as in stelleFall, here for scripts that are kept in a table.
    const int form = (id - 13) % 3;
    const int unten = form == 0 ? -20 : -5, oben = form == 0 ? 20 : 4;
    std::vector<std::pair<int, int>> s;
    // For ids 13 to 15 the argument a goes unused; their rows pass 1, the factor these parabolas
    // have anyway.
    if (id >= 16)
        s.push_back(zieheAus({-2, -1, 2}, a));
    s.push_back(zieheZufall(unten, oben, b));
    s.push_back(zieheZufall(unten, oben, c));
    return s;
}

// A hint is expected where one typical mistake explains the whole point. Two different mistakes at
// once, as in "(-3|20)" with a wrong sign and a shifted comma, bring none, and neither does
// "(-2|-1)", where just x fits the forgotten factor. A wrong sign in x is named differently by
// form: scheitelVorzeichenX where x is read off the bracket, vorzeichenX otherwise. In the factor
// form leaving out the factor changes y alone, from -8 to -4, since the zeros 3 and -1 keep the
// vertex at x = 1.
const Hinweisfall hinweisfaelle[] = {
    // y = (x-3)²+2, vertex (3|2).
    {"Scheitelform", 13, scheitelSkript(13, 1, -3, 2),
        {{"(3|2)", ""}, {"(3,00|2,00)", ""}, {"(-3|2)", h::scheitelVorzeichenX.text},
            {"(3|-2)", h::vorzeichenY.text}, {"(-3|-2)", h::vorzeichen.text},
            {"(2|3)", h::vertauscht.text}, {"(30|2)", h::komma.text}, {"(3|0,2)", h::komma.text},
            {"(3|2); (2|3)", h::nurEinScheitelpunkt.text}, {"(5|7)", ""}, {"(-3|20)", ""},
            {"(3|2", ""}, {"", ""}}},
    // y = x²+3x-2, vertex (-1,5|-4,25): no vertex form, so a sign is only a sign.
    {"Normalform", 14, scheitelSkript(14, 1, 3, -2),
        {{"(-1,5|-4,25)", ""}, {"(-1,50|-4,25)", ""}, {"(1,5|-4,25)", h::vorzeichenX.text},
            {"(-2|-4)", h::genauer.text}, {"(-1,5|-4,3)", h::genauer.text},
            {"(-1,5|-4,2)", h::genauer.text}, {"(-4,25|-1,5)", h::vertauscht.text},
            {"(-15|-4,25)", h::komma.text}, {"(-1,5|-3)", ""}, {"(2|-4,25)", ""}}},
    // y = 2x²+4x+1, vertex (-1|-1); without its factor (-2|-3).
    {"NormalformGestreckt", 17, scheitelSkript(17, 2, 4, 1),
        {{"(-1|-1)", ""}, {"(-2|-3)", h::streckVergessen.text}, {"(1|-1)", h::vorzeichenX.text},
            {"(-1|1)", h::vorzeichenY.text}, {"(-2|-1)", ""}}},
    // y = 2(x-3)(x+1), vertex (1|-8); without its factor (1|-4).
    {"FaktorformGestreckt", 18, scheitelSkript(18, 2, -3, 1),
        {{"(1|-8)", ""}, {"(1|-4)", h::streckVergessen.text}, {"(-8|1)", h::vertauscht.text},
            {"(1|-80)", h::komma.text}, {"(1|-7)", ""}}},
    // y = -(x+5)²+4, vertex (-5|4).
    {"ScheitelformGestreckt", 16, scheitelSkript(16, -1, 5, 4),
        {{"(5|4)", h::scheitelVorzeichenX.text}, {"(-5|-4)", h::vorzeichenY.text},
            {"(4|-5)", h::vertauscht.text}, {"(-5|4)", ""}}},
};

TEST_P(Hinweistabelle, TScheitelpunktNamesTheTypicalMistake)
{
    // The row brings id, script and answers with it, so nothing here is particular to the vertex
    // exercise.
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Scheitelpunkt, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
