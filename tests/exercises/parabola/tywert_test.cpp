/*
 * Poses the question for the y-value of a parabola at a given x, under the ids 23 to 25, and
 * checks the question, the solution text, the judgement and the hints. The scripted rows work as
 * in the intercept tests, with x as a fourth draw after the parabola's three numbers. One test
 * poses both kinds of exercise with the same parabola and expects the same answer at x = 0. The
 * seeded test has no script to know x from, so it reads x back out of the question text.
 */
#include "support/einzelaufgabe.h"
#include "support/hinweistabelle.h"

#include "exercises/base/zahltext.h"
#include "exercises/parabola/tyschnitt.h"
#include "exercises/parabola/tywert.h"
#include "ui/tcheckbox.h"
#include "ui/timage.h"

#include <cmath>
#include <regex>

namespace kelvora::test {
namespace {

// A posed exercise: the variant, the random parabola's three numbers, x, what the student sees.
struct Fall
{
    const char *name;
    int variante;
    int a, b, c; // the three numbers as zufallsParabel draws them
    // The fourth draw. It is part of the question text, so the first line of frage has to name the
    // same number.
    int x;
    std::vector<std::string> frage;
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

// Putting x in gives the answers: (2+1)²-2 = 7 and -(-3)²+2·(-3) = -15. One percent off is still
// right, so -15,15 passes and -15,16 does not. A trailing comma or semicolon does no harm; two
// values are wrong, three are an input error.
const Fall faelle[] = {
    {"Scheitelform", 0, 1, 1, -2, 2,
        {"Bestimme zu x=2 den y-Wert der Parabel mit: ", "y = (x+1)²-2"}, "7,00", "7", "7,1",
        {{"7", Urteil::richtig}, {"7,0", Urteil::richtig}, {"14/2", Urteil::richtig},
            {"7.04", Urteil::richtig}, {"7,1", Urteil::falsch}, {"-7", Urteil::falsch},
            {"7; 7", Urteil::falsch}, {"", Urteil::eingabefehler}, {"   ", Urteil::eingabefehler},
            {"sieben", Urteil::eingabefehler}, {"(2|7)", Urteil::eingabefehler},
            {"x = 7", Urteil::eingabefehler}, {"7;7;7", Urteil::eingabefehler},
            {"7,", Urteil::richtig}}},
    {"Normalform", 2, -1, 2, 0, -3, {"Bestimme zu x=-3 den y-Wert der Parabel mit: ", "y = -x²+2x"},
        "-15,00", "-15", "15",
        {{"-15", Urteil::richtig}, {"-30/2", Urteil::richtig}, {"-15,15", Urteil::richtig},
            {"-15,16", Urteil::falsch}, {"15", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"y = -15", Urteil::eingabefehler}}},
    // A zero of the factored form at x: only an exact 0 is right.
    {"FaktorformNullstelle", 1, 2, -2, 1, 2,
        {"Bestimme zu x=2 den y-Wert der Parabel mit: ", "y = 2(x-2)(x+1)"}, "0,00", "0", "0,001",
        {{"0", Urteil::richtig}, {"0,00", Urteil::richtig}, {"0,001", Urteil::falsch},
            {"-0,001", Urteil::falsch}, {"1", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"0;", Urteil::richtig}, {"0/0", Urteil::eingabefehler}}},
    {"FaktorformRand", 1, -2, 0, 0, -10,
        {"Bestimme zu x=-10 den y-Wert der Parabel mit: ", "y = -2x²"}, "-200,00", "-200", "200",
        {{"-200", Urteil::richtig}, {"-199", Urteil::richtig}, {"-197", Urteil::falsch},
            {"", Urteil::eingabefehler}, {"-2x²", Urteil::eingabefehler}}},
};

class TywertTest : public Einzelaufgabe, public ::testing::WithParamInterface<Fall>
{
protected:
    void stelleFall(const Fall &f)
    {
        // x must come last, since the parabola is drawn first. Both ends of its range can be
        // drawn: the row FaktorformRand uses -10.
        TSkriptquelle q {zieheAus({-2, -1, 1, 2}, f.a), zieheAus({-2, -1, 0, 1, 2}, f.b),
            zieheAus({-2, -1, 0, 1, 2}, f.c), zieheZufall(-10, 10, f.x)};
        stelle(23 + f.variante);
    }
};

TEST_P(TywertTest, PosesQuestionAndJudgesAnswers)
{
    const Fall &f = GetParam();
    stelleFall(f);
    pruefeGestellt(f.frage, f.loesung, f.antworten, f.richtig);
}

TEST_P(TywertTest, WrongAnswerScoresWrong)
{
    stelleFall(GetParam());
    pruefeFalsch(GetParam().falsch);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TywertTest, ::testing::ValuesIn(faelle),
    [](const auto &info) { return std::string(info.param.name); });

// x = 0 asks for what the intercept exercise asks for the same parabola: the constant c.
TEST_F(Einzelaufgabe, AtXZeroTheAnswerIsTheIntercept)
{
    // The same three draws make another parabola in each form, so the shared answer changes with
    // the variant: 2(x-1)²+2 gives 4 at 0, 2(x-1)(x+2) gives -4, and 2x²-x+2 gives 2.
    for (int variante = 0; variante <= 2; ++variante) {
        const auto a = zieheAus({-2, -1, 1, 2}, 2);
        const auto b = zieheAus({-2, -1, 0, 1, 2}, -1);
        const auto c = zieheAus({-2, -1, 0, 1, 2}, 2);
        double ywert = 0, yschnitt = 0;
        std::string loesungY, loesungS;
        {
            // The braces end this script before the next one begins. Each is then checked for
            // unused draws on its own, and two sources are never active at once.
            TSkriptquelle q {a, b, c, zieheZufall(-10, 10, 0)};
            stelle(23 + variante);
            auto &t = dynamic_cast<Tywert &>(*form->aufgabe);
            EXPECT_EQ(t.ergebnis, t.p->c) << variante;
            // Copied out of the exercise, because the next stelle poses another one and t must not
            // be used after that.
            ywert = t.ergebnis;
            loesungY = t.loesung;
        }
        {
            // Three draws are enough here: the intercept question draws no x, and a fourth pair
            // would fail the test as unused.
            TSkriptquelle q {a, b, c};
            stelle(29 + variante);
            auto &t = dynamic_cast<Tyschnitt &>(*form->aufgabe);
            yschnitt = t.ergebnis;
            loesungS = t.loesung;
        }
        EXPECT_EQ(ywert, yschnitt) << variante;
        EXPECT_EQ(loesungY, loesungS) << variante;
    }
}

TEST_F(Einzelaufgabe, TywertOverManySeeds)
{
    const std::regex zeile1("Bestimme zu x=(-?[0-9]+) den y-Wert der Parabel mit: ");
    for (unsigned keim = 1; keim <= 60; ++keim) {
        zufallsquelleSaeen(keim);
        for (int id = 23; id <= 25; ++id) {
            stelle(id);
            auto *a = dynamic_cast<Tywert *>(form->aufgabe.get());
            ASSERT_NE(a, nullptr) << id;
            const auto zeilen = frage();
            ASSERT_EQ(zeilen.size(), 2u);
            std::smatch m;
            // Stops the test without a match, because m[1] would then be empty and std::stoi would
            // throw. m points into zeilen[0], so that string has to live as long as m is read.
            ASSERT_TRUE(std::regex_match(zeilen[0], m, zeile1)) << zeilen[0];
            const int x = std::stoi(m[1]);
            EXPECT_GE(x, -10);
            EXPECT_LE(x, 10);
            EXPECT_EQ(zeilen[1], "y = " + a->p->toStr());
            EXPECT_TRUE(std::isfinite(a->ergebnis));
            EXPECT_EQ(a->ergebnis, a->p->wert(x));
            EXPECT_EQ(a->loesung, festText(a->ergebnis));
            EXPECT_EQ(beurteile(allgemeinText(a->ergebnis, 15)), Urteil::richtig)
                << id << " " << zeilen[1] << " at " << x;
        }
    }
}

namespace h = kelvora::hinweis;

std::vector<std::pair<int, int>> ywertSkript(int a, int b, int c, int x)
{
    return {zieheAus({-2, -1, 1, 2}, a), zieheAus({-2, -1, 0, 1, 2}, b),
        zieheAus({-2, -1, 0, 1, 2}, c), zieheZufall(-10, 10, x)};
}

// In the first row 2·4²-2 = 30, and 4²-2 = 14 without the factor; 3 and 300 are the answer with
// the decimal point one place off. In the second -2·9-3 = -21, and dropping the factor together
// with its sign leaves 9-3 = 6.
const Hinweisfall hinweisfaelle[] = {
    // y = 2(x+1)²-2 at x = 3: 30; without the factor 14.
    {"Scheitelform", 23, ywertSkript(2, 1, -2, 3),
        {{"30", ""}, {"30,1", ""}, {"-30", h::vorzeichen.text}, {"3", h::komma.text},
            {"300", h::komma.text}, {"14", h::streckVergessen.text}, {"30; 30", h::nurEinWert.text},
            {"32", ""}, {"(3|30)", ""}}},
    // y = -2x²+x at x = -3: -21; without the factor 6.
    {"Normalform", 25, ywertSkript(-2, 1, 0, -3),
        {{"-21", ""}, {"21", h::vorzeichen.text}, {"6", h::streckVergessen.text},
            {"-2,1", h::komma.text}, {"-15", ""}}},
};

TEST_P(Hinweistabelle, TywertNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    YWert, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
