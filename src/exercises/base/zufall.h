#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

namespace kelvora {

// The one basic draw every random helper is built on: a uniform integer in 0..n-1.
// Tests replace it with a scripted sequence to pose an exact exercise.
class TZufallsquelle
{
public:
    virtual ~TZufallsquelle() = default;
    virtual int ziehe(int n) = 0;
};

// The run's generator. Seeded once from the time of day by the main window.
TZufallsquelle &zufallsquelle();
void zufallsquelleSaeen(std::uint32_t keim);
void zufallsquelleSaeenAusUhr();

// Redirects every draw to another source while it lives; restores the previous one.
class TZufallsumleitung
{
public:
    explicit TZufallsumleitung(TZufallsquelle &quelle);
    ~TZufallsumleitung();
    TZufallsumleitung(const TZufallsumleitung &) = delete;
    TZufallsumleitung &operator=(const TZufallsumleitung &) = delete;

private:
    TZufallsquelle *vorher;
};

// A source with a generator of our own, written out here so that a seed draws the same numbers
// whatever compiler and standard library built the program: SplitMix64. Coded tests draw
// from it, one source for each exercise.
class TSplitMixQuelle final : public TZufallsquelle
{
public:
    explicit TSplitMixQuelle(std::uint64_t keim)
        : zustand(keim)
    { }
    int ziehe(int n) override;
    std::uint64_t naechste();
    void saeen(std::uint64_t keim) { zustand = keim; }

private:
    std::uint64_t zustand;
};

// SplitMix64's output function: mixes the bits of x so that near values end far apart.
std::uint64_t mische64(std::uint64_t x);

// Uniform integer in a..b (a <= b).
int zufall(int a, int b);
// One element of a non-empty list, each position equally likely.
int zufallAus(std::initializer_list<int> liste);
// Two different integers in 1..n; for n < 2 p and q stay as they are.
void zweiZufallszahlen(int n, int &p, int &q);
// Fisher-Yates from the top over a[0..n]; nothing happens for n < 1.
void mischen(std::span<int> a, int n);

} // namespace kelvora
