#pragma once

#include <array>
#include <bitset>

namespace kelvora {

// A set of exercise ids over 0..103.
using TAufgabenmenge = std::bitset<104>;

// The ids used from program start until the student first confirms the selection.
TAufgabenmenge standardmenge();

// Deals out the ids of a set in random order, reshuffling after each full pass.
class TFolge
{
public:
    explicit TFolge(const TAufgabenmenge &menge);

    // The next id; 0 for an empty set.
    int naechstes();

    int anzahl = 0;
    int position = -1;
    std::array<int, 104> nummern {};
};

} // namespace kelvora
