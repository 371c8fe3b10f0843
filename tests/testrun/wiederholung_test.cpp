// For every id: a missed exercise, and the one the practice round poses of its kind instead,
// over many draws. How often the new one is the missed one again at its first draw (the ids
// with few variants), and how often after the round's further tries, which must be almost
// never. The figures of every id go to the output.
//
// 100,000 draws of every id would make ten million exercises. But an exercise is made from its
// draws alone, and most ids have few enough of them to meet the same draws again and again: a
// tree of the draws seen so far gives the exercise of a known sequence without making it
// again, drawing from the run's generator exactly as making it would. Only a new sequence is
// made, in the real main window's controls.
#include "app/tform1.h"
#include "exercises/base/zufall.h"
#include "support/keime.h"
#include "testrun/katalog.h"
#include "testrun/tuebung.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvora::test {
namespace {

// Draws per id: as asked for in an optimised build, fewer in the slow unoptimised ones.
unsigned ziehungen(int id)
{
    return TKeimzahl {100000, 2000}.fuer(id);
}

// Replays the draws already walked in the tree, then draws from the generator underneath and
// notes what it drew.
class Aufnahme : public TZufallsquelle
{
public:
    Aufnahme(const std::vector<std::pair<int, int>> &weg, TZufallsquelle &generator)
        : vorweg(weg)
        , echt(generator)
        , umleitung(*this)
    { }

    int ziehe(int n) override
    {
        if (gelesen < vorweg.size()) {
            const auto [erwartet, wert] = vorweg[gelesen++];
            EXPECT_EQ(n, erwartet) << "the same draws asked for another range";
            return wert;
        }
        const int wert = echt.ziehe(n);
        neu.push_back({n, wert});
        return wert;
    }

    std::vector<std::pair<int, int>> neu;

private:
    const std::vector<std::pair<int, int>> &vorweg;
    std::size_t gelesen = 0;
    TZufallsquelle &echt;
    TZufallsumleitung umleitung;
};

// The exercises of one id by their draws: each node knows the range its next draw asks for,
// or is the end of an exercise's draws and knows the exercise.
class Ziehbaum
{
public:
    explicit Ziehbaum(std::function<TKennung()> mache)
        : mache(std::move(mache))
    { }

    // One exercise, as making it now would give it.
    TKennung ziehe()
    {
        std::vector<std::pair<int, int>> weg;
        Knoten *k = &wurzel;
        while (!k->kennung && k->n > 0) {
            const int wert = zufallsquelle().ziehe(k->n);
            weg.push_back({k->n, wert});
            const auto kind = k->kinder.find(wert);
            if (kind == k->kinder.end()) {
                k = nullptr;
                break;
            }
            k = kind->second.get();
        }
        if (k && k->kennung)
            return *k->kennung;
        Aufnahme aufnahme(weg, zufallsquelle());
        TKennung kennung = mache();
        ++gemacht;
        // Past some size the tree stops growing: an id with that many sequences seldom meets
        // one again.
        if (blaetter < maxBlaetter) {
            ++blaetter;
            Knoten *ort = &wurzel;
            std::vector<std::pair<int, int>> alle = weg;
            alle.insert(alle.end(), aufnahme.neu.begin(), aufnahme.neu.end());
            for (const auto &[n, wert] : alle) {
                ort->n = n;
                std::unique_ptr<Knoten> &kind = ort->kinder[wert];
                if (!kind)
                    kind = std::make_unique<Knoten>();
                ort = kind.get();
            }
            ort->kennung = kennung;
        }
        return kennung;
    }

    int gemacht = 0; // exercises made; the others came from the tree

private:
    struct Knoten
    {
        int n = 0;
        std::map<int, std::unique_ptr<Knoten>> kinder;
        std::optional<TKennung> kennung;
    };
    static constexpr int maxBlaetter = 20000;
    std::function<TKennung()> mache;
    Knoten wurzel;
    int blaetter = 0;
};

class Wiederholung : public ::testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite() { form = std::make_unique<TForm1>(); }
    static void TearDownTestSuite() { form.reset(); }
    // One window for all ids, not shown: its controls are all an exercise needs.
    static std::unique_ptr<TForm1> form;
};

std::unique_ptr<TForm1> Wiederholung::form;

TEST_P(Wiederholung, ARePosedExerciseDiffersFromTheMissedOne)
{
    const int id = GetParam();
    const unsigned n = ziehungen(id);
    zufallsquelleSaeen(20250 + static_cast<unsigned>(id));
    Ziehbaum baum([id] {
        form->aufgabe.reset();
        form->aufgabe = erzeugeAufgabe(id, form->aufgabenfenster());
        return kennungVon(*form->aufgabe);
    });
    TKennung verpasst = baum.ziehe();
    unsigned gleichErst = 0, gleichDanach = 0, versuche = 0;
    for (unsigned i = 0; i < n; ++i) {
        std::optional<TKennung> erste;
        TKennung letzte;
        versuche += static_cast<unsigned>(TUebung::stelleAnders({verpasst}, [&] {
            letzte = baum.ziehe();
            if (!erste)
                erste = letzte;
            return letzte;
        }));
        gleichErst += *erste == verpasst;
        gleichDanach += letzte == verpasst;
        // The first draw was made as freely as the missed one: it is the next missed one.
        verpasst = std::move(*erste);
    }
    form->aufgabe.reset();
    const double erstAnders = 100.0 * (n - gleichErst) / n;
    const double anders = 100.0 * (n - gleichDanach) / n;
    std::printf("id %3d: %u draws, %d exercises made; new at the first draw %8.4f %%, after the "
                "round's tries %8.4f %% (%u exercises posed)%s\n",
        id, n, baum.gemacht, erstAnders, anders, versuche,
        erstAnders < 99.9 ? "  first draw below 99.9 %" : "");
    EXPECT_GE(1000.0 * (n - gleichDanach), 999.0 * n)
        << "id " << id << ": the round posed the missed exercise again in " << gleichDanach
        << " of " << n << " draws";
}

std::vector<int> alleIds()
{
    std::vector<int> ids;
    for (int id = 1; id <= hoechsteId; ++id)
        ids.push_back(id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Ids, Wiederholung, ::testing::ValuesIn(alleIds()),
    [](const auto &info) { return std::to_string(info.param); });

} // namespace
} // namespace kelvora::test
