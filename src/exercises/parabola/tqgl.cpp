#include "exercises/parabola/tqgl.h"

#include "exercises/base/zufall.h"
#include "math/tzahl.h"
#include "ui/tmemo.h"

#include <cmath>
#include <cstdlib>

namespace kelvora {

namespace {

// A non-zero number from -5..5.
int ausL()
{
    return zufallAus({-5, -4, -3, -2, -1, 1, 2, 3, 4, 5});
}

} // namespace

TqGl::TqGl(TAufgabenfenster &f, int variante)
    : Txwerte(f, NurBasis {})
{
    zeigeKaestchen("keine Lösungen");
    const int art = variante % 3; // number of solutions
    const bool gebrochen = variante >= 6;
    const bool normiert = variante <= 2 || (variante >= 6 && variante <= 8);

    // Leading factor g/h and the roots r/s and t/w; the draws happen in this order for
    // every variant, the integer variants then replace what they do not use.
    int g = 1;
    int h = 1;
    if (!normiert) {
        g = ausL();
        h = std::abs(ausL());
    }
    int r = ausL();
    int s = std::abs(ausL());
    int t = r;
    int w = s;
    if (art != 1) {
        t = ausL();
        w = std::abs(ausL());
    }
    if (!gebrochen) {
        s = 1;
        w = 1;
        h = 1;
        r = zufall(-20, 20);
        t = art == 1 ? r : zufall(-20, 20);
    }

    std::shared_ptr<TZahl> b;
    std::shared_ptr<TZahl> c;
    if (art != 0) {
        // g/h (x - r/s)(x - t/w) multiplied out.
        b = bruch(-(r * w + t * s) * g, s * w * h);
        c = bruch(r * t * g, s * w * h);
    } else {
        // The constant is chosen larger than b²/(4a), so the discriminant is negative.
        b = bruch(r * g, s * h);
        if (!gebrochen) {
            c = bruch((r * r / 4 + 1 + std::abs(t)) * g, 1);
        } else {
            const int k = zufall(1, 4 * s * s - 1);
            c = bruch((std::abs(t) + r * r) * g, k * h);
        }
    }
    p = std::make_unique<TNParabel>(bruch(g, h), b, c);
    mo_frage.append("Welche Lösungen hat die Gleichung:  ");
    mo_frage.append(p->toStr() + " = 0");

    loeseP();
    // A double root has an exact discriminant of 0, but the rounded fractional coefficients
    // can make it come out just below 0; the same 1e-5 that null allows above 0 holds below.
    if (anzahl == 0 && p->b * p->b - 4 * p->a * p->c > -0.00001) {
        anzahl = 1;
        x1 = -p->b / (2 * p->a);
    }
    schreibeLoesung("keine Lösungen");
}

} // namespace kelvora
