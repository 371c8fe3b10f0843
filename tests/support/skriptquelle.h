#pragma once

#include "exercises/base/zufall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace kelvora::test {

// Replays (n, value) pairs as the basic draw. Asking for another n, drawing past the script or
// leaving pairs unused fails the test: a wrong range or an extra draw is a real fault.
class TSkriptquelle : public TZufallsquelle
{
public:
    TSkriptquelle(std::initializer_list<std::pair<int, int>> paare)
        : TSkriptquelle(std::vector<std::pair<int, int>>(paare))
    { }
    // A script kept in a table row.
    explicit TSkriptquelle(std::vector<std::pair<int, int>> paare)
        : schritte(std::move(paare))
        , umleitung(*this)
    { }
    ~TSkriptquelle() override { EXPECT_EQ(naechster, schritte.size()) << "unused scripted draws"; }

    int ziehe(int n) override
    {
        if (naechster >= schritte.size()) {
            ADD_FAILURE() << "draw " << naechster << " (n = " << n << ") past the script";
            return 0;
        }
        const auto [erwartet, wert] = schritte[naechster++];
        EXPECT_EQ(n, erwartet) << "draw " << naechster - 1 << " asks for another range";
        return wert;
    }

    // Draws taken so far.
    std::size_t gezogen() const { return naechster; }

private:
    std::vector<std::pair<int, int>> schritte;
    std::size_t naechster = 0;
    TZufallsumleitung umleitung;
};

// zufall(a, b) as one scripted pair: the draw it makes and the value it should return.
inline std::pair<int, int> zieheZufall(int a, int b, int ergebnis)
{
    return {b - a + 1, ergebnis - a};
}

// zufallAus(liste) as one scripted pair: the draw it makes and the element it should return.
inline std::pair<int, int> zieheAus(std::initializer_list<int> liste, int wert)
{
    const auto it = std::find(liste.begin(), liste.end(), wert);
    EXPECT_NE(it, liste.end()) << wert << " is not in the list";
    return {static_cast<int>(liste.size()), static_cast<int>(it - liste.begin())};
}

// Two scripts one after the other.
inline std::vector<std::pair<int, int>> verbinde(
    std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace kelvora::test
