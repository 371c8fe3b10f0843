/*
 * Poses the question where a parabola cuts the y-axis, in three forms under the ids 29 to 31, and
 * checks the question, the solution text and the judgement of typed answers. A table row names the
 * numbers to draw; stelleFall turns them into a script and poses the exercise, and a second test
 * scores a wrong answer in a posing of its own. After that, 60 seeds replace the script with free
 * draws, and a last table pairs typical mistakes with the hint they should bring up.
 */
#include "support/einzelaufgabe.h"
#include "support/hinweistabelle.h"

#include "exercises/base/zahltext.h"
#include "exercises/parabola/tyschnitt.h"
#include "ui/tcheckbox.h"
#include "ui/timage.h"

#include <cmath>

namespace kelvora::test {
namespace {

struct Fall
{
    const char *name;
    // Added to 29 to get the exercise id: 0 is the vertex form, 1 the factored form, 2 the normal
    // form.
    int variante;
    int a, b, c; // the three numbers as zufallsParabel draws them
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

// In the first row -(0+2)²-1 gives -5. One percent of that, 0,05, is still accepted, so -5,05 is
// right and -5,06 wrong. Two values count as a wrong answer, but an empty field or a whole
// equation is an input error.
const Fall faelle[] = {
    {"Scheitelform", 0, -1, 2, -1, "y = -(x+2)²-1", "-5,00", "-5", "5",
        {{"-5", Urteil::richtig}, {"-10/2", Urteil::richtig}, {"-5,05", Urteil::richtig},
            {"-5,06", Urteil::falsch}, {"5", Urteil::falsch}, {"-1", Urteil::falsch},
            {"-5; -5", Urteil::falsch}, {"", Urteil::eingabefehler}, {"  ", Urteil::eingabefehler},
            {"(0|-5)", Urteil::eingabefehler}, {"y = -5", Urteil::eingabefehler}}},
    {"Faktorform", 1, 1, -1, 2, "y = (x-1)(x+2)", "-2,00", "-2", "2",
        {{"-2", Urteil::richtig}, {"-2.0", Urteil::richtig}, {"2", Urteil::falsch},
            {"", Urteil::eingabefehler}, {"-2/0", Urteil::eingabefehler}}},
    // Through the origin: only an exact 0 is right.
    {"NormalformUrsprung", 2, 2, 0, 0, "y = 2x²", "0,00", "0", "0,01",
        {{"0", Urteil::richtig}, {"0,0", Urteil::richtig}, {"0/5", Urteil::richtig},
            {"0,001", Urteil::falsch}, {"0,01", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"null", Urteil::eingabefehler}}},
    {"Normalform", 2, 1, 1, -2, "y = x²+x-2", "-2,00", "-2", "-2,1",
        {{"-2", Urteil::richtig}, {"-2,1", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"(0|-2)", Urteil::eingabefehler}}},
};

class TyschnittTest : public Einzelaufgabe, public ::testing::WithParamInterface<Fall>
{
protected:
    void stelleFall(const Fall &f)
    {
        // The script lists the draws in the order in which the exercise asks for them: a, b, c.
        // The list for a has no 0, which would leave a straight line. q has to stay alive until
        // stelle has drawn.
        TSkriptquelle q {zieheAus({-2, -1, 1, 2}, f.a), zieheAus({-2, -1, 0, 1, 2}, f.b),
            zieheAus({-2, -1, 0, 1, 2}, f.c)};
        stelle(29 + f.variante);
    }
};

TEST_P(TyschnittTest, PosesQuestionAndJudgesAnswers)
{
    const Fall &f = GetParam();
    stelleFall(f);
    const std::vector<std::string> erwartet {
        "Gegeben ist die Parabel mit: ", f.gleichung, "Wo schneidet sie die y-Achse?"};
    pruefeGestellt(erwartet, f.loesung, f.antworten, f.richtig);
}

TEST_P(TyschnittTest, WrongAnswerScoresWrong)
{
    stelleFall(GetParam());
    pruefeFalsch(GetParam().falsch);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TyschnittTest, ::testing::ValuesIn(faelle),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Einzelaufgabe, TyschnittOverManySeeds)
{
    for (unsigned keim = 1; keim <= 60; ++keim) {
        // Seeded once per keim, so 30 and 31 go on with the random stream where the id before them
        // left it. To repeat a failure at 31, pose 29 and 30 first.
        zufallsquelleSaeen(keim);
        for (int id = 29; id <= 31; ++id) {
            stelle(id);
            auto *a = dynamic_cast<Tyschnitt *>(form->aufgabe.get());
            ASSERT_NE(a, nullptr) << id;
            const auto zeilen = frage();
            ASSERT_EQ(zeilen.size(), 3u);
            EXPECT_EQ(zeilen[1], "y = " + a->p->toStr());
            EXPECT_TRUE(std::isfinite(a->ergebnis));
            EXPECT_EQ(a->ergebnis, a->p->c);
            EXPECT_EQ(a->loesung, festText(a->ergebnis));
            EXPECT_EQ(beurteile(allgemeinText(a->ergebnis, 15)), Urteil::richtig)
                << id << " " << zeilen[1];
        }
    }
}

namespace h = kelvora::hinweis;

// The same draws as in stelleFall, but as plain pairs that a table row can keep until its test
// runs.
std::vector<std::pair<int, int>> schnittSkript(int a, int b, int c)
{
    return {zieheAus({-2, -1, 1, 2}, a), zieheAus({-2, -1, 0, 1, 2}, b),
        zieheAus({-2, -1, 0, 1, 2}, c)};
}

const Hinweisfall hinweisfaelle[] = {
    // y = 2(x+2)²-1 cuts the y-axis at 7; its vertex lies at height -1; without the factor 3.
    {"Scheitelform", 29, schnittSkript(2, 2, -1),
        {{"7", ""}, {"-1", h::scheitelY.text}, {"3", h::streckVergessen.text},
            {"-7", h::vorzeichen.text}, {"70", h::komma.text}, {"8", ""}, {"(0|7)", ""}}},
    // y = -2(x+1)(x+2) cuts it at -4; without the factor 2.
    {"Faktorform", 30, schnittSkript(-2, 1, 2),
        {{"-4", ""}, {"2", h::streckVergessen.text}, {"4", h::vorzeichen.text},
            {"-0,4", h::komma.text}, {"-3", ""}}},
};

TEST_P(Hinweistabelle, TyschnittNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    YAchse, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
