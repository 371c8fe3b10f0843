/*
 * Checks how doubles become German number text with a decimal comma, and the rounding that goes
 * with it. Tables fix chosen values, above all those next to a rounding limit or a change of
 * notation. Random numbers then test general properties: the text is read back with
 * zurueckgelesen() and its digits are counted by two small helpers. festWert is held against
 * festText this way, so value and text must round alike; a change to one of them needs the same
 * change in the other.
 */
#include "exercises/base/zahltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace kelvora {
namespace {

// Random reals of both signs from 10^(minExp) to 10^(maxExp + 1), the same on every run.
std::vector<double> zufallszahlen(std::uint64_t keim, int minExp, int maxExp)
{
    // The standard fixes the output of the generator but not that of the distributions, so another
    // standard library may yield other numbers from the same seed.
    std::mt19937_64 generator(keim);
    // Reaches down to 0 instead of starting at 1, so some values are smaller than the lowest power
    // of ten suggests.
    std::uniform_real_distribution<double> mantisse(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(minExp, maxExp);
    std::vector<double> zahlen(20000);
    for (double &x : zahlen)
        x = mantisse(generator) * std::pow(10.0, exponent(generator));
    return zahlen;
}

// A fixed text read back as a decimal, the comma as the point; by the C library's correctly
// rounded reading in the classic locale (libc++ 14 reads no doubles with from_chars).
double zurueckgelesen(std::string text)
{
    // The stream also understands the exponent: "1,2346E5" becomes 1.2346E5 and is read as 123460.
    std::replace(text.begin(), text.end(), ',', '.');
    std::istringstream ein(text);
    ein.imbue(std::locale::classic());
    double x = 0;
    ein >> x;
    return x;
}

struct Fall
{
    double x;
    const char *text;
};

void PrintTo(const Fall &f, std::ostream *os)
{
    *os << f.text;
}

class FestText : public testing::TestWithParam<Fall>
{ };

TEST_P(FestText, TwoDecimalsAtMostFiveDigits)
{
    EXPECT_EQ(festText(GetParam().x), GetParam().text);
}

// Two limits act together. 1234.567 keeps five significant digits, 1234.6, and is filled up to
// "1234,60"; 12345.678 loses its decimals and still ends in ",00". The sign of a value that rounds
// to zero is a case of its own: -0.004 stays "-0,00", but -0.0004 and -0.0 lose it.
INSTANTIATE_TEST_SUITE_P(Beispiele, FestText,
    testing::Values(Fall {2, "2,00"}, Fall {0.5, "0,50"}, Fall {-1.25, "-1,25"},
        Fall {1.0 / 3, "0,33"}, Fall {2.0 / 3, "0,67"}, Fall {1234.567, "1234,60"},
        Fall {12345.678, "12346,00"}, Fall {0, "0,00"}, Fall {-0.0, "0,00"}, Fall {0.004, "0,00"},
        Fall {0.005, "0,01"}, Fall {-0.004, "-0,00"}, Fall {-0.0004, "0,00"}));

// Half up in magnitude on the 18-digit expansion: an exact half rounds up, a binary value just
// below it (2.675 is 2.67499999..., 1234.55 is 1234.54999...) rounds down.
INSTANTIATE_TEST_SUITE_P(Rundungsgrenzen, FestText,
    testing::Values(Fall {0.125, "0,13"}, Fall {-0.125, "-0,13"}, Fall {2.675, "2,67"},
        Fall {2.5, "2,50"}, Fall {0.015625, "0,02"}, Fall {9.995, "9,99"}, Fall {9.9951, "10,00"},
        Fall {99.995, "100,00"}, Fall {-9.9999, "-10,00"}, Fall {999.999, "1000,00"},
        Fall {0.0996, "0,10"}, Fall {0.00999, "0,01"}, Fall {0.00001, "0,00"},
        Fall {-0.005, "-0,01"}, Fall {-0.0049, "-0,00"}, Fall {1000.005, "1000,00"},
        Fall {1234.55, "1234,50"}, Fall {1234.25, "1234,30"}, Fall {1234.549, "1234,50"},
        Fall {10, "10,00"}, Fall {100, "100,00"}));

// From 100000 on (also after rounding) the general text with five digits takes over.
INSTANTIATE_TEST_SUITE_P(GrosseWerte, FestText,
    testing::Values(Fall {99999.4, "99999,00"}, Fall {99999.5, "1E5"}, Fall {-99999.5, "-1E5"},
        Fall {100000, "1E5"}, Fall {123456, "1,2346E5"}, Fall {-2.5e7, "-2,5E7"},
        Fall {1e20, "1E20"}, Fall {12345.5, "12346,00"}));

struct AllgemeinFall
{
    double x;
    // Significant digits, not decimals: with 5, 1/3 gives "0,33333" and 123456 gives "1,2346E5".
    int stellen;
    const char *text;
};

void PrintTo(const AllgemeinFall &f, std::ostream *os)
{
    *os << f.text;
}

class AllgemeinText : public testing::TestWithParam<AllgemeinFall>
{ };

TEST_P(AllgemeinText, SignificantDigitsFixedOrScientific)
{
    EXPECT_EQ(allgemeinText(GetParam().x, GetParam().stellen), GetParam().text);
}

// Unlike the fixed text, zeros at the end of the decimals are dropped. Small values stay fixed
// down to 0.0001 and turn scientific below it.
INSTANTIATE_TEST_SUITE_P(Beispiele, AllgemeinText,
    testing::Values(AllgemeinFall {250, 5, "250"}, AllgemeinFall {12.5, 5, "12,5"},
        AllgemeinFall {1.0 / 3, 5, "0,33333"}, AllgemeinFall {-0.75, 5, "-0,75"},
        AllgemeinFall {0.0001234, 5, "0,0001234"}, AllgemeinFall {0.00001234, 5, "1,234E-5"},
        AllgemeinFall {123456, 5, "1,2346E5"}, AllgemeinFall {99999.7, 5, "1E5"},
        AllgemeinFall {1.0 / 3, 15, "0,333333333333333"}, AllgemeinFall {0, 5, "0"},
        AllgemeinFall {100000, 5, "1E5"}, AllgemeinFall {0.0001, 5, "0,0001"}));

// The notation is chosen after rounding. 99999 fits five digits, but 99999.5 rounds up to 100000,
// needs a sixth and becomes "1E5". With 15 digits the same step lies at 1e15, and 123456789012345
// just fits.
INSTANTIATE_TEST_SUITE_P(Grenzen, AllgemeinText,
    testing::Values(AllgemeinFall {99999, 5, "99999"}, AllgemeinFall {99999.5, 5, "1E5"},
        AllgemeinFall {12345.5, 5, "12346"}, AllgemeinFall {1.23455, 5, "1,2346"},
        AllgemeinFall {9.99995, 5, "10"}, AllgemeinFall {0.00001, 5, "1E-5"},
        AllgemeinFall {-0.00001, 5, "-1E-5"}, AllgemeinFall {0.00099999, 5, "0,00099999"},
        AllgemeinFall {0.000999995, 5, "0,001"}, AllgemeinFall {2.0 / 3, 5, "0,66667"},
        AllgemeinFall {-2.0 / 3, 15, "-0,666666666666667"}, AllgemeinFall {0.1, 15, "0,1"},
        AllgemeinFall {1e15, 15, "1E15"}, AllgemeinFall {123456789012345.0, 15, "123456789012345"},
        AllgemeinFall {1e-300, 5, "1E-300"}, AllgemeinFall {1e300, 5, "1E300"},
        AllgemeinFall {-1234.5, 5, "-1234,5"}, AllgemeinFall {10, 5, "10"}));

struct WertFall
{
    double x;
    double wert;
};

void PrintTo(const WertFall &f, std::ostream *os)
{
    *os << f.x << " -> " << f.wert;
}

class FestWert : public testing::TestWithParam<WertFall>
{ };

// The same nearest double as the decimal literal, so that == is the right comparison.
TEST_P(FestWert, TheRoundingOfTheFixedTextWholeFrom100000)
{
    EXPECT_EQ(festWert(GetParam().x), GetParam().wert);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, FestWert,
    testing::Values(WertFall {1.0 / 3, 0.33}, WertFall {2.0 / 3, 0.67}, WertFall {-0.125, -0.13},
        WertFall {0.125, 0.13}, WertFall {2.675, 2.67}, WertFall {9.995, 9.99},
        WertFall {9.9951, 10}, WertFall {1234.567, 1234.6}, WertFall {12345.678, 12346},
        WertFall {0, 0}, WertFall {0.004, 0}, WertFall {-0.004, 0}, WertFall {0.005, 0.01},
        WertFall {99999.4, 99999}, WertFall {99999.5, 100000}, WertFall {122018.4, 122018},
        WertFall {-123456.5, -123457}, WertFall {180000, 180000}, WertFall {1e20, 1e20},
        WertFall {-123456789012345678.0, -123456789012345678.0}));

// Whole numbers with more digits than a double holds exactly: within a few units of the last
// place.
TEST(Zahltext, FestWertOfHugeNumbers)
{
    // The quotient makes the tolerance relative, since one absolute limit could not serve 4.2e22
    // and 1.5e308 alike. The last value is close to the largest double, so an overflow on the way
    // would show as a quotient far from 1.
    for (const double x : {1e300, -3.7e250, 4.2e22, 9.87654321e30, 1.5e308})
        EXPECT_NEAR(festWert(x) / x, 1, 1e-15) << x;
}

// Below 100000 the value is exactly what the fixed text reads.
TEST(Zahltext, FestWertIsTheFixedTextReadBack)
{
    // With exponents up to 4 the values stay below 100000, where festText writes plain decimals.
    for (const double x : zufallszahlen(20240611, -4, 4)) {
        const std::string text = festText(x);
        // Stops the test at an "E", because such a text has only five digits and says nothing
        // about festWert, which keeps the whole number.
        ASSERT_EQ(text.find('E'), std::string::npos) << x;
        EXPECT_EQ(festWert(x), zurueckgelesen(text)) << x << " -> " << text;
    }
}

class SachaufgabenText : public testing::TestWithParam<Fall>
{ };

TEST_P(SachaufgabenText, FiveDigitsOrTheWholeNumber)
{
    EXPECT_EQ(sachaufgabenText(GetParam().x), GetParam().text);
}

// Differs from the five-digit general text only for large values: 99999.7 is "100000" instead of
// "1E5", and 122018 keeps its six digits. Very small values still turn scientific.
INSTANTIATE_TEST_SUITE_P(Beispiele, SachaufgabenText,
    testing::Values(Fall {57.142857, "57,143"}, Fall {0.072, "0,072"}, Fall {250, "250"},
        Fall {99999.4, "99999"}, Fall {99999.7, "100000"}, Fall {125000, "125000"},
        Fall {122018, "122018"}, Fall {123456.5, "123457"}, Fall {-150000, "-150000"},
        Fall {0.00001234, "1,234E-5"}, Fall {0, "0"}));

class PunktText : public testing::TestWithParam<std::tuple<double, double, const char *>>
{ };

TEST_P(PunktText, ShorterTextPerCoordinateFixedOnATie)
{
    const auto [x, y, text] = GetParam();
    EXPECT_EQ(punktText(x, y), text);
}

// Each coordinate is decided alone. For 1/3 the fixed "0,33" is shorter than "0,33333", for 4 the
// general "4" is shorter than "4,00", and both can meet in one point. -0.004 shows the price of
// the shorter text, "-0,00".
INSTANTIATE_TEST_SUITE_P(Beispiele, PunktText,
    testing::Values(std::make_tuple(2.0, -0.5, "(2|-0,5)"),
        std::make_tuple(1.0 / 3, 4.0, "(0,33|4)"), std::make_tuple(1.25, 0.0, "(1,25|0)"),
        std::make_tuple(0.5, 0.5, "(0,5|0,5)"), std::make_tuple(-0.004, 0.0001234, "(-0,00|0,00)"),
        std::make_tuple(123456.0, -3.0, "(1,2346E5|-3)")));

// A text's digits: everything before an "E", without sign and comma, with leading zeros dropped.
int signifikanteStellen(const std::string &text)
{
    // Without an "E", find returns npos and substr takes the whole text.
    const std::string mantisse = text.substr(0, text.find('E'));
    std::string ziffern;
    for (char ch : mantisse)
        if (ch >= '0' && ch <= '9')
            ziffern += ch;
    // "0,0330" leaves the digits 00330, the first non-zero one at index 2, which makes 3. A text
    // of zeros has none and counts as 0.
    const auto erste = ziffern.find_first_not_of('0');
    return erste == std::string::npos ? 0 : static_cast<int>(ziffern.size() - erste);
}

int nachkommastellen(const std::string &text)
{
    // Counts all characters behind the comma, an exponent included, so it suits only texts without
    // "E".
    const auto komma = text.find(',');
    return komma == std::string::npos ? 0 : static_cast<int>(text.size() - komma - 1);
}

TEST(Zahltext, NeverMoreDigitsThanAllowed)
{
    // The wide range of exponents reaches both the fixed and the scientific notation.
    for (const double x : zufallszahlen(20240517, -8, 8)) {
        const std::string fest = festText(x);
        if (fest.find('E') == std::string::npos) {
            EXPECT_EQ(nachkommastellen(fest), 2) << x << " -> " << fest;
            // Trailing zeros filled up to two decimals are no significant digits.
            std::string ohneNullen = fest;
            // Runs on past the comma: "1234,60" shrinks to "1234,6", "12300,00" to "123". "0,00"
            // is used up entirely, hence the test for empty.
            while (!ohneNullen.empty() && (ohneNullen.back() == '0' || ohneNullen.back() == ','))
                ohneNullen.pop_back();
            EXPECT_LE(signifikanteStellen(ohneNullen), 5) << x << " -> " << fest;
            EXPECT_LT(std::fabs(x), 100000) << x << " -> " << fest;
        } else {
            EXPECT_LE(signifikanteStellen(fest), 5) << x << " -> " << fest;
        }
        for (int stellen : {5, 15}) {
            const std::string allgemein = allgemeinText(x, stellen);
            if (allgemein.find('E') == std::string::npos) {
                // Fixed text pads whole numbers with zeros; those are not counted.
                std::string ohneNullen = allgemein;
                // Only a whole number may lose its zeros here, since with a comma they would be
                // real digits. One character is kept so that "0" stays a number.
                if (ohneNullen.find(',') == std::string::npos)
                    while (ohneNullen.size() > 1 && ohneNullen.back() == '0')
                        ohneNullen.pop_back();
                EXPECT_LE(signifikanteStellen(ohneNullen), stellen) << x << " -> " << allgemein;
            } else {
                EXPECT_LE(signifikanteStellen(allgemein), stellen) << x << " -> " << allgemein;
            }
            // Read back, the text is within half a unit of its last digit.
            const double zurueck = zurueckgelesen(allgemein);
            // For 1/3 with 5 digits the error is about 0.0000033 and the limit about 0.0000167.
            // The limit scales with x itself rather than with its power of ten, so it is somewhat
            // wider than half a unit when the leading digits are large.
            EXPECT_LE(std::fabs(zurueck - x), std::fabs(x) * 0.5 * std::pow(10.0, 1 - stellen))
                << x << " -> " << allgemein;
        }
    }
}

} // namespace
} // namespace kelvora
