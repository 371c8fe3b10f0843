/*
 * Checks a parser for typed answers: parabola equations in three forms, lists of up to two numbers
 * and lists of up to two points. A parser is built from a text, then an entry method scans it from
 * the start, fills its out-values and leaves fehlerpos at 0 or at the first error. Tables of texts
 * with expected positions and numbers drive the entries, and later tests call the building blocks
 * directly. Positions start at 1 and count blanks, although the scan skips blanks; an error at the
 * end of the text is therefore its length plus 1.
 */
#include "parser/tfunktion.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kelvora {
namespace {

using namespace std::string_literals;

// Out-values the parser must leave alone keep this value.
constexpr double unberuehrt = 777.0;

// An equation answer: fehlerpos 0 means well formed with the three numbers, otherwise the
// position of the first error (counted in characters).
struct TGleichungsfall
{
    std::string text;
    int fehlerpos;
    double w1 = 0, w2 = 0, w3 = 0;
};

// Lets gtest print a failing row as its text instead of raw bytes. It has to stay in the namespace
// of the struct to be found there.
std::ostream &operator<<(std::ostream &os, const TGleichungsfall &f)
{
    return os << '"' << f.text << '"';
}

using Rechner = void (TFunktion::*)(double &, double &, double &);

// Takes the entry as a member pointer, so the three equation forms share one check.
void pruefeGleichung(Rechner entry, const TGleichungsfall &f)
{
    TFunktion p(f.text);
    double w1 = unberuehrt, w2 = unberuehrt, w3 = unberuehrt;
    (p.*entry)(w1, w2, w3);
    ASSERT_EQ(p.fehlerpos, f.fehlerpos);
    // The numbers are compared only after a well-formed text; rows with an error state nothing
    // about them.
    if (f.fehlerpos == 0) {
        EXPECT_DOUBLE_EQ(w1, f.w1);
        EXPECT_DOUBLE_EQ(w2, f.w2);
        EXPECT_DOUBLE_EQ(w3, f.w3);
    }
}

// Rows every equation entry shares: bad input that no form accepts.
const TGleichungsfall jedeFormFalsch[] = {
    {"", 1},
    {"   ", 4},
    {"²²²", 1},
    {"Y = x²", 1},
    {"y = x\xB2", 6}, // "²" as a single Windows-1252 byte is malformed UTF-8
    {"y = x\xC2", 6}, // "²" cut short
    {"y = x\r", 6}, // a carriage return in the text is not the end
    {"y\0= x²"s, 2},
    {"y\t= x²", 2},
    {"y = 12345678901x²", 14}, // the tenth digit leaves the 32-bit range
    {"y = \xF0\x9F\x98\x80", 5},
};

// Vertex form y = a(x+d)²+e: the numbers are a, d, e.
class Sform : public testing::TestWithParam<TGleichungsfall>
{ };

TEST_P(Sform, liest)
{
    pruefeGleichung(&TFunktion::sform, GetParam());
}

// A missing number after "+" is reported at the end, position 14 for "y = 4(x-3)² +". A zero
// denominator is known only once it has been read, so "3/0" in the bracket is reported at the ")"
// after it, position 12. The number must follow the x, so (3+x) fails at the 3.
INSTANTIATE_TEST_SUITE_P(Beispiele, Sform,
    testing::Values(TGleichungsfall {"y = 4(x-3)² +7/2", 0, 4, -3, 3.5},
        TGleichungsfall {"y = (x-3)²", 0, 1, -3, 0}, TGleichungsfall {"y=-(x+1)²-4", 0, -1, 1, -4},
        TGleichungsfall {"y = 2x²+3", 0, 2, 0, 3}, TGleichungsfall {"y = 2(x-3)^2", 11},
        TGleichungsfall {"y = 4(x-3)² +7/2 ", 0, 4, -3, 3.5}, TGleichungsfall {"y = 4(x-3)² 7", 13},
        TGleichungsfall {"y = 4(x-3)² +", 14}, TGleichungsfall {"y = 4(x-3)²+1+2", 14},
        TGleichungsfall {"y = 4(3+x)²", 7}, TGleichungsfall {"y = 4(x-3/0)²", 12},
        TGleichungsfall {"y = (x-1)(x+2)", 10}));
INSTANTIATE_TEST_SUITE_P(Fehleingaben, Sform, testing::ValuesIn(jedeFormFalsch));

// Normal form y = ax²+bx+c: the numbers are a, b, c.
class Nform : public testing::TestWithParam<TGleichungsfall>
{ };

TEST_P(Nform, liest)
{
    pruefeGleichung(&TFunktion::nform, GetParam());
}

// Comma and point both mark decimals. Blanks inside a number vanish, so "1 2x²" is 12x². In "y =
// x²+2x+3x" the 3 is still accepted as the constant, and the error is the x behind it at position
// 12.
INSTANTIATE_TEST_SUITE_P(Beispiele, Nform,
    testing::Values(TGleichungsfall {"y = -3x² +2x - 8,5", 0, -3, 2, -8.5},
        TGleichungsfall {"y = x²", 0, 1, 0, 0}, TGleichungsfall {"y = -x²+x", 0, -1, 1, 0},
        TGleichungsfall {"y = x²+5", 0, 1, 0, 5}, TGleichungsfall {"y = 0,5x² - 2x", 0, 0.5, -2, 0},
        TGleichungsfall {"y = x² +", 9}, TGleichungsfall {"y = x²+2x+", 11},
        TGleichungsfall {"y = 3x+x²", 7}, TGleichungsfall {"y = 2·x²", 6},
        TGleichungsfall {"Y = x²", 1}, TGleichungsfall {"y = 1 2x²", 0, 12, 0, 0},
        TGleichungsfall {"y = x²+1 x", 0, 1, 1, 0}, TGleichungsfall {"y = x²+1;", 9},
        TGleichungsfall {"y = x²+1   ", 0, 1, 0, 1}, TGleichungsfall {"y = 2x² - 3x", 0, 2, -3, 0},
        TGleichungsfall {"y = 1.25x² + 3/4x + 1/8", 0, 1.25, 0.75, 0.125},
        TGleichungsfall {"y = x²²", 7}, TGleichungsfall {"y = x^2", 6},
        TGleichungsfall {"y = x²+2x+3x", 12}, TGleichungsfall {"y = x² + 2x -", 14},
        TGleichungsfall {"y = 4(x-3)² +7/2", 6}));
INSTANTIATE_TEST_SUITE_P(Fehleingaben, Nform, testing::ValuesIn(jedeFormFalsch));

// Factored form y = a(x+k1)(x+k2): the numbers are a, k1, k2 with k1 <= k2.
class Fform : public testing::TestWithParam<TGleichungsfall>
{ };

TEST_P(Fform, liest)
{
    pruefeGleichung(&TFunktion::fform, GetParam());
}

// The two numbers come back sorted, not as written: (x+3)(x-1) gives -1 and 3. A square counts as
// two equal factors, while a single factor fails at the end of the text. Of the 10,000 brackets
// the second is already the error, after the four characters "y = " and the first bracket, so the
// depth of nesting does not matter.
INSTANTIATE_TEST_SUITE_P(Beispiele, Fform,
    testing::Values(TGleichungsfall {"y = 3/2(x-3)(x+8)", 0, 1.5, -3, 8},
        TGleichungsfall {"y = x(x-4)", 0, 1, -4, 0}, TGleichungsfall {"y = -(x+2)²", 0, -1, 2, 2},
        TGleichungsfall {"y = 2x²", 0, 2, 0, 0}, TGleichungsfall {"y = (x-1)(x+3)+1", 15},
        TGleichungsfall {"y = -(x-1)(x+2)", 0, -1, -1, 2},
        TGleichungsfall {"y = (x+3)(x-1)", 0, 1, -1, 3}, TGleichungsfall {"y = 3xx", 0, 3, 0, 0},
        TGleichungsfall {"y = (x)(x+1/2)", 0, 1, 0, 0.5}, TGleichungsfall {"y = (x-3)²+1", 11},
        TGleichungsfall {"y = (x-3)", 10}, TGleichungsfall {"y = (x-3)(x+1)(x+2)", 15},
        TGleichungsfall {"y = (x-3(x+1)", 9},
        TGleichungsfall {"y = " + std::string(10'000, '('), 6}));
INSTANTIATE_TEST_SUITE_P(Fehleingaben, Fform, testing::ValuesIn(jedeFormFalsch));

// Zero, one or two numbers.
struct TZahlenfall
{
    std::string text;
    int fehlerpos;
    int anzahl = 0;
    // Rows that leave these out expect the out-values to be untouched, so the default must match
    // the start values in the test.
    double x1 = unberuehrt, x2 = unberuehrt;
};

std::ostream &operator<<(std::ostream &os, const TZahlenfall &f)
{
    return os << '"' << f.text << '"';
}

class Loesungen : public testing::TestWithParam<TZahlenfall>
{ };

TEST_P(Loesungen, liest)
{
    const TZahlenfall &f = GetParam();
    TFunktion p(f.text);
    // Starts at -1 because 0 is a valid count, given for an empty or blank text.
    int anzahl = -1;
    double x1 = unberuehrt, x2 = unberuehrt;
    p.loesungen(anzahl, x1, x2);
    ASSERT_EQ(p.fehlerpos, f.fehlerpos);
    if (f.fehlerpos == 0) {
        EXPECT_EQ(anzahl, f.anzahl);
        EXPECT_DOUBLE_EQ(x1, f.x1);
        EXPECT_DOUBLE_EQ(x2, f.x2);
    }
}

// A sign can separate two numbers in place of ";", so "3 -2" is two numbers, whereas "2 3" is 23
// and "1 1/2" is 11/2 = 5.5. Numbers keep the order in which they were typed. Fraction and decimal
// do not mix: "1/2,5" stops at the comma, "1,5/2" at the slash, both position 4.
INSTANTIATE_TEST_SUITE_P(Beispiele, Loesungen,
    testing::Values(TZahlenfall {"3/2;  4,5", 0, 2, 1.5, 4.5}, TZahlenfall {"1,23", 0, 1, 1.23},
        TZahlenfall {"x = 3", 1}, TZahlenfall {"1;2;3", 5}, TZahlenfall {"3 -2", 0, 2, 3, -2},
        TZahlenfall {"2 3", 0, 1, 23}, TZahlenfall {"3/0", 4}, TZahlenfall {"1 1/2", 0, 1, 5.5},
        TZahlenfall {"1.5", 0, 1, 1.5}, TZahlenfall {",5", 1}, TZahlenfall {"0,5", 0, 1, 0.5},
        TZahlenfall {"3;", 0, 1, 3}, TZahlenfall {"", 0, 0}, TZahlenfall {"    ", 0, 0},
        TZahlenfall {"8,", 0, 1, 8}, TZahlenfall {"8,05", 0, 1, 8.05},
        TZahlenfall {"-7/2; +4", 0, 2, -3.5, 4}, TZahlenfall {"1/2,5", 4}, TZahlenfall {"1,5/2", 4},
        TZahlenfall {"3/", 3}, TZahlenfall {"-", 2}, TZahlenfall {";", 1}, TZahlenfall {"3;;4", 3},
        TZahlenfall {"√2", 1}));

// The limit is nine digits per run, not the size of the value: 2147483647 fits an int but fails at
// its tenth digit. Leading zeros count, as the row of zeros after "1;" shows: the tenth one stands
// at position 12. Blanks do not count towards the limit but do move the position, so "-99999
// 99999" fails at 12.
INSTANTIATE_TEST_SUITE_P(Zahlbereich, Loesungen,
    testing::Values(TZahlenfall {"999999999", 0, 1, 999999999},
        TZahlenfall {"-999999999/999999999", 0, 1, -1},
        TZahlenfall {"0,123456789", 0, 1, 0.123456789}, TZahlenfall {"1234567890", 10},
        TZahlenfall {"2147483647", 10}, TZahlenfall {"0,1234567890", 12},
        TZahlenfall {"1/1234567890", 12}, TZahlenfall {"-99999 99999", 12},
        TZahlenfall {std::string(10'000, '7'), 10},
        TZahlenfall {"1;" + std::string(10'000, '0'), 12}));

// Only the blank is skipped; tab, line feed, carriage return and NUL are errors where they stand.
// The s suffix is needed for texts with a NUL, because a plain literal would end there.
INSTANTIATE_TEST_SUITE_P(Zeichen, Loesungen,
    testing::Values(TZahlenfall {"3\r5", 2}, TZahlenfall {"3\r", 2}, TZahlenfall {"3\0;4"s, 2},
        TZahlenfall {"\0"s, 1}, TZahlenfall {"3\t", 2}, TZahlenfall {"3\n", 2},
        TZahlenfall {"1\xC0\xBB", 2}, // an overlong ";"
        TZahlenfall {"1;\xFF", 3}, TZahlenfall {"\x80", 1}, TZahlenfall {"1\xED\xA0\x80", 2},
        TZahlenfall {"１", 1}, // a full-width digit is no digit
        TZahlenfall {"1 ; ²", 5}));

// Zero, one or two points.
struct TPunktfall
{
    std::string text;
    int fehlerpos;
    int anzahl = 0;
    double x1 = unberuehrt, y1 = unberuehrt, x2 = unberuehrt, y2 = unberuehrt;
};

std::ostream &operator<<(std::ostream &os, const TPunktfall &f)
{
    return os << '"' << f.text << '"';
}

class Punkte : public testing::TestWithParam<TPunktfall>
{ };

TEST_P(Punkte, liest)
{
    const TPunktfall &f = GetParam();
    TFunktion p(f.text);
    int anzahl = -1;
    double x1 = unberuehrt, y1 = unberuehrt, x2 = unberuehrt, y2 = unberuehrt;
    p.Punkte(anzahl, x1, y1, x2, y2);
    ASSERT_EQ(p.fehlerpos, f.fehlerpos);
    if (f.fehlerpos == 0) {
        EXPECT_EQ(anzahl, f.anzahl);
        EXPECT_DOUBLE_EQ(x1, f.x1);
        EXPECT_DOUBLE_EQ(y1, f.y1);
        EXPECT_DOUBLE_EQ(x2, f.x2);
        EXPECT_DOUBLE_EQ(y2, f.y2);
    }
}

// The separator between points may be missing, and one after a single point is accepted. In
// "(1|2);(3|4);(5|6)" the third point is refused at its bracket, position 13. Inside a point "|"
// is required, so "(1;2)" fails at 3.
INSTANTIATE_TEST_SUITE_P(Beispiele, Punkte,
    testing::Values(TPunktfall {"(-5/2 |  1,5)", 0, 1, -2.5, 1.5},
        TPunktfall {"(-1|2); (1/2 | 1/5)", 0, 2, -1, 2, 0.5, 0.2}, TPunktfall {"(1;2)", 3},
        TPunktfall {"(1|2)(3|4)", 0, 2, 1, 2, 3, 4}, TPunktfall {"", 0, 0},
        TPunktfall {"   ", 0, 0}, TPunktfall {"(1|2);(3|4);(5|6)", 13},
        TPunktfall {"(1|2);", 0, 1, 1, 2}, TPunktfall {"(1|2", 5}, TPunktfall {"1|2", 1},
        TPunktfall {"(|2)", 2}, TPunktfall {"(1|2/0)", 7}, TPunktfall {"(1|99999999999)", 13},
        TPunktfall {std::string(10'000, '('), 2}, TPunktfall {"(1\r|2)", 3},
        TPunktfall {"(1|2)\xC2\xB2", 6}, TPunktfall {"(ä|1)", 2}));

// Characters are counted after decoding UTF-8; a malformed sequence counts as one.
TEST(TFunktionZeichen, zaehltZeichen)
{
    // A sequence cut short counts as one character up to where it breaks off, so \xE2\x82 is one
    // and the x after it another. A lead byte that cannot continue as given counts alone, and so
    // does each byte after it: \xC0\xBB makes two.
    const struct
    {
        std::string text;
        int laenge;
    } faelle[] = {
        {"", 0},
        {"y = x²", 6},
        {"\xF0\x9F\x98\x80", 1}, // one emoji
        {"\xE2\x82x", 2}, // a three-byte sequence cut short, then x
        {"\xED\xA0\x80", 3}, // a surrogate: a bad lead and two stray continuation bytes
        {"\xC0\xBB", 2},
        {"\xF4\x90\x80\x80", 4}, // beyond U+10FFFF
        {"\xC2", 1},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(TFunktion(f.text).laenge(), f.laenge) << f.text;
}

TEST(TFunktionBausteine, gzLiestZiffernfolge)
{
    // v is the value and s is ten to the number of digits read, leading zeros included: "007"
    // gives 7 and 1000. With no digit, v is 0 and s is 1, without an error. Nine digits give s =
    // 1,000,000,000, which still fits an int; a tenth would not. pos ends on the first character
    // not read.
    const struct
    {
        std::string text;
        int v, s, pos;
    } faelle[] = {
        {"007x", 7, 1000, 4},
        {"x", 0, 1, 1},
        {"1 2 3", 123, 1000, 6},
        {"123456789", 123456789, 1'000'000'000, 10},
    };
    for (const auto &f : faelle) {
        TFunktion p(f.text);
        // Loads the first character; the building blocks expect it to be current, while the
        // entries start the scan themselves.
        p.weiter();
        int v = -1, s = -1;
        p.gz(v, s);
        EXPECT_EQ(v, f.v) << f.text;
        EXPECT_EQ(s, f.s) << f.text;
        EXPECT_EQ(p.pos, f.pos) << f.text;
        EXPECT_EQ(p.fehlerpos, 0) << f.text;
    }
}

TEST(TFunktionBausteine, linfaktorGibtVorzeichenbehaftetesK)
{
    // The result is the number added to x, so the zero of the factor has the opposite sign: (x-3)
    // gives -3. A bare x, with or without brackets, gives 0.
    const struct
    {
        std::string text;
        double k;
    } faelle[] = {{"(x-3)", -3}, {"(x+1/2)", 0.5}, {"(x)", 0}, {"x", 0}};
    for (const auto &f : faelle) {
        TFunktion p(f.text);
        p.weiter();
        EXPECT_DOUBLE_EQ(p.linfaktor(), f.k) << f.text;
        EXPECT_EQ(p.fehlerpos, 0) << f.text;
        EXPECT_EQ(p.ch, TFunktion::Endezeichen) << f.text;
    }
}

// Only the first error counts, and the scan jumps to the end.
TEST(TFunktionBausteine, fehlerMerktNurDenErsten)
{
    TFunktion p("abc d");
    p.weiter();
    p.weiter();
    // Records the position but leaves the current character alone; the jump to the end happens at
    // the next weiter.
    p.Fehler();
    EXPECT_EQ(p.fehlerpos, 2);
    EXPECT_EQ(p.ch, U'b');
    p.weiter();
    EXPECT_EQ(p.ch, TFunktion::Endezeichen);
    // A second report, now from the end of the text, must not overwrite position 2.
    p.Fehler();
    EXPECT_EQ(p.fehlerpos, 2);
}

// Each entry resets the scan, so one parser serves several entries in a row.
TEST(TFunktionBausteine, jederEinstiegBeginntVonVorn)
{
    TFunktion p("y = x²+1");
    double a = 0, b = 0, c = 0;
    int n = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Fails on purpose at the "y", which leaves an error and a finished scan behind for the next
    // entry to reset.
    p.Punkte(n, x1, y1, x2, y2);
    EXPECT_EQ(p.fehlerpos, 1);
    p.nform(a, b, c);
    EXPECT_EQ(p.fehlerpos, 0);
    EXPECT_DOUBLE_EQ(c, 1);
    // x²+1 also fits the vertex form, with the number in the bracket being 0.
    p.sform(a, b, c);
    EXPECT_EQ(p.fehlerpos, 0);
    EXPECT_DOUBLE_EQ(b, 0);
    EXPECT_DOUBLE_EQ(c, 1);
}

// A pasted megabyte is read once: a quadratic scan would not finish within the test timeout.
TEST(TFunktionGrosseEingabe, megabyte)
{
    // Small enough for positions and lengths to fit an int, which the comparisons below cast to.
    const std::size_t mb = 1 << 20;
    const std::string blanks(mb, ' ');
    int n = -1;
    double x1 = unberuehrt, x2 = unberuehrt, a = 0, b = 0, c = 0;

    TFunktion leer(blanks);
    leer.loesungen(n, x1, x2);
    EXPECT_EQ(leer.fehlerpos, 0);
    EXPECT_EQ(n, 0);
    // The same blank text is no error as an empty list but is one as an equation, reported just
    // past the last blank.
    leer.nform(a, b, c);
    EXPECT_EQ(leer.fehlerpos, static_cast<int>(mb) + 1);

    // The blanks between 1 and 2 join them to 12, even across a megabyte.
    TFunktion gestreckt("1" + blanks + "2;" + blanks + "-3" + blanks);
    gestreckt.loesungen(n, x1, x2);
    EXPECT_EQ(gestreckt.fehlerpos, 0);
    EXPECT_EQ(n, 2);
    EXPECT_DOUBLE_EQ(x1, 12);
    EXPECT_DOUBLE_EQ(x2, -3);

    TFunktion muell(std::string(mb, '\xFF'));
    // \xFF can start no sequence, so each byte counts as one character.
    EXPECT_EQ(muell.laenge(), static_cast<int>(mb));
    muell.loesungen(n, x1, x2);
    EXPECT_EQ(muell.fehlerpos, 1);

    // The scan should give up at the second "+", position 9, because the normal form has a single
    // constant.
    std::string gleichung = "y = x²";
    while (gleichung.size() < mb)
        gleichung += "+1";
    TFunktion lang(gleichung);
    lang.nform(a, b, c);
    EXPECT_EQ(lang.fehlerpos, 9); // y = x²+1 then the second "+"
}

} // namespace
} // namespace kelvora
