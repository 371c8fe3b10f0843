#include "exercises/parabola/tablesen.h"

#include "exercises/base/zufall.h"
#include "graph/tksys.h"
#include "math/tparabel.h"
#include "math/tzahl.h"
#include "ui/tbutton.h"
#include "ui/timage.h"
#include "ui/tmemo.h"

#include <cmath>
#include <string>
#include <utility>

namespace kelvora {

Tablesen::Tablesen(TAufgabenfenster &f, int variante)
    : Taufgabe(f)
    , form(variante % 3)
{
    ks = std::make_unique<Tksys>(im_zb);
    ks->range(-5, 5, -5, 5);
    im_zb.show();
    std::string frage = "Wie lautet die Gleichung der dargestellten Parabel in ";

    if (variante / 3 == 0)
        a = ganzzahl(1);
    else if (form != 0)
        a = ganzzahl(zufallAus({-2, -1, 2}));
    else if (zufallsquelle().ziehe(2) == 0)
        a = ganzzahl(zufallAus({-3, -4, -2, -1, 2, 3, 4}));
    else {
        const int nenner = zufallAus({2, 3, 4, 5});
        a = bruch(zufallAus({-2, -1, 2}), nenner);
    }
    // A flat vertex form leaves room for a wider shift.
    if (form == 0 && std::abs(a->wert()) < 2.5)
        b = ganzzahl(zufallAus({-4, -3, -2, -1, 0, 1, 2, 3, 4}));
    else
        b = ganzzahl(zufallAus({-2, -1, 0, 1, 2}));
    c = ganzzahl(zufallAus({-2, -1, 0, 1, 2}));

    switch (form) {
    case 0:
        p = std::make_unique<TSParabel>(a, b, c);
        frage += "Scheitelpunktform?";
        break;
    case 1:
        p = std::make_unique<TNParabel>(a, b, c);
        frage += "Normalform?";
        break;
    default:
        p = std::make_unique<TFParabel>(a, b, c);
        frage += "faktorisierter Form?";
        // The parser returns k1 <= k2; the parabola keeps the order it was drawn in.
        if (c->wert() < b->wert())
            std::swap(b, c);
        break;
    }

    ks->show();
    ks->parabel(*p);
    // Anything more would read the answer out.
    im_zb.beschreibe("Koordinatensystem mit einer Parabel");
    mo_frage.append(frage);
    loesung = "y = " + p->toStr();
}

Tablesen::~Tablesen() = default;

void Tablesen::bewerten()
{
    // An equation in another form than the asked one is malformed too.
    bwForm(form, {a->wert(), b->wert(), c->wert()}, *p);
}

} // namespace kelvora
