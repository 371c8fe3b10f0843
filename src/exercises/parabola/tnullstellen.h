#pragma once

#include "exercises/parabola/txwerte.h"

namespace kelvora {

// Where does a given parabola cut the x-axis? The variant picks the form: 0 vertex,
// 1 factored, 2 normal. Judged as Txwerte.
class TNullstellen : public Txwerte
{
public:
    TNullstellen(TAufgabenfenster &f, int variante);
};

} // namespace kelvora
