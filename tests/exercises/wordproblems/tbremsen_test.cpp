/*
 * Tests the word problems on braking distance, where s = k v²: id 69 asks for the distance at a
 * second speed, id 70 for the speed that belongs to a second distance. Worked examples feed a
 * fixed script and compare the wording, the solution and a few right and wrong answers. Further
 * tests look at the rounding of the constant, at many free draws and at the hint for someone who
 * reckons in proportion instead of with squares.
 */
#include "support/hinweistabelle.h"
#include "support/textaufgabentest.h"

#include "exercises/wordproblems/tbremsen.h"
#include "support/skriptquelle.h"

#include <algorithm>

namespace kelvora::test {
namespace {

// Both numbers come in as finished text with a decimal comma, so the expected wording does not
// depend on the number formatting under test.
std::string bremsAngabe(const std::string &v, const std::string &s)
{
    return "Der Bremsweg s (in m) eines Fahrzeugs wächst quadratisch mit der Geschwindigkeit v "
           "(in km/h). Es gilt also s = k v², wobei k eine Konstante ist, die vom Fahrzeug und dem "
           "Untergrund abhängt. Bei einer Geschwindigkeit von "
        + v + " km/h wurde ein Bremsweg von " + s + " m gemessen.";
}

std::string wegGefragt(const std::string &v)
{
    return "Welcher Bremsweg ist bei einer Geschwindigkeit von " + v + " km/h zu erwarten?";
}

std::string tempoGefragt(const std::string &s)
{
    return "Welche Geschwindigkeit darf nicht überschritten werden, damit der Bremsweg nicht "
           "größer als "
        + s + " m wird?";
}

// zweiZufallszahlen(7) with a and b, then the speed step f in 8..round(160 / max(a, b)).
Skript bremsung(int a, int b, int f)
{
    // The draws count from 0, hence a - 1 and b - 1. Adding 0.5 before the cut to int rounds the
    // upper limit: 160 / 7 = 22,86 gives 23. a and b must differ, because an equal pair is drawn
    // again and would need more steps, as in the row NochmalGezogen.
    return {{7, a - 1}, {7, b - 1}, zieheZufall(8, int(160.0 / std::max(a, b) + 0.5), f)};
}

class Bremsen : public Textaufgabentest, public ::testing::WithParamInterface<Textbeispiel>
{ };

TEST_P(Bremsen, WorkedExample)
{
    pruefe(GetParam());
}

// a = 3, b = 5, f = 12: 36 km/h give 12,6 m (k = 1,4), 60 km/h give 35 m.
// f = 15: k = 2,2 (22,5 goes to the even 22), so 30 km/h give 8,8 m, not 9,2.
INSTANTIATE_TEST_SUITE_P(Beispiele, Bremsen,
    ::testing::Values(Textbeispiel {"Bremsweg", 69, bremsung(3, 5, 12), bremsAngabe("36", "12,6"),
                          wegGefragt("60"), "35", 35, {"35", "35,3"}, {"34,5", "60", "12,6"}},
        Textbeispiel {"Geschwindigkeit", 70, bremsung(3, 5, 12), bremsAngabe("36", "12,6"),
            tempoGefragt("35"), "60", 60, {"60", "59,5"}, {"59", "35"}},
        Textbeispiel {"HalbeZumGeraden", 69, bremsung(1, 2, 15), bremsAngabe("15", "2,2"),
            wegGefragt("30"), "8,8", 8.8, {"8,8"}, {"9,2"}},
        // Equal numbers are drawn again: (4, 4) then a = 7, b = 2.
        Textbeispiel {"NochmalGezogen", 70,
            Skript {{7, 3}, {7, 3}, {7, 6}, {7, 1}, zieheZufall(8, 23, 20)},
            bremsAngabe("140", "196"), tempoGefragt("16"), "40", 40, {"40"}, {"140", "39"}}),
    beispielName);

struct Bremskonstante
{
    int f;
    const char *kq;
};

class Konstante : public Textaufgabentest, public ::testing::WithParamInterface<Bremskonstante>
{ };

// With a = 1 the measured distance is the constant itself; halves go to the even tenth.
TEST_P(Konstante, RoundsHalvesToEven)
{
    const auto [f, kq] = GetParam();
    // With a = 1 the speed is f itself, so the text shows the rounded constant directly. b = 2
    // allows f up to 160 / 2 = 80, which makes 8 and 80 in the table the two ends of the range.
    stelleMit(bremsung(1, 2, f), 69);
    EXPECT_EQ(frage().at(0), bremsAngabe(std::to_string(f), kq));
}

// The constant is f² / 100 rounded to one decimal. The steps ending in 5 hit an exact half: 15
// gives 2,25 and becomes 2,2, where rounding halves up would give 2,3. 8 and 13 are ordinary
// roundings, of 0,64 and 1,69.
INSTANTIATE_TEST_SUITE_P(Schritte, Konstante,
    ::testing::Values(Bremskonstante {15, "2,2"}, Bremskonstante {25, "6,2"},
        Bremskonstante {35, "12,2"}, Bremskonstante {45, "20,2"}, Bremskonstante {55, "30,2"},
        Bremskonstante {65, "42,2"}, Bremskonstante {75, "56,2"}, Bremskonstante {8, "0,6"},
        Bremskonstante {13, "1,7"}, Bremskonstante {80, "64"}));

class BremsenZiehungen : public Textaufgabentest, public ::testing::WithParamInterface<int>
{ };

TEST_P(BremsenZiehungen, EveryDrawPosesAFiniteAnswer)
{
    pruefeVieleZiehungen(GetParam());
}

// Range leaves out its upper end, so this runs the ids 69 and 70.
INSTANTIATE_TEST_SUITE_P(Ids, BremsenZiehungen, ::testing::Range(69, 71));

namespace h = kelvora::hinweis;

// The proportional mistakes are 12,6 · 60 / 36 = 21 and 36 · 35 / 12,6 = 100.
const Hinweisfall hinweisfaelle[] = {
    // 12,6 m at 36 km/h: 35 m at 60 km/h, proportional 21; 60 km/h for 35 m, proportional 100.
    {"Bremsweg", 69, bremsung(3, 5, 12),
        {{"35", ""}, {"21", h::quadratisch.text}, {"350", h::komma.text}, {"30", ""}}},
    {"Geschwindigkeit", 70, bremsung(3, 5, 12),
        {{"60", ""}, {"100", h::quadratisch.text}, {"-60", h::vorzeichen.text}}},
};

TEST_P(Hinweistabelle, TbremsenNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Bremsen, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
