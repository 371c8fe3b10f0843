/*
 * Poses the extreme-value exercises 63 to 68 and checks question, solution text, judgement and
 * hints. Ids 63 to 65 ask for the extreme value, 66 to 68 for the x where it lies, both triples
 * running through vertex, normal and factor form. The tables script the random draws so that a
 * known parabola appears, while the seed loop lets them fall freely and compares the result with
 * the exercise's own parabola. Either way the random source has to be set up before stelle, which
 * poses the exercise from it.
 */
#include "support/einzelaufgabe.h"
#include "support/hinweistabelle.h"

#include "exercises/base/zahltext.h"
#include "exercises/parabola/tmaxmin.h"
#include "ui/tcheckbox.h"
#include "ui/timage.h"

#include <cmath>

namespace kelvora::test {
namespace {

// The words that follow need different endings: "der kleinste" but "ihren kleinsten". The seed
// test therefore chooses the ending together with the prefix.
const std::string nachWert = "Wie groß ist der ";
const std::string nachX = "Für welches x erreicht die Funktion ihren ";

// One scripted exercise with the texts it must show. The numbers a, b and c stand in draw order
// and are not always the coefficients of x², x and 1: for id 65 the draws 2, 0, -4 give y =
// 2x(x-4), whose smallest value is -8 at x = 2.
struct Fall
{
    const char *name;
    int id;
    int a, b, c;
    std::string gleichung;
    std::string frage; // the third question line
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

// The judgements pin a tolerance of about one percent of the true value: for -8 the answer -8,08
// is still right and -8,09 is wrong. Text that cannot be read as a number, such as "drei", is an
// eingabefehler, whereas "3; 3" can be read and is wrong because one value is asked for.
const Fall faelle[] = {
    {"HoechsterWert", 63, -2, 1, 3, "y = -2(x+1)²+3", "Wie groß ist der höchste Funktionswert?",
        "3,00", "3", "-3",
        {{"3", Urteil::richtig}, {"3,00", Urteil::richtig}, {"6/2", Urteil::richtig},
            {"3,01", Urteil::richtig}, {"3,04", Urteil::falsch}, {"-3", Urteil::falsch},
            {"-1", Urteil::falsch}, {"3; 3", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"   ", Urteil::eingabefehler}, {"(-1|3)", Urteil::eingabefehler},
            {"y = 3", Urteil::eingabefehler}, {"drei", Urteil::eingabefehler}}},
    {"XDesHoechstenWerts", 66, -2, 1, 3, "y = -2(x+1)²+3",
        "Für welches x erreicht die Funktion ihren höchsten Funktionswert?", "-1,00", "-1", "1",
        {{"-1", Urteil::richtig}, {"1", Urteil::falsch}, {"3", Urteil::falsch},
            {"-1; 3", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"x = -1", Urteil::eingabefehler}}},
    // The rounded solution text is right, although outside the bare tolerance of -0.125.
    {"KleinsterWertGerundet", 64, 2, 1, 0, "y = 2x²+x", "Wie groß ist der kleinste Funktionswert?",
        "-0,13", "-0,13", "-0,12",
        {{"-0,13", Urteil::richtig}, {"-0,125", Urteil::richtig}, {"-1/8", Urteil::richtig},
            {"-0,12", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"-0,125;;", Urteil::eingabefehler}}},
    {"XDesHoechstenWertsNormalform", 67, -2, -5, 4, "y = -2x²-5x+4",
        "Für welches x erreicht die Funktion ihren höchsten Funktionswert?", "-1,25", "-5/4",
        "1,25",
        {{"-1,25", Urteil::richtig}, {"-5/4", Urteil::richtig}, {"1,25", Urteil::falsch},
            {"7,125", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"-5/", Urteil::eingabefehler}}},
    {"KleinsterWertFaktorform", 65, 2, 0, -4, "y = 2x(x-4)",
        "Wie groß ist der kleinste Funktionswert?", "-8,00", "-8", "-8,1",
        {{"-8", Urteil::richtig}, {"-8,08", Urteil::richtig}, {"-8,09", Urteil::falsch},
            {"-8,1", Urteil::falsch}, {"2", Urteil::falsch}, {"", Urteil::eingabefehler}}},
    {"XDesHoechstenWertsFaktorform", 68, -1, -5, 4, "y = -(x-5)(x+4)",
        "Für welches x erreicht die Funktion ihren höchsten Funktionswert?", "0,50", "1/2", "0,49",
        {{"0,5", Urteil::richtig}, {"1/2", Urteil::richtig}, {"0,502", Urteil::richtig},
            {"0,49", Urteil::falsch}, {"20,25", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"1/2,5", Urteil::eingabefehler}}},
    // Extreme value and its x exactly 0: only an exact 0 is right.
    {"KleinsterWertNull", 63, 1, 0, 0, "y = x²", "Wie groß ist der kleinste Funktionswert?", "0,00",
        "0", "0,001",
        {{"0", Urteil::richtig}, {"-0", Urteil::richtig}, {"0,001", Urteil::falsch},
            {"", Urteil::eingabefehler}}},
    {"XDesKleinstenWertsNull", 66, 1, 0, 5, "y = x²+5",
        "Für welches x erreicht die Funktion ihren kleinsten Funktionswert?", "0,00", "0", "0,01",
        {{"0", Urteil::richtig}, {"0,01", Urteil::falsch}, {"5", Urteil::falsch},
            {"", Urteil::eingabefehler}}},
};

class TmaxminTest : public Einzelaufgabe, public ::testing::WithParamInterface<Fall>
{
protected:
    // Poses the row's exercise with the row's numbers. The script names the set or range of a draw
    // along with its value, in the order a, b, c.
    void stelleFall(const Fall &f)
    {
        // Ids 63 and 66 have the vertex form and draw b and c from -20 to 20, the other four from
        // -5 to 4. Id 66 gives 3 % 3 = 0, id 68 gives 5 % 3 = 2.
        const bool scheitelform = (f.id - 63) % 3 == 0;
        const int unten = scheitelform ? -20 : -5, oben = scheitelform ? 20 : 4;
        // Nothing uses q by name, but it must exist before stelle runs and stay in scope during
        // the call, since the numbers come from it.
        TSkriptquelle q {zieheAus({-2, -1, 1, 2}, f.a), zieheZufall(unten, oben, f.b),
            zieheZufall(unten, oben, f.c)};
        stelle(f.id);
    }
};

TEST_P(TmaxminTest, PosesQuestionAndJudgesAnswers)
{
    const Fall &f = GetParam();
    stelleFall(f);
    // The third line comes from the row because it depends on two things: whether the parabola
    // opens up or down, and whether the value or its x is asked for.
    const std::vector<std::string> erwartet {
        "Gegeben ist die quadratische Funktion mit: ", f.gleichung, f.frage};
    pruefeGestellt(erwartet, f.loesung, f.antworten, f.richtig);
}

TEST_P(TmaxminTest, WrongAnswerScoresWrong)
{
    stelleFall(GetParam());
    pruefeFalsch(GetParam().falsch);
}

// GoogleTest builds the test names from the row names, so these must be unique within the table
// and keep to ASCII letters and digits, hence "Hoechster" with oe.
INSTANTIATE_TEST_SUITE_P(Faelle, TmaxminTest, ::testing::ValuesIn(faelle),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Einzelaufgabe, TmaxminOverManySeeds)
{
    // 60 seeds times 6 ids make 360 posings. The seed is set once per pass, before the id loop,
    // and not again for the single id.
    for (unsigned keim = 1; keim <= 60; ++keim) {
        zufallsquelleSaeen(keim);
        for (int id = 63; id <= 68; ++id) {
            stelle(id);
            // The cast gives access to the members of the concrete exercise. ASSERT ends the test
            // here on a null pointer, which the next lines would dereference.
            auto *m = dynamic_cast<Tmaxmin *>(form->aufgabe.get());
            ASSERT_NE(m, nullptr) << id;
            // The remainder by 3 is the form, and below 3 the value is asked for. Id 67 gives 4:
            // normal form, question for x.
            const int variante = id - 63;
            EXPECT_EQ(m->form, variante % 3);
            const int a = m->a->zaehler();
            EXPECT_TRUE(a == -2 || a == -1 || a == 1 || a == 2) << a;
            const auto zeilen = frage();
            ASSERT_EQ(zeilen.size(), 3u);
            EXPECT_EQ(zeilen[1], "y = " + m->p->toStr());
            // A positive leading factor opens the parabola upwards, so its vertex is the smallest
            // value; a negative one makes it the largest.
            const bool kleinst = a > 0;
            if (variante < 3)
                EXPECT_EQ(
                    zeilen[2], nachWert + (kleinst ? "kleinste" : "höchste") + " Funktionswert?");
            else
                EXPECT_EQ(
                    zeilen[2], nachX + (kleinst ? "kleinsten" : "höchsten") + " Funktionswert?");
            ASSERT_TRUE(std::isfinite(m->ergebnis));
            double sx = 0, sy = 0;
            m->p->scheitel(sx, sy);
            // Compared without tolerance: the stored result has to be the same double that
            // scheitel delivers.
            EXPECT_EQ(m->ergebnis, variante < 3 ? sy : sx);
            // The asked value is the extreme one: no value near it lies beyond it.
            for (double t : {sx - 1, sx - 0.01, sx + 0.01, sx + 1})
                EXPECT_TRUE(kleinst ? m->p->wert(t) > sy : m->p->wert(t) < sy) << t;
            // The shown text is rounded to two decimals, -0.125 to "-0,13" for instance. The
            // judgement below gets 15 digits instead, so that the unrounded result is proved right
            // as well.
            EXPECT_EQ(m->loesung, festText(m->ergebnis));
            EXPECT_EQ(beurteile(allgemeinText(m->ergebnis, 15)), Urteil::richtig)
                << id << " " << zeilen[1];
        }
    }
}

namespace h = kelvora::hinweis;

// The draws of stelleFall again, but returned as a vector, so that a hint row can hold its script
// until its test runs.
std::vector<std::pair<int, int>> maxminSkript(int id, int a, int b, int c)
{
    const bool scheitelform = (id - 63) % 3 == 0;
    const int unten = scheitelform ? -20 : -5, oben = scheitelform ? 20 : 4;
    return {zieheAus({-2, -1, 1, 2}, a), zieheZufall(unten, oben, b), zieheZufall(unten, oben, c)};
}

// An answer is paired with the hint it must bring. An empty text means no hint, be it for a right
// answer, a mistake without a typical cause ("5") or unreadable input ("x = 3"). In the factor
// form a forgotten factor 2 changes the value from -4,5 to -2,25 but leaves x at 1,5, so
// streckVergessen appears in the value row and not in the row for x. Rounding -4,5 to -4 or -5
// brings genauer, -4,6 brings nothing.
const Hinweisfall hinweisfaelle[] = {
    // y = -2(x+1)²+3: the largest value 3 at x = -1.
    {"ScheitelformWert", 63, maxminSkript(63, -2, 1, 3),
        {{"3", ""}, {"-3", h::vorzeichen.text}, {"-1", h::stelleStattWert.text},
            {"30", h::komma.text}, {"0,3", h::komma.text}, {"3; 3", h::nurEinWert.text}, {"5", ""},
            {"x = 3", ""}}},
    {"ScheitelformStelle", 66, maxminSkript(66, -2, 1, 3),
        {{"-1", ""}, {"1", h::scheitelRegel.text}, {"3", h::wertStattStelle.text},
            {"-10", h::komma.text}, {"2", ""}}},
    // y = 2x²-4x-3: the smallest value -5 at x = 1; without the factor -7 at x = 2.
    {"NormalformStelle", 67, maxminSkript(67, 2, -4, -3),
        {{"1", ""}, {"2", h::streckVergessen.text}, {"-5", h::wertStattStelle.text},
            {"-1", h::vorzeichen.text}}},
    {"NormalformWert", 64, maxminSkript(64, 2, -4, -3),
        {{"-5", ""}, {"-7", h::streckVergessen.text}, {"1", h::stelleStattWert.text},
            {"5", h::vorzeichen.text}, {"-6", ""}}},
    // y = 2(x-3)x: the smallest value -4,5 at x = 1,5; without the factor -2,25.
    {"FaktorformWert", 65, maxminSkript(65, 2, -3, 0),
        {{"-4,5", ""}, {"-2,25", h::streckVergessen.text}, {"1,5", h::stelleStattWert.text},
            {"-4", h::genauer.text}, {"-5", h::genauer.text}, {"-4,6", ""}}},
    {"FaktorformStelle", 68, maxminSkript(68, 2, -3, 0),
        {{"1,5", ""}, {"2", h::genauer.text}, {"1", h::genauer.text}, {"-1,5", h::vorzeichen.text},
            {"-4,5", h::wertStattStelle.text}, {"1,6", ""}}},
};

TEST_P(Hinweistabelle, TmaxminNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Extremwert, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
