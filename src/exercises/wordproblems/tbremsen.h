#pragma once

#include "exercises/wordproblems/ttextaufgabe.h"

namespace kelvora {

// Braking distance s = k·v²: from one measured speed and distance, the distance at another
// speed (variant 0) or the speed that keeps the distance below a limit (variant 1).
class Tbremsen : public Ttextaufgabe
{
public:
    Tbremsen(TAufgabenfenster &f, int variante);
};

} // namespace kelvora
