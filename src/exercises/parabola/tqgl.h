#pragma once

#include "exercises/parabola/txwerte.h"

namespace kelvora {

// Solve a quadratic equation in normal form with exact coefficients. The variant fixes three
// things: variant mod 3 the number of solutions (0, 1 or 2), variant >= 6 fractional roots
// and coefficients, variants 0-2 and 6-8 a leading factor 1. Judged as Txwerte.
class TqGl : public Txwerte
{
public:
    TqGl(TAufgabenfenster &f, int variante);
};

} // namespace kelvora
