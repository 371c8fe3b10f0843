#include "exercises/parabola/tvieta.h"

#include "exercises/base/zufall.h"
#include "math/tzahl.h"
#include "ui/tcheckbox.h"
#include "ui/tmemo.h"

namespace kelvora {

TVieta::TVieta(TAufgabenfenster &f)
    : Txwerte(f, NurBasis {})
{
    // Hidden, but bewerten reads it: a tick left from an earlier exercise must not count.
    cb_ein.setChecked(false);
    const int u = zufall(-20, 20);
    const int v = zufall(-10, 10);
    p = std::make_unique<TNParabel>(ganzzahl(1), ganzzahl(-(u + v)), ganzzahl(u * v));
    mo_frage.append("Welche Lösungen hat die Gleichung:  ");
    mo_frage.append(p->toStr() + " = 0");
    mo_frage.append("Versuche zuerst zu faktorisieren.");
    loeseP();
    schreibeLoesung("");
}

} // namespace kelvora
