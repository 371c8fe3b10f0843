/*
 * Supplies the random integers of the exercises through one exchangeable source. The helpers
 * zufall, zufallAus, zweiZufallszahlen and mischen ask zufallsquelle() at each draw, which yields
 * the redirected source or, without one, a static generator created on first use.
 * TZufallsumleitung saves the old pointer and puts it back, so nested redirections must end in
 * reverse order, and a source must outlive its redirection.
 */
#include "exercises/base/zufall.h"

#include <cassert>
#include <chrono>
#include <random>
#include <utility>

namespace kelvora {

namespace {

// Our own mapping of a generator's 32 bits to 0..n-1, by rejection: the standard distributions
// differ between libraries, and a seed must pose the same exercises wherever the program was
// built.
template<class Bits> int imBereich(int n, Bits bits)
{
    assert(n >= 1);
    // Unsigned negation gives 2^32 - n, whose remainder is 2^32 mod n. Dropping that many low
    // values leaves a multiple of n: for n = 10 the limit is 6, and the values from 6 up hit each
    // remainder equally often.
    const std::uint32_t grenze = static_cast<std::uint32_t>(-static_cast<std::uint32_t>(n))
        % static_cast<std::uint32_t>(n);
    for (;;) {
        const std::uint32_t v = bits();
        if (v >= grenze)
            return static_cast<int>(v % static_cast<std::uint32_t>(n));
    }
}

class TStandardquelle final : public TZufallsquelle
{
public:
    int ziehe(int n) override
    {
        return imBereich(n, [this] { return static_cast<std::uint32_t>(generator()); });
    }
    std::mt19937 generator {5489u};
};

TStandardquelle &standardquelle()
{
    static TStandardquelle quelle;
    return quelle;
}

TZufallsquelle *aktuelleQuelle = nullptr;

} // namespace

TZufallsquelle &zufallsquelle()
{
    return aktuelleQuelle ? *aktuelleQuelle : standardquelle();
}

void zufallsquelleSaeen(std::uint32_t keim)
{
    // Reaches the built-in generator even under a redirection, whose source keeps its own state.
    standardquelle().generator.seed(keim);
}

void zufallsquelleSaeenAusUhr()
{
    // Time of day in milliseconds: every run differs.
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(jetzt).count();
    zufallsquelleSaeen(static_cast<std::uint32_t>(ms % (24LL * 60 * 60 * 1000)));
}

TZufallsumleitung::TZufallsumleitung(TZufallsquelle &quelle)
    : vorher(aktuelleQuelle)
{
    aktuelleQuelle = &quelle;
}

TZufallsumleitung::~TZufallsumleitung()
{
    aktuelleQuelle = vorher;
}

std::uint64_t mische64(std::uint64_t x)
{
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

std::uint64_t TSplitMixQuelle::naechste()
{
    zustand += 0x9E3779B97F4A7C15u;
    return mische64(zustand);
}

int TSplitMixQuelle::ziehe(int n)
{
    // The upper half: SplitMix64's best-mixed bits.
    return imBereich(n, [this] { return static_cast<std::uint32_t>(naechste() >> 32); });
}

int zufall(int a, int b)
{
    assert(a <= b);
    return a + zufallsquelle().ziehe(b - a + 1);
}

int zufallAus(std::initializer_list<int> liste)
{
    assert(liste.size() > 0);
    return liste.begin()[zufallsquelle().ziehe(static_cast<int>(liste.size()))];
}

void zweiZufallszahlen(int n, int &p, int &q)
{
    if (n < 2)
        return;
    // Redrawing the whole pair keeps every ordered pair of different numbers equally likely.
    do {
        p = zufallsquelle().ziehe(n) + 1;
        q = zufallsquelle().ziehe(n) + 1;
    } while (p == q);
}

void mischen(std::span<int> a, int n)
{
    // n is the last index, not the count: four elements need n = 3.
    assert(n < static_cast<int>(a.size()));
    for (int i = n; i >= 1; --i) {
        // j may equal i; barring that would make some orders impossible.
        const int j = zufallsquelle().ziehe(i + 1);
        std::swap(a[i], a[j]);
    }
}

} // namespace kelvora
