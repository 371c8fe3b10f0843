#include "exercises/wordproblems/tbremsen.h"

#include "exercises/base/zufall.h"

#include <algorithm>
#include <cmath>

namespace kelvora {

namespace {

// f²/10 to the nearest integer, halves to the even neighbour (225 -> 22, 625 -> 62), in
// integers so that no binary rounding of 0.1 can tip a half.
int zehntelGerade(int n)
{
    int q = n / 10;
    const int rest = n % 10;
    if (rest > 5 || (rest == 5 && q % 2 != 0))
        ++q;
    return q;
}

} // namespace

Tbremsen::Tbremsen(TAufgabenfenster &f, int variante)
    : Ttextaufgabe(f)
{
    int a = 0, b = 0;
    zweiZufallszahlen(7, a, b);
    const int m = std::max(a, b);
    // Both speeds stay at about 160 km/h or below; 160/m is never halfway.
    const int schritt = zufall(8, int(std::lround(160.0 / m)));
    x1 = schritt * a;
    const double vb = schritt * b;
    // Braking distance at the speed step, with one decimal.
    const double kq = zehntelGerade(schritt * schritt) * 0.1;
    y1 = kq * a * a;
    const double sb = kq * b * b;
    angabe = "Der Bremsweg s (in m) eines Fahrzeugs wächst quadratisch mit der Geschwindigkeit v "
             "(in km/h). Es gilt also s = k v², wobei k eine Konstante ist, die vom Fahrzeug und "
             "dem Untergrund abhängt. Bei einer Geschwindigkeit von #x1 km/h wurde ein Bremsweg "
             "von #y1 m gemessen.";
    if (variante == 0) {
        frage = "Welcher Bremsweg ist bei einer Geschwindigkeit von #z km/h zu erwarten?";
        z = vb;
        ergebnis = sb;
        fehlwerte.push_back({y1 * b / a, hinweis::quadratisch});
    } else {
        frage = "Welche Geschwindigkeit darf nicht überschritten werden, damit der Bremsweg nicht "
                "größer als #z m wird?";
        z = sb;
        ergebnis = vb;
        fehlwerte.push_back({x1 * sb / y1, hinweis::quadratisch});
    }
    zeigen();
}

} // namespace kelvora
