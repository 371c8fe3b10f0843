/*
 * Tests the word problems on a falling stone, where s = k t² and k depends on the place. The ids
 * 71 to 73 ask for the distance on the Earth, the Moon and Mars, 74 and 75 for the time on the
 * Earth and the Moon. One draw fixes the fall time, from which both the given number and the
 * answer follow, so a time question starts from a distance that was worked out from its own
 * answer.
 */
#include "support/hinweistabelle.h"
#include "support/textaufgabentest.h"

#include "exercises/wordproblems/tfall.h"
#include "support/skriptquelle.h"

namespace kelvora::test {
namespace {

// The same statement serves all five ids because it lists the three constants; the place comes up
// in the question alone.
const std::string fallAngabe
    = "Fällt ein Stein im luftleeren Raum, so wächst die Fallstrecke s (in m) quadratisch mit "
      "der Fallzeit t (in sec). Es gilt also s = k t², wobei k eine Konstante ist, die vom Ort des "
      "Geschehens abhängt. Für die Erde ist ihr Wert in etwa 5, für den Mond 0,8 und für den "
      "Mars 2.";

// ort carries its article in the dative, as in "dem Mond", since it follows "Auf" unchanged.
std::string streckeGefragt(const std::string &ort, const std::string &t)
{
    return "Auf " + ort + " wurde eine Fallzeit von " + t
        + " sec gemessen. Wie groß ist dann die Fallstrecke (in m)?";
}

std::string zeitGefragt(const std::string &ort, const std::string &s)
{
    return "Auf " + ort + " fällt ein Stein " + s + " m tief. Wie lange dauert das (in sec)?";
}

// The fall time t = draw · 0.1 s.
Skript fallzeit(int zehntel)
{
    // Draws 1 to 20 stand for 0,1 to 2 seconds, so 15 means 1,5 s.
    return {zieheZufall(1, 20, zehntel)};
}

class Fall : public Textaufgabentest, public ::testing::WithParamInterface<Textbeispiel>
{ };

TEST_P(Fall, WorkedExample)
{
    pruefe(GetParam());
}

// On the Moon 0,8 · 1,5² = 1,8 m, and on Mars 2 · 0,7² = 0,98 m. The time questions go backwards:
// 0,05 m on the Earth take the root of 0,05 / 5, which is 0,1 s. Among the wrong answers 1,2 is
// 0,8 · 1,5, the time left unsquared.
INSTANTIATE_TEST_SUITE_P(Beispiele, Fall,
    ::testing::Values(Textbeispiel {"MondStrecke", 72, fallzeit(15), fallAngabe,
                          streckeGefragt("dem Mond", "1,5"), "1,8", 1.8, {"1,8", "1,81", "9/5"},
                          {"1,7", "1,8; 1,8", "1,2"}},
        Textbeispiel {"ErdeZeit", 74, fallzeit(1), fallAngabe, zeitGefragt("der Erde", "0,05"),
            "0,1", 0.1, {"0,1", "1/10"}, {"0,05", "0,11"}},
        Textbeispiel {"ErdeStrecke", 71, fallzeit(20), fallAngabe, streckeGefragt("der Erde", "2"),
            "20", 20, {"20", "20,1"}, {"10", "4"}},
        Textbeispiel {"MarsStrecke", 73, fallzeit(7), fallAngabe, streckeGefragt("dem Mars", "0,7"),
            "0,98", 0.98, {"0,98", "0,975"}, {"0,96", "1,4"}},
        // 0.8 · 0.3² = 0.072 and 0.8 · 0.1² = 0.008: two decimals are enough, and the smallest
        // distance still does not round to 0.
        Textbeispiel {"MondStreckeZweiNachkommastellen", 72, fallzeit(3), fallAngabe,
            streckeGefragt("dem Mond", "0,3"), "0,072", 0.072, {"0,072", "0,07", "0.070"},
            {"0,08", "0,06"}},
        Textbeispiel {"MondStreckeKleinste", 72, fallzeit(1), fallAngabe,
            streckeGefragt("dem Mond", "0,1"), "0,008", 0.008, {"0,008", "0,01"}, {"0", "0,00"}},
        Textbeispiel {"MondZeit", 75, fallzeit(20), fallAngabe, zeitGefragt("dem Mond", "3,2"), "2",
            2, {"2", "2,01"}, {"1,9", "3,2"}}),
    beispielName);

class FallZiehungen : public Textaufgabentest, public ::testing::WithParamInterface<int>
{ };

TEST_P(FallZiehungen, EveryDrawPosesAFiniteAnswer)
{
    pruefeVieleZiehungen(GetParam());
}

// Covers 71 to 75; the upper end of Range is not included.
INSTANTIATE_TEST_SUITE_P(Ids, FallZiehungen, ::testing::Range(71, 76));

namespace h = kelvora::hinweis;

// With another place's constant the distance becomes 5 · 1,5² = 11,25 or 2 · 1,5² = 4,5, and the
// time the root of 3,2 / 5 = 0,64 or of 3,2 / 2 = 1,6. The answer 2 for 1,8 is a rounding that is
// too coarse, so it gets a hint of its own.
const Hinweisfall hinweisfaelle[] = {
    // On the Moon, 1,5 s: 1,8 m; proportional 1,2; with the Earth's k 11,25, with Mars's 4,5.
    {"MondStrecke", 72, fallzeit(15),
        {{"1,8", ""}, {"1,2", h::quadratisch.text}, {"11,25", h::ortsfaktor.text},
            {"4,5", h::ortsfaktor.text}, {"18", h::komma.text}, {"-1,8", h::vorzeichen.text},
            {"2", h::genauer.text}, {"1,8; 2", h::nurEinWert.text}, {"1,7", ""}}},
    // 3,2 m on the Moon: 2 s; proportional 4; with the Earth's k 0,8, with Mars's 1,26.
    {"MondZeit", 75, fallzeit(20),
        {{"2", ""}, {"4", h::quadratisch.text}, {"0,8", h::ortsfaktor.text},
            {"1,26", h::ortsfaktor.text}, {"20", h::komma.text}, {"3", ""}}},
};

TEST_P(Hinweistabelle, TFallNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Fall, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
