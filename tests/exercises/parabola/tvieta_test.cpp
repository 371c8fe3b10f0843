/*
 * Tests the task with id 35, which asks for the solutions of a quadratic equation built from two
 * drawn numbers. The table fixes the draws and checks question, solution text and verdicts; the
 * seeded test records the draws and expects these very numbers as solutions.
 */
#include "support/loesungsmengentest.h"

#include "ui/tmemo.h"

namespace kelvora::test {
namespace {

using U = Urteil;

std::vector<std::string> frageZu(const std::string &gleichung)
{
    return {"Welche Lösungen hat die Gleichung:  ", gleichung + " = 0",
        "Versuche zuerst zu faktorisieren."};
}

std::vector<Antwort> mitFehlern(std::vector<Antwort> eigene)
{
    // The answers are moved out, so fehlerhafteAntworten has to hand out a new list on each call.
    for (Antwort &a : fehlerhafteAntworten())
        eigene.push_back(std::move(a));
    return eigene;
}

// The two draws are the solutions: 3 and -5 have the sum -2 and the product -15, which gives
// x²+2x-15. A double solution may be typed once or twice, but -3,01 beside -3 is wrong.
const Beispiel beispiele[] = {
    {"ZweiLoesungen", 35, {zieheZufall(-20, 20, 3), zieheZufall(-10, 10, -5)}, frageZu("x²+2x-15"),
        "-5,00;   3,00",
        mitFehlern({{"3; -5", false, U::richtig}, {"-5;3", false, U::richtig},
            {"3", false, U::falsch}, {"-3; 5", false, U::falsch}})},
    {"DoppelteLoesung", 35, {zieheZufall(-20, 20, -3), zieheZufall(-10, 10, -3)},
        frageZu("x²+6x+9"), "-3,00",
        mitFehlern({{"-3", false, U::richtig}, {"-3; -3", false, U::richtig},
            {"-3; -3,01", false, U::falsch}, {"3", false, U::falsch}})},
    {"LoesungNull", 35, {zieheZufall(-20, 20, 0), zieheZufall(-10, 10, 4)}, frageZu("x²-4x"),
        "0,00;   4,00", mitFehlern({{"4; 0", false, U::richtig}, {"0,001; 4", false, U::falsch}})},
    {"GrosseZahlen", 35, {zieheZufall(-20, 20, 20), zieheZufall(-10, 10, -10)},
        frageZu("x²-10x-200"), "-10,00;   20,00",
        mitFehlern({{"20 -10", false, U::richtig}, {"-10", false, U::falsch}})},
};

class TVietaBeispiel : public Loesungsmengentest, public ::testing::WithParamInterface<Beispiel>
{ };

// There is always a solution: the box stays hidden and unticked.
TEST_P(TVietaBeispiel, PosesAndJudges)
{
    pruefe(GetParam(), "", false);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, TVietaBeispiel, ::testing::ValuesIn(beispiele),
    [](const auto &info) { return std::string(info.param.name); });

class TVietaZufall : public Loesungsmengentest
{ };

TEST_F(TVietaZufall, ExpectsTheTwoFactorsRoots)
{
    for (std::uint32_t keim = 1; keim <= 500; ++keim) {
        // Must exist before the task is posed, so that it can take down the draws. They are then
        // read back in the same order and with the same ranges.
        TAufzeichnung z(keim);
        stelle(35);
        const int u = z.zufall(-20, 20);
        const int v = z.zufall(-10, 10);
        EXPECT_TRUE(z.alleGelesen());
        SCOPED_TRACE("seed " + std::to_string(keim));
        EXPECT_FALSE(form->CheckBox1.visible());
        // Smaller solution first, and only one entry if both draws are equal.
        std::vector<double> x = {static_cast<double>(std::min(u, v))};
        if (u != v)
            x.push_back(std::max(u, v));
        pruefeErwartung(x, "");
    }
}

} // namespace
} // namespace kelvora::test
