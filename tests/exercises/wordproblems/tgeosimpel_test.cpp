/*
 * Tests short word problems on how the area and the side of a square or an equilateral triangle
 * change together. The ids 78 and 79 change the side by a factor or a percentage and ask for the
 * area; 80 and 81 change the area in the same two ways and ask for the side. Four draws fix the
 * shape, the starting number and the change, so the worked rows pick entries from both ends of the
 * lists.
 */
#include "support/hinweistabelle.h"
#include "support/textaufgabentest.h"

#include "exercises/wordproblems/tgeosimpel.h"
#include "support/skriptquelle.h"

#include <cmath>

namespace kelvora::test {
namespace {

// The shape (0 square, 1 equilateral triangle), the number 2..9, whether it is taken ten
// times (draw 0), and the position in the variant's list.
Skript figur(int form, int zahl, bool zehnfach, int listenlaenge, int position)
{
    // The draw for the tenfold is in the script even when it is not taken, because the exercise
    // asks for it each time. position counts from 0, and listenlaenge has to be that of the
    // variant: 8 for id 78, 7 for 79 and 81, 9 for 80.
    return {{2, form}, zieheZufall(2, 9, zahl), {2, zehnfach ? 0 : 1}, {listenlaenge, position}};
}

const std::string flaecheFrage = "Wie groß wird die Fläche ( in cm²), wenn die Seitenlänge ";
const std::string seiteFrage = "Wie groß wird die Seitenlänge ( in cm ), wenn die Fläche ";

class Geosimpel : public Textaufgabentest, public ::testing::WithParamInterface<Textbeispiel>
{ };

// A changed side acts squared on the area: 20 · 1,5² = 45, and 20% less gives 20 · 0,8² = 12,8. A
// changed area acts on the side through its root: 44% more gives 6 · 1,2 = 7,2, and 9 times the
// area gives 6 · 3 = 18.
TEST_P(Geosimpel, WorkedExample)
{
    pruefe(GetParam());
}

// The stem ends with a blank and the factor part starts with one: two blanks before it.
INSTANTIATE_TEST_SUITE_P(Beispiele, Geosimpel,
    ::testing::Values(
        Textbeispiel {"SeiteFaktor", 78, figur(0, 2, true, 8, 2),
            "Ein Quadrat hat eine Fläche von 20 cm².", flaecheFrage + " 1,5 mal so groß wird?",
            "45", 45, {"45", "45,2"}, {"30", "44,5"}},
        Textbeispiel {"SeiteProzent", 79, figur(0, 2, true, 7, 1),
            "Ein Quadrat hat eine Fläche von 20 cm².", flaecheFrage + "um 20% kleiner wird?",
            "12,8", 12.8, {"12,8", "64/5"}, {"16", "12,6"}},
        Textbeispiel {"FlaecheProzent", 81, figur(1, 6, false, 7, 5),
            "Ein gleichseitiges Dreieck hat eine Seitenlänge von 6 cm.",
            seiteFrage + "um 44% größer wird?", "7,2", 7.2, {"7,2", "7,23"}, {"8,64", "7,1"}},
        Textbeispiel {"FlaecheProzentWurzel", 81, figur(1, 6, false, 7, 0),
            "Ein gleichseitiges Dreieck hat eine Seitenlänge von 6 cm.",
            seiteFrage + "um 50% kleiner wird?", "4,2426", 6 * std::sqrt(0.5), {"4,2426", "4,24"},
            {"3", "4,2"}},
        Textbeispiel {"FlaecheFaktor", 80, figur(0, 6, false, 9, 8),
            "Ein Quadrat hat eine Seitenlänge von 6 cm.", seiteFrage + " 9 mal so groß wird?", "18",
            18, {"18"}, {"54", "17,8"}},
        Textbeispiel {"SeiteProzentZehnfach", 79, figur(1, 9, true, 7, 6),
            "Ein gleichseitiges Dreieck hat eine Fläche von 90 cm².",
            flaecheFrage + "um 100% größer wird?", "360", 360, {"360"}, {"180", "355"}}),
    beispielName);

class GeosimpelZiehungen : public Textaufgabentest, public ::testing::WithParamInterface<int>
{ };

TEST_P(GeosimpelZiehungen, EveryDrawPosesAFiniteAnswer)
{
    pruefeVieleZiehungen(GetParam());
}

// Range excludes 82, so the four ids 78 to 81 run.
INSTANTIATE_TEST_SUITE_P(Ids, GeosimpelZiehungen, ::testing::Range(78, 82));

namespace h = kelvora::hinweis;

// The proportional mistakes apply the change directly: 20 · 1,5 = 30 and 6 · 1,44 = 8,64. 7 is
// close to 7,2 but too coarse.
const Hinweisfall hinweisfaelle[] = {
    // 20 cm², the side 1,5 times: 45 cm², proportional 30.
    {"SeiteFaktor", 78, figur(0, 2, true, 8, 2),
        {{"45", ""}, {"30", h::quadratisch.text}, {"4,5", h::komma.text}}},
    // A side of 6 cm, the area 44 % larger: 7,2 cm, proportional 8,64.
    {"FlaecheProzent", 81, figur(1, 6, false, 7, 5),
        {{"7,2", ""}, {"8,64", h::quadratisch.text}, {"7", h::genauer.text}, {"7,5", ""}}},
};

TEST_P(Hinweistabelle, TgeosimpelNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Geosimpel, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
