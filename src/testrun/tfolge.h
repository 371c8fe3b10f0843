#pragma once

#include "testrun/katalog.h"

#include <array>

namespace kelvora {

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
    std::array<int, hoechsteId + 1> nummern {};
};

} // namespace kelvora
