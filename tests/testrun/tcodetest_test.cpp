#include "testrun/tcodetest.h"

#include "support/kastenstand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace kelvora {
namespace {

// A code whose boxes are those named.
TTestcode code(std::initializer_list<std::string_view> namen, std::uint32_t keim = 31337)
{
    return {600, test::mitKaesten(namen), keim};
}

const TTestcode einCode = code({"cb_GleichungAblesen", "cb_scheitelform", "cb_sortieren",
    "cb_Vieta", "cb_maxmin", "cb_optimierung"});

// What exercise k of a coded test is made of: its id and the first draws of its source.
struct Aufgabe
{
    int id = 0;
    std::vector<int> zuege;
    friend bool operator==(const Aufgabe &, const Aufgabe &) = default;
};

// Poses `anzahl` exercises; exercise k makes `verbrauch(k)` draws of its own before the next
// one, and the run's generator is drawn from in between.
std::vector<Aufgabe> stelle(
    const TTestcode &code, int anzahl, int (*verbrauch)(int k), bool fremdeZuege)
{
    TCodetest test {code};
    std::vector<Aufgabe> aufgaben;
    for (int k = 1; k <= anzahl; ++k) {
        Aufgabe a;
        a.id = test.naechstes();
        EXPECT_EQ(test.nummer(), k);
        {
            TZufallsumleitung umleitung {test.quelle()};
            for (int i = 0; i < 5; ++i)
                a.zuege.push_back(zufall(0, 1000));
            for (int i = 0; i < verbrauch(k); ++i)
                zufall(-20, 20);
        }
        if (fremdeZuege)
            for (int i = 0; i < k; ++i)
                zufall(1, 6);
        aufgaben.push_back(a);
    }
    return aufgaben;
}

int keinVerbrauch(int)
{
    return 0;
}
int vielVerbrauch(int k)
{
    return 7 * k % 13;
}

// The ids and draws of exercise k do not depend on how much the exercises before drew, nor on
// draws of the run's generator in between.
TEST(TCodetest, ExerciseKDependsOnTheCodeAndKAlone)
{
    zufallsquelleSaeen(1);
    const auto erste = stelle(einCode, 40, keinVerbrauch, false);
    zufallsquelleSaeen(2);
    const auto zweite = stelle(einCode, 40, vielVerbrauch, true);
    EXPECT_EQ(erste, zweite);
}

TEST(TCodetest, LeavesTheRunsGeneratorAlone)
{
    zufallsquelleSaeen(77);
    const int ohne = zufall(1, 1000000);
    zufallsquelleSaeen(77);
    stelle(einCode, 30, vielVerbrauch, false);
    EXPECT_EQ(zufall(1, 1000000), ohne);
}

// As TFolge deals the ids the boxes select: every id once per pass, each pass shuffled afresh.
TEST(TCodetest, DealsEveryIdOncePerPass)
{
    const TTestcode c = code({"cb_ywerte", "cb_PPschnitt", "cb_Vieta"});
    const std::vector<int> ids {23, 24, 25, 35, 60, 61, 62};
    TCodetest test {c};
    std::vector<std::vector<int>> durchgaenge;
    for (int d = 0; d < 20; ++d) {
        std::vector<int> durchgang;
        for (std::size_t i = 0; i < ids.size(); ++i)
            durchgang.push_back(test.naechstes());
        durchgaenge.push_back(durchgang);
        std::sort(durchgang.begin(), durchgang.end());
        EXPECT_EQ(durchgang, ids) << "pass " << d;
    }
    // Shuffled afresh: not every pass in the same order.
    EXPECT_NE(std::count(durchgaenge.begin(), durchgaenge.end(), durchgaenge[0]), 20);
}

// The dialog's rule holds for codes too: reading equations with no form ticked means the
// vertex form.
TEST(TCodetest, TheDefaultFormIsTickedAsInTheDialog)
{
    TCodetest test {code({"cb_GleichungAblesen"})};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(test.naechstes(), 7);
}

// Other seeds, other tests; and the exercises of one test draw unrelated numbers.
TEST(TCodetest, SeedsAndNumbersGiveUnrelatedStreams)
{
    std::vector<std::vector<Aufgabe>> tests;
    for (std::uint32_t keim : {0u, 1u, 2u, 1000u, 4071136u})
        tests.push_back(stelle(code({"cb_GleichungAblesen", "cb_ParabelpunkteMarkieren",
                                        "cb_Normalform", "cb_auchGestreckteForm"},
                                   keim),
            10, keinVerbrauch, false));
    for (std::size_t i = 0; i < tests.size(); ++i)
        for (std::size_t j = i + 1; j < tests.size(); ++j)
            EXPECT_NE(tests[i], tests[j]) << i << ", " << j;
    std::vector<std::vector<int>> zuege;
    for (const Aufgabe &a : tests[0])
        zuege.push_back(a.zuege);
    std::sort(zuege.begin(), zuege.end());
    EXPECT_EQ(std::adjacent_find(zuege.begin(), zuege.end()), zuege.end());
}

} // namespace
} // namespace kelvora
