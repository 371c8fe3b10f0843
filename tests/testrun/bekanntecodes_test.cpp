// The first exercises of a few known codes, as every build of this code version must pose
// them: with g++ and libstdc++, with clang and libc++ (where the exercises stand on a stand-in
// for the toolkit), on Linux and on Windows. A change that poses anything else for these codes
// needs the next code version (testrun/testcode.h) and a new table: the old codes are then
// refused with a message instead of giving other exercises.
#include "testrun/katalog.h"
#include "testrun/tcodetest.h"
#include "testrun/testcode.h"

#include "support/bedienfeld.h"
#include "support/beliebigecodes.h"
#include "support/kastenstand.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>
#include <version>

namespace kelvora {
namespace {

// Pins down which exercises a test code leads to, by posing them again and comparing id, question
// text and solution text exactly. ersteAufgaben does the posing for two tests: one checks a
// readable table of five codes, the other folds 30 exercises for each of 1000 codes into a single
// hash. Two further tests check what the codes rest on, the order of the boxes and the duration
// and boxes read back from a code. All four depend on the code version, so its table, box list and
// sum change together.
struct Gestellt
{
    int id = 0;
    std::string frage; // the question's lines, joined by "\n"
    std::string loesung;
};

// The number of aufgaben listed decides how many exercises are posed for the code, so a row can
// grow without touching the test.
struct BekannterCode
{
    const char *code;
    std::vector<Gestellt> aufgaben;
};

// Replays the start of the test that a code describes. Each round draws the next id, has the
// exercise built against the panel's window, then reads the question from the panel and the
// solution from the exercise object. The result has exactly anzahl entries, so callers may index
// it up to that size.
std::vector<Gestellt> ersteAufgaben(const TTestcode &code, std::size_t anzahl)
{
    // Declared before the test and outliving each exercise, since the exercises are built against
    // feld.fenster. Every call has its own panel, so no text is carried over from one code to the
    // next.
    test::TBedienfeld feld;
    // One object serves the whole loop: the ids come one after the other from naechstes(), and a
    // fresh object per round would start the sequence again.
    TCodetest test {code};
    std::vector<Gestellt> liste;
    while (liste.size() < anzahl) {
        Gestellt g;
        g.id = test.naechstes();
        // The exercise is kept to the end of the round because its solution is read below. The
        // question is not taken from it but from the memo that building it fills.
        const auto aufgabe = test.erzeuge(g.id, feld.fenster, erzeugeAufgabe);
        // The line break goes before each line but the first, so "a" and "b" give "a\nb" with none
        // at the end. The loop does not clear the memo, so a question must have replaced the one
        // before it by now.
        for (const std::string &z : feld.Memo1.lines())
            g.frage += (g.frage.empty() ? "" : "\n") + z;
        // If no exercise was built, the empty solution stands in the list and shows up as a
        // mismatch instead of a null access.
        g.loesung = aufgabe ? aufgabe->loesung : "";
        liste.push_back(g);
    }
    return liste;
}

// Names the library, not the compiler: clang building on libstdc++ reports libstdc++. The macros
// come from the library's own headers, for which <version> is enough. The name goes into printed
// output and has no effect on a comparison.
const char *standardbibliothek()
{
#if defined(_LIBCPP_VERSION)
    return "libc++";
#elif defined(__GLIBCXX__)
    return "libstdc++";
#elif defined(_MSVC_STL_VERSION)
    return "the MSVC STL";
#else
    return "an unknown standard library";
#endif
}

// Code version 1 gives the boxes of the exercise-type dialog these bits, the first the
// highest.
TEST(BekannteCodes, TheBoxesOfCodeVersion1)
{
    // Stops the build as soon as the version changes, so that the list below cannot be left behind
    // unnoticed.
    static_assert(codeversion == 1, "a new code version needs its own box list and table");
    const char *namen[] = {"cb_GleichungAblesen", "cb_ParabelpunkteMarkieren", "cb_scheitelform",
        "cb_Normalform", "cb_faktorisierteForm", "cb_auchGestreckteForm", "cb_scheitel",
        "cb_maxmin", "cb_sortieren", "cb_ywerte", "cb_yschnitt", "cb_xwerte", "cb_Nullstellen",
        "cb_Vieta", "cb_normal", "cb_allgemein", "cb_brueche", "cb_1parameter",
        "cb_normalsteckbrief", "cb_allgemeinSteckbrief", "cb_PGschnitt", "cb_PPschnitt",
        "cb_physik", "cb_geometrie", "cb_parabelformen", "cb_optimierung"};
    // An ASSERT, because the loop indexes kaesten() up to the length of this list and would read
    // past the end of a shorter one.
    ASSERT_EQ(kaesten().size(), std::size(namen));
    // Position matters, not just presence: two boxes swapped would make existing codes tick the
    // wrong ones. Index 0 is the highest of the 26 bits, index 25 the lowest.
    for (std::size_t i = 0; i < std::size(namen); ++i)
        EXPECT_STREQ(kaesten()[i]->name, namen[i]) << "bit " << i;
}

TEST(BekannteCodes, PoseTheirFirstExercisesAsEver)
{
    std::printf("Posed with %s.\n", standardbibliothek());
    // Texts are compared byte for byte, so the blank at the end of "C D B A " and the decimal
    // comma count. The values can be checked by hand: for 1800 €/m, two walls at 800 and a floor
    // at 300, half the money goes to each, giving height 900/1600 = 0.5625, width 900/300 = 3 and
    // area 1.6875.
    const BekannterCode tabelle[] = {
        {"322G-UTNZ-6SEZ",
            {
                {22,
                    "Ordne die Parabeln nach ihrem Scheitelpunkt von rechts nach links!\nBitte in "
                    "der richtigen Reihenfolge anklicken!",
                    "C D B A "},
                {66,
                    "Gegeben ist die quadratische Funktion mit: \ny = -(x+2)²+13\nFür welches x "
                    "erreicht die Funktion ihren höchsten Funktionswert?",
                    "-2,00"},
                {10, "Wie lautet die Gleichung der dargestellten Parabel in Scheitelpunktform?",
                    "y = (x-2)²-1"},
                {20,
                    "Ordne die Parabeln nach ihrem Scheitelpunkt von unten nach oben!\nBitte in "
                    "der richtigen Reihenfolge anklicken!",
                    "A B C D "},
                {64,
                    "Gegeben ist die quadratische Funktion mit: \ny = x²-4x+3\nWie groß ist der "
                    "kleinste Funktionswert?",
                    "-1,00"},
            }},
        {"3BEF-4R9X-89KQ",
            {
                {94,
                    "Ein offener Kanal mit rechteckigem Querschnitt soll gebaut werden. Insgesamt "
                    "stehen 1800 €/m zur Verfügung, die Wände kosten 800 €/m² und der Boden 300 "
                    "€/m².\nWelcher maximale Querschnitt (in m²) lässt sich erzielen? ",
                    "1,6875"},
                {92,
                    "Ein offener Kanal mit rechteckigem Querschnitt soll gebaut werden. Insgesamt "
                    "stehen 1200 €/m zur Verfügung, die Wände kosten 700 €/m² und der Boden 200 "
                    "€/m².\nWie muss die Höhe (in m) gewählt werden, um einen möglichst großen "
                    "Querschnitt zu erzielen? ",
                    "0,42857"},
                {20,
                    "Ordne die Parabeln nach ihrem Scheitelpunkt von unten nach oben!\nBitte in "
                    "der richtigen Reihenfolge anklicken!",
                    "C A B D "},
                {11, "Wie lautet die Gleichung der dargestellten Parabel in Normalform?",
                    "y = -2x²+2"},
                {15, "Bestimme den Scheitelpunkt der Parabel mit: \ny = (x+1)(x-2)",
                    "(0,50|-2,25)"},
            }},
        {"3ZG8-FQHH-AF7J",
            {
                {47, "Welche Lösungen hat die Gleichung:  \nx²-11/15x-4/5 = 0", "-0,60;   1,33"},
                {27,
                    "Für welche x-Werte bekommt die Parabel mit: \ny = 2(x+1)(x-2)\nden y-Wert "
                    "216,00?",
                    "-10,00;   11,00"},
                {36, "Welche Lösungen hat die Gleichung:  \nx²+15x+69 = 0", "keine Lösungen"},
                {45, "Welche Lösungen hat die Gleichung:  \n-x²-2/3x-5/18 = 0", "keine Lösungen"},
                {39, "Welche Lösungen hat die Gleichung:  \n-3x²+12x-42 = 0", "keine Lösungen"},
            }},
        {"3222-KGH9-EF95",
            {
                {61,
                    "Untersuche die Parabel mit: \ny = x²\nund die Parabel mit \ny = -2x²-1\nauf "
                    "gemeinsame Punkte!",
                    "keine gemeinsamen Punkte"},
                {58,
                    "Untersuche die Parabel mit: \ny = 2(x-2)(x-2)\nund die Gerade mit \ny = "
                    "x+2\nauf gemeinsame Punkte!",
                    "(0,81|2,81);   (3,69|5,69)"},
                {56,
                    "Gegeben ist die Parabel mit: \ny = tx²\nWie muss t gewählt werden, damit die "
                    "Parabel durch (3|18) verläuft?",
                    "2,00"},
                {60,
                    "Untersuche die Parabel mit: \ny = -(x+1)²-1\nund die Parabel mit \ny = "
                    "2(x-1)²\nauf gemeinsame Punkte!",
                    "keine gemeinsamen Punkte"},
                {29, "Gegeben ist die Parabel mit: \ny = -(x+1)²+1\nWo schneidet sie die y-Achse?",
                    "0,00"},
            }},
        {"34E6-WQCM-8CFD",
            {
                {86,
                    "Ein Wasserspeier, der in 70 cm Höhe an einer Mauer angebracht ist, spritzt "
                    "das Wasser waagerecht aus, so dass der Strahl in 210 cm Entfernung auf den "
                    "Boden trifft.\nWelche Höhe hat der Strahl in 150 cm Abstand von der Mauer (in "
                    "cm)?",
                    "34,286"},
                {74,
                    "Fällt ein Stein im luftleeren Raum, so wächst die Fallstrecke s (in m) "
                    "quadratisch mit der Fallzeit t (in sec). Es gilt also s = k t², wobei k eine "
                    "Konstante ist, die vom Ort des Geschehens abhängt. Für die Erde ist ihr Wert "
                    "in etwa 5, für den Mond 0,8 und für den Mars 2.\nAuf der Erde fällt ein Stein "
                    "4,05 m tief. Wie lange dauert das (in sec)?",
                    "0,9"},
                {94,
                    "Ein offener Kanal mit rechteckigem Querschnitt soll gebaut werden. Insgesamt "
                    "stehen 1200 €/m zur Verfügung, die Wände kosten 700 €/m² und der Boden 200 "
                    "€/m².\nWelcher maximale Querschnitt (in m²) lässt sich erzielen? ",
                    "1,2857"},
                {73,
                    "Fällt ein Stein im luftleeren Raum, so wächst die Fallstrecke s (in m) "
                    "quadratisch mit der Fallzeit t (in sec). Es gilt also s = k t², wobei k eine "
                    "Konstante ist, die vom Ort des Geschehens abhängt. Für die Erde ist ihr Wert "
                    "in etwa 5, für den Mond 0,8 und für den Mars 2.\nAuf dem Mars wurde eine "
                    "Fallzeit von 1,4 sec gemessen. Wie groß ist dann die Fallstrecke (in m)?",
                    "3,92"},
                {88,
                    "Eine Fontäne mit der Austrittsdüse am Boden beschreibt einen Parabelbogen mit "
                    "einer Weite von 150 cm. In 50 cm Entfernung von der Düse hat der Strahl eine "
                    "Höhe von 90 cm erreicht.\nLege den Ursprung des Koordinatensystems auf die "
                    "Austrittsdüse und gib für die Form des Wasserstrahls eine Parabelgleichung in "
                    "faktorisierter Form an! (y, x in cm)",
                    "y = -9/500x(x-150)"},
            }},
    };
    for (const BekannterCode &b : tabelle) {
        const TCodelesung l = liesCode(b.code);
        // Has to hold before *l.code is used below. A code that cannot be read ends the whole
        // test, so the rows after it are not compared.
        ASSERT_TRUE(l.code) << l.fehler;
        const std::vector<Gestellt> gestellt = ersteAufgaben(*l.code, b.aufgaben.size());
        for (std::size_t k = 0; k < b.aufgaben.size(); ++k) {
            EXPECT_EQ(gestellt[k].id, b.aufgaben[k].id) << b.code << ", exercise " << k + 1;
            EXPECT_EQ(gestellt[k].frage, b.aufgaben[k].frage) << b.code << ", exercise " << k + 1;
            EXPECT_EQ(gestellt[k].loesung, b.aufgaben[k].loesung)
                << b.code << ", exercise " << k + 1;
        }
    }
}

// FNV-1a over the bytes of what was posed, with a separator after each text: the same sum on
// every machine.
class TPruefsumme
{
public:
    // The closing 0xFF does not occur in UTF-8 text, so it marks where a text ends: "ab", "c" and
    // "a", "bc" give different sums.
    void dazu(std::string_view text)
    {
        // Taken as unsigned char because plain char is signed on some platforms. A byte of "²"
        // would then be sign-extended and change the upper bits of the sum.
        for (const unsigned char c : text)
            schritt(c);
        schritt(0xFF);
    }
    std::uint64_t wert() const { return h; }

private:
    // Xor first, then multiply, as FNV-1a requires. The product wraps modulo 2^64, which is well
    // defined for unsigned numbers.
    void schritt(unsigned char c) { h = (h ^ c) * 0x100000001B3u; }
    // The FNV offset basis, and so the sum of no input at all.
    std::uint64_t h = 0xCBF29CE484222325u;
};

// Beyond the table: the first thirty exercises of a thousand codes, every id among them, as one
// sum of their ids, questions and solutions. A build that poses any of them otherwise (another
// standard library, another system) gets another sum.
TEST(BekannteCodes, AThousandCodesPoseWhatTheyAlwaysPosed)
{
    TPruefsumme summe;
    TAufgabenmenge vorgekommen;
    // The sum depends on the order of the codes and on both arguments here, so changing either one
    // needs a new expected value.
    for (const TTestcode &code : test::beliebigeCodes(1000, 20261225)) {
        // The code's own text goes in as well, so a change in how codes are drawn or spelled
        // alters the sum even if the exercises stay the same.
        summe.dazu(codeText(code));
        for (const Gestellt &g : ersteAufgaben(code, 30)) {
            // Added as decimal text, which keeps byte order and integer size out of the sum.
            summe.dazu(std::to_string(g.id));
            summe.dazu(g.frage);
            summe.dazu(g.loesung);
            vorgekommen.set(static_cast<std::size_t>(g.id));
        }
    }
    // Repeats count once, so this asks for as many different ids as the highest id, which means
    // none from 1 upwards is left out.
    EXPECT_EQ(vorgekommen.count(), static_cast<std::size_t>(hoechsteId));
    // Printed before the comparison, so the log shows sum and library for passing builds too, and
    // two builds can be compared directly.
    std::printf("Sum of 30 000 exercises posed with %s: %016llx\n", standardbibliothek(),
        static_cast<unsigned long long>(summe.wert()));
    // One number for 30 000 exercises: a mismatch tells that something differs but not what. The
    // table test above names the code and the exercise when the difference reaches its rows.
    EXPECT_EQ(summe.wert(), 0x77067295B99B3FD4u);
}

// The codes of the table carry what they were made from.
TEST(BekannteCodes, CarryTheirLengthsAndBoxes)
{
    // Three of the table's five codes, each with a different duration and a different set of
    // boxes.
    const struct
    {
        const char *code;
        int testdauer;
        TKastenstand kaesten;
    } faelle[] = {
        {"322G-UTNZ-6SEZ", 600, anfangsstand()},
        {"3ZG8-FQHH-AF7J", 1800,
            test::mitKaesten({"cb_xwerte", "cb_Nullstellen", "cb_Vieta", "cb_normal",
                "cb_allgemein", "cb_brueche"})},
        {"34E6-WQCM-8CFD", 300,
            test::mitKaesten({"cb_physik", "cb_geometrie", "cb_parabelformen", "cb_optimierung"})},
    };
    for (const auto &f : faelle) {
        const TCodelesung l = liesCode(f.code);
        ASSERT_TRUE(l.code) << l.fehler;
        EXPECT_EQ(l.code->testdauer, f.testdauer) << f.code;
        // Compares the whole state of the boxes, so a box ticked in addition fails just as a
        // missing one does.
        EXPECT_EQ(l.code->kaesten, f.kaesten) << f.code;
    }
}

} // namespace
} // namespace kelvora
