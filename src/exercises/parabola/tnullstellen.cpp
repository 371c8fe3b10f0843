#include "exercises/parabola/tnullstellen.h"

#include "ui/tmemo.h"

namespace kelvora {

TNullstellen::TNullstellen(TAufgabenfenster &f, int variante)
    : Txwerte(f, NurBasis {})
{
    zeigeKaestchen("keine Nullstellen");
    p = zufallsParabel(variante);
    mo_frage.append("Gegeben ist die Parabel mit: ");
    mo_frage.append("y = " + p->toStr());
    mo_frage.append("Wo schneidet sie die x-Achse?");
    loeseP();
    schreibeLoesung("keine Nullstellen");
}

} // namespace kelvora
