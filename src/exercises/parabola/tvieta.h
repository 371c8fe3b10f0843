#pragma once

#include "exercises/parabola/txwerte.h"

namespace kelvora {

// Solve x² + bx + c = 0 whose solutions are integers (x - u)(x - v): the question suggests
// factorising. There is always a solution, so the "no solution" box stays hidden.
class TVieta : public Txwerte
{
public:
    explicit TVieta(TAufgabenfenster &f);
};

} // namespace kelvora
