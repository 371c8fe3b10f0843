#include "exercises/base/zufall.h"

#include "support/skriptquelle.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

namespace kelvora {
namespace {

using test::TSkriptquelle;
using test::zieheZufall;

TEST(zufall, ShiftsTheBasicDrawIntoTheRange)
{
    const struct
    {
        int a, b, gezogen, ergebnis;
    } faelle[] = {{1, 6, 0, 1}, {1, 6, 5, 6}, {-3, 3, 2, -1}, {-20, 20, 40, 20}, {4, 4, 0, 4}};
    for (const auto &f : faelle) {
        TSkriptquelle quelle {{f.b - f.a + 1, f.gezogen}};
        EXPECT_EQ(zufall(f.a, f.b), f.ergebnis) << f.a << ".." << f.b;
    }
}

TEST(zufall, ScriptHelperMatchesTheDraw)
{
    TSkriptquelle quelle {zieheZufall(5, 20, 17), zieheZufall(-2, 2, -2)};
    EXPECT_EQ(zufall(5, 20), 17);
    EXPECT_EQ(zufall(-2, 2), -2);
}

TEST(zufall, RealGeneratorStaysInRange)
{
    zufallsquelleSaeen(7);
    std::set<int> gesehen;
    for (int i = 0; i < 2000; ++i) {
        const int z = zufall(-3, 3);
        ASSERT_GE(z, -3);
        ASSERT_LE(z, 3);
        gesehen.insert(z);
    }
    EXPECT_EQ(gesehen.size(), 7u);
    EXPECT_EQ(zufall(9, 9), 9);
}

// A seed poses the same exercises with every standard library and on every system: the
// generator is the standard's exactly specified Mersenne Twister, and the mapping to a range is
// our own. The values come from an independent implementation of both.
TEST(zufall, SameDrawsForASeedEverywhere)
{
    zufallsquelleSaeen(20261225);
    const struct
    {
        int n, gezogen;
    } erwartet[] = {{6, 3}, {6, 1}, {6, 5}, {7, 3}, {41, 36}, {1000, 530}, {2, 1}, {103, 98},
        {3, 0}, {2147483647, 1438474549}};
    for (const auto &e : erwartet)
        EXPECT_EQ(zufallsquelle().ziehe(e.n), e.gezogen) << "0.." << e.n - 1;
}

// SplitMix64 as published: from seed 0 its first outputs are these.
TEST(TSplitMixQuelle, IsTheGeneratorAsPublished)
{
    TSplitMixQuelle quelle {0};
    for (const std::uint64_t erwartet :
        {0xE220A8397B1DCDAFu, 0x6E789E6AA1B965F4u, 0x06C45D188009454Fu, 0xF88BB8A8724C81ECu})
        EXPECT_EQ(quelle.naechste(), erwartet);
}

// Its draws are mapped by the same rejection as the run's generator, from the upper 32 bits;
// the values come from an independent implementation of both.
TEST(TSplitMixQuelle, SameDrawsForASeedEverywhere)
{
    TSplitMixQuelle quelle {20261225};
    const struct
    {
        int n, gezogen;
    } erwartet[] = {{6, 1}, {6, 0}, {6, 5}, {7, 3}, {41, 13}, {1000, 456}, {2, 1}, {103, 96},
        {3, 2}, {2147483647, 2012585848}};
    for (const auto &e : erwartet)
        EXPECT_EQ(quelle.ziehe(e.n), e.gezogen) << "0.." << e.n - 1;
}

// Redirected to it, the helpers draw from it and the run's generator is left alone.
TEST(TSplitMixQuelle, ServesTheHelpersWhileRedirected)
{
    zufallsquelleSaeen(5);
    const int ohne = zufall(1, 1000);
    zufallsquelleSaeen(5);
    TSplitMixQuelle a {99}, b {99};
    std::vector<int> erste, zweite;
    {
        TZufallsumleitung umleitung {a};
        for (int i = 0; i < 20; ++i)
            erste.push_back(zufall(-20, 20));
    }
    for (int i = 0; i < 20; ++i)
        zweite.push_back(b.ziehe(41) - 20);
    EXPECT_EQ(erste, zweite);
    EXPECT_EQ(zufall(1, 1000), ohne);
}

TEST(zufallAus, PicksThePositionDrawn)
{
    {
        TSkriptquelle quelle {{4, 0}, {4, 3}, {6, 2}};
        EXPECT_EQ(zufallAus({-2, -1, 1, 2}), -2);
        EXPECT_EQ(zufallAus({-2, -1, 1, 2}), 2);
        EXPECT_EQ(zufallAus({-3, -2, -1, 1, 2, 3}), -1);
    }
    TSkriptquelle einzeln {{1, 0}};
    EXPECT_EQ(zufallAus({42}), 42);
}

TEST(zweiZufallszahlen, RedrawsUntilTheNumbersDiffer)
{
    // First pair 3, 3 is rejected; second pair 5, 1 is kept.
    TSkriptquelle quelle {{7, 2}, {7, 2}, {7, 4}, {7, 0}};
    int p = 0, q = 0;
    zweiZufallszahlen(7, p, q);
    EXPECT_EQ(p, 5);
    EXPECT_EQ(q, 1);
}

TEST(zweiZufallszahlen, BelowTwoLeavesBothUntouchedWithoutDrawing)
{
    TSkriptquelle quelle {};
    for (int n : {1, 0, -5}) {
        int p = 11, q = 12;
        zweiZufallszahlen(n, p, q);
        EXPECT_EQ(p, 11);
        EXPECT_EQ(q, 12);
    }
}

TEST(zweiZufallszahlen, NeverEqualAndBothInRange)
{
    zufallsquelleSaeen(12345);
    std::set<std::pair<int, int>> paare;
    for (int i = 0; i < 5000; ++i) {
        int p = 0, q = 0;
        zweiZufallszahlen(7, p, q);
        ASSERT_NE(p, q);
        ASSERT_GE(p, 1);
        ASSERT_LE(p, 7);
        ASSERT_GE(q, 1);
        ASSERT_LE(q, 7);
        paare.insert({p, q});
    }
    // All 42 ordered pairs of different numbers occur.
    EXPECT_EQ(paare.size(), 42u);
}

TEST(mischen, FisherYatesFromTheTop)
{
    std::array<int, 4> a {1, 2, 3, 4};
    // i = 3 swaps with 0, i = 2 with 2, i = 1 with 0.
    TSkriptquelle quelle {{4, 0}, {3, 2}, {2, 0}};
    mischen(a, 3);
    EXPECT_EQ(a, (std::array<int, 4> {2, 4, 3, 1}));
}

TEST(mischen, OnlyTheEntriesUpToTheLastIndex)
{
    std::array<int, 4> a {1, 2, 3, 4};
    TSkriptquelle quelle {{2, 0}};
    mischen(a, 1);
    EXPECT_EQ(a, (std::array<int, 4> {2, 1, 3, 4}));
}

TEST(mischen, LastIndexZeroOrMinusOneChangesNothing)
{
    TSkriptquelle quelle {};
    std::array<int, 3> a {5, 6, 7};
    mischen(a, 0);
    EXPECT_EQ(a, (std::array<int, 3> {5, 6, 7}));
    mischen(a, -1);
    EXPECT_EQ(a, (std::array<int, 3> {5, 6, 7}));
    std::vector<int> leer;
    mischen(leer, -1);
    EXPECT_TRUE(leer.empty());
}

TEST(mischen, KeepsTheSameEntries)
{
    zufallsquelleSaeen(99);
    std::array<int, 10> a {};
    for (int i = 0; i < 10; ++i)
        a[i] = i * i;
    const auto vorher = a;
    mischen(a, 9);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), vorher.begin()));
}

} // namespace
} // namespace kelvora
