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
    // y = a(x+m)(x+n) read off as having its zeros at m and n.
    if (variante == 1)
        for (double x : {x1, x2})
            fehlwerte.push_back({-x, hinweis::nullstellenRegel});
}

} // namespace kelvora
