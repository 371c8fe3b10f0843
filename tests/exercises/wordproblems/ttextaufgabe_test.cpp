/*
 * Checks the optimisation word problems from the drawn numbers to the judged answer: question
 * text, result, worked solution lines, solution sheet, pane layout, sketches and hints for typical
 * mistakes. Fixed scenarios script the random draws, so that stelle(id) builds an exercise whose
 * texts and results are known beforehand. Tests that need no scenario put a blank Ttextaufgabe
 * into the form and fill its fields themselves. Seeded draws cover the rules that must hold for
 * whatever numbers come up. The parameter tables carry the expected values, and each TEST_P body
 * runs the same steps on every row of its table.
 */
#include "support/fensterfixture.h"
#include "support/hinweistabelle.h"
#include "support/skriptquelle.h"

#include "dialogs/tloesungsblatt.h"
#include "exercises/wordproblems/ttextaufgabe.h"
#include "ui/timage.h"
#include "ui/tmemo.h"

#include <QImage>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvora::test {
namespace {

// The draws of each worked example.
enum class Szenario { kanal, gehege400, gehege988, gehege1000, rinne, gitter, gitterNochmal };

// The helpers share the fixture's form, whose aufgabe pointer owns the current exercise. Setting
// another exercise replaces it, so a reference from textaufgabe() or leereAufgabe() must not be
// used after the next stelle or leereAufgabe call.
class Textaufgaben : public FensterTest
{
protected:
    // Returns void because ASSERT_NE leaves the function with a plain return.
    void stelleSzenario(Szenario s, int id)
    {
        // Each case has its own block, so that the scripted source is in place before stelle draws
        // and ends at the closing brace, before anything else can draw from it.
        switch (s) {
        case Szenario::kanal: {
            // The values 4, 2 and 6 lead to walls at 400, a floor at 200 and a budget of 1200.
            // With 1200 = 800·t + 200·b the best depth is 0,75 and the width 3.
            TSkriptquelle q {zieheZufall(4, 8, 4), zieheZufall(2, 5, 2), zieheZufall(6, 12, 6)};
            stelle(id);
            break;
        }
        case Szenario::gehege400: {
            // A draw of 100 gives 400 m of fence. The best depth is a quarter of the fence, so it
            // equals the draw itself.
            TSkriptquelle q {zieheZufall(100, 300, 100)};
            stelle(id);
            break;
        }
        case Szenario::gehege988: {
            // 247 gives 988 m of fence and the area 247·494 = 122018. All six digits carry
            // information here, so an area text cut to five significant digits would be noticed.
            TSkriptquelle q {zieheZufall(100, 300, 247)};
            stelle(id);
            break;
        }
        case Szenario::gehege1000: {
            TSkriptquelle q {zieheZufall(100, 300, 250)};
            stelle(id);
            break;
        }
        case Szenario::rinne: {
            // 12 and 2 lead to sheets of 120 cm and a slope of 10 %, hence the factor 1,1 in the
            // expected solution.
            TSkriptquelle q {zieheZufall(8, 20, 12), zieheZufall(1, 5, 2)};
            stelle(id);
            break;
        }
        case Szenario::gitter: {
            // The rectangles per row are drawn first, then the rows, then the last factor. Three
            // rows of four need 4 wires across and 5 down, so the 120 cm are 4·b + 5·h.
            TSkriptquelle q {zieheZufall(2, 10, 4), zieheZufall(2, 10, 3), zieheZufall(5, 15, 10)};
            stelle(id);
            break;
        }
        case Szenario::gitterNochmal: {
            // The number of rows is drawn again while it equals the rectangles per row.
            TSkriptquelle q {zieheZufall(2, 10, 4), zieheZufall(2, 10, 4), zieheZufall(2, 10, 4),
                zieheZufall(2, 10, 3), zieheZufall(5, 15, 10)};
            // The second and third 4 are rejected as row counts and the 3 is taken, which leads to
            // the same grid as in the plain scenario. Both can therefore share one expected
            // question.
            stelle(id);
            break;
        }
        }
        ASSERT_NE(form->aufgabe, nullptr);
    }

    Ttextaufgabe &textaufgabe()
    {
        // The cast checks the dynamic type, so an id that leads to another kind of exercise is
        // reported here. The form must already hold an exercise.
        auto *t = dynamic_cast<Ttextaufgabe *>(form->aufgabe.get());
        EXPECT_NE(t, nullptr);
        return *t;
    }

    // Copies the worked solution into a vector that can be compared as a whole.
    std::vector<std::string> zeilen()
    {
        const Taufgabe &a = *form->aufgabe;
        // The lines count from 1: slot 0 is skipped, and the last line taken is the one at index
        // zeilenzahl.
        return {a.zeilen.begin() + 1, a.zeilen.begin() + 1 + a.zeilenzahl};
    }

