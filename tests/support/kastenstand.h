#pragma once

#include "testrun/katalog.h"

#include <initializer_list>
#include <string_view>

namespace kelvora::test {

// The boxes of the exercise-type dialog with those of the given names ticked, the rest not.
inline TKastenstand mitKaesten(std::initializer_list<std::string_view> namen)
{
    TKastenstand s(kaesten().size());
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::string_view n : namen)
            if (kaesten()[i]->name == n)
                s[i] = true;
    return s;
}

} // namespace kelvora::test
