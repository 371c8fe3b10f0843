#pragma once

#include "exercises/parabola/tmarkieren.h"
#include "graph/tksys.h"
#include "math/tparabel.h"

#include <cmath>
#include <vector>

namespace kelvora::test {

// Up to three grid points within the image of a marking exercise that lie on its parabola by
// the exercise's own tolerance, as pixels to click: a right answer.
inline std::vector<TPixelpunkt> punkteAufDerParabel(const Tmarkieren &a)
{
    const Tksys &ks = *a.ks;
    auto imBild = [&](TPixelpunkt q) {
        return q.x >= 0 && q.y >= 0 && q.x < a.im_zb.width() && q.y < a.im_zb.height();
    };
    std::vector<TPixelpunkt> punkte;
    for (int k = -12; k <= 12 && punkte.size() < 3; ++k) {
        const double x = k / 2.0;
        const double y = std::round(2 * a.p->wert(x)) / 2;
        const TPixelpunkt q {ks.xpi(x), ks.ypi(y)};
        if (imBild(q) && std::abs(ks.ypi(a.p->wert(x)) - q.y) < 4 && ks.raster(q.x, q.y) == q)
            punkte.push_back(q);
    }
    return punkte;
}

} // namespace kelvora::test
