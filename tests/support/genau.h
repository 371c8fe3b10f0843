#pragma once

#include "exercises/base/zahltext.h"
#include "parser/tfunktion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace kelvora::test {

// A number as exactly as the answer field takes it: 15 significant digits where the parser
// reads them (at most nine digits in a run), nine decimals otherwise.
inline std::string genau(double x)
{
    std::string s = allgemeinText(x, 15);
    TFunktion f(s);
    int n = 0;
    double y1 = 0, y2 = 0;
    f.loesungen(n, y1, y2);
    if (f.fehlerpos == 0 && n == 1)
        return s;
    char puffer[64];
    const auto [ende, fehler]
        = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, 9);
    EXPECT_EQ(fehler, std::errc());
    s.assign(puffer, ende);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

} // namespace kelvora::test