    // A word problem without a scenario, for the base behaviour.
    Ttextaufgabe &leereAufgabe()
    {
        // The old exercise is destroyed before the new constructor runs. With the assignment
        // alone, its destructor would run after the new exercise had already set up the form.
        form->aufgabe.reset();
        form->aufgabe = std::make_unique<Ttextaufgabe>(fenster());
        return static_cast<Ttextaufgabe &>(*form->aufgabe);
    }
};

const std::string kanalAngabe
    = "Ein offener Kanal mit rechteckigem Querschnitt soll gebaut werden. "
      "Insgesamt stehen 1200 €/m zur Verfügung, die Wände kosten 400 "
      "€/m² und der Boden 200 €/m².";
// Only the fence length differs between the enclosure scenarios. It is passed as text because the
// expected number format is part of the check.
std::string gehegeAngabe(const std::string &laenge)
{
    return "Ein Fluss bildet die eine Seite eines anzulegenden rechteckigen Geheges. Für die drei "
           "anderen Seiten steht Material für einen Zaun von "
        + laenge + " m Länge zur Verfügung.";
}
const std::string rinneAngabe
    = "An einem Berghang mit 10% Steigung soll eine trapezförmige Wasserrinne angelegt werden. Die "
      "bergseitige Höhe der Rinne muss entsprechend höher sein als die talseitige. Die "
      "Metallbleche, aus denen die Rinne gefertigt wird, sind 120 cm breit.";
const std::string gitterAngabe = "Ein Rechteckgitter aus gleich großen Feldern wird hergestellt. "
                                 "Es soll aus 3 Zeilen mit je 4 Rechtecken bestehen, wobei 120 cm "
                                 "Draht verwendet werden darf. ";

// One row of the table: the scenario and id to set, then everything the form must show and how it
// must judge.
struct Beispiel
{
    Szenario szenario;
    int id;
    std::string angabe;
    std::string frage;
    // The solution as displayed, with a decimal comma and rounded, whereas ergebnis is compared at
    // nearly full precision.
    std::string loesung;
    double ergebnis;
    // Must not be empty, since the test submits the first entry as the final answer.
    std::vector<std::string> richtig;
    std::vector<std::string> falsch;
};

class Beispiele : public Textaufgaben, public ::testing::WithParamInterface<Beispiel>
{ };

// Sets the exercise, compares what is displayed and stored, then judges all sample answers and
// submits a right one last.
TEST_P(Beispiele, QuestionSolutionAndJudgement)
{
    const Beispiel &b = GetParam();
    stelleSzenario(b.szenario, b.id);
    EXPECT_EQ(frage(), (std::vector<std::string> {b.angabe, b.frage}));
    EXPECT_EQ(form->aufgabe->loesung, b.loesung);
    // The tolerance is relative, so that an area of 125000 and a depth of 0,75 are held to the
    // same precision. An expected value of 0 would demand exact equality.
    EXPECT_NEAR(textaufgabe().ergebnis, b.ergebnis, 1e-9 * std::abs(b.ergebnis));
    EXPECT_TRUE(form->bt_vorrechnen.visible());
    for (const std::string &s : b.richtig)
        EXPECT_EQ(beurteile(s), Urteil::richtig) << s;
    for (const std::string &s : b.falsch)
        EXPECT_EQ(beurteile(s), Urteil::falsch) << s;
    // Submitted only after the trial judgements. The score of 1:1 below thus also shows that the
    // calls of beurteile, wrong answers included, were not counted.
    EXPECT_EQ(antworte(b.richtig.front()), Urteil::richtig);
    EXPECT_EQ(form->lb_punkte.caption(), "1:1");
}

// The blank at the end belongs to the expected text, because whole strings are compared. The two
// enclosure questions that end in a unit have none.
const std::string kanalHoehe = "Wie muss die Höhe (in m) gewählt werden, um einen möglichst großen "
                               "Querschnitt zu erzielen? ";
const std::string kanalBreite = "Wie muss die Breite (in m) gewählt werden, um einen möglichst "
                                "großen Querschnitt zu erzielen? ";
const std::string kanalFlaeche = "Welcher maximale Querschnitt (in m²) lässt sich erzielen? ";
const std::string gehegeQuer = "Wie lang müssen die Seiten quer zum Fluss gewählt werden, um ein "
                               "möglichst großes Gelände abzutrennen? (in m)";
const std::string gehegeParallel = "Wie lang muss die Seite parallel zum Fluss gewählt werden, "
                                   "um ein möglichst großes Gelände abzutrennen? (in m)";
const std::string gehegeFlaeche
    = "Wie groß ist das Gelände, das man maximal abtrennen kann (in m²)? ";
const std::string rinneHoehe = "Wie muss die bergseitige Höhe (in cm) gewählt werden, um eine "
                               "möglichst große Querschnittsfläche für das Wasser zu erzielen? ";
const std::string rinneBreite = "Wie muss die Breite (in cm) gewählt werden, um eine möglichst "
                                "große Querschnittsfläche für das Wasser zu erzielen? ";
const std::string rinneFlaeche
    = "Welche maximale Querschnittsfläche (in cm²) für das Wasser lässt sich erzielen? ";
const std::string gitterHoehe = "Wie muss die Höhe (in cm) gewählt werden, um eine möglichst "
                                "große Gesamtfläche zu erzielen? ";
const std::string gitterBreite = "Wie muss die Breite (in cm) gewählt werden, um eine möglichst "
                                 "große Gesamtfläche zu erzielen? ";
const std::string gitterFlaeche = "Welche maximale Gesamtfläche (in cm²) lässt sich erzielen? ";

// The samples enclose the tolerance from both sides: 35,3 for 35,4545 is off by about 0,44 % and
// passes, while 35,1 and 54 for 54,545 are off by 1 % and fail. For the gutter, the width is
// 60/1,1 = 54,545 and the valley side 30, so the hill side is 30 + 5,4545 and the area 30·54,545 =
// 1636,4.
INSTANTIATE_TEST_SUITE_P(Optimierung, Beispiele,
    ::testing::Values(Beispiel {Szenario::kanal, 92, kanalAngabe, kanalHoehe, "0,75", 0.75,
                          {"0,75", "3/4"}, {"0,74", "0,75; 3"}},
        Beispiel {Szenario::kanal, 93, kanalAngabe, kanalBreite, "3", 3, {"3", "3,01"}, {"2,9"}},
        Beispiel {Szenario::kanal, 94, kanalAngabe, kanalFlaeche, "2,25", 2.25, {"2,25"}, {"2"}},
        Beispiel {Szenario::gehege400, 101, gehegeAngabe("400"), gehegeQuer, "100", 100, {"100"},
            {"200"}},
        Beispiel {Szenario::gehege400, 102, gehegeAngabe("400"), gehegeParallel, "200", 200,
            {"200"}, {"100"}},
        Beispiel {Szenario::gehege400, 103, gehegeAngabe("400"), gehegeFlaeche, "20000", 20000,
            {"20000"}, {"19700"}},
        // Areas from 100000 on with all their digits, which can be typed back.
        Beispiel {Szenario::gehege1000, 103, gehegeAngabe("1000"), gehegeFlaeche, "125000", 125000,
            {"125000"}, {"12500"}},
        Beispiel {Szenario::gehege988, 103, gehegeAngabe("988"), gehegeFlaeche, "122018", 122018,
            {"122018", "122018,00", "122000"}, {"12202", "1220180"}},
        Beispiel {Szenario::rinne, 98, rinneAngabe, rinneHoehe, "35,455", 30 + 60 / 1.1 * 0.1,
            {"35,455", "35,3"}, {"35,1", "30"}},
        Beispiel {
            Szenario::rinne, 99, rinneAngabe, rinneBreite, "54,545", 60 / 1.1, {"54,5"}, {"54"}},
        Beispiel {Szenario::rinne, 100, rinneAngabe, rinneFlaeche, "1636,4", 1800 / 1.1,
            {"1636,4", "1640"}, {"1600"}},
        Beispiel {Szenario::gitter, 95, gitterAngabe, gitterHoehe, "12", 12, {"12"}, {"15"}},
        Beispiel {Szenario::gitter, 96, gitterAngabe, gitterBreite, "15", 15, {"15"}, {"12"}},
        Beispiel {Szenario::gitterNochmal, 97, gitterAngabe, gitterFlaeche, "180", 180, {"180"},
            {"170"}}));

// The costs are divided by 100 on the way, from 1200 - 800·t over 200 to 12 - 8·t over 2. The
// parabola is zero at t = 0 and t = 1,5, which puts the maximum at 0,75.
const std::vector<std::string> kanalZeilen {
    "Sei t die Tiefe und b die Breite des Kanals. Für die Kosten pro m gilt:",
    "1200 = 2·400·t + 200·b",
    "Auflösen nach b ergibt:",
    "b = (1200 - 2·400·t)/200 = (12 - 8·t)/2",
    "Die Querschnittsfläche ist:",
    "A = t·b.",
    "Einsetzen für b ergibt:",
    "A = t·(12 - 8·t)/2 = -(8/2)·t·( t - 12/8)",
    "Das Maximum der Parabel liegt in der Mitte zwischen 0 und 12/8, also:",
    "t = 12/8/2 = 0,75",
    "Die Breite ist dann: ",
    "b = (12 - 2·4·t)/2 = 3",
    "Schließlich ist die maximale Querschnittsfläche:",
    "A = t·b = 2,25",
};

// Nothing is calculated here, so the four texts must fit together: depth L/4, width L/2 and area
// L²/8. For L = 400 that is 100, 200 and 20000.
std::vector<std::string> gehegeZeilen(
    const std::string &L, const std::string &t, const std::string &b, const std::string &A)
{
    return {
        "Sei t die Tiefe und b die Breite des Geheges. Für die Zaunlänge gilt:",
        L + " = 2·t + b",
        "Auflösen nach b ergibt:",
        "b = " + L + " - 2·t",
        "Die Gesamtfläche ist:",
        "A = t·b.",
        "Einsetzen für b ergibt:",
        "A = t·( " + L + " - 2·t) = -2·t·( t - " + L + "/2)",
        "Das Maximum der Parabel liegt in der Mitte zwischen 0 und " + L + "/2, also:",
        "t = " + L + "/2/2 = " + t,
        "Die Breite ist dann: ",
        "b = " + L + " - 2·t = " + b,
        "Schließlich ist die maximale Fläche:",
        "A = t·b = " + A,
    };
}

// This solution has 16 lines, the others have 14, because it works out the valley side first and
// the hill side from it. The maximum lies at half of 60/0,55 = 109,09, which is 54,545.
const std::vector<std::string> rinneZeilen {
    "Sei b die Breite und h die talseitige Höhe. Dann ist die Gesamtlänge:",
    "120 = h + b + h + 0,1b",
    "Nach h aufgelöst also:",
    "h = ( 120 - 1,1 b)/2",
    "Die Querschnittsfläche ist:",
    "A = b h.",
    "Einsetzen für h ergibt:",
    "A = b( 120 - 1,1b)/2 = 60b - 0,55b² = -0,55(b² - (60/0,55)b)",
    "Das Maximum der Parabel liegt daher bei",
    "b = (60/0,55)/2 = 54,545.",
    "Für die talseitige Höhe ergibt sich dann: ",
    "h = ( 120 - 1,1b)/2 = 30",
    "Daher ist die bergseitige Höhe: ",
    "H = h + 0,1b = 35,455",
    "Schließlich ist die maximale Fläche:",
    "A = b h = 1636,4",
};

// The zeros of the parabola are 0 and 120/5 = 24, so the height is 12. The width follows as (120 -
// 60)/4 = 15 and the area as 180.
const std::vector<std::string> gitterZeilen {
    "Sei b die Breite und h die Höhe des Gesamtgitters. Dann ist die gesamte Drahtlänge:",
    "120 = 4·b + 5·h",
    "Auflösen nach b ergibt:",
    "b = ( 120 - 5·h)/4",
    "Die Gesamtfläche ist:",
    "A = b·h.",
    "Einsetzen für b ergibt:",
    "A = ( 120 - 5·h)/4·h = -(5/4)·h·( h - 120/5)",
    "Das Maximum der Parabel liegt in der Mitte zwischen 0 und 120/5, also:",
    "h = 120/5/2 = 12",
    "Die Breite ist dann: ",
    "b = ( 120 - 5·h)/4 = 15",
    "Schließlich ist die maximale Fläche:",
    "A = b·h = 180",
};

struct Loesungsweg
{
    Szenario szenario;
    // The lowest of three consecutive ids that ask for different quantities of the same scenario,
    // for example 92 to 94 for the canal.
    int ersteId;
    std::vector<std::string> zeilen;
};

class Loesungswege : public Textaufgaben, public ::testing::WithParamInterface<Loesungsweg>
{ };

// Every variant of a scenario carries the same worked solution.
TEST_P(Loesungswege, AllVariantsCarryTheFilledLines)
{
    const Loesungsweg &w = GetParam();
    // The scenario is set afresh for each id, so the three exercises get identical draws and their
    // lines can be compared with one list.
    for (int id = w.ersteId; id < w.ersteId + 3; ++id) {
        stelleSzenario(w.szenario, id);
        EXPECT_EQ(zeilen(), w.zeilen) << "id " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Optimierung, Loesungswege,
    ::testing::Values(Loesungsweg {Szenario::kanal, 92, kanalZeilen},
        Loesungsweg {Szenario::gehege400, 101, gehegeZeilen("400", "100", "200", "20000")},
        Loesungsweg {Szenario::gehege988, 101, gehegeZeilen("988", "247", "494", "122018")},
        Loesungsweg {Szenario::gehege1000, 101, gehegeZeilen("1000", "250", "500", "125000")},
        Loesungsweg {Szenario::rinne, 98, rinneZeilen},
        Loesungsweg {Szenario::gitter, 95, gitterZeilen}));

// True as soon as one pixel in the rectangle is not white, whatever its colour. The right and
// lower edges are excluded, so adjoining rows can be probed without overlap.
bool dunkelIn(const TCanvas &c, int x1, int y1, int x2, int y2)
{
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            if (c.pixel(x, y) != clWhite)
                return true;
    return false;
}

// The gutter fills all 16 rows: sentences at x = 5 advancing 18, equations at x = 30
// advancing 23; the canal's 14 lines then leave the last two rows white.
TEST_F(Textaufgaben, SheetShowsTheLinesAtTheirRows)
{
    Tloesungsblatt blatt;
    // The form keeps the address of this local sheet, so it has to be detached again before the
    // test ends.
    form->setzeLoesungsblatt(&blatt);
    const TCanvas &c = blatt.Image1.canvas();
    const int zeilenY[]
        = {5, 23, 46, 64, 87, 105, 128, 146, 169, 187, 210, 228, 251, 269, 292, 310};

    stelleSzenario(Szenario::rinne, 98);
    form->aufgabe->loesungschreiben();
    for (int k = 0; k < 16; ++k) {
        // k counts from 0, so odd values are the even-numbered lines, which hold the equations.
        const bool gleichung = k % 2 == 1;
        const int x0 = gleichung ? 30 : 5;
        const int hoehe = gleichung ? 23 : 18;
        EXPECT_TRUE(dunkelIn(c, x0, zeilenY[k], x0 + 150, zeilenY[k] + hoehe)) << "line " << k + 1;
        if (gleichung) {
            // Empty space to the left proves the indent: an equation written at x = 5 would also
            // darken the area probed above.
            EXPECT_FALSE(dunkelIn(c, 0, zeilenY[k], 28, zeilenY[k] + hoehe)) << "line " << k + 1;
        }
    }
    EXPECT_FALSE(dunkelIn(c, 0, 0, 411, 4));
    // The last row ends at 310 + 23 = 333, so everything from 340 down must stay white.
    EXPECT_FALSE(dunkelIn(c, 0, 340, 411, 402));

    // The shorter solution goes onto the same canvas after the longer one. Only in this order does
    // the test show that rows 15 and 16 of the gutter are cleared.
    stelleSzenario(Szenario::kanal, 92);
    form->aufgabe->loesungschreiben();
    // Canal line 13 is a sentence, line 14 an equation; nothing below line 14.
    EXPECT_TRUE(dunkelIn(c, 5, 251, 155, 251 + 18));
    EXPECT_TRUE(dunkelIn(c, 30, 269, 180, 269 + 23));
    EXPECT_FALSE(dunkelIn(c, 0, 269 + 23, 411, 402));
    // The sheet is destroyed at the end of this body, while the form belongs to the fixture and
    // outlives it.
    form->setzeLoesungsblatt(nullptr);
}

// Setting a picture exercise widens the memo and moves the image to its right. Building a blank
// exercise, without showing it, must already undo the width and hide the image.
TEST_F(Textaufgaben, PaneWidenedImageMovedAndNextExerciseNarrowsAndHides)
{
    stelleSzenario(Szenario::kanal, 92);
    EXPECT_EQ(form->Memo1.width(), 330);
    EXPECT_EQ(form->Image1.left(), 350);
    EXPECT_EQ(form->Image1.top(), 32);
    EXPECT_EQ(form->Image1.width(), 200);
    EXPECT_EQ(form->Image1.height(), 241);
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_NE(form->Image1.accessibleDescription(), "");
    // Any next exercise runs the base part first.
    leereAufgabe();
    EXPECT_EQ(form->Memo1.width(), 169);
    EXPECT_FALSE(form->Image1.visible());
    EXPECT_EQ(form->Image1.accessibleDescription(), "") << "no stale picture for a screen reader";
}

// A later exercise that draws puts the image back to the graph area.
TEST_F(Textaufgaben, DrawingExerciseAfterAPictureTakesTheGraphAreaBack)
{
    stelleSzenario(Szenario::rinne, 98);
    // A fixed seed makes the draws of the following exercise repeatable.
    zufallsquelleSaeen(7);
    stelle(19);
    ASSERT_NE(form->aufgabe, nullptr);
    EXPECT_EQ(form->Memo1.width(), 169);
    EXPECT_EQ(form->Image1.left(), 200);
    EXPECT_EQ(form->Image1.top(), 32);
    EXPECT_EQ(form->Image1.width(), 353);
    EXPECT_EQ(form->Image1.height(), 329);
    EXPECT_TRUE(form->Image1.visible());
}

TEST_F(Textaufgaben, PlaceholdersAndNumberTexts)
{
    // The fields are filled before zeigen, which forms the question and the solution text from
    // them.
    Ttextaufgabe &a = leereAufgabe();
    a.angabe = "#x1 und #x1, #y1 bis #z; #z";
    a.frage = "Frage #x1 #y1 #z?";
    a.x1 = 1.5;
    a.y1 = 57.142857;
    a.z = 0.05;
    a.ergebnis = 125000;
    a.zeigen();
    // In the second line only #z is filled in, while #x1 and #y1 stay as typed. In the first,
    // every placeholder is replaced, even when it occurs twice.
    EXPECT_EQ(frage(),
        (std::vector<std::string> {"1,5 und 1,5, 57,143 bis 0,05; 0,05", "Frage #x1 #y1 0,05?"}));
    EXPECT_EQ(a.loesung, "125000");
    EXPECT_EQ(form->Memo1.width(), 330);

    // Large numbers whole in the question too; small ones keep the general text.
    Ttextaufgabe &c = leereAufgabe();
    c.angabe = "#x1 und #y1";
    c.x1 = 122018.4;
    c.y1 = 0.00001234;
    // Lies below 100000 but rounds up to it at five significant digits. The text must then be
    // 100000 and not fall into exponent notation.
    c.ergebnis = 99999.7;
    c.zeigen();
    EXPECT_EQ(frage().front(), "122018 und 1,234E-5");
    EXPECT_EQ(c.loesung, "100000");

    Ttextaufgabe &b = leereAufgabe();
    b.angabe = "Ohne Platzhalter.";
    b.ergebnis = 250;
    b.zeigen();
    EXPECT_EQ(frage(), (std::vector<std::string> {"Ohne Platzhalter.", ""}));
    EXPECT_EQ(b.loesung, "250");
}

// Covers adjacent placeholders, where the last two of #a-#a#a run together as 12,512,5, and a text
// without the placeholder, which must stay unchanged.
TEST(Ersetze, EveryOccurrenceFromTheStart)
{
    std::string s = "#a-#a#a";
    Ttextaufgabe::ersetze(s, "#a", "12,5");
    EXPECT_EQ(s, "12,5-12,512,5");
    std::string t = "nichts";
    Ttextaufgabe::ersetze(t, "#z", "1");
    EXPECT_EQ(t, "nichts");
}

TEST_F(Textaufgaben, JudgesOneNumberWithTheCommonTolerance)
{
    Ttextaufgabe &a = leereAufgabe();
    a.ergebnis = 400.0 / 7;
    a.zeigen();
    EXPECT_EQ(a.loesung, "57,143");
    // Two numbers are wrong even if the first or both are right, since exactly one is asked for.
    // Text that cannot be read as a number is an input error instead of a wrong answer.
    const std::pair<const char *, Urteil> faelle[] = {
        {"57", Urteil::richtig},
        {"57,14", Urteil::richtig},
        {"400/7", Urteil::richtig},
        {"56", Urteil::falsch},
        {"57;58", Urteil::falsch},
        {"57;57", Urteil::falsch},
        {"x = 57", Urteil::eingabefehler},
        {"   ", Urteil::eingabefehler},
    };
    for (const auto &[text, urteil] : faelle)
        EXPECT_EQ(beurteile(text), urteil) << text;
    // Judged again one by one, because each call leaves its own message: one for a malformed
    // answer and another for an empty one.
    beurteile("x = 57");
    EXPECT_EQ(meldung(), meldungForm);
    beurteile("");
    EXPECT_EQ(meldung(), meldungLeer);
}

// Over many draws: two question lines, a finite positive answer shown as its text, and no
// placeholder left in the question or in the worked solution.
TEST_F(Textaufgaben, EveryDrawFillsAllPlaceholders)
{
    // 40 seeds with 12 ids each make 480 exercises. The seed is set once per round, so the ids
    // within a round continue one sequence of draws.
    for (std::uint32_t keim = 1; keim <= 40; ++keim) {
        zufallsquelleSaeen(keim);
        for (int id = 92; id <= 103; ++id) {
            stelle(id);
            ASSERT_NE(form->aufgabe, nullptr) << id;
            const Ttextaufgabe &a = textaufgabe();
            const auto zeilen = frage();
            // Must be fatal, because both elements are accessed below.
            ASSERT_EQ(zeilen.size(), 2u) << id;
            EXPECT_EQ(zeilen[0].find('#'), std::string::npos) << zeilen[0];
            EXPECT_EQ(zeilen[1].find('#'), std::string::npos) << zeilen[1];
            EXPECT_TRUE(std::isfinite(a.ergebnis) && a.ergebnis > 0) << id;
            EXPECT_EQ(a.loesung, Ttextaufgabe::zahlText(a.ergebnis));
            EXPECT_EQ(a.zeilenzahl, id >= 98 && id <= 100 ? 16 : 14) << id;
            for (int i = 1; i <= a.zeilenzahl; ++i)
                EXPECT_EQ(a.zeilen[i].find('#'), std::string::npos) << a.zeilen[i];
            // The grid redraws equal counts, so rows and rectangles per row must differ in every
            // grid exercise.
            if (id >= 95 && id <= 97) {
                EXPECT_NE(a.x1, a.y1);
            }
        }
    }
}

// Every picture is described in words for a screen reader, without a number: the numbers
// given stand in the question, and those asked for must not be read out. Only the grid
// names its rows and columns, which it draws.
TEST_F(Textaufgaben, EveryPictureIsDescribedWithoutTheAnswer)
{
    zufallsquelleSaeen(16);
    // Starts at 82, so the picture exercises before the optimisation ones are included. Several
    // draws per id catch a number that slips into the description only sometimes.
    for (int id = 82; id <= 103; ++id) {
        for (int n = 0; n < 5; ++n) {
            stelle(id);
            const Ttextaufgabe &a = textaufgabe();
            const std::string d = form->Image1.accessibleDescription();
            // A search from the back limited to position 0 finds the text only at the very start,
            // so this tests the prefix.
            ASSERT_EQ(d.rfind("Skizze: ", 0), 0u) << id << ": " << d;
            std::string ziffern;
            for (char c : d)
                if (c >= '0' && c <= '9')
                    ziffern += c;
            // All digits are strung together, rows first: a grid of 3 rows with 4 rectangles each
            // yields 34. The casts to int keep decimal places out of the expected text.
            if (id >= 95 && id <= 97)
                EXPECT_EQ(ziffern, std::to_string(int(a.y1)) + std::to_string(int(a.x1))) << d;
            else
                EXPECT_EQ(ziffern, "") << id << ": " << d;
            EXPECT_EQ(d.find("y ="), std::string::npos) << "no equation: " << d;
        }
    }
    stelleSzenario(Szenario::gitter, 95);
    EXPECT_EQ(form->Image1.accessibleDescription(),
        "Skizze: ein Rechteckgitter aus gleich großen Feldern, 3 Zeilen mit je 4 Rechtecken");
}

// Pictures: pixel probes at the points the drawing fixes.
struct Probe
{
    int x, y;
    TColor farbe;
};

struct Bild
{
    // Becomes part of the test name, so it must be unique and consist of letters, digits or
    // underscores.
    const char *name;
    // Selects the picture and is passed to illu unchanged.
    int art;
    // Only the two grid rows of the table set these to something other than 0.
    double x1, y1;
    std::vector<Probe> proben;
};

class Bilder : public Textaufgaben, public ::testing::WithParamInterface<Bild>
{ };

TEST_P(Bilder, PixelsAtFixedPoints)
{
    const Bild &b = GetParam();
    Ttextaufgabe &a = leereAufgabe();
    // Both numbers must be set before illu draws, since the grid is laid out from them.
    a.x1 = b.x1;
    a.y1 = b.y1;
    a.illu(b.art);
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_EQ(form->Image1.width(), 200);
    const TCanvas &c = form->Image1.canvas();
    for (const Probe &p : b.proben) {
        const TColor f = c.pixel(p.x, p.y);
        // The colour is printed by its components, so that a failing probe shows what was actually
        // drawn.
        EXPECT_EQ(f, p.farbe) << "(" << p.x << ", " << p.y << ") is " << int(f.r) << "," << int(f.g)
                              << "," << int(f.b);
    }
}

// With the standard layout H = 242 and M = 121.
constexpr int M = 121;

// Probes lie on lines, inside areas and a few pixels beside lines, so a shifted or too thick
// stroke fails as well. For the 7 by 3 grid, 7·15 = 105 leads from x = 47 to 152 and 3·19 = 57
// from y = 92 to 149. The inner lines are met at x = 47 + 15 = 62 and y = 92 + 19 = 111, and
// probes 4 pixels outside the frame must be white.
INSTANTIATE_TEST_SUITE_P(Illustrationen, Bilder,
    ::testing::Values(
        Bild {"Rinne", 0, 0, 0,
            {{5, 5, clAqua}, {5, 230, clGreen}, {150, M + 30, clGreen}, {190, M + 20, clAqua},
                {10, M - 20, clGreen}, {100, M - 10, clAqua}, {100, M + 15, clBlue},
                {85, M + 10, clRed}, {85, M - 3, clRed}, {100, M + 21, clRed}, {115, M + 10, clRed},
                {115, M + 1, clAqua}, {100, M + 26, clGreen}}},
        Bild {"Gehege", 1, 0, 0,
            {{5, 5, clGreen}, {100, M - 50, clBlue}, {100, M, clGreen}, {25, M, clRed},
                {100, M + 50, clRed}, {175, M, clRed}, {100, M - 22, clGreen},
                {195, M - 50, clBlue}}},
        // 7 per row, 3 rows: cells 15 x 19 from (47, 92) to (152, 149).
        Bild {"Gitter7x3", 2, 7, 3,
            {{47, 92, clRed}, {152, 149, clRed}, {62, 120, clRed}, {100, 111, clRed},
                {54, 101, clWhite}, {43, 100, clWhite}, {156, 100, clWhite}, {100, 88, clWhite},
                {100, 153, clWhite}, {33, 100, clWhite}}},
        // 3 per row, 8 rows: cells 19 x 15 from (71, 61) to (128, 181).
        Bild {"Gitter3x8", 2, 3, 8,
            {{71, 61, clRed}, {128, 181, clRed}, {90, 100, clRed}, {100, 76, clRed},
                {80, 68, clWhite}, {67, 100, clWhite}, {132, 100, clWhite}, {100, 57, clWhite},
                {100, 185, clWhite}}},
        Bild {"Kanal", 3, 0, 0,
            {{5, 5, clAqua}, {5, M - 1, clAqua}, {5, M + 5, clMaroon}, {195, 235, clMaroon},
                {100, M + 20, clBlue}, {50, M + 20, clRed}, {100, M + 40, clRed},
                {150, M + 20, clRed}, {100, M + 45, clMaroon}}},
        // The jet at i = 30 and i = 90: heights 60 + 8 and 60 + 68.
        Bild {"Wasserspeier", 4, 0, 0,
            {{10, 10, clGray}, {100, 10, clAqua}, {20, 200, clMaroon}, {100, 200, clMaroon},
                {180, 200, clBlue}, {45, 60, clBlue}, {90, 68, clBlue}, {90, 73, clAqua},
                {90, 63, clAqua}, {150, 128, clBlue}, {150, 133, clAqua}, {150, 123, clAqua},
                {179, 178, clBlue}}},
        // The arc's top at (99, 20), (i - 80)² / 40 = 2,5 at x = 109 and 22,5 at x = 129; the
        // red angle (19, 180), (30, 180), (30, 142).
        Bild {"Fontaene", 5, 0, 0,
            {{5, 5, clAqua}, {50, 200, clGray}, {150, 200, clBlue}, {99, 20, clBlue},
                {99, 24, clAqua}, {109, 22, clBlue}, {129, 42, clBlue}, {129, 47, clAqua},
                {25, 180, clRed}, {30, 180, clRed}, {30, 160, clRed}, {30, 144, clRed},
                {35, 160, clAqua}, {50, 100, clAqua}}},
        // Rays at x = 40, 70, 100, 130, 160 meet the dish at y = 158, 174, 180, 174, 158 and
        // go on to the focus (100, 140).
        Bild {"Antenne", 6, 0, 0,
            {{10, 100, clAqua}, {100, 220, clGray}, {60, 170, clGray}, {21, 141, clGray},
                {40, 50, clRed}, {40, 158, clRed}, {70, 174, clRed}, {100, 180, clRed},
                {130, 174, clRed}, {160, 158, clRed}, {70, 149, clRed}, {130, 149, clRed},
                {100, 140, clRed}, {40, 163, clAqua}, {55, 100, clAqua}}}),
    [](const ::testing::TestParamInfo<Bild> &info) { return std::string(info.param.name); });

namespace h = kelvora::hinweis;

// Each case gives name, id, scripted draws and pairs of answer and expected hint. The draws repeat
// those of the scenarios above, so both places must change together. The samples follow a pattern:
// another quantity of the same exercise, the right value rounded too coarsely, such as 35 for
// 35,45, or a decimal point shifted either way, such as 7,5 for 0,75 and 1,2 for 12.
const Hinweisfall hinweisfaelle[] = {
    // Canal: depth 0,75, width 3, area 2,25.
    {"KanalTiefe", 92, {zieheZufall(4, 8, 4), zieheZufall(2, 5, 2), zieheZufall(6, 12, 6)},
        {{"0,75", ""}, {"3", h::andererWert.text}, {"2,25", h::andererWert.text},
            {"0,8", h::genauer.text}, {"1", h::genauer.text}, {"7,5", h::komma.text}, {"0,5", ""}}},
    // Enclosure with 400 m of fence: 100 across, 200 along, 20000 m².
    {"GehegeQuer", 101, {zieheZufall(100, 300, 100)},
        {{"100", ""}, {"200", h::andererWert.text}, {"20000", h::andererWert.text},
            {"1000", h::komma.text}}},
    // Gutter of 120 cm at 10 %: hill side 35,45, valley side 30, bottom 54,55.
    {"RinneBergseitig", 98, {zieheZufall(8, 20, 12), zieheZufall(1, 5, 2)},
        {{"35,45", ""}, {"30", h::andererWert.text}, {"54,55", h::andererWert.text},
            {"35", h::genauer.text}}},
    // Grid of 3 rows of 4 with 120 cm: height 12, width 15, area 180.
    {"GitterHoehe", 95, {zieheZufall(2, 10, 4), zieheZufall(2, 10, 3), zieheZufall(5, 15, 10)},
        {{"12", ""}, {"15", h::andererWert.text}, {"180", h::andererWert.text},
            {"1,2", h::komma.text}}},
};

TEST_P(Hinweistabelle, TtextaufgabeNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

// The names from hinweisfallName keep the cases apart in the test report.
INSTANTIATE_TEST_SUITE_P(
    Optimierung, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
