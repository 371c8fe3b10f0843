/*
 * Sets an exercise on a triangle and its scaled copy, where one random pair of numbers fixes both
 * the sides and the areas.
 */
#include "exercises/wordproblems/tgeometrie.h"

#include "exercises/base/zufall.h"

namespace kelvora {

Tgeometrie::Tgeometrie(TAufgabenfenster &f, int variante)
    : Ttextaufgabe(f)
{
    // Scale numbers of the given and of the scaled triangle.
    int a = 0, b = 0;
    zweiZufallszahlen(7, a, b);
    // With a = 2, b = 3, u = 2 and k = 3 the sides are 4 and 6 and the areas 12 and 27, so area
    // over side squared stays 0.75.
    const int u = zufall(1, 4);
    x1 = u * a;
    const double c2 = u * b;
    const int k = zufall(1, 3);
    y1 = k * a * a;
    const double A2 = k * b * b;
    const std::string wort = A2 > y1 ? "vergrößerten" : "verkleinerten";
    angabe = "Ein Dreieck hat eine Fläche von #y1 cm². Die Seite c ist #x1 cm lang.";
    frage = "Bei einem maßstäblich " + wort + " Dreieck ";
    if (variante == 0) {
        frage += "ist c #z cm lang. Wie groß ist dann die Fläche (in cm²)?";
        z = c2;
        ergebnis = A2;
        // Scaling the area like a length gives 18 there instead of 27.
        fehlwerte.push_back({y1 * c2 / x1, hinweis::quadratisch});
    } else {
        frage += "ist die Fläche #z cm² groß. Wie lang ist dann die Seite c (in cm)?";
        z = A2;
        ergebnis = c2;
        fehlwerte.push_back({x1 * A2 / y1, hinweis::quadratisch});
    }
    zeigen();
}

} // namespace kelvora
