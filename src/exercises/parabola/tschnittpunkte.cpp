#include "exercises/parabola/tschnittpunkte.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "graph/tksys.h"
#include "math/tparabel.h"
#include "math/tzahl.h"
#include "parser/tfunktion.h"
#include "ui/tcheckbox.h"
#include "ui/tedit.h"
#include "ui/timage.h"
#include "ui/tmemo.h"

#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace kelvora {

std::unique_ptr<Taufgabe> TSchnittpunkte::CreateGerade(TAufgabenfenster &f, int variante)
{
    return std::make_unique<TSchnittpunkte>(f, variante, Art::Gerade);
}

std::unique_ptr<Taufgabe> TSchnittpunkte::CreateParabel(TAufgabenfenster &f, int variante)
{
    return std::make_unique<TSchnittpunkte>(f, variante, Art::Parabel);
}

TSchnittpunkte::TSchnittpunkte(TAufgabenfenster &f, int variante, Art art)
    : Taufgabe(f)
{
    cb_ein.show();
    cb_ein.setCaption("gibt es nicht");
    cb_ein.setChecked(false);
    if (art == Art::Gerade)
        gerade(variante);
    else
        parabel(variante);
    punkteBestimmen();
}

TSchnittpunkte::~TSchnittpunkte() = default;

void TSchnittpunkte::gerade(int variante)
{
    p = zufallsParabel(variante);
    m = ganzzahl(zufallAus({-3, -2, -1, 1, 2, 3}));
    b = ganzzahl(zufallAus({-3, -2, -1, 0, 1, 2, 3}));

    std::string steigung = m->toStr();
    faktorText(steigung);
    std::string geradentext = "y = " + steigung + "x";
    if (b->wert() != 0)
        geradentext += b->toStr();

    mo_frage.append("Untersuche die Parabel mit: ");
    mo_frage.append("y = " + p->toStr());
    mo_frage.append("und die Gerade mit ");
    mo_frage.append(geradentext);
    mo_frage.append("auf gemeinsame Punkte!");

    pm = std::make_unique<TParabel>();
    pm->a = p->a;
    pm->b = p->b - m->wert();
    pm->c = p->c - b->wert();
}

void TSchnittpunkte::parabel(int variante)
{
    p = zufallsParabel(variante);
    // Equal leading factors would leave a difference that is not quadratic.
    do
        q = zufallsParabel(zufall(0, 2));
    while (q->a == p->a);

    mo_frage.append("Untersuche die Parabel mit: ");
    mo_frage.append("y = " + p->toStr());
    mo_frage.append("und die Parabel mit ");
    mo_frage.append("y = " + q->toStr());
    mo_frage.append("auf gemeinsame Punkte!");

    pm = std::make_unique<TParabel>();
    pm->a = p->a - q->a;
    pm->b = p->b - q->b;
    pm->c = p->c - q->c;
}

void TSchnittpunkte::punkteBestimmen()
{
    anzahl = pm->null(x1, x2);
    if (anzahl == 2) {
        // One division of exact integers instead of m - w: a rational common x then comes
        // out exact, so that a common point on the x-axis gets y exactly 0.
        const double w = std::sqrt(pm->b * pm->b - 4 * pm->a * pm->c);
        x1 = (-pm->b - w) / (2 * pm->a);
        x2 = (-pm->b + w) / (2 * pm->a);
        ordne(x1, x2);
    }
    const auto hoehe = [&](double x) {
        if (!q)
            return p->wert(x);
        // Where p and q meet, the x² terms cancel in q.a p(x) - p.a q(x): y on a line
        // through both points, exactly 0 where both parabolas share a zero, also an
        // irrational one.
        const double u = q->a * p->b - p->a * q->b;
        const double v = q->a * p->c - p->a * q->c;
        return (u * x + v) / (q->a - p->a);
    };
    y1 = hoehe(x1);
    y2 = hoehe(x2);

    if (anzahl == 0)
        loesung = "keine gemeinsamen Punkte";
    else if (anzahl == 1)
        loesung = punktText(x1, y1);
    else
        loesung = punktText(x1, y1) + ";   " + punktText(x2, y2);
}

void TSchnittpunkte::bewerten()
{
    if (cb_ein.checked()) {
        gelesen.clear();
        kaestchen = true;
        korrekt = anzahl == 0;
        return;
    }
    int k = 0;
    double s1 = 0, t1 = 0, s2 = 0, t2 = 0;
    if (!liesAntwort([&](TFunktion &f) { f.Punkte(k, s1, t1, s2, t2); }))
        return;
    if (anzahl == 2 && k == 2 && s1 > s2) {
        std::swap(s1, s2);
        std::swap(t1, t2);
    }
    // The same point typed twice counts once. Two points with one x but different y are
    // never both common points, so they stay two.
    if (k == 2 && s1 == s2 && t1 == t2)
        k = 1;
    gelesen = {s1, t1};
    if (k == 2)
        gelesen.insert(gelesen.end(), {s2, t2});
    korrekt = k == anzahl
        && ((anzahl == 1 && zahlStimmt(s1, x1) && zahlStimmt(t1, y1))
            || (anzahl == 2 && zahlStimmt(s1, x1) && zahlStimmt(s2, x2) && zahlStimmt(t1, y1)
                && zahlStimmt(t2, y2)));
}

TFehlerhinweis TSchnittpunkte::fehlerhinweis() const
{
    if (korrekt || ungueltig)
        return {};
    const int k = static_cast<int>(gelesen.size() / 2);
    if (TFehlerhinweis h = anzahlHinweis(TMengenwort::schnittpunkte, kaestchen, k, anzahl))
        return h;
    std::vector<TPunkt> u;
    for (int i = 0; i < k; ++i)
        u.push_back({gelesen[2 * i], gelesen[2 * i + 1]});
    const std::array<TPunkt, 2> punkte {TPunkt {x1, y1}, TPunkt {x2, y2}};
    return punkteHinweis(u, std::span(punkte).first(anzahl));
}

void TSchnittpunkte::loesen()
{
    ks = std::make_unique<Tksys>(im_zb);
    ks->range(-5, 5, -5, 5);
    im_zb.show();
    ks->show();
    ks->parabel(*p);
    if (!q)
        ks->gerade(m->wert(), b->wert());
    else
        ks->parabel(*q);
    im_zb.beschreibe(q ? "Koordinatensystem mit den beiden Parabeln"
                       : "Koordinatensystem mit der Parabel und der Geraden");
    Taufgabe::loesen();
}

} // namespace kelvora
