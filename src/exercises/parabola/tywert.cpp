/*
 * Draws a parabola and an x from -10 to 10, then stores the value there as the result that
 * bewerten hands to bw1.
 */
#include "exercises/parabola/tywert.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "ui/tmemo.h"

#include <cmath>
#include <string>

namespace kelvora {

Tywert::Tywert(TAufgabenfenster &f, int variante)
    : Taufgabe(f)
{
    p = zufallsParabel(variante);
    // The parabola's three draws come first, then x.
    const int x = zufall(-10, 10);
    mo_frage.append("Bestimme zu x=" + std::to_string(x) + " den y-Wert der Parabel mit: ");
    mo_frage.append("y = " + p->toStr());
    ergebnis = p->wert(x);
    loesung = festText(ergebnis);
    merkeOhneFaktor(x);
}

// Leaves p null, so a derived constructor must set it before calling merkeOhneFaktor, which
// dereferences it.
Tywert::Tywert(TAufgabenfenster &f, NurBasis)
    : Taufgabe(f)
{ }

void Tywert::merkeOhneFaktor(double x)
{
    TParabel ohne;
    // A factor of -1 is skipped like 1, so only stretched or compressed parabolas add an entry.
    if (std::abs(p->a) != 1 && ohneStreckfaktor(*p, ohne))
        fehlwerte.push_back({ohne.wert(x), hinweis::streckVergessen});
}

void Tywert::bewerten()
{
    bw1(ergebnis);
}

} // namespace kelvora
