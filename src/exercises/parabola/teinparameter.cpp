#include "exercises/parabola/teinparameter.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "ui/tmemo.h"

#include <string>

namespace kelvora {

TeinParameter::TeinParameter(TAufgabenfenster &f, int variante)
    : Txwerte(f, NurBasis {})
{
    zeigeKaestchen("So ein t gibt es nicht.");
    // In y = tx² neither t = 0 nor a point on the y-axis would give a unique t.
    int t = zufall(-5, 5);
    while (variante == 2 && t == 0)
        t = zufall(-5, 5);
    int x = zufall(-5, 5);
    while (variante == 2 && x == 0)
        x = zufall(-5, 5);

    std::string gleichung;
    int y = 0;
    anzahl = 1;
    x1 = t;
    if (variante == 0) {
        gleichung = "y = x²+t";
        y = x * x + t;
    } else if (variante == 1) {
        gleichung = "y = (x+t)²";
        y = (x + t) * (x + t);
        // A point on the x-axis is the vertex of just one parabola of the family; any other
        // point above the axis lies on two of them, and none passes below it.
        if (y != 0) {
            if (zufall(0, 2) == 0) {
                anzahl = 0;
                y = -y;
            } else {
                anzahl = 2;
                x2 = -2 * x - t;
                ordne(x1, x2);
            }
        }
    } else {
        gleichung = "y = tx²";
        y = x * x * t;
    }
    mo_frage.append("Gegeben ist die Parabel mit: ");
    mo_frage.append(gleichung);
    mo_frage.append(
        "Wie muss t gewählt werden, damit die Parabel durch " + punktText(x, y) + " verläuft?");
    schreibeLoesung("Es gibt kein t.");
}

} // namespace kelvora
