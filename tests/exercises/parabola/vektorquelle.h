#pragma once

#include "exercises/base/zufall.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kelvora::test {

// TSkriptquelle for a script kept in a table row: replays (n, value) pairs held in a vector,
// with the same checks (another n, a draw past the end, unused pairs all fail the test).
class TVektorquelle : public TZufallsquelle
{
public:
    explicit TVektorquelle(std::vector<std::pair<int, int>> paare)
        : schritte(std::move(paare))
        , umleitung(*this)
    { }
    ~TVektorquelle() override { EXPECT_EQ(naechster, schritte.size()) << "unused scripted draws"; }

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

private:
    std::vector<std::pair<int, int>> schritte;
    std::size_t naechster = 0;
    TZufallsumleitung umleitung;
};

// Two scripts one after the other.
inline std::vector<std::pair<int, int>> verbinde(
    std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace kelvora::test
