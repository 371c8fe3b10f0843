/*
 * Tests the exercise that asks for which t a parabola passes through a given point, for the
 * families x²+t, (x+t)² and tx² under ids 54 to 56. The fixed examples script the draws and judge
 * typed sets of solutions. The seeded test records the draws, repeats the choice of t, x and y
 * from them and works out the expected values on its own. The hint cases take their scripts from
 * the examples by index.
 */
#include "support/hinweistabelle.h"
#include "support/loesungsmengentest.h"

#include "ui/tmemo.h"

namespace kelvora::test {
namespace {

using U = Urteil;

// The three lines of the question; the seeded test relies on the sentence with the point being the
// last.
std::vector<std::string> frageZu(const std::string &gleichung, const std::string &punkt)
{
    return {"Gegeben ist die Parabel mit: ", gleichung,
        "Wie muss t gewählt werden, damit die Parabel durch " + punkt + " verläuft?"};
}

// Scripts give t, then x. In id 55 a third draw follows if y is not 0: a 0 negates y, so no t
// fits, and any other value keeps both solutions. With t = 1 and x = 2 the point is (2|9) or
// (2|-9). Entries 2 and 3 are used again by hinweisfaelle, so new rows belong behind them.
const Beispiel beispiele[] = {
    {"VerschobenNachOben", 54, {zieheZufall(-5, 5, -3), zieheZufall(-5, 5, 2)},
        frageZu("y = x²+t", "(2|1)"), "-3,00",
        mitGemeinsamen({{"-3", false, U::richtig}, {"-3; -3", false, U::richtig},
                           {"3", false, U::falsch}, {"-3; 1", false, U::falsch}},
            false)},
    {"VerschobenTNull", 54, {zieheZufall(-5, 5, 0), zieheZufall(-5, 5, 1)},
        frageZu("y = x²+t", "(1|1)"), "0,00",
        mitGemeinsamen({{"0", false, U::richtig}, {"0,001", false, U::falsch}}, false)},
    {"SeitlichZweiWerte", 55, {zieheZufall(-5, 5, 1), zieheZufall(-5, 5, 2), zieheZufall(0, 2, 1)},
        frageZu("y = (x+t)²", "(2|9)"), "-5,00;   1,00",
        mitGemeinsamen({{"1; -5", false, U::richtig}, {"-5; 1", false, U::richtig},
                           {"1", false, U::falsch}, {"-5", false, U::falsch}},
            false)},
    {"SeitlichKeinWert", 55, {zieheZufall(-5, 5, 1), zieheZufall(-5, 5, 2), zieheZufall(0, 2, 0)},
        frageZu("y = (x+t)²", "(2|-9)"), "Es gibt kein t.",
        mitGemeinsamen({{"1; -5", false, U::falsch}, {"1", false, U::falsch}}, true)},
    {"SeitlichAufDerAchse", 55, {zieheZufall(-5, 5, 2), zieheZufall(-5, 5, -2)},
        frageZu("y = (x+t)²", "(-2|0)"), "2,00",
        mitGemeinsamen(
            {{"2", false, U::richtig}, {"2; 2", false, U::richtig}, {"2; -2", false, U::falsch}},
            false)},
    {"Gestreckt", 56, {zieheZufall(-5, 5, -2), zieheZufall(-5, 5, 3)},
        frageZu("y = tx²", "(3|-18)"), "-2,00",
        mitGemeinsamen({{"-2", false, U::richtig}, {"2", false, U::falsch}}, false)},
    // t = 0 and x = 0 are drawn again in y = tx².
    {"GestrecktOhneNull", 56,
        {zieheZufall(-5, 5, 0), zieheZufall(-5, 5, 0), zieheZufall(-5, 5, 5), zieheZufall(-5, 5, 0),
            zieheZufall(-5, 5, -1)},
        frageZu("y = tx²", "(-1|5)"), "5,00", mitGemeinsamen({{"5", false, U::richtig}}, false)},
};

class TeinParameterBeispiel : public Loesungsmengentest,
                              public ::testing::WithParamInterface<Beispiel>
{ };

TEST_P(TeinParameterBeispiel, PosesAndJudges)
{
    pruefe(GetParam(), "So ein t gibt es nicht.", true);
    EXPECT_EQ(aufgabe().p, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, TeinParameterBeispiel, ::testing::ValuesIn(beispiele),
    [](const auto &info) { return std::string(info.param.name); });

class TeinParameterZufall : public Loesungsmengentest, public ::testing::WithParamInterface<int>
{ };

// Over many draws the values of t are exactly those for which the family passes through the
// point: checked by putting each expected t back into the equation.
TEST_P(TeinParameterZufall, ExpectsEveryTThroughThePoint)
{
    const int variante = GetParam() - 54;
    for (std::uint32_t keim = 1; keim <= 300; ++keim) {
        // Has to exist before stelle so that it sees the draws. They are then read back with the
        // same ranges and in the same order as the exercise made them.
        TAufzeichnung z(keim);
        stelle(GetParam());
        int t = z.zufall(-5, 5);
        // A rejected 0 is a draw too and must be read, or the following values would be taken for
        // the wrong quantity.
        while (variante == 2 && t == 0)
            t = z.zufall(-5, 5);
        int x = z.zufall(-5, 5);
        // At x = 0 the curve tx² passes through the origin for every t, so the point would not
        // determine t.
        while (variante == 2 && x == 0)
            x = z.zufall(-5, 5);
        const auto kurve = [&](int tt) {
            return variante == 0 ? x * x + tt : variante == 1 ? (x + tt) * (x + tt) : tt * x * x;
        };
        int y = kurve(t);
        std::vector<double> werte = {static_cast<double>(t)};
        // For y = 0 both solutions coincide at t = -x, and no further draw is made.
        if (variante == 1 && y != 0) {
            if (z.zufall(0, 2) == 0) {
                y = -y;
                // A square cannot be negative, so no t is left.
                werte.clear();
            } else {
                // (x+t)² has the same value for t and -2x-t: t = 1 and x = 2 give -5 as the second
                // solution. The smaller one comes first, as in the solution text.
                werte = {static_cast<double>(std::min(t, -2 * x - t)),
                    static_cast<double>(std::max(t, -2 * x - t))};
            }
        }
        // Fails if the exercise drew more often than the steps above account for.
        EXPECT_TRUE(z.alleGelesen());
        SCOPED_TRACE("seed " + std::to_string(keim));
        ASSERT_EQ(frage().size(), 3u);
        EXPECT_EQ(frage()[2],
            "Wie muss t gewählt werden, damit die Parabel durch " + punktText(x, y) + " verläuft?");
        // The cast loses nothing because the values are whole. With no solution the loop does not
        // run.
        for (double w : werte)
            EXPECT_EQ(kurve(static_cast<int>(w)), y);
        if (variante == 2) {
            EXPECT_NE(x, 0);
        }
        pruefeErwartung(werte, "Es gibt kein t.");
    }
}

// The test derives the variant as id - 54, so these ids must stay in step with the cases in kurve.
INSTANTIATE_TEST_SUITE_P(Ids, TeinParameterZufall, ::testing::Values(54, 55, 56));

namespace h = kelvora::hinweis;

// Defined after beispiele because it reads that table during initialisation. The entries marked
// true leave the answer empty; only where two values exist does that earn a hint.
const Hinweisfall hinweisfaelle[] = {
    // y = (x+t)² through (2|9): t = -5 or 1.
    {"ZweiWerte", 55, skriptAus(beispiele[2]),
        {{"1", h::zweiLoesungen.text}, {"5; -1", h::vorzeichen.text},
            {"", h::zweiLoesungen.text, true}, {"1; -5", ""}}},
    {"KeinWert", 55, skriptAus(beispiele[3]), {{"1; -5", h::keineLoesung.text}, {"", "", true}}},
};

TEST_P(Hinweistabelle, TeinParameterNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Parameter, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
