#include "exercises/parabola/txwerte.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "parser/tfunktion.h"
#include "ui/tcheckbox.h"
#include "ui/tedit.h"
#include "ui/tmemo.h"

#include <array>
#include <span>

namespace kelvora {

Txwerte::Txwerte(TAufgabenfenster &f, int variante)
    : Taufgabe(f)
{
    zeigeKaestchen("für keinen x-Wert");
    p = zufallsParabel(variante);
    const int x0 = zufall(-14, -7);
    const double y0 = p->wert(x0);
    mo_frage.append("Für welche x-Werte bekommt die Parabel mit: ");
    mo_frage.append("y = " + p->toStr());
    mo_frage.append("den y-Wert " + festText(y0) + "?");
    // Only the real coefficient moves: the text already shows the parabola itself, and the
    // zeros of p - y0 are the x-values asked for (x0 and its mirror image at the axis).
    p->c -= y0;
    loeseP();
    schreibeLoesung("für keinen x-Wert");
}

Txwerte::Txwerte(TAufgabenfenster &f, NurBasis)
    : Taufgabe(f)
{ }

void Txwerte::zeigeKaestchen(const std::string &beschriftung)
{
    cb_ein.show();
    cb_ein.setCaption(beschriftung);
    cb_ein.setChecked(false);
}

void Txwerte::loeseP()
{
    anzahl = p->null(x1, x2);
}

void Txwerte::schreibeLoesung(const std::string &keine)
{
    if (anzahl == 0)
        loesung = keine;
    else if (anzahl == 1)
        loesung = festText(x1);
    else
        loesung = festText(x1) + ";   " + festText(x2);
}

void Txwerte::bewerten()
{
    // A ticked box is the whole answer: the field is not read, so it cannot be malformed.
    if (cb_ein.checked()) {
        gelesen.clear();
        kaestchen = true;
        korrekt = anzahl == 0;
        return;
    }
    int m = 0;
    double y1 = 0;
    double y2 = 0;
    if (!liesAntwort([&](TFunktion &f) { f.loesungen(m, y1, y2); }))
        return;
    // The solutions may be typed in any order.
    if (anzahl == 2 && m == 2)
        ordne(y1, y2);
    // A double solution typed twice is still one solution.
    if (m == 2 && y1 == y2)
        m = 1;
    gelesen = {y1};
    if (m == 2)
        gelesen.push_back(y2);
    korrekt = m == anzahl
        && ((anzahl == 1 && zahlStimmt(y1, x1))
            || (anzahl == 2 && zahlStimmt(y1, x1) && zahlStimmt(y2, x2)));
}

TFehlerhinweis Txwerte::fehlerhinweis() const
{
    if (korrekt || ungueltig)
        return {};
    const int m = static_cast<int>(gelesen.size());
    if (TFehlerhinweis h = anzahlHinweis(TMengenwort::loesungen, kaestchen, m, anzahl))
        return h;
    const std::array<double, 2> x {x1, x2};
    return mengenHinweis(gelesen, std::span(x).first(anzahl), fehlwerte);
}

} // namespace kelvora
