#include "app/start.h"

#include <gtest/gtest.h>

namespace kelvora {
namespace {

TEST(Massstab, WholeFactorThatFitsTheScreen)
{
    struct Fall
    {
        int breite, hoehe, k;
    };
    for (const Fall f : {Fall {800, 600, 1}, Fall {1280, 1024, 1}, Fall {1366, 768, 1},
             Fall {1360, 1080, 2}, Fall {1920, 1080, 2}, Fall {2560, 1400, 2}, Fall {3840, 2160, 3},
             Fall {7680, 4320, 3}, Fall {300, 200, 1}})
        EXPECT_EQ(massstabFuer(f.breite, f.hoehe), f.k) << f.breite << "x" << f.hoehe;
}

} // namespace
} // namespace kelvora
