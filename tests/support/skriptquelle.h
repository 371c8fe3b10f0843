#pragma once

#include "exercises/base/zufall.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kelvora::test {

// Replays (n, value) pairs as the basic draw. Asking for another n, drawing past the script or
// leaving pairs unused fails the test: a wrong range or an extra draw is a real fault.
class TSkriptquelle : public TZufallsquelle
{
public:
    TSkriptquelle(std::initializer_list<std::pair<int, int>> paare)
        : schritte(paare)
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

} // namespace kelvora::test
