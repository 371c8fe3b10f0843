#include "exercises/parabola/tyschnitt.h"

#include "exercises/base/zahltext.h"
#include "ui/tmemo.h"

namespace kelvora {

Tyschnitt::Tyschnitt(TAufgabenfenster &f, int variante)
    : Tywert(f, NurBasis {})
{
    p = zufallsParabel(variante);
    mo_frage.append("Gegeben ist die Parabel mit: ");
    mo_frage.append("y = " + p->toStr());
    mo_frage.append("Wo schneidet sie die y-Achse?");
    ergebnis = p->wert(0);
    loesung = festText(ergebnis);
    // The e of y = a(x+d)²+e is the vertex's height, not the intercept (unless d = 0).
    if (const auto *s = dynamic_cast<const TSParabel *>(p.get()))
        fehlwerte.push_back({s->ys->wert(), hinweis::scheitelY});
    merkeOhneFaktor(0);
}

} // namespace kelvora
