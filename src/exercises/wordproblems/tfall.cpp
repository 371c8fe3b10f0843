#include "exercises/wordproblems/tfall.h"

#include "exercises/base/zufall.h"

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
    const Ort &ort = orte[variante % 3];
    const double t = zufall(1, 20) * 0.1;
    const double s = ort.k * t * t;
    if (variante / 3 == 0) {
        frage = std::string("Auf ") + ort.text
            + " wurde eine Fallzeit von #z sec gemessen. Wie groß ist dann die Fallstrecke (in "
              "m)?";
        z = t;
        ergebnis = s;
    } else {
        frage = std::string("Auf ") + ort.text
            + " fällt ein Stein #z m tief. Wie lange dauert das (in sec)?";
        z = s;
        ergebnis = t;
    }
    zeigen();
}

} // namespace kelvora
