#pragma once

#include "exercises/base/zufall.h"
#include "testrun/katalog.h"
#include "testrun/testcode.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kelvora::test {

// Codes as teachers make them, the same for a seed on every machine: any length, a seed from
// the whole range, and boxes either at random or only one to four of them, so that every
// exercise type comes first now and then; only boxes that select an exercise.
inline std::vector<TTestcode> beliebigeCodes(int anzahl, std::uint64_t keim)
{
    TSplitMixQuelle quelle {keim};
    const int kastenzahl = static_cast<int>(kaesten().size());
    std::vector<TTestcode> codes;
    while (static_cast<int>(codes.size()) < anzahl) {
        TTestcode c;
        c.testdauer = std::array {300, 600, 1800}[quelle.ziehe(3)];
        c.keim = static_cast<std::uint32_t>(quelle.ziehe(static_cast<int>(keimanzahl())));
        c.kaesten.assign(kaesten().size(), false);
        if (quelle.ziehe(2) == 0) {
            for (std::size_t i = 0; i < c.kaesten.size(); ++i)
                c.kaesten[i] = quelle.ziehe(2) == 0;
        } else {
            for (int i = quelle.ziehe(4); i >= 0; --i)
                c.kaesten[static_cast<std::size_t>(quelle.ziehe(kastenzahl))] = true;
        }
        TKastenstand s = c.kaesten;
        if (ausgewaehlt(s).any())
            codes.push_back(c);
    }
    return codes;
}

} // namespace kelvora::test
