#include "exercises/wordproblems/tgeosimpel.h"

#include "exercises/base/zufall.h"

#include <cmath>

namespace kelvora {

Tgeosimpel::Tgeosimpel(TAufgabenfenster &f, int variante)
    : Ttextaufgabe(f)
{
    const std::string figur = zufallsquelle().ziehe(2) == 0 ? "Quadrat" : "gleichseitiges Dreieck";
    x1 = zufall(2, 9);
    if (zufallsquelle().ziehe(2) == 0)
        x1 *= 10;
    const bool seiteAendern = variante < 2;
    if (seiteAendern) {
        angabe = "Ein " + figur + " hat eine Fläche von #x1 cm².";
        frage = "Wie groß wird die Fläche ( in cm²), wenn die Seitenlänge ";
    } else {
        angabe = "Ein " + figur + " hat eine Seitenlänge von #x1 cm.";
        frage = "Wie groß wird die Seitenlänge ( in cm ), wenn die Fläche ";
    }

    double faktor = 0;
    if (variante % 2 == 0) {
        faktor = (seiteAendern ? zufallAus({11, 12, 15, 20, 25, 30, 40, 50})
                               : zufallAus({11, 12, 15, 20, 25, 30, 40, 50, 90}))
            * 0.1;
        z = faktor;
        // The stem ends with a blank and this part starts with one: two blanks stay.
        frage += " #z mal so groß wird?";
    } else {
        const int prozent = seiteAendern ? zufallAus({-50, -20, -10, 10, 20, 50, 100})
                                         : zufallAus({-50, -19, -10, 10, 21, 44, 125});
        z = std::abs(prozent);
        faktor = prozent * 0.01 + 1;
        frage += std::string("um #z% ") + (prozent < 0 ? "kleiner" : "größer") + " wird?";
    }
    // Areas go with the square of the side, sides with the root of the area.
    ergebnis = seiteAendern ? x1 * faktor * faktor : x1 * std::sqrt(faktor);
    fehlwerte.push_back({x1 * faktor, hinweis::quadratisch});
    zeigen();
}

} // namespace kelvora
