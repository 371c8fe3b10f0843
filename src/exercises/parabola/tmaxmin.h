#pragma once

#include "exercises/base/taufgabe.h"
#include "math/tparabel.h"
#include "math/tzahl.h"

#include <memory>

namespace kelvora {

// The smallest or largest value of a quadratic function, or the x where it is reached.
// Variant mod 3 is the form (as for the vertex), variant div 3 = 1 asks for the x.
class Tmaxmin : public Taufgabe
{
public:
    Tmaxmin(TAufgabenfenster &f, int variante);

    // The single expected number.
    void bewerten() override;

    std::shared_ptr<TGanzzahl> a;
    std::shared_ptr<TGanzzahl> b;
    std::shared_ptr<TGanzzahl> c;
    std::unique_ptr<TParabel> p;
    int form = 0;
    double ergebnis = 0;
};

} // namespace kelvora
