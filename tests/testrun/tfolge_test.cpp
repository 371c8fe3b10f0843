/*
 * Checks how TFolge deals a set of exercise ids in shuffled passes, and how mischen shuffles the
 * array beneath. Seeded runs check only what each pass contains; a scripted source fixes the draws
 * where the exact order counts.
 */
#include "exercises/base/zufall.h"
#include "support/skriptquelle.h"
#include "testrun/tfolge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kelvora::test {
namespace {

TAufgabenmenge menge(std::initializer_list<int> ids)
{
    TAufgabenmenge m;
    for (int id : ids)
        m.set(id);
    return m;
}

TEST(TFolge, EachIdOncePerPass)
{
    zufallsquelleSaeen(7);
    TFolge folge(standardmenge());
    EXPECT_EQ(folge.anzahl, 10);
    // Nothing has been dealt yet, although the ids are already in place.
    EXPECT_EQ(folge.position, -1);
    for (int pass = 0; pass < 5; ++pass) {
        std::vector<int> gezogen;
        for (int i = 0; i < 10; ++i)
            gezogen.push_back(folge.naechstes());
        std::sort(gezogen.begin(), gezogen.end());
        EXPECT_EQ(gezogen, (std::vector<int> {1, 4, 7, 10, 13, 16, 19, 20, 21, 22}));
    }
}

TEST(TFolge, OneIdForever)
{
    TFolge folge(menge({35}));
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(folge.naechstes(), 35);
}

// 0 means that there is no exercise to pose, and asking again does not change that.
TEST(TFolge, EmptySetYieldsZero)
{
    TFolge folge(TAufgabenmenge {});
    EXPECT_EQ(folge.anzahl, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(folge.naechstes(), 0);
}

TEST(TFolge, ShufflesByScriptedDrawsAndReshufflesEachPass)
{
    // Fisher-Yates from the top over {3, 5, 8}: i = 2 draws from 3 (swap with 0: 8 5 3),
    // i = 1 from 2 (swap with 0: 5 8 3).
    TSkriptquelle q {{3, 0}, {2, 0}, {3, 2}, {2, 0}};
    // The constructor already shuffles and uses up the first two draws, so the script has to be in
    // place before it.
    TFolge folge(menge({3, 5, 8}));
    EXPECT_EQ(folge.nummern[0], 5);
    EXPECT_EQ(folge.nummern[1], 8);
    EXPECT_EQ(folge.nummern[2], 3);
    EXPECT_EQ(folge.nummern[3], 0);
    EXPECT_EQ(folge.naechstes(), 5);
    EXPECT_EQ(folge.naechstes(), 8);
    EXPECT_EQ(folge.naechstes(), 3);
    // The second pass starts from the order 5 8 3 left by the first, not from the sorted ids,
    // which would give 5 here.
    EXPECT_EQ(folge.naechstes(), 8); // new pass: swap(2,2), then swap(1,0)
}

TEST(Mischen, SmallNLeavesTheArrayAlone)
{
    TSkriptquelle q {};
    int a[] = {4, 5, 6};
    mischen(a, 0);
    mischen(a, -1);
    EXPECT_EQ(a[0], 4);
    EXPECT_EQ(a[1], 5);
    EXPECT_EQ(a[2], 6);
}

} // namespace
} // namespace kelvora::test
