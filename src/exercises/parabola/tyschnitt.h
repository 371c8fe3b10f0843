#pragma once

#include "exercises/parabola/tywert.h"

namespace kelvora {

// Where a given parabola cuts the y-axis: the student types the y-value only, not a point.
// Same forms by variant as Tywert, whose evaluation it shares.
class Tyschnitt : public Tywert
{
public:
    Tyschnitt(TAufgabenfenster &f, int variante);
};

} // namespace kelvora
