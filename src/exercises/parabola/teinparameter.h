#pragma once

#include "exercises/parabola/txwerte.h"

namespace kelvora {

// A family of parabolas with a parameter t and a point: for which t does the parabola pass
// through the point? Variant 0: y = x²+t, 1: y = (x+t)², 2: y = tx². No parabola object is
// built; the values of t are the expected solutions, judged as Txwerte.
class TeinParameter : public Txwerte
{
public:
    TeinParameter(TAufgabenfenster &f, int variante);
};

} // namespace kelvora
