#include "testrun/tuebung.h"

#include "exercises/base/zufall.h"
#include "support/skriptquelle.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kelvora::test {
namespace {

// A test that posed these ids in this order, each with the verdict given; its question names
// the id and the place, its solution the id.
TTestprotokoll test(std::initializer_list<std::pair<int, TUrteil>> aufgaben)
{
    TTestprotokoll p;
    p.beginne(300, {});
    int platz = 0;
    for (const auto &[id, urteil] : aufgaben) {
        p.gestellt(id, "Typ", 1, {"Frage " + std::to_string(id), std::to_string(++platz)},
            "Lösung " + std::to_string(id));
        if (urteil != TUrteil::nichtBewertet)
            p.bewertet(urteil, platz);
        p.verlassen({});
    }
    p.beende(300, {});
    return p;
}

// The identity of a question "Frage <id>", "<n>" with the id's solution.
TKennung kennung(int id, int n)
{
    return {{"Frage " + std::to_string(id), std::to_string(n)}, "Lösung " + std::to_string(id), ""};
}

// Poses the next kind with a fresh question and returns its id.
int stelle(TUebung &u)
{
    static int n = 1000;
    const int id = u.naechste();
    if (id != 0)
        u.stelle([&] { return kennung(id, ++n); });
    return id;
}

TEST(TUebung, TheVerdictsThatSendAKindToPractice)
{
    const std::pair<TUrteil, bool> faelle[] = {{TUrteil::richtig, false}, {TUrteil::falsch, true},
        {TUrteil::loesungAngezeigt, true}, {TUrteil::loesungswegAngezeigt, true},
        {TUrteil::uebersprungen, true}, {TUrteil::nichtBewertet, false}};
    for (const auto &[urteil, geuebt] : faelle) {
        EXPECT_EQ(verfehlt(urteil), geuebt) << inWorten(urteil);
        const TTestprotokoll p = test({{23, TUrteil::richtig}, {40, urteil}});
        EXPECT_EQ(verfehlteArten(p), geuebt ? std::vector<int> {40} : std::vector<int> {})
            << inWorten(urteil);
    }
}

TEST(TUebung, KindsComeOnceEachInTheOrderTheTestFirstMissedThem)
{
    const TTestprotokoll p = test({{13, TUrteil::richtig}, {32, TUrteil::falsch},
        {13, TUrteil::uebersprungen}, {32, TUrteil::loesungAngezeigt}, {7, TUrteil::falsch},
        {13, TUrteil::richtig}, {50, TUrteil::nichtBewertet}});
    EXPECT_EQ(verfehlteArten(p), (std::vector<int> {32, 13, 7}));
    const TUebung u(p);
    EXPECT_EQ(u.arten(), (std::vector<int> {32, 13, 7}));
    EXPECT_TRUE(u.laeuft());
    EXPECT_FALSE(u.fertig());
}

TEST(TUebung, ATestWithoutMistakesGivesNoRound)
{
    TUebung u(test({{13, TUrteil::richtig}, {32, TUrteil::nichtBewertet}}));
    EXPECT_TRUE(u.fertig());
    EXPECT_FALSE(u.laeuft());
    EXPECT_EQ(u.naechste(), 0);
}

// With two kinds there is no choice to draw: they take turns whatever the verdicts, until one
// has left; then the other comes on its own.
TEST(TUebung, TwoKindsAlternateAndEachLeavesAfterTwoRightsInARow)
{
    TSkriptquelle keineZiehung {};
    TUebung u(test({{13, TUrteil::falsch}, {32, TUrteil::falsch}}));
    const std::pair<int, bool> gang[]
        = {{13, false}, {32, true}, {13, true}, {32, false}, {13, true}, {32, true}, {32, true}};
    for (const auto &[id, richtig] : gang) {
        ASSERT_EQ(stelle(u), id);
        u.bewertet(richtig);
    }
    EXPECT_TRUE(u.fertig());
    EXPECT_EQ(u.richtige(), 5);
    EXPECT_EQ(u.bewertete(), 7);
    EXPECT_EQ(u.naechste(), 0);
}

TEST(TUebung, AMissResetsTheStreakAndAKindStaysUntilTwoRightsInARow)
{
    TUebung u(test({{23, TUrteil::falsch}}));
    for (const auto &[richtig, folge] : {std::pair {true, 1}, std::pair {false, 0},
             std::pair {true, 1}, std::pair {false, 0}, std::pair {true, 1}}) {
        ASSERT_EQ(stelle(u), 23) << "the one kind left comes again at once";
        u.bewertet(richtig);
        EXPECT_EQ(u.inFolge(23), folge);
        EXPECT_EQ(u.arten(), std::vector<int> {23});
    }
    EXPECT_EQ(stelle(u), 23);
    u.bewertet(true);
    EXPECT_TRUE(u.fertig());
    EXPECT_EQ(u.inFolge(23), 0);
}

// Three kinds or more: a miss comes back after one or two of the others, as the draw says; a
// first right answer sends the kind behind all the others.
TEST(TUebung, AMissComesBackAfterOneOrTwoOthersARightOneAfterAll)
{
    TUebung u(test(
        {{1, TUrteil::falsch}, {2, TUrteil::falsch}, {3, TUrteil::falsch}, {4, TUrteil::falsch}}));
    struct Schritt
    {
        bool richtig;
        std::vector<std::pair<int, int>> ziehung;
        std::vector<int> danach; // the queue after the verdict
    };
    const Schritt gang[] = {
        {false, {zieheZufall(1, 2, 1)}, {2, 1, 3, 4}},
        {false, {zieheZufall(1, 2, 2)}, {1, 3, 2, 4}},
        {true, {}, {3, 2, 4, 1}},
        {false, {zieheZufall(1, 2, 2)}, {2, 4, 3, 1}},
        {true, {}, {4, 3, 1, 2}},
        {true, {}, {3, 1, 2, 4}},
    };
    for (const Schritt &s : gang) {
        const int id = stelle(u);
        EXPECT_EQ(u.arten().front(), id);
        TSkriptquelle q(s.ziehung);
        u.bewertet(s.richtig);
        EXPECT_EQ(u.arten(), s.danach);
    }
}

// A place that would push a kind missed before past its promised place is not taken.
TEST(TUebung, AMissDoesNotPushBackAKindMissedBefore)
{
    TUebung u(test(
        {{1, TUrteil::falsch}, {2, TUrteil::falsch}, {3, TUrteil::falsch}, {4, TUrteil::falsch}}));
    ASSERT_EQ(stelle(u), 1);
    {
        TSkriptquelle q {zieheZufall(1, 2, 2)};
        u.bewertet(false);
    }
    ASSERT_EQ(u.arten(), (std::vector<int> {2, 3, 1, 4}));
    ASSERT_EQ(stelle(u), 2);
    {
        // 1 is due after one more now: 2 goes behind it, and no draw is made.
        TSkriptquelle keineZiehung {};
        u.bewertet(false);
    }
    EXPECT_EQ(u.arten(), (std::vector<int> {3, 1, 2, 4}));
}

TEST(TUebung, WithOneOtherKindLeftAMissComesBackRightAfterIt)
{
    TUebung u(test({{1, TUrteil::falsch}, {2, TUrteil::falsch}, {3, TUrteil::falsch}}));
    for (int id : {1, 2, 3, 1}) {
        ASSERT_EQ(stelle(u), id);
        u.bewertet(true);
    }
    ASSERT_EQ(u.arten(), (std::vector<int> {2, 3}));
    ASSERT_EQ(stelle(u), 2);
    TSkriptquelle keineZiehung {};
    u.bewertet(false);
    EXPECT_EQ(u.arten(), (std::vector<int> {3, 2}));
}

// A restless student over many rounds: the rules hold whatever the verdicts.
TEST(TUebung, NeverTwiceInARowWhileAnotherKindIsLeftAndMissesComeBackSoon)
{
    std::mt19937 gang(25);
    int runden = 0, wiederholt = 0, rueckkehren = 0;
    for (int runde = 0; runde < 600; ++runde) {
        zufallsquelleSaeen(static_cast<unsigned>(runde));
        const int anzahl = std::uniform_int_distribution(1, 6)(gang);
        TTestprotokoll p;
        p.beginne(300, {});
        for (int id = 1; id <= anzahl; ++id) {
            p.gestellt(id, "", 1, {"?"}, "");
            p.bewertet(TUrteil::falsch, 1);
            p.verlassen({});
        }
        TUebung u(p);
        std::map<int, int> folge;
        std::map<int, int> verfehltBei; // id -> exercise number of its last miss
        int vorige = 0;
        for (int nummer = 1; nummer < 2000 && !u.fertig(); ++nummer) {
            const std::size_t uebrig = u.arten().size();
            const int id = stelle(u);
            ASSERT_NE(id, 0);
            if (uebrig > 1)
                EXPECT_NE(id, vorige) << "round " << runde << ", exercise " << nummer;
            else
                wiederholt += id == vorige;
            if (auto it = verfehltBei.find(id); it != verfehltBei.end()) {
                const int andere = nummer - it->second - 1;
                EXPECT_TRUE(andere == 1 || andere == 2)
                    << "round " << runde << ", exercise " << nummer << ": " << andere;
                ++rueckkehren;
                verfehltBei.erase(it);
            }
            const bool richtig = std::bernoulli_distribution(0.6)(gang);
            const std::size_t andere = uebrig - 1;
            u.bewertet(richtig);
            folge[id] = richtig ? folge[id] + 1 : 0;
            if (!richtig && andere >= 1)
                verfehltBei[id] = nummer;
            EXPECT_EQ(u.inFolge(id), folge[id] >= 2 ? 0 : folge[id]);
            vorige = id;
        }
        EXPECT_TRUE(u.fertig()) << "round " << runde;
        for (const auto &[id, n] : folge)
            EXPECT_GE(n, 2) << "each kind left with two rights in a row";
        runden += u.fertig();
    }
    EXPECT_EQ(runden, 600);
    EXPECT_GT(wiederholt, 0) << "the last kind left came twice in a row somewhere";
    EXPECT_GT(rueckkehren, 1000);
}

// The questions to avoid: the missed ones of the test, then each one posed in the round.
TEST(TUebung, ANewExerciseIsNoneTheStudentHasSeenOfItsKind)
{
    TUebung u(test({{13, TUrteil::falsch}, {13, TUrteil::falsch}, {32, TUrteil::richtig}}));
    ASSERT_EQ(u.naechste(), 13);
    // The missed questions were "Frage 13", "1" and "2": the third exercise made is new.
    std::vector<TKennung> angeboten {kennung(13, 2), kennung(13, 1), kennung(13, 3)};
    std::size_t gemacht = 0;
    EXPECT_EQ(u.stelle([&] { return angeboten[gemacht++]; }), 3);
    u.bewertet(false);
    ASSERT_EQ(u.naechste(), 13);
    angeboten = {kennung(13, 3), kennung(13, 1), kennung(13, 4)};
    gemacht = 0;
    EXPECT_EQ(u.stelle([&] { return angeboten[gemacht++]; }), 3) << "nor the one posed before";
}

// Four parabolas to put in order: the same words and letters, other parabolas in the picture.
TEST(TUebung, ThePicturesTextTellsExercisesApart)
{
    TTestprotokoll p;
    p.beginne(300, {});
    p.gestellt(19, "Parabeln ordnen", 1, {"Ordne"}, "A B C D ", "A: y=x²; B: y=2x²");
    p.bewertet(TUrteil::falsch, 3);
    p.beende(300, {});
    TUebung u(p);
    ASSERT_EQ(u.naechste(), 19);
    std::vector<TKennung> angeboten {{{"Ordne"}, "A B C D ", "A: y=x²; B: y=2x²"},
        {{"Ordne"}, "A B C D ", "A: y=-x²; B: y=2x²"}};
    std::size_t gemacht = 0;
    EXPECT_EQ(u.stelle([&] { return angeboten[gemacht++]; }), 2);
}

// Missed again and again: the round keeps away from the test's missed question for good, from
// its own only the latest ones, so that a kind with few variants does not run out.
TEST(TUebung, TheTestsMissedQuestionForGoodTheRoundsOwnLatestOnes)
{
    TUebung u(test({{71, TUrteil::falsch}}));
    auto stelleMit = [&](std::vector<TKennung> angeboten) {
        EXPECT_EQ(u.naechste(), 71);
        std::size_t gemacht = 0;
        const int n = u.stelle([&] { return angeboten.at(gemacht++); });
        u.bewertet(false);
        return n;
    };
    for (int n = 2; n < 2 + static_cast<int>(TUebung::merken) + 1; ++n)
        ASSERT_EQ(stelleMit({kennung(71, n)}), 1);
    // Posed 2 to 7: 2 is forgotten, 3 is not, and the test's 1 never is.
    EXPECT_EQ(stelleMit({kennung(71, 1), kennung(71, 3), kennung(71, 2)}), 3);
}

TEST(TUebung, AfterTheLastTryTheExerciseStaysEvenIfItWasSeen)
{
    const std::vector<TKennung> gesehen {kennung(35, 1)};
    int gemacht = 0;
    EXPECT_EQ(TUebung::stelleAnders(gesehen,
                  [&] {
                      ++gemacht;
                      return kennung(35, 1);
                  }),
        TUebung::maxVersuche);
    EXPECT_EQ(gemacht, TUebung::maxVersuche);
    gemacht = 0;
    EXPECT_EQ(TUebung::stelleAnders(gesehen,
                  [&] {
                      ++gemacht;
                      return kennung(35, 2);
                  }),
        1);
    EXPECT_EQ(gemacht, 1);
}

TEST(TUebung, AnEndedRoundPosesAndCountsNothing)
{
    TUebung u(test({{13, TUrteil::falsch}, {32, TUrteil::falsch}}));
    ASSERT_EQ(stelle(u), 13);
    u.beende();
    u.bewertet(true);
    EXPECT_EQ(u.bewertete(), 0);
    EXPECT_FALSE(u.laeuft());
    EXPECT_EQ(u.naechste(), 0);
}

} // namespace
} // namespace kelvora::test
