#include "exercises/parabola/tscheitelpunkt.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "parser/tfunktion.h"
#include "ui/tedit.h"
#include "ui/tmemo.h"

#include <cmath>

namespace kelvora {

int zieheFormzahl(int form)
{
    return form == 0 ? zufall(-20, 20) : zufall(-5, 4);
}

std::unique_ptr<TParabel> parabelInForm(int form, const std::shared_ptr<TGanzzahl> &a,
    const std::shared_ptr<TGanzzahl> &b, const std::shared_ptr<TGanzzahl> &c)
{
    switch (form) {
    case 0:
        return std::make_unique<TSParabel>(a, b, c);
    case 1:
        return std::make_unique<TNParabel>(a, b, c);
    default:
        return std::make_unique<TFParabel>(a, b, c);
    }
}

TScheitelpunkt::TScheitelpunkt(TAufgabenfenster &f, int variante)
    : Taufgabe(f)
    , form(variante % 3)
{
    const bool gestreckt = variante / 3 == 1;
    a = std::make_shared<TGanzzahl>(gestreckt ? zufallAus({-2, -1, 2}) : 1);
    b = std::make_shared<TGanzzahl>(zieheFormzahl(form));
    c = std::make_shared<TGanzzahl>(zieheFormzahl(form));
    p = parabelInForm(form, a, b, c);
    mo_frage.append("Bestimme den Scheitelpunkt der Parabel mit: ");
    mo_frage.append("y = " + p->toStr());
    p->scheitel(sx, sy);
    // Always two decimals, unlike a point text.
    loesung = "(" + festText(sx) + "|" + festText(sy) + ")";
}

void TScheitelpunkt::bewerten()
{
    int k = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!liesAntwort([&](TFunktion &f) { f.Punkte(k, x1, y1, x2, y2); }))
        return;
    gelesen = {x1, y1};
    if (k == 2)
        gelesen.insert(gelesen.end(), {x2, y2});
    // A second point makes the answer wrong even when the first one is the vertex.
    korrekt = k == 1 && zahlStimmt(x1, sx) && zahlStimmt(y1, sy);
}

TFehlerhinweis TScheitelpunkt::fehlerhinweis() const
{
    if (korrekt || ungueltig || gelesen.empty())
        return {};
    if (gelesen.size() > 2)
        return hinweis::nurEinScheitelpunkt;
    const TPunkt u {gelesen[0], gelesen[1]};
    // y = a(x+d)²+e read off as the vertex (d|e).
    if (form == 0 && sx != 0 && zahlStimmt(-u.x, sx) && zahlStimmt(u.y, sy))
        return hinweis::scheitelVorzeichenX;
    // The vertex of the parabola without its factor (which a vertex form does not need).
    TParabel ohne;
    if (std::abs(a->wert()) != 1 && ohneStreckfaktor(*p, ohne)) {
        double ox = 0, oy = 0;
        ohne.scheitel(ox, oy);
        if (zahlStimmt(u.x, ox) && zahlStimmt(u.y, oy))
            return hinweis::streckVergessen;
    }
    return punktHinweis(u, {sx, sy});
}

} // namespace kelvora
