/*
 * Sets a free-fall exercise on s = k·t²: variante picks a place and the direction of the question,
 * and the fitting wrong answers are stored before the text is shown.
 */
#include "exercises/wordproblems/tfall.h"

#include "exercises/base/zufall.h"

#include <cmath>

namespace kelvora {

namespace {

struct Ort
{
    const char *text;
    double k;
};

constexpr Ort orte[] = {{"der Erde", 5}, {"dem Mond", 0.8}, {"dem Mars", 2}};

} // namespace

TFall::TFall(TAufgabenfenster &f, int variante)
    : Ttextaufgabe(f)
{
    angabe = "Fällt ein Stein im luftleeren Raum, so wächst die Fallstrecke s (in m) quadratisch "
             "mit der Fallzeit t (in sec). Es gilt also s = k t², wobei k eine Konstante ist, die "
             "vom Ort des Geschehens abhängt. Für die Erde ist ihr Wert in etwa 5, für den Mond "
             "0,8 und für den Mars 2.";
    // The remainder by 3 picks the place and the quotient the direction, so 4 means the Moon with
    // the time asked. A negative variante would index outside the table.
    const Ort &ort = orte[variante % 3];
    const double t = zufall(1, 20) * 0.1;
    const double s = ort.k * t * t;
    const bool streckeGefragt = variante / 3 == 0;
    if (streckeGefragt) {
        frage = std::string("Auf ") + ort.text
            + " wurde eine Fallzeit von #z sec gemessen. Wie groß ist dann die Fallstrecke (in "
              "m)?";
        z = t;
        ergebnis = s;
        // The square is forgotten here: on the Moon 1.5 sec gives 1.2 instead of 1.8.
        fehlwerte.push_back({ort.k * t, hinweis::quadratisch});
    } else {
        frage = std::string("Auf ") + ort.text
            + " fällt ein Stein #z m tief. Wie lange dauert das (in sec)?";
        z = s;
        ergebnis = t;
        // This is t², the value left when the root is not taken.
        fehlwerte.push_back({s / ort.k, hinweis::quadratisch});
    }
    // The constant of another place.
    for (const Ort &anderer : orte)
        if (anderer.k != ort.k)
            fehlwerte.push_back({streckeGefragt ? anderer.k * t * t : std::sqrt(s / anderer.k),
                hinweis::ortsfaktor});
    zeigen();
}

} // namespace kelvora
