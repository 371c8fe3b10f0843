#include "exercises/base/taufgabe.h"

#include "math/tparabel.h"
#include "parser/tfunktion.h"
#include "ui/tedit.h"

namespace kelvora {

void Taufgabe::bw1(double x)
{
    if (leertest())
        return;
    TFunktion f(ed_eingabe.text());
    int n = 0;
    double x1 = 0, x2 = 0;
    f.loesungen(n, x1, x2);
    if (f.fehlerpos != 0) {
        eingabefehler(meldungForm);
        return;
    }
    // Two numbers where one is expected are a wrong answer, not a malformed one.
    korrekt = n == 1 && ungefaehrGleich(x1, x);
}

void Taufgabe::bwNF(const TParabel &p)
{
    if (leertest())
        return;
    TFunktion f(ed_eingabe.text());
    double a = 0, b = 0, c = 0;
    f.nform(a, b, c);
    // Also the right parabola in another form: the exercise asks for the normal form.
    if (f.fehlerpos != 0) {
        eingabefehler(meldungForm);
        return;
    }
    korrekt = ungefaehrGleich(a, p.a) && ungefaehrGleich(b, p.b) && ungefaehrGleich(c, p.c);
}

} // namespace kelvora
