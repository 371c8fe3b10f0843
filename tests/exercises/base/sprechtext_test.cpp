/*
 * Checks that sprechText turns written mathematics into the German words a teacher would say, and
 * leaves ordinary sentences alone. Each row holds a text and its exact spoken form; the lists
 * below sort the rows by topic and all feed the one parameterised test, so a new case needs only a
 * new row. Many rows come in near pairs, where a small change of context changes the reading, such
 * as a hyphen in a word against a minus. Keep both halves of such a pair when editing.
 */
#include "exercises/base/sprechtext.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvora {
namespace {

// The unnamed namespace matters here: the number text tests define another Fall with different
// members in kelvora too, and two such types of one name visible across a program would break the
// one-definition rule.
struct Fall
{
    // May hold the hyphen as well as the real minus sign "−", and both are read as "minus".
    // Context decides for the hyphen: "b-h" is a subtraction, "y-Achse" a word. One space is
    // enough to tip it: "x- und" keeps its hyphen, "x - und" says "minus".
    const char *text;
    // Compared character by character, spaces and punctuation included. For fractions it shows
    // where words end: "20/7" is "zwanzig Siebtel", "27/20" keeps 27 as digits, and "1/21", "0/2"
    // and "1,5/2" fall back to "durch". In a chain such as "120/2/30" no part is taken as a
    // fraction, so each slash is "durch".
    const char *gesprochen;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Fall.
// Without it a failing row would be shown as the raw bytes of two pointers. The quotes make
// leading spaces, trailing spaces and the empty text visible.
void PrintTo(const Fall &f, std::ostream *os)
{
    *os << '"' << f.text << '"';
}

// Carries only the parameter type; no state passes from row to row, so the rows can run alone or
// in a different order.
class SprechText : public testing::TestWithParam<Fall>
{ };

// Runs once for each row of each list. A failure is named by list and position, counted from 0:
// Minus/SprechText.ReadsAsATeacherSaysIt/4 is the row "x²-x". A row inserted in the middle
// renumbers those behind it.
TEST_P(SprechText, ReadsAsATeacherSaysIt)
{
    // Brackets show how much hangs on content. "(−2|3,5)" is a point and its bar becomes "und",
    // and single letters as in "(d|e)" work too, but "(ab|c)" and "( | )" stay as written. A
    // semicolon becomes "und" between two points or two numbers, yet remains between "A: ..." and
    // "B: ...". A bracket in a sentence, such as "(in cm²)", is not spoken as "Klammer auf".
    EXPECT_EQ(sprechText(GetParam().text), GetParam().gesprochen);
}

// An unwritten multiplication is said as "mal" only next to a bracket: "x(x-4)" and "(x-1)x" have
// it, "2x" is just "2 x". A sign before a bracket needs no "mal" either, so "-(x-5)" starts "minus
// Klammer auf". A fraction in front of x is a factor of its own: "1/2x²" is a half times x², not 1
// over 2x². "(1/2)" holds no bar and so stays a bracket, not a point.
INSTANTIATE_TEST_SUITE_P(Formeln, SprechText,
    testing::Values(Fall {"y = -2(x+1)²+3",
                        "y gleich minus 2 mal Klammer auf x plus 1 Klammer zu Quadrat plus 3"},
        Fall {"x²", "x Quadrat"}, Fall {"-x²", "minus x Quadrat"},
        Fall {"-(x-5)(x+4)",
            "minus Klammer auf x minus 5 Klammer zu mal Klammer auf x plus 4 Klammer zu"},
        Fall {"y = 1/2x² - 3/4x", "y gleich ein Halb x Quadrat minus drei Viertel x"},
        Fall {"y = -3x² +2x - 8,5", "y gleich minus 3 x Quadrat plus 2 x minus 8,5"},
        Fall {"y = 4(x-3)² +7/2",
            "y gleich 4 mal Klammer auf x minus 3 Klammer zu Quadrat plus sieben Halbe"},
        Fall {"y = 3/2(x-3)(x+8)",
            "y gleich drei Halbe mal Klammer auf x minus 3 Klammer zu mal Klammer auf x plus 8 "
            "Klammer zu"},
        Fall {"y = x(x-4)", "y gleich x mal Klammer auf x minus 4 Klammer zu"},
        Fall {"y = -(x-1)x", "y gleich minus Klammer auf x minus 1 Klammer zu mal x"},
        Fall {"y=-x²+2x-1", "y gleich minus x Quadrat plus 2 x minus 1"},
        Fall {"y = -1/100x(x-210)",
            "y gleich minus 1 durch 100 x mal Klammer auf x minus 210 Klammer zu"},
        Fall {"y = -3/2420x²+60", "y gleich minus 3 durch 2420 x Quadrat plus 60"},
        Fall {"x²-1/3x+3/14 = 0", "x Quadrat minus ein Drittel x plus drei Vierzehntel gleich 0"},
        Fall {"y = tx²", "y gleich t x Quadrat"},
        Fall {"y = (x+t)²",
            "y gleich Klammer auf x plus t Klammer zu "
            "Quadrat"},
        Fall {"s = k v², wobei", "s gleich k v Quadrat, wobei"}, Fall {"y = 2x", "y gleich 2 x"},
        Fall {"(1/2)", "Klammer auf ein Halb Klammer zu"}));

// Worked solutions: chains of "/", brackets divided, the multiplication dot.
INSTANTIATE_TEST_SUITE_P(Loesungswege, SprechText,
    testing::Values(Fall {"t = 120/2/30", "t gleich 120 durch 2 durch 30"},
        Fall {"h = ( 110 - 0,2b)/2", "h gleich Klammer auf 110 minus 0,2 b Klammer zu durch 2"},
        Fall {
            "A = t·(12 - 4·t)/3", "A gleich t mal Klammer auf 12 minus 4 mal t Klammer zu durch 3"},
        Fall {"b = (110/0,2)/2 = 275.",
            "b gleich Klammer auf 110 durch 0,2 Klammer zu durch 2 gleich 275."},
        Fall {"-0,3(b² - (5/0,3)b)",
            "minus 0,3 mal Klammer auf b Quadrat minus Klammer auf 5 durch 0,3 Klammer zu mal b "
            "Klammer zu"},
        Fall {"Entfernung von 1/(4a) cm vom",
            "Entfernung von 1 durch Klammer auf 4 a Klammer zu cm vom"}));

// Every minus is a word; a hyphen between a letter and a word stays.
INSTANTIATE_TEST_SUITE_P(Minus, SprechText,
    testing::Values(Fall {"-3", "minus 3"}, Fall {"−2", "minus 2"}, Fall {"x−1", "x minus 1"},
        Fall {"b-h", "b minus h"}, Fall {"x²-x", "x Quadrat minus x"},
        Fall {"Wo schneidet sie die y-Achse?", "Wo schneidet sie die y-Achse?"},
        Fall {"Für welche x-Werte bekommt die Parabel", "Für welche x-Werte bekommt die Parabel"},
        Fall {"den y-Wert -2,5?", "den y-Wert minus 2,5?"},
        Fall {"Bestimme zu x=-3 den y-Wert der Parabel mit: ",
            "Bestimme zu x gleich minus 3 den y-Wert der Parabel mit: "},
        Fall {"Koordinatensystem von x = -5 bis 5", "Koordinatensystem von x gleich minus 5 bis 5"},
        Fall {"1,234E-5", "1,234 mal 10 hoch minus 5"},
        Fall {"-1,2346E5", "minus 1,2346 mal 10 hoch 5"},
        // A hyphen leaving a compound open before "und" or "oder" stays too.
        Fall {"x- und y-Wert vertauscht?", "x- und y-Wert vertauscht?"},
        Fall {"x- oder y-Achse", "x- oder y-Achse"}, Fall {"x - und", "x minus und"}));

// Singular and plural of every denominator up to twentieths, then "durch".
INSTANTIATE_TEST_SUITE_P(Brueche, SprechText,
    testing::Values(Fall {"1/2", "ein Halb"}, Fall {"3/2", "drei Halbe"},
        Fall {"1/3", "ein Drittel"}, Fall {"2/3", "zwei Drittel"}, Fall {"5/4", "fünf Viertel"},
        Fall {"1/5", "ein Fünftel"}, Fall {"6/5", "sechs Fünftel"}, Fall {"1/6", "ein Sechstel"},
        Fall {"1/7", "ein Siebtel"}, Fall {"1/8", "ein Achtel"}, Fall {"1/9", "ein Neuntel"},
        Fall {"1/10", "ein Zehntel"}, Fall {"1/11", "ein Elftel"}, Fall {"1/12", "ein Zwölftel"},
        Fall {"1/13", "ein Dreizehntel"}, Fall {"1/14", "ein Vierzehntel"},
        Fall {"1/15", "ein Fünfzehntel"}, Fall {"1/16", "ein Sechzehntel"},
        Fall {"1/17", "ein Siebzehntel"}, Fall {"1/18", "ein Achtzehntel"},
        Fall {"1/19", "ein Neunzehntel"}, Fall {"1/20", "ein Zwanzigstel"},
        Fall {"19/20", "neunzehn Zwanzigstel"}, Fall {"20/7", "zwanzig Siebtel"},
        Fall {"27/20", "27 Zwanzigstel"}, Fall {"-17/6", "minus siebzehn Sechstel"},
        Fall {"9/2420", "9 durch 2420"}, Fall {"1/21", "1 durch 21"}, Fall {"7/1", "7 durch 1"},
        Fall {"0/2", "0 durch 2"}, Fall {"1,5/2", "1,5 durch 2"}, Fall {"1/2,5", "1 durch 2,5"}));

// Points, and lists of points and of solutions.
INSTANTIATE_TEST_SUITE_P(Punkte, SprechText,
    testing::Values(Fall {"(−2|3,5)", "Punkt minus 2 und 3,5"},
        Fall {"(-0,5|-1/3)", "Punkt minus 0,5 und minus ein Drittel"},
        Fall {"(-5/2 |  1,5)", "Punkt minus fünf Halbe und 1,5"},
        Fall {"(1,|+2)", "Punkt 1, und plus 2"},
        Fall {"y = (x+1,)²", "y gleich Klammer auf x plus 1, Klammer zu Quadrat"},
        Fall {"(-1|2); (1/2 | 1/5)", "Punkt minus 1 und 2 und Punkt ein Halb und ein Fünftel"},
        Fall {"(1,25|0,00);   (-3,50|-12,25)",
            "Punkt 1,25 und 0,00 und Punkt minus 3,50 und minus 12,25"},
        Fall {"3/2;  4,5", "drei Halbe und 4,5"}, Fall {"-1,00;   2,00", "minus 1,00 und 2,00"},
        Fall {"verläuft durch A(-1|-2) B(3|4) und C(5|6). Wie",
            "verläuft durch Punkt A minus 1 und minus 2 Punkt B 3 und 4 und Punkt C 5 und 6. "
            "Wie"},
        Fall {"damit die Parabel durch (-2|5) verläuft?",
            "damit die Parabel durch Punkt minus 2 und 5 verläuft?"},
        Fall {"Cursor bei (0,5|-1); markiert: (0,5|-1), (1|2)",
            "Cursor bei Punkt 0,5 und minus 1; markiert: Punkt 0,5 und minus 1, Punkt 1 und 2"},
        // Letters for coordinates in a rule; after the word "Punkt" it is not said twice.
        Fall {"liegt der Scheitelpunkt bei (d|e).", "liegt der Scheitelpunkt bei Punkt d und e."},
        Fall {"Der Punkt (1|3) liegt nicht auf der Parabel.",
            "Der Punkt 1 und 3 liegt nicht auf der Parabel."},
        Fall {"(ab|c)", "(ab|c)"},
        Fall {"A: y=(x+4)²+2; B: y=-2x²",
            "A: y gleich Klammer auf x plus 4 Klammer zu Quadrat plus 2; B: y gleich minus 2 x "
            "Quadrat"}));

// Units, subscripts, and text that has nothing to say differently.
INSTANTIATE_TEST_SUITE_P(Text, SprechText,
    testing::Values(Fall {"cm²", "Quadratzentimeter"}, Fall {"m²", "Quadratmeter"},
        Fall {"€/m²", "Euro pro Quadratmeter"},
        Fall {"Wie groß ist dann die Fläche (in cm²)?",
            "Wie groß ist dann die Fläche (in Quadratzentimeter)?"},
        Fall {"stehen 1200 €/m zur Verfügung, die Wände kosten 400 €/m²",
            "stehen 1200 Euro pro Meter zur Verfügung, die Wände kosten 400 Euro pro Quadratmeter"},
        Fall {
            "die Geschwindigkeit v (in km/h).", "die Geschwindigkeit v (in Kilometer pro Stunde)."},
        Fall {"x₁", "x 1"}, Fall {"x₁ und x₂", "x 1 und x 2"}, Fall {"3,5", "3,5"},
        Fall {"Ein Quadrat hat eine Fläche von 16 cm².",
            "Ein Quadrat hat eine Fläche von 16 Quadratzentimeter."},
        Fall {"um 20% größer", "um 20% größer"}, Fall {"3:5", "3:5"}, Fall {"00:00", "00:00"},
        Fall {"Test vom 12.03.2025, 10:15", "Test vom 12.03.2025, 10:15"},
        Fall {"„1/2“ angekreuzt", "„ein Halb“ angekreuzt"},
        Fall {"Wie lautet die Gleichung der dargestellten Parabel in Normalform?",
            "Wie lautet die Gleichung der dargestellten Parabel in Normalform?"},
        Fall {"Es wurde nichts eingegeben", "Es wurde nichts eingegeben"},
        Fall {"( | ) zwischen den x und y-Werten nicht vergessen.",
            "( | ) zwischen den x und y-Werten nicht vergessen."},
        Fall {"(y, x in cm)", "(y, x in cm)"},
        Fall {"A–D wählt einen Kasten", "A–D wählt einen Kasten"},
        Fall {"keine Lösungen", "keine Lösungen"}, Fall {"", ""},
        Fall {"Welche Lösungen hat die Gleichung:  \nx² = 4",
            "Welche Lösungen hat die Gleichung:  \nx Quadrat gleich 4"}));

// Malformed UTF-8 is copied byte for byte and never read as a sign: an overlong "-", a cut
// "−", a stray continuation byte, a lone lead byte at the end.
INSTANTIATE_TEST_SUITE_P(KaputtesUtf8, SprechText,
    testing::Values(Fall {"\xe0\x80\xad"
                          "3",
                        "\xe0\x80\xad"
                        "3"},
        Fall {"x\xe2\x88", "x\xe2\x88"}, Fall {"\x80x²", "\x80x Quadrat"},
        Fall {"y = 2x\xc3", "y gleich 2 x\xc3"}, Fall {"\xff\xfe", "\xff\xfe"}));

} // namespace
} // namespace kelvora
