/*
 * Checks whole numbers and fractions behind a common base, each giving a signed text and a double
 * value, and the greatest common divisor. A fraction keeps its numbers as given until its text is
 * asked for or kuerze is called; from then on the getters return the reduced pair. The tables
 * reach to both ends of int, where negating or dividing can overflow.
 */
#include "math/tzahl.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

namespace kelvora {
namespace {

TEST(TGanzzahl, TextCarriesPlusExceptForZeroAndNegatives)
{
    const struct
    {
        int z;
        const char *text;
    } faelle[] = {
        {3, "+3"},
        {-2, "-2"},
        {0, "0"},
        {INT_MAX, "+2147483647"},
        {INT_MIN, "-2147483648"},
    };
    for (const auto &f : faelle) {
        TGanzzahl zahl(f.z);
        EXPECT_EQ(zahl.toStr(), f.text) << f.z;
        EXPECT_EQ(zahl.wert(), static_cast<double>(f.z));
    }
}

TEST(TBruch, TextReducesAndSignsTheNumerator)
{
    // Zero over 5 reads "+0", with a sign that the whole number 0 lacks. A denominator reduced to
    // 1 disappears from the text, as in 4/2. INT_MIN and INT_MAX have no common factor, so that
    // pair stays as it is.
    const struct
    {
        int z, n;
        const char *text;
        int zGekuerzt, nGekuerzt;
    } faelle[] = {
        {6, 4, "+3/2", 3, 2},
        {-3, 2, "-3/2", -3, 2},
        {4, 2, "+2", 2, 1},
        {-7, 1, "-7", -7, 1},
        {0, 5, "+0", 0, 1},
        {-6, 2, "-3", -3, 1},
        {-12, 18, "-2/3", -2, 3},
        {INT_MIN, 1, "-2147483648", INT_MIN, 1},
        {INT_MIN, 2, "-1073741824", -1073741824, 1},
        {INT_MIN, INT_MAX, "-2147483648/2147483647", INT_MIN, INT_MAX},
        {INT_MAX, INT_MAX, "+1", 1, 1},
    };
    for (const auto &f : faelle) {
        TBruch bruch(f.z, f.n);
        // Has to come before the getters, since making the text is what reduces the fraction.
        EXPECT_EQ(bruch.toStr(), f.text) << f.z << "/" << f.n;
        EXPECT_EQ(bruch.zaehler(), f.zGekuerzt);
        EXPECT_EQ(bruch.nenner(), f.nGekuerzt);
    }
}

TEST(TBruch, KeepsItsNumbersUntilReducedAndValueNeverChanges)
{
    TBruch bruch(6, 4);
    EXPECT_EQ(bruch.zaehler(), 6);
    EXPECT_EQ(bruch.nenner(), 4);
    EXPECT_EQ(bruch.wert(), 1.5);
    EXPECT_EQ(bruch.toStr(), "+3/2");
    EXPECT_EQ(bruch.zaehler(), 3);
    EXPECT_EQ(bruch.nenner(), 2);
    EXPECT_EQ(bruch.wert(), 1.5);

    TBruch null(0, 5);
    null.kuerze();
    EXPECT_EQ(null.zaehler(), 0);
    EXPECT_EQ(null.nenner(), 1);
}

TEST(TBruch, ValueIsARealDivision)
{
    EXPECT_DOUBLE_EQ(TBruch(1, 3).wert(), 1.0 / 3.0);
    EXPECT_EQ(TBruch(-7, 2).wert(), -3.5);
}

TEST(TBruch, RefusesADenominatorThatIsNotPositive)
{
    EXPECT_THROW(TBruch(1, 0), std::invalid_argument);
    EXPECT_THROW(TBruch(0, 0), std::invalid_argument);
    EXPECT_THROW(TBruch(3, -2), std::invalid_argument);
    // The factory passes on the refusal of the constructor.
    EXPECT_THROW(bruch(1, INT_MIN), std::invalid_argument);
}

TEST(TZahl, CallersUseTheBaseWithoutKnowingTheKind)
{
    std::shared_ptr<TZahl> zahlen[] = {ganzzahl(-4), bruch(10, 4)};
    EXPECT_EQ(zahlen[0]->toStr(), "-4");
    EXPECT_EQ(zahlen[0]->wert(), -4.0);
    EXPECT_EQ(zahlen[1]->toStr(), "+5/2");
    EXPECT_EQ(zahlen[1]->wert(), 2.5);
}

TEST(ggT, EuclidWithTruncatedRemainder)
{
    // The sign follows the remainders, so the result can be negative: INT_MIN and -1 give -1.
    // INT_MIN % -1 is undefined in C++ because its quotient does not fit in an int, so that pair
    // must be answered without it. For 12 and 18 the first step merely swaps them, then 18 % 12 =
    // 6 and 12 % 6 = 0.
    const struct
    {
        int a, b, g;
    } faelle[] = {
        {0, 5, 5},
        {5, 0, 5},
        {12, 18, 6},
        {18, 12, 6},
        {7, 13, 1},
        {1, 1, 1},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 0, INT_MIN},
        {INT_MIN, -1, -1},
        {INT_MIN, 2, 2},
        {INT_MIN, INT_MIN, INT_MIN},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(ggT(f.a, f.b), f.g) << f.a << ", " << f.b;
}

} // namespace
} // namespace kelvora
