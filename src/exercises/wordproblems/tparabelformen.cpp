#include "exercises/wordproblems/tparabelformen.h"

#include "exercises/base/zufall.h"
#include "math/runden.h"
#include "math/tparabel.h"

#include <cmath>

namespace kelvora {

Tparabelformen::Tparabelformen(TAufgabenfenster &f, Form art, int variante)
    : Ttextaufgabe(f)
    , form(art)
{
    gleichungsfrage = variante == 0;
    switch (form) {
    case Form::fontaene:
        fontaene(variante);
        break;
    case Form::wasserspeier:
        wasserspeier(variante);
        break;
    case Form::parabolantenne:
        parabolantenne(variante);
        break;
    }
    // The equation question shows the equation instead of the number text of ergebnis.
    if (gleichungsfrage)
        loesung = "y = " + p->toStr();
}

Tparabelformen::~Tparabelformen() = default;

std::unique_ptr<Taufgabe> Tparabelformen::CreateFontaene(TAufgabenfenster &f, int variante)
{
    return std::make_unique<Tparabelformen>(f, Form::fontaene, variante);
}

std::unique_ptr<Taufgabe> Tparabelformen::CreateWasserspeier(TAufgabenfenster &f, int variante)
{
    return std::make_unique<Tparabelformen>(f, Form::wasserspeier, variante);
}

std::unique_ptr<Taufgabe> Tparabelformen::CreateParabolantenne(TAufgabenfenster &f, int variante)
{
    return std::make_unique<Tparabelformen>(f, Form::parabolantenne, variante);
}

// Nozzle at the origin, the jet lands at x = w: y = a·x·(x - w) with a < 0.
void Tparabelformen::fontaene(int variante)
{
    const int w = 30 * zufall(5, 20);
    x1 = w;
    const int g = 10 * zufall(5, 15);
    y1 = g;
    const double a = (y1 * 0.02) / (50 - x1);
    p = std::make_unique<TFParabel>(bruch(-g, 50 * (w - 50)), ganzzahl(0), ganzzahl(-w));
    const double hmax = p->wert(x1 * 0.5);
    angabe = "Eine Fontäne mit der Austrittsdüse am Boden beschreibt einen Parabelbogen mit einer "
             "Weite von #x1 cm. In 50 cm Entfernung von der Düse hat der Strahl eine Höhe von #y1 "
             "cm erreicht.";
    switch (variante) {
    case 0:
        frage = "Lege den Ursprung des Koordinatensystems auf die Austrittsdüse und gib für die "
                "Form des Wasserstrahls eine Parabelgleichung in faktorisierter Form an! (y, x in "
                "cm)";
        break;
    case 1:
        frage = "Wie hoch ist die Fontäne (in cm)?";
        ergebnis = hmax;
        // The place of the top instead of its height.
        andereWerte({x1 * 0.5});
        break;
    case 2:
        z = 10 * zufall(1, rundeGerade(x1 * 0.1) - 1);
        frage = "Wie hoch ist die Fontäne in #z cm Abstand von der Düse (in cm)?";
        ergebnis = p->wert(z);
        andereWerte({hmax});
        break;
    default:
        // Never empty: for w >= 150 the top is at least 1.125·g.
        z = zufall(g / 2, rundeGerade(hmax) - 1);
        frage = "Wie weit muss eine #z cm hohe Figur von der Düse mindestens entfernt stehen, "
                "damit sie nicht nass wird (in cm)?";
        ergebnis = x1 * 0.5 - std::sqrt((z - hmax) / a);
        // The jet passes that height twice; the far place is where the figure gets wet.
        fehlwerte.push_back({x1 * 0.5 + std::sqrt((z - hmax) / a), hinweis::zweiStellen});
        break;
    }
    zeigen();
    illu(bildFontaene);
}

// Origin at the foot of the wall, spout at height h, the jet lands at x = d.
void Tparabelformen::wasserspeier(int variante)
{
    const int d = 10 * zufall(10, 30);
    x1 = d;
    const int h = 5 * zufall(d / 20, d / 10);
    y1 = h;
    const double a = y1 / (x1 * x1);
    p = std::make_unique<TNParabel>(bruch(-h, d * d), ganzzahl(0), ganzzahl(h));
    angabe = "Ein Wasserspeier, der in #y1 cm Höhe an einer Mauer angebracht ist, spritzt das "
             "Wasser waagerecht aus, so dass der Strahl in #x1 cm Entfernung auf den Boden trifft.";
    switch (variante) {
    case 0:
        frage = "Lege den Ursprung des Koordinatensystems auf den Fuß der Mauer und gib eine "
                "Gleichung für die Form des Wasserstrahls an! (y, x in cm)";
        break;
    case 1:
        z = 10 * zufall(1, rundeGerade(x1 * 0.1) - 1);
        frage = "Welche Höhe hat der Strahl in #z cm Abstand von der Mauer (in cm)?";
        ergebnis = y1 - a * z * z;
        // How far the jet has fallen there, not its height.
        andereWerte({a * z * z});
        break;
    default:
        // Never empty: h is at least 25.
        z = zufall(10, h - 10);
        frage = "Wie weit darf eine #z cm hohe Figur von der Wand entfernt stehen, ohne dass sie "
                "nass wird (in cm)?";
        ergebnis = std::sqrt((h - z) / a);
        break;
    }
    zeigen();
    illu(bildWasserspeier);
}

// Lowest point of the dish at the origin, radius r, depth t: y = (t/r²)·x².
void Tparabelformen::parabolantenne(int variante)
{
    const int r = 10 * zufall(3, 10);
    x1 = 2 * r;
    const int t = zufall(r / 10, r / 5);
    y1 = t;
    const double a = y1 / (r * r);
    p = std::make_unique<TNParabel>(bruch(t, r * r), ganzzahl(0), ganzzahl(0));
    angabe = "Eine Parabolantenne hat einen Durchmesser von #x1 cm und ist #y1 cm tief.";
    switch (variante) {
    case 0:
        frage = "Lege den tiefsten Punkt in den Ursprung des Koordinatensystems und gib eine "
                "Gleichung für die Form des Querschnitts an! (y, x in cm)";
        break;
    case 1:
        // The distance is measured from the rim.
        z = 5 * zufall(1, rundeGerade(x1 * 0.1) - 1);
        frage = "Wie tief ist die Antenne in #z cm Abstand vom Rand (in cm)?";
        ergebnis = y1 - a * (r - z) * (r - z);
        // The distance taken from the middle instead of the rim, and the dish's rise there.
        fehlwerte.push_back({y1 - a * z * z, hinweis::vomRand});
        andereWerte({a * (r - z) * (r - z)});
        break;
    default:
        frage = "Ihr Brennpunkt liegt in einer Entfernung von 1/(4a) cm vom tiefsten Punkt, wenn "
                "a der Streckfaktor der zugehörigen Parabel ist. Wie weit ist das (in cm)?";
        ergebnis = 1 / (4 * a);
        andereWerte({a});
        break;
    }
    zeigen();
    illu(bildAntenne);
}

void Tparabelformen::bewerten()
{
    if (!gleichungsfrage) {
        bw1(ergebnis);
        return;
    }
    if (form != Form::fontaene) {
        bwNF(*p);
        return;
    }
    // The fountain asks for the factored form a·x·(x - w); the parser gives k1 <= k2, and the
    // constant of the factor x must be exactly 0.
    const auto &fp = static_cast<const TFParabel &>(*p);
    bwForm(2, {fp.vf->wert(), fp.n2->wert(), 0}, *p);
}

} // namespace kelvora
