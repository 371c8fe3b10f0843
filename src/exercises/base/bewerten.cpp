#include "exercises/base/taufgabe.h"

#include "math/tparabel.h"
#include "parser/tfunktion.h"
#include "ui/tedit.h"

namespace kelvora {

bool Taufgabe::liesAntwort(const std::function<void(TFunktion &)> &eintrag)
{
    if (leertest())
        return false;
    TFunktion f(ed_eingabe.text());
    eintrag(f);
    if (f.fehlerpos != 0) {
        eingabefehler(meldungForm);
        return false;
    }
    return true;
}

void Taufgabe::bw1(double x)
{
    int n = 0;
    double x1 = 0, x2 = 0;
    if (!liesAntwort([&](TFunktion &f) { f.loesungen(n, x1, x2); }))
        return;
    // Two numbers where one is expected are a wrong answer, not a malformed one.
    korrekt = n == 1 && zahlStimmt(x1, x);
}

void Taufgabe::bwNF(const TParabel &p)
{
    double a = 0, b = 0, c = 0;
    // Also the right parabola in another form is malformed: the exercise asks for the normal
    // form.
    if (!liesAntwort([&](TFunktion &f) { f.nform(a, b, c); }))
        return;
    korrekt = ungefaehrGleich(a, p.a) && ungefaehrGleich(b, p.b) && ungefaehrGleich(c, p.c);
}

} // namespace kelvora
