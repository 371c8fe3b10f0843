#include "exercises/parabola/tmaxmin.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "exercises/parabola/tscheitelpunkt.h"
#include "ui/tmemo.h"

#include <cmath>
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
        // y = a(x+d)²+e read off as having its vertex at x = d.
        if (form == 0)
            fehlwerte.push_back({-sx, hinweis::scheitelRegel});
        fehlwerte.push_back({sy, hinweis::wertStattStelle});
    } else {
        mo_frage.append(std::string("Wie groß ist der ") + (nachOben ? "kleinste" : "höchste")
            + " Funktionswert?");
        ergebnis = sy;
        fehlwerte.push_back({sx, hinweis::stelleStattWert});
    }
    // The extreme of the function with its factor left out.
    TParabel ohne;
    if (std::abs(a->wert()) != 1 && ohneStreckfaktor(*p, ohne)) {
        double ox = 0, oy = 0;
        ohne.scheitel(ox, oy);
        fehlwerte.push_back({nachX ? ox : oy, hinweis::streckVergessen});
    }
    loesung = festText(ergebnis);
}

void Tmaxmin::bewerten()
{
    bw1(ergebnis);
}

} // namespace kelvora
