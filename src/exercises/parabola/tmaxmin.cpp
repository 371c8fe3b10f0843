#include "exercises/parabola/tmaxmin.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "exercises/parabola/tscheitelpunkt.h"
#include "ui/tmemo.h"

#include <string>

namespace kelvora {

Tmaxmin::Tmaxmin(TAufgabenfenster &f, int variante)
    : Taufgabe(f)
    , form(variante % 3)
{
    const bool nachX = variante / 3 == 1;
    a = std::make_shared<TGanzzahl>(zufallAus({-2, -1, 1, 2}));
    b = std::make_shared<TGanzzahl>(zieheFormzahl(form));
    c = std::make_shared<TGanzzahl>(zieheFormzahl(form));
    p = parabelInForm(form, a, b, c);
    double sx = 0, sy = 0;
    p->scheitel(sx, sy);
    // An upward opening function has a smallest value, a downward one a largest.
    const bool nachOben = a->wert() > 0;
    mo_frage.append("Gegeben ist die quadratische Funktion mit: ");
    mo_frage.append("y = " + p->toStr());
    if (nachX) {
        mo_frage.append(std::string("Für welches x erreicht die Funktion ihren ")
            + (nachOben ? "kleinsten" : "höchsten") + " Funktionswert?");
        ergebnis = sx;
    } else {
        mo_frage.append(std::string("Wie groß ist der ") + (nachOben ? "kleinste" : "höchste")
            + " Funktionswert?");
        ergebnis = sy;
    }
    loesung = festText(ergebnis);
}

void Tmaxmin::bewerten()
{
    bw1(ergebnis);
}

} // namespace kelvora
