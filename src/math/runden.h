#pragma once

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kelvora {

// A real to the nearest integer, halves to the even neighbour (22.5 -> 22, 7.5 -> 8),
// whatever the floating-point rounding mode. Values beyond +-1e9 are clamped first, so the
// conversion stays defined (they lie far off any picture either way).
inline int rundeGerade(double v)
{
    assert(!std::isnan(v));
    constexpr double grenze = 1e9;
    v = std::clamp(v, -grenze, grenze);
    const double unten = std::floor(v);
    const double rest = v - unten;
    double r = unten;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(unten, 2.0) != 0.0))
        r = unten + 1.0;
    return static_cast<int>(r);
}

} // namespace kelvora
