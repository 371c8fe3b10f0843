#pragma once

#include "exercises/wordproblems/ttextaufgabe.h"

namespace kelvora {

// A triangle scaled between two sizes: the area from a scaled side (variant 0) or the side
// from a scaled area (variant 1). Areas go with the square of the length ratio.
class Tgeometrie : public Ttextaufgabe
{
public:
    Tgeometrie(TAufgabenfenster &f, int variante);
};

} // namespace kelvora
