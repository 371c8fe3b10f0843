/*
 * Marks typed answers and later explains the wrong ones. A marking method lets liesAntwort() clear
 * the previous state and parse the field, then records the kind of check, the numbers read and the
 * numbers expected, and sets korrekt. fehlerhinweis() works from that record alone, so it has to
 * follow a marking call.
 */
#include "exercises/base/taufgabe.h"

#include "math/tparabel.h"
#include "parser/tfunktion.h"
#include "ui/tedit.h"

namespace kelvora {

// A failed parse shows in f.fehlerpos, not in w, so a caller tests that before it uses w.
void leseGleichung(TFunktion &f, int form, std::array<double, 3> &w)
{
    switch (form) {
    case 0:
        f.sform(w[0], w[1], w[2]);
        break;
    case 1:
        f.nform(w[0], w[1], w[2]);
        break;
    default:
        f.fform(w[0], w[1], w[2]);
        break;
    }
}

bool Taufgabe::liesAntwort(const std::function<void(TFunktion &)> &eintrag)
{
    // Nothing of an earlier answer may explain this one.
    pruefung = TPruefung::keine;
    gelesen.clear();
    kaestchen = false;
    andereForm = false;
    if (leertest())
        return false;
    TFunktion f(ed_eingabe.text());
    eintrag(f);
    if (f.fehlerpos != 0) {
        eingabefehler(meldungForm);
        return false;
    }
    return true;
}

void Taufgabe::bw1(double x)
{
    int n = 0;
    double x1 = 0, x2 = 0;
    if (!liesAntwort([&](TFunktion &f) { f.loesungen(n, x1, x2); }))
        return;
    pruefung = TPruefung::zahl;
    gelesen = {x1};
    if (n == 2)
        gelesen.push_back(x2);
    erwartet = {x, 0, 0};
    // Two numbers where one is expected are a wrong answer, not a malformed one.
    korrekt = n == 1 && zahlStimmt(x1, x);
}

void Taufgabe::bwNF(const TParabel &p)
{
    // Also the right parabola in another form is malformed: the exercise asks for the normal
    // form.
    bwForm(1, {p.a, p.b, p.c}, p);
}

void Taufgabe::bwForm(int form, const std::array<double, 3> &e, const TParabel &p)
{
    std::array<double, 3> u {};
    gefragteForm = form;
    // An answer that cannot be read in the asked form is tried in the other two, so that a correct
    // vertex form typed for the normal form earns a hint on the form.
    if (!liesAntwort([&](TFunktion &f) { leseGleichung(f, form, u); })) {
        andereForm = ungueltig && inAndererForm(ed_eingabe.text(), form, p);
        return;
    }
    pruefung = TPruefung::gleichung;
    gelesen.assign(u.begin(), u.end());
    erwartet = e;
    // Compared place by place, so e must list its numbers in the parser's order for this form.
    korrekt
        = ungefaehrGleich(e[0], u[0]) && ungefaehrGleich(e[1], u[1]) && ungefaehrGleich(e[2], u[2]);
}

TFehlerhinweis Taufgabe::fehlerhinweis() const
{
    if (ungueltig)
        return andereForm ? TFehlerhinweis(formHinweis(gefragteForm)) : TFehlerhinweis();
    if (korrekt)
        return {};
    switch (pruefung) {
    case TPruefung::zahl:
        // The count comes before the values: with 4 expected, typing 4 and 7 is told that one
        // value is asked, although 4 is right.
        if (gelesen.size() == 2)
            return hinweis::nurEinWert;
        return zahlHinweis(gelesen[0], erwartet[0], fehlwerte);
    case TPruefung::gleichung:
        return gleichungHinweis(gefragteForm, {gelesen[0], gelesen[1], gelesen[2]}, erwartet);
    case TPruefung::keine:
        break;
    }
    return {};
}

} // namespace kelvora
