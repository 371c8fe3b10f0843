/*
 * Tests the word problems on a triangle drawn to another scale, where the area grows with the
 * square of the side. Id 76 gives the new side and asks for the area, id 77 gives the new area and
 * asks for the side. The same four draws serve both questions, and the order of the first two
 * numbers decides whether the triangle grows or shrinks.
 */
#include "support/hinweistabelle.h"
#include "support/textaufgabentest.h"

#include "exercises/wordproblems/tgeometrie.h"
#include "support/skriptquelle.h"

namespace kelvora::test {
namespace {

// zweiZufallszahlen(7) with a and b, the length unit u and the area unit k.
Skript dreieck(int a, int b, int u, int k)
{
    // The first triangle has the side a · u and the area a² · k, the second b · u and b² · k. With
    // 2, 3, 2, 3 that makes 4 cm and 12 cm², then 6 cm and 27 cm². a and b must differ:
    // zweiZufallszahlen draws an equal pair again, and the script would no longer fit.
    return {{7, a - 1}, {7, b - 1}, zieheZufall(1, 4, u), zieheZufall(1, 3, k)};
}

std::string angabe(const std::string &flaeche, const std::string &seite)
{
    return "Ein Dreieck hat eine Fläche von " + flaeche + " cm². Die Seite c ist " + seite
        + " cm lang.";
}

// wort has to match the draws: "vergrößerten" when b is larger than a, "verkleinerten" when it is
// smaller.
std::string seiteGegeben(const std::string &wort, const std::string &c)
{
    return "Bei einem maßstäblich " + wort + " Dreieck ist c " + c
        + " cm lang. Wie groß ist dann die Fläche (in cm²)?";
}

std::string flaecheGegeben(const std::string &wort, const std::string &A)
{
    return "Bei einem maßstäblich " + wort + " Dreieck ist die Fläche " + A
        + " cm² groß. Wie lang ist dann die Seite c (in cm)?";
}

class Geometrie : public Textaufgabentest, public ::testing::WithParamInterface<Textbeispiel>
{ };

TEST_P(Geometrie, WorkedExample)
{
    pruefe(GetParam());
}

// a = 2, b = 3, u = 2, k = 3: side 4 and area 12 become 6 and 27; with a = 3, b = 2 the
// triangle shrinks from 6 and 27 to 4 and 12.
INSTANTIATE_TEST_SUITE_P(Beispiele, Geometrie,
    ::testing::Values(
        Textbeispiel {"GroesserFlaeche", 76, dreieck(2, 3, 2, 3), angabe("12", "4"),
            seiteGegeben("vergrößerten", "6"), "27", 27, {"27", "27,2"}, {"18", "26,5"}},
        Textbeispiel {"GroesserSeite", 77, dreieck(2, 3, 2, 3), angabe("12", "4"),
            flaecheGegeben("vergrößerten", "27"), "6", 6, {"6", "6,05"}, {"9", "5,9"}},
        Textbeispiel {"KleinerFlaeche", 76, dreieck(3, 2, 2, 3), angabe("27", "6"),
            seiteGegeben("verkleinerten", "4"), "12", 12, {"12"}, {"18", "11,8"}},
        Textbeispiel {"KleinerSeite", 77, dreieck(3, 2, 2, 3), angabe("27", "6"),
            flaecheGegeben("verkleinerten", "12"), "4", 4, {"4"}, {"6", "3,9"}}),
    beispielName);

class GeometrieZiehungen : public Textaufgabentest, public ::testing::WithParamInterface<int>
{ };

TEST_P(GeometrieZiehungen, EveryDrawPosesAFiniteAnswer)
{
    pruefeVieleZiehungen(GetParam());
}

// Runs 76 and 77, as Range stops before its upper end.
INSTANTIATE_TEST_SUITE_P(Ids, GeometrieZiehungen, ::testing::Range(76, 78));

namespace h = kelvora::hinweis;

// Reckoned in proportion, the area would be 12 · 6 / 4 = 18 and the side 4 · 27 / 12 = 9.
const Hinweisfall hinweisfaelle[] = {
    // 12 cm² with c = 4 cm: 27 cm² at c = 6 cm, proportional 18; c = 6 cm at 27 cm², 9.
    {"Flaeche", 76, dreieck(2, 3, 2, 3), {{"27", ""}, {"18", h::quadratisch.text}}},
    {"Seite", 77, dreieck(2, 3, 2, 3),
        {{"6", ""}, {"9", h::quadratisch.text}, {"60", h::komma.text}, {"7", ""}}},
};

TEST_P(Hinweistabelle, TgeometrieNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Geometrie, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
