#pragma once

#include "exercises/wordproblems/ttextaufgabe.h"

namespace kelvora {

// A square or an equilateral triangle scaled by a factor or a percentage: the new area when
// the side changes (variants 0, 1) or the new side when the area changes (variants 2, 3).
class Tgeosimpel : public Ttextaufgabe
{
public:
    Tgeosimpel(TAufgabenfenster &f, int variante);
};

} // namespace kelvora
