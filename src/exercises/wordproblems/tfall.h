#pragma once

#include "exercises/wordproblems/ttextaufgabe.h"

namespace kelvora {

// Free fall s = k·t² on the Earth, the Moon or Mars: the distance for a given time
// (variants 0..2) or the time for a given distance (variants 3, 4).
class TFall : public Ttextaufgabe
{
public:
    TFall(TAufgabenfenster &f, int variante);
};

} // namespace kelvora
