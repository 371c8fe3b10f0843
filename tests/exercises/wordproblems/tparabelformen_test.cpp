/*
 * Tests the word problems on three parabola shapes: the antenna under the ids 82 to 84, the
 * gargoyle's jet under 85 to 87 and the fountain under 88 to 91. Each shape has a fixed script of
 * two draws that sets its size; questions about a certain place or height append one more. The
 * first id of each shape asks for the equation, the others for a number, so the two kinds are
 * tested over many draws in separate tests. Further tests check pixels of the three pictures and
 * the hints for typical mistakes.
 */
#include "support/hinweistabelle.h"
#include "support/textaufgabentest.h"

#include "exercises/wordproblems/tparabelformen.h"
#include "math/tparabel.h"
#include "support/skriptquelle.h"
#include "ui/timage.h"

namespace kelvora::test {
namespace {

// w = 300, g = 100: y = -(1/125)·x·(x - 300), top 180 at x = 150.
const Skript fontaene {zieheZufall(5, 20, 10), zieheZufall(5, 15, 10)};
// d = 200, h = 50: y = -(1/800)·x² + 50.
const Skript wasserspeier {zieheZufall(10, 30, 20), zieheZufall(10, 20, 10)};
// r = 50, t = 8: y = (8/2500)·x², a = 0,0032.
const Skript antenne {zieheZufall(3, 10, 5), zieheZufall(5, 10, 8)};

// Takes the script by value, so the shared constants above stay as they are. The added draw has to
// come last, since the size of the shape is drawn first. Its range must suit that size: the figure
// in front of the fountain may be 50 to 179 cm high, just below the top at 180.
Skript mit(Skript s, std::pair<int, int> zusatz)
{
    s.push_back(zusatz);
    return s;
}

// The numbers fit the equation above: at 50 cm, -(1/125) · 50 · (50 - 300) is 100.
const std::string fontaeneAngabe
    = "Eine Fontäne mit der Austrittsdüse am Boden beschreibt einen Parabelbogen mit einer Weite "
      "von 300 cm. In 50 cm Entfernung von der Düse hat der Strahl eine Höhe von 100 cm erreicht.";
// Height and distance give the curve: it starts at 50, and -(1/800) · 200² + 50 is 0 where the jet
// lands.
const std::string speierAngabe
    = "Ein Wasserspeier, der in 50 cm Höhe an einer Mauer angebracht ist, spritzt das Wasser "
      "waagerecht aus, so dass der Strahl in 200 cm Entfernung auf den Boden trifft.";
// The text gives the full width of 100 cm, but the equation needs half of it: 8 / 50² = 0,0032.
const std::string antenneAngabe
    = "Eine Parabolantenne hat einen Durchmesser von 100 cm und ist 8 cm tief.";

class Parabelformen : public Textaufgabentest, public ::testing::WithParamInterface<Textbeispiel>
{ };

TEST_P(Parabelformen, WorkedExample)
{
    pruefe(GetParam());
}

// The numbers come from putting the place in. The fountain at 100 cm is 100 · 200 / 125 = 160
// high, and it is 100 high at 50 and at 250, of which the question wants the nearer. The
// gargoyle's jet at 100 cm has fallen by 12,5 to 37,5, and it reaches 18 at 160. The antenna 10 cm
// from the rim is 40 from the middle, where the dish has risen 5,12, leaving 8 - 5,12 = 2,88. The
// focus is at 1 / 0,0128 = 78,125.
INSTANTIATE_TEST_SUITE_P(Beispiele, Parabelformen,
    ::testing::Values(
        // Factored form only; the constant of the factor x must be exactly 0.
        Textbeispiel {"FontaeneGleichung", 88, fontaene, fontaeneAngabe,
            "Lege den Ursprung des Koordinatensystems auf die Austrittsdüse und gib für die Form "
            "des Wasserstrahls eine Parabelgleichung in faktorisierter Form an! (y, x in cm)",
            "y = -1/125x(x-300)", 0,
            {"y = -1/125x(x-300)", "y = -1/125(x-300)x", "y=-0,008x(x-300)",
                "y = -1/125(x-300)(x+0)"},
            {"y = 1/125x(x-300)", "y = -1/125x(x-310)", "y = -1/125(x+0,001)(x-300)",
                "y = -1/125(x-300)(x-300)"},
            {"y = -1/125x²+2,4x", "180", "y = -1/125(x-150)²+180"}},
        Textbeispiel {"FontaeneHoehe", 89, fontaene, fontaeneAngabe,
            "Wie hoch ist die Fontäne (in cm)?", "180", 180, {"180", "179,5"}, {"150", "100"},
            {"y = 180", "180 cm"}},
        Textbeispiel {"FontaeneHoeheBei", 90, mit(fontaene, zieheZufall(1, 29, 10)), fontaeneAngabe,
            "Wie hoch ist die Fontäne in 100 cm Abstand von der Düse (in cm)?", "160", 160,
            {"160", "160,5"}, {"180", "158"}},
        Textbeispiel {"FontaeneAbstand", 91, mit(fontaene, zieheZufall(50, 179, 100)),
            fontaeneAngabe,
            "Wie weit muss eine 100 cm hohe Figur von der Düse mindestens entfernt stehen, damit "
            "sie nicht nass wird (in cm)?",
            "50", 50, {"50", "50,4"}, {"250", "49"}},
        // Normal form; decimals within the tolerance are right.
        Textbeispiel {"SpeierGleichung", 85, wasserspeier, speierAngabe,
            "Lege den Ursprung des Koordinatensystems auf den Fuß der Mauer und gib eine "
            "Gleichung für die Form des Wasserstrahls an! (y, x in cm)",
            "y = -1/800x²+50", 0, {"y = -1/800x² + 50", "y = -0,00125x²+50", "y=-1/800x²+0x+50"},
            {"y = -0,0013x²+50", "y = -1/800x²", "y = 1/800x²+50", "y = -1/800x²+0,1x+50"},
            {"y = -1/800(x+200)(x-200)", "y = -1/800(x-0)²+50", "50"}},
        Textbeispiel {"SpeierHoehe", 86, mit(wasserspeier, zieheZufall(1, 19, 10)), speierAngabe,
            "Welche Höhe hat der Strahl in 100 cm Abstand von der Mauer (in cm)?", "37,5", 37.5,
            {"37,5", "75/2"}, {"12,5", "37"}},
        Textbeispiel {"SpeierAbstand", 87, mit(wasserspeier, zieheZufall(10, 40, 18)), speierAngabe,
            "Wie weit darf eine 18 cm hohe Figur von der Wand entfernt stehen, ohne dass sie nass "
            "wird (in cm)?",
            "160", 160, {"160"}, {"200", "158"}},
        // Normal form with b = c = 0: any x term or constant is wrong.
        Textbeispiel {"AntenneGleichung", 82, antenne, antenneAngabe,
            "Lege den tiefsten Punkt in den Ursprung des Koordinatensystems und gib eine "
            "Gleichung für die Form des Querschnitts an! (y, x in cm)",
            "y = 2/625x²", 0, {"y = 8/2500x²", "y = 0,0032x²", "y=2/625x²"},
            {"y = 0,0032x²+0,001", "y = 0,0032x²+0,001x", "y = 0,0033x²", "y = -0,0032x²"},
            {"y = 2/625(x-0)²", "y = 2/625x(x+0)", "0,0032"}},
        Textbeispiel {"AntenneTiefe", 83, mit(antenne, zieheZufall(1, 9, 2)), antenneAngabe,
            "Wie tief ist die Antenne in 10 cm Abstand vom Rand (in cm)?", "2,88", 2.88,
            {"2,88", "2,9"}, {"0,32", "5,12"}},
        Textbeispiel {"AntenneBrennpunkt", 84, antenne, antenneAngabe,
            "Ihr Brennpunkt liegt in einer Entfernung von 1/(4a) cm vom tiefsten Punkt, wenn a der "
            "Streckfaktor der zugehörigen Parabel ist. Wie weit ist das (in cm)?",
            "78,125", 78.125, {"78,125", "78"}, {"0,0128", "77"}}),
    beispielName);

struct Probe
{
    // Measured from the corner of the image's own canvas, not from that of the window.
    int x, y;
    TColor farbe;
};

struct Formbild
{
    int id;
    std::vector<Probe> proben;
};

class FormBilder : public Textaufgabentest, public ::testing::WithParamInterface<Formbild>
{ };

// Each shape draws its own picture beside the widened pane.
TEST_P(FormBilder, DrawsItsPicture)
{
    const Formbild &b = GetParam();
    // Any id but 88 and 85 falls through to the antenna's script. The three scripts hold two draws
    // each, which suits the equation questions in the table; an id that draws a third number would
    // run past the end.
    stelleMit(b.id == 88 ? fontaene : b.id == 85 ? wasserspeier : antenne, b.id);
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_EQ(form->Image1.left(), 350);
    EXPECT_EQ(form->Image1.width(), 200);
    // EXPECT instead of ASSERT, so one run reports each wrong pixel with its position.
    for (const Probe &p : b.proben)
        EXPECT_EQ(form->Image1.canvas().pixel(p.x, p.y), p.farbe) << p.x << ", " << p.y;
}

// Fountain: the red angle at the nozzle, the top of the arc, the basin. Gargoyle: the wall,
// the jet leaving it, the water where it lands. Antenna: the mast, a ray and the dish.
INSTANTIATE_TEST_SUITE_P(Bilder, FormBilder,
    ::testing::Values(Formbild {88,
                          {{25, 180, clRed}, {30, 160, clRed}, {99, 20, clBlue}, {150, 210, clBlue},
                              {60, 210, clGray}, {60, 60, clAqua}}},
        Formbild {85,
            {{10, 10, clGray}, {50, 60, clBlue}, {180, 200, clBlue}, {100, 200, clMaroon},
                {100, 20, clAqua}}},
        Formbild {82,
            {{100, 220, clGray}, {40, 100, clRed}, {150, 164, clGray}, {100, 140, clRed},
                {60, 20, clAqua}}}));

class FormZiehungen : public Textaufgabentest, public ::testing::WithParamInterface<int>
{ };

TEST_P(FormZiehungen, EveryDrawPosesAFiniteAnswer)
{
    pruefeVieleZiehungen(GetParam());
}

// 82, 85 and 88 are left out because their answer is an equation, not a number. The next test
// covers them.
INSTANTIATE_TEST_SUITE_P(Zahlfragen, FormZiehungen, ::testing::Values(83, 84, 86, 87, 89, 90, 91));

// Equation questions over many draws: the solution text is the shape's equation, typing it
// is right, and the parabola runs through the points the sentences give.
TEST_F(Textaufgabentest, EquationQuestionsAcceptTheirSolutionText)
{
    for (std::uint32_t keim = 1; keim <= 60; ++keim) {
        for (int id : {82, 85, 88}) {
            // Seeded again for each id, so a failure can be repeated from keim and id alone,
            // without posing the ids before it.
            zufallsquelleSaeen(keim);
            stelle(id);
            ASSERT_NE(form->aufgabe, nullptr) << id;
            // The cast to a reference throws if another kind of exercise was posed, so a wrong id
            // cannot go unnoticed.
            const auto &a = dynamic_cast<const Tparabelformen &>(*form->aufgabe);
            ASSERT_TRUE(a.gleichungsfrage);
            ASSERT_EQ(frage().size(), 2u);
            EXPECT_EQ(a.loesung, "y = " + a.p->toStr());
            // Typing the solution text back in checks that the judgement can read what toStr
            // writes, fractions and left-out factors included, and that the form it demands is the
            // form the solution has.
            EXPECT_EQ(beurteile(a.loesung), Urteil::richtig) << a.loesung;
            const TParabel &p = *a.p;
            switch (id) {
            case 82: // rim at half the diameter, depth y1
                // The tolerance is a billionth of y1, so it grows with the size of the shape. The
                // value at 0 is compared exactly here, since this curve has no constant that could
                // carry a rounding error.
                EXPECT_NEAR(p.wert(a.x1 / 2), a.y1, 1e-9 * a.y1);
                EXPECT_EQ(p.wert(0), 0);
                break;
            case 85: // spout at height y1, lands at x1
                EXPECT_NEAR(p.wert(0), a.y1, 1e-9 * a.y1);
                // The expected value is 0 and gives no scale for a relative tolerance, so y1
                // supplies it here too.
                EXPECT_NEAR(p.wert(a.x1), 0, 1e-9 * a.y1);
                break;
            default: // nozzle at 0, lands at x1, height y1 at 50 cm
                EXPECT_EQ(p.wert(0), 0);
                EXPECT_NEAR(p.wert(a.x1), 0, 1e-9 * a.y1);
                EXPECT_NEAR(p.wert(50), a.y1, 1e-9 * a.y1);
                break;
            }
        }
    }
}

namespace h = kelvora::hinweis;

// The hints for the decimal point answer equations set up in metres: with x and y both divided by
// 100, -1/125x(x-300) turns into -0,8x(x-3), -1/800x²+50 into -0,125x²+0,5 and 0,0032x² into
// 0,32x². The hints on the form are for the right curve written another way: -1/125x²+2,4x and
// -1/125(x-150)²+180 are both the fountain. Among the numbers, 150 is where the top lies and not
// its height, 250 is the far side of the arc, and 12,5 is how far the jet has fallen.
const Hinweisfall hinweisfaelle[] = {
    // y = -1/125·x·(x-300), top 180 at 150.
    {"FontaeneGleichung", 88, fontaene,
        {{"y = -1/125x(x-300)", ""}, {"y = 1/125x(x-300)", h::oeffnung.text},
            {"y = -1/125x(x+300)", h::nullstellenRegel.text}, {"y = -0,8x(x-3)", h::komma.text},
            {"y = -1/125x²+2,4x", h::faktorform.text},
            {"y = -1/125(x-150)²+180", h::faktorform.text}, {"y = -1/125x(x-310)", ""}}},
    {"FontaeneHoehe", 89, fontaene, {{"150", h::andererWert.text}, {"180", ""}}},
    {"FontaeneAbstand", 91, mit(fontaene, zieheZufall(50, 179, 100)),
        {{"250", h::zweiStellen.text}, {"50", ""}}},
    // y = -1/800·x²+50.
    {"SpeierGleichung", 85, wasserspeier,
        {{"y = 1/800x²+50", h::oeffnung.text}, {"y = -1/800x²-50", h::vorzeichenC.text},
            {"y = -0,125x²+0,5", h::komma.text}, {"y = -1/800(x+200)(x-200)", h::normalform.text},
            {"y = -1/800x²", ""}}},
    {"SpeierHoehe", 86, mit(wasserspeier, zieheZufall(1, 19, 10)),
        {{"12,5", h::andererWert.text}, {"37,5", ""}}},
    // y = 0,0032·x², 100 cm wide.
    {"AntenneGleichung", 82, antenne,
        {{"y = -0,0032x²", h::oeffnung.text}, {"y = 0,32x²", h::komma.text},
            {"y = 2/625(x-0)²", h::normalform.text}, {"y = x²", h::streckVergessen.text},
            {"y = 0,0033x²", h::streckfaktor.text}}},
    // 10 cm from the rim: 2,88 deep; 10 cm from the middle 7,68; the dish rises 5,12 there.
    {"AntenneTiefe", 83, mit(antenne, zieheZufall(1, 9, 2)),
        {{"7,68", h::vomRand.text}, {"5,12", h::andererWert.text}, {"2,8", h::genauer.text},
            {"2,9", ""}}},
    {"AntenneBrennpunkt", 84, antenne, {{"0,0032", h::andererWert.text}, {"78", ""}}},
};

TEST_P(Hinweistabelle, TparabelformenNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Parabelformen, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
