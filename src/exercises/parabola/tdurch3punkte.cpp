/*
 * Builds a one-sentence riddle about a parabola: it draws integer coefficients, evaluates the
 * curve at integer x values and joins the sentence from artText, yAchsenText and punkteText. Each
 * variant states just enough to fix the equation. The points are computed from p, which also
 * yields loesung and is what bewerten judges against, so text and solution agree.
 */
#include "exercises/parabola/tdurch3punkte.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "math/tparabel.h"
#include "math/tzahl.h"
#include "ui/tmemo.h"

#include <cassert>
#include <vector>

namespace kelvora {

std::string artText(int k)
{
    if (k == 0)
        return "Eine Parabel ";
    return std::string("Eine nach ") + (k > 0 ? "oben" : "unten") + " geöffnete Normalparabel ";
}

std::string yAchsenText(double c)
{
    return "schneidet die y-Achse bei " + allgemeinText(c, 15) + " und ";
}

std::string punkteText(std::span<const std::pair<double, double>> punkte)
{
    assert(!punkte.empty() && punkte.size() <= 3);
    const auto pt = [&](std::size_t i) { return punktText(punkte[i].first, punkte[i].second); };
    std::string s = "verläuft durch ";
    switch (punkte.size()) {
    case 1:
        return s + "P" + pt(0);
    case 2:
        return s + "A" + pt(0) + " und B" + pt(1);
    default:
        return s + "A" + pt(0) + " B" + pt(1) + " und C" + pt(2);
    }
}

Tdurch3Punkte::Tdurch3Punkte(TAufgabenfenster &f, int variante)
    : Taufgabe(f)
{
    // Variants 0 to 5 run through k = -1, 0, 1 twice; variant 4 gives 4 % 3 - 1 = 0, any parabola,
    // with the intercept stated.
    const int k = variante % 3 - 1;
    const bool mitY = variante >= 3;

    const int faktor = k == 0 ? zufallAus({-2, -1, 1, 2}) : k;
    const int zweite = zufallAus({-2, -1, 0, 1, 2});
    const int dritte = zufallAus({-2, -1, 0, 1, 2});
    p = std::make_unique<TNParabel>(ganzzahl(faktor), ganzzahl(zweite), ganzzahl(dritte));

    std::string satz = artText(k);
    int x0 = 0, x1 = 0, x2 = 0;
    if (mitY) {
        // A point on the y-axis only repeats the intercept; the sentence would then leave
        // the parabola open. x1 is the point of variants 3 and 5 and, with x2, of variant 4.
        do
            x1 = zufall(-10, 9);
        while (x1 == 0);
        do
            x2 = zufall(-10, 9);
        while (x2 == x1 || (variante == 4 && x2 == 0));
        satz += yAchsenText(p->wert(0));
    } else {
        // Steps of at least 1 keep the x values distinct; x0 = -5 with steps 1 and 3 gives -5, -4,
        // -1.
        x0 = -zufall(0, 5);
        x1 = x0 + zufall(1, 3);
        x2 = x1 + zufall(1, 3);
    }
    const auto punkt = [&](int x) { return std::pair<double, double>(x, p->wert(x)); };

    std::vector<std::pair<double, double>> punkte;
    // A normal parabola has two unknown coefficients left, any other three, and the intercept
    // counts as one condition. So variant 1 needs three points and variant 4 two.
    switch (variante) {
    case 0:
    case 2:
        punkte = {punkt(x0), punkt(x1)};
        break;
    case 1:
        punkte = {punkt(x0), punkt(x1), punkt(x2)};
        break;
    case 4:
        punkte = {punkt(x1), punkt(x2)};
        break;
    default:
        punkte = {punkt(x1)};
        break;
    }
    satz += punkteText(punkte);
    satz += ". Wie lautet die Gleichung der Parabel in Normalform?";
    mo_frage.append(satz);
    loesung = "y=" + p->toStr();
}

Tdurch3Punkte::~Tdurch3Punkte() = default;

void Tdurch3Punkte::bewerten()
{
    bwNF(*p);
}

} // namespace kelvora
