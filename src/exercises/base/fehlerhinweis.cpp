/*
 * Turns an answer already judged wrong into one short hint, or an empty one when no known mistake
 * explains it. The checks run in a fixed order and the first match wins, so moving one changes
 * which hint the student sees. zahlHinweis() explains a single number and punktHinweis() falls
 * back on it for coordinates; paarweise() extends both to answers given in any order and also
 * serves the two zeros of a factored equation. The last two functions work on the parabola itself:
 * one recognises it in a form that was not asked for, the other recomputes it without its leading
 * factor.
 */
#include "exercises/base/fehlerhinweis.h"

#include "exercises/base/taufgabe.h"
#include "exercises/base/zahltext.h"
#include "math/tparabel.h"
#include "parser/tfunktion.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace kelvora {

const char *fehlerartName(TFehlerart art)
{
    // The switch has no default, so a compiler can warn when a new kind has no name here.
    switch (art) {
    case TFehlerart::keiner:
        return "";
    case TFehlerart::vorzeichen:
        return "Vorzeichen";
    case TFehlerart::vertauscht:
        return "x und y vertauscht";
    case TFehlerart::fehlendeLoesung:
        return "fehlende Lösung";
    case TFehlerart::ueberzaehligeLoesung:
        return "überzählige Lösung";
    case TFehlerart::keineLoesung:
        return "Lösbarkeit";
    case TFehlerart::zuGrob:
        return "zu grob gerundet";
    case TFehlerart::kommaEinheit:
        return "Komma oder Einheit";
    case TFehlerart::oeffnung:
        return "Öffnung";
    case TFehlerart::streckfaktor:
        return "Streckfaktor";
    case TFehlerart::form:
        return "gefragte Form";
    case TFehlerart::punktDaneben:
        return "Punkt neben der Parabel";
    case TFehlerart::reihenfolge:
        return "Reihenfolge";
    case TFehlerart::unvollstaendig:
        return "unvollständige Reihenfolge";
    case TFehlerart::schreibweise:
        return "Schreibweise";
    case TFehlerart::stelleWert:
        return "Stelle und Wert verwechselt";
    case TFehlerart::andererWert:
        return "anderer Wert";
    case TFehlerart::quadratisch:
        return "proportional statt quadratisch";
    case TFehlerart::ortsfaktor:
        return "Ortsfaktor";
    case TFehlerart::bezugspunkt:
        return "Bezugspunkt";
    }
    return "";
}

TFehlerhinweis hinweis::punktDaneben(double x, double y)
{
    // Built anew for each call because it quotes a point, which is why alle() does not list it.
    return {
        TFehlerart::punktDaneben, "Der Punkt " + punktText(x, y) + " liegt nicht auf der Parabel."};
}

std::span<const THinweis> hinweis::alle()
{
    // Static, because the returned span only points at the array and must outlive the call. The
    // list is kept by hand: a new fixed hint has to be entered here to be covered by the checks.
    static constexpr THinweis liste[] = {
        hinweis::vorzeichen,
        hinweis::vorzeichenX,
        hinweis::vorzeichenY,
        hinweis::scheitelRegel,
        hinweis::scheitelVorzeichenX,
        hinweis::nullstellenRegel,
        hinweis::vorzeichenE,
        hinweis::vorzeichenDE,
        hinweis::vorzeichenB,
        hinweis::vorzeichenC,
        hinweis::vorzeichenBC,
        hinweis::vertauscht,
        hinweis::zweiLoesungen,
        hinweis::eineLoesung,
        hinweis::nurEineLoesung,
        hinweis::keineLoesung,
        hinweis::zweiSchnittpunkte,
        hinweis::einSchnittpunkt,
        hinweis::nurEinSchnittpunkt,
        hinweis::keinSchnittpunkt,
        hinweis::nurEinScheitelpunkt,
        hinweis::nurEinWert,
        hinweis::genauer,
        hinweis::komma,
        hinweis::oeffnung,
        hinweis::streckVergessen,
        hinweis::streckfaktor,
        hinweis::scheitelform,
        hinweis::normalform,
        hinweis::faktorform,
        hinweis::reihenfolge,
        hinweis::alleVier,
        hinweis::grossbuchstaben,
        hinweis::stelleStattWert,
        hinweis::wertStattStelle,
        hinweis::scheitelY,
        hinweis::andererWert,
        hinweis::zweiStellen,
        hinweis::quadratisch,
        hinweis::ortsfaktor,
        hinweis::vomRand,
    };
    return liste;
}

namespace {

constexpr double zehnerpotenzen[] = {10, 100, 1000};

// u as the student typed r: the same number up to the parser's last place.
bool getipptAls(double u, double r)
{
    // The tolerance is absolute up to 1 and grows with r beyond it: 1e-9 for r = 0.5, 2e-6 for r =
    // 2000.
    return std::abs(u - r) <= 1e-9 * std::max(1.0, std::abs(r));
}

// u is e shifted by a decimal comma or a unit: by a factor of 10, 100 or 1000 either way.
bool umZehnerpotenz(double u, double e)
{
    // Zero stays zero under any factor, so there is no shifted comma to find.
    if (e == 0)
        return false;
    // Trying both directions covers 0.35 for 35 (0.35 * 100) as well as 350 for 35 (350 / 10).
    return std::any_of(std::begin(zehnerpotenzen), std::end(zehnerpotenzen),
        [&](double k) { return ungefaehrGleich(u * k, e) || ungefaehrGleich(u / k, e); });
}

// u is e with the other sign; an expected 0 has no sign to miss.
bool umgekehrt(double u, double e)
{
    return e != 0 && ungefaehrGleich(u, -e);
}

// Typed items against expected ones, each right or showing a mistake, in some pairing (for
// two: as typed, then crosswise). The first mistake of the first such pairing is named.
template<class T, class Stimmt, class Einzeln>
TFehlerhinweis paarweise(
    std::span<const T> u, std::span<const T> e, Stimmt stimmt, Einzeln einzelhinweis)
{
    const std::size_t n = u.size();
    // With different counts no pairing is complete; anzahlHinweis() deals with that case.
    if (n == 0 || n != e.size())
        return {};
    // Each round shifts the expected items by one. Typed {-3, 2} against {2, 3} fails as typed,
    // since -3 is no known slip for 2; shifted, -3 meets 3 as a flipped sign and 2 meets 2. For
    // three or more items this tries the rotations, not every order.
    for (std::size_t versatz = 0; versatz < n; ++versatz) {
        TFehlerhinweis erster;
        bool jederErklaert = true;
        for (std::size_t i = 0; i < n && jederErklaert; ++i) {
            const T &g = u[i];
            const T &w = e[(i + versatz) % n];
            if (stimmt(g, w))
                continue;
            // One unexplained item rejects the whole pairing, so a hint is not given for half an
            // answer.
            TFehlerhinweis h = einzelhinweis(g, w);
            if (!h)
                jederErklaert = false;
            else if (!erster)
                erster = std::move(h);
        }
        // A pairing in which everything is right leaves erster empty and yields no hint.
        if (jederErklaert && erster)
            return erster;
    }
    return {};
}

} // namespace

TFehlerhinweis zahlHinweis(double u, double x, std::span<const TFehlwert> fehlwerte)
{
    // Registered values go first because they know the exercise: a value that is also the flipped
    // sign gets its specific hint. They also apply when the expected number is 0.
    for (const TFehlwert &f : fehlwerte)
        if (zahlStimmt(u, f.wert))
            return f.hinweis;
    // The checks below need a sign or a size to compare, which 0 does not have.
    if (x == 0)
        return {};
    if (zahlStimmt(-u, x))
        return hinweis::vorzeichen;
    if (umZehnerpotenz(u, x))
        return hinweis::komma;
    // Rounded or cut to a whole number or to one decimal.
    for (double stellen : {1.0, 10.0}) {
        // For x = 2.47 the first round accepts 2, the second 2.5 (rounded) and 2.4 (cut). The
        // narrow comparison keeps a near miss such as 2.45 from passing as rounding.
        const double v = x * stellen;
        if (getipptAls(u, std::round(v) / stellen) || getipptAls(u, std::trunc(v) / stellen))
            return hinweis::genauer;
    }
    return {};
}

TFehlerhinweis mengenHinweis(std::span<const double> getippt, std::span<const double> erwartet,
    std::span<const TFehlwert> fehlwerte)
{
    // The same registered values are tried for each typed number, whichever expected number it is
    // paired with.
    return paarweise<double>(
        getippt, erwartet, [](double g, double w) { return zahlStimmt(g, w); },
        [&](double g, double w) { return zahlHinweis(g, w, fehlwerte); });
}

TFehlerhinweis punktHinweis(TPunkt u, TPunkt p)
{
    const bool rx = zahlStimmt(u.x, p.x);
    const bool ry = zahlStimmt(u.y, p.y);
    if (rx && ry)
        return {};
    // Tested before the signs: for (2|-2) the answer (-2|2) fits both mistakes and is reported as
    // swapped.
    if (zahlStimmt(u.x, p.y) && zahlStimmt(u.y, p.x))
        return hinweis::vertauscht;
    // Without the test for 0, a correct 0 would count as a flipped sign, and (0|-3) for (0|3)
    // would be told to check both signs instead of that of y.
    const bool sx = p.x != 0 && zahlStimmt(-u.x, p.x);
    const bool sy = p.y != 0 && zahlStimmt(-u.y, p.y);
    if (sx && sy)
        return hinweis::vorzeichen;
    if (sx && ry)
        return hinweis::vorzeichenX;
    if (sy && rx)
        return hinweis::vorzeichenY;
    // Each wrong coordinate off by a factor or rounded too coarsely, the same way.
    TFehlerhinweis h;
    for (const auto &[g, w, richtig] : {std::tuple {u.x, p.x, rx}, std::tuple {u.y, p.y, ry}}) {
        if (richtig)
            continue;
        TFehlerhinweis k = zahlHinweis(g, w);
        // Both slips must be of one kind. For (20|30) the answer (2|3) is a comma mistake twice
        // and gets that hint; (2|-30) mixes comma and sign and gets none.
        if (!k || k.art == TFehlerart::vorzeichen || (h && h.art != k.art))
            return {};
        h = std::move(k);
    }
    return h;
}

TFehlerhinweis punkteHinweis(std::span<const TPunkt> getippt, std::span<const TPunkt> erwartet)
{
    return paarweise<TPunkt>(
        getippt, erwartet,
        [](TPunkt g, TPunkt w) { return zahlStimmt(g.x, w.x) && zahlStimmt(g.y, w.y); },
        punktHinweis);
}

TFehlerhinweis anzahlHinweis(TMengenwort wort, bool kaestchen, int getippt, int anzahl)
{
    const bool punkte = wort == TMengenwort::schnittpunkte;
    if (kaestchen) {
        // The box is right here, so the count has nothing to explain.
        if (anzahl == 0)
            return {};
        if (anzahl == 2)
            return punkte ? hinweis::zweiSchnittpunkte : hinweis::zweiLoesungen;
        return punkte ? hinweis::einSchnittpunkt : hinweis::eineLoesung;
    }
    // Must precede the comparisons below, where two typed values against none would be told that
    // there is exactly one.
    if (anzahl == 0)
        return punkte ? hinweis::keinSchnittpunkt : hinweis::keineLoesung;
    if (getippt < anzahl)
        return punkte ? hinweis::zweiSchnittpunkte : hinweis::zweiLoesungen;
    if (getippt > anzahl)
        return punkte ? hinweis::nurEinSchnittpunkt : hinweis::nurEineLoesung;
    return {};
}

THinweis formHinweis(int form)
{
    switch (form) {
    case 0:
        return hinweis::scheitelform;
    case 1:
        return hinweis::normalform;
    default:
        return hinweis::faktorform;
    }
}

TFehlerhinweis gleichungHinweis(
    int form, const std::array<double, 3> &u, const std::array<double, 3> &e)
{
    const bool ra = ungefaehrGleich(u[0], e[0]);
    const bool r1 = ungefaehrGleich(u[1], e[1]);
    const bool r2 = ungefaehrGleich(u[2], e[2]);
    if (ra && r1 && r2)
        return {};

    // The whole equation in another unit of length: x and y both scaled by s.
    for (double k : zehnerpotenzen)
        for (double s : {k, 1 / k}) {
            // Dividing x and y by s turns ax² + bx + c into (as)x² + bx + c/s, so b keeps its
            // value, while d, e and both k shrink by s. With s = 100, {0.02, 1, 50} becomes {2, 1,
            // 0.5}.
            const std::array<double, 3> skaliert = form == 1
                ? std::array {e[0] * s, e[1], e[2] / s}
                : std::array {e[0] * s, e[1] / s, e[2] / s};
            if (ungefaehrGleich(u[0], skaliert[0]) && ungefaehrGleich(u[1], skaliert[1])
                && ungefaehrGleich(u[2], skaliert[2]))
                return hinweis::komma;
        }

    // From here the leading factor is the one wrong number, and its sign is checked before its
    // size.
    if (r1 && r2) {
        if (umgekehrt(u[0], e[0]))
            return hinweis::oeffnung;
        // The factor left out: 1 (or -1 with the sign kept) where it is another number.
        if ((ungefaehrGleich(u[0], 1) && e[0] != 1)
            || (ungefaehrGleich(u[0], -1) && e[0] < 0 && e[0] != -1))
            return hinweis::streckVergessen;
        if (umZehnerpotenz(u[0], e[0]))
            return hinweis::komma;
        return hinweis::streckfaktor;
    }
    // A wrong leading factor together with another wrong number fits no single mistake.
    if (!ra)
        return {};

    if (form == 2) {
        // The zeros are -k1 and -k2: each typed k right or with the other sign, in either
        // order, or one of them off by a factor.
        const std::array<double, 2> k {u[1], u[2]}, w {e[1], e[2]};
        const auto nullstelle = [](double g, double z) -> TFehlerhinweis {
            if (umgekehrt(g, z))
                return hinweis::nullstellenRegel;
            if (umZehnerpotenz(g, z))
                return hinweis::komma;
            return {};
        };
        // The crosswise pairing matters because flipped signs change the sorted order: for k =
        // {-3, 2} the flipped answer arrives as {-2, 3}, and -2 belongs to 2, 3 to -3.
        return paarweise<double>(
            k, w, [](double g, double z) { return ungefaehrGleich(g, z); }, nullstelle);
    }

    const THinweis erstes = form == 0 ? hinweis::scheitelRegel : hinweis::vorzeichenB;
    const THinweis zweites = form == 0 ? hinweis::vorzeichenE : hinweis::vorzeichenC;
    const THinweis beide = form == 0 ? hinweis::vorzeichenDE : hinweis::vorzeichenBC;
    // With one number wrong, its own sign or comma can be named; if neither fits, there is no
    // hint.
    if (!r1 && r2)
        return umgekehrt(u[1], e[1])     ? TFehlerhinweis(erstes)
            : umZehnerpotenz(u[1], e[1]) ? TFehlerhinweis(hinweis::komma)
                                         : TFehlerhinweis();
    if (r1 && !r2)
        return umgekehrt(u[2], e[2])     ? TFehlerhinweis(zweites)
            : umZehnerpotenz(u[2], e[2]) ? TFehlerhinweis(hinweis::komma)
                                         : TFehlerhinweis();
    // Comes before the swap: for d = e = 2 the typed pair -2, -2 fits both and is reported as
    // signs.
    if (umgekehrt(u[1], e[1]) && umgekehrt(u[2], e[2]))
        return beide;
    // The vertex (-d|e) read as (e|-d).
    if (form == 0 && ungefaehrGleich(u[1], -e[2]) && ungefaehrGleich(u[2], -e[1]))
        return hinweis::vertauscht;
    return {};
}

namespace {

// p's three numbers in the convention of a form; false where p has no real zeros to factor.
bool formParameter(int form, const TParabel &p, std::array<double, 3> &w)
{
    switch (form) {
    case 0:
        // Completing the square, which needs p.a other than 0: {2, -12, 10} gives d = -12 / 4 = -3
        // and e = 10 - 144 / 8 = -8.
        w = {p.a, p.b / (2 * p.a), p.c - p.b * p.b / (4 * p.a)};
        return true;
    case 1:
        w = {p.a, p.b, p.c};
        return true;
    default: {
        double z1 = 0, z2 = 0;
        const int n = p.null(z1, z2);
        if (n == 0)
            return false;
        // Each k is a zero negated, so the larger zero comes first to keep k1 <= k2: zeros 1 and 5
        // give -5 and -1. A double zero leaves z2 out and fills both places from z1.
        w = {p.a, -std::max(z1, n == 2 ? z2 : z1), -std::min(z1, n == 2 ? z2 : z1)};
        return true;
    }
    }
}

} // namespace

bool inAndererForm(const std::string &text, int gefragt, const TParabel &p)
{
    for (int form = 0; form < 3; ++form) {
        std::array<double, 3> e {};
        if (form == gefragt || !formParameter(form, p, e))
            continue;
        // A new parser for each form, so that fehlerpos speaks for this attempt alone.
        TFunktion f(text);
        std::array<double, 3> w {};
        leseGleichung(f, form, w);
        if (f.fehlerpos != 0)
            continue;
        // Compared in the form typed: a vertex or a zero the student read off exactly is not
        // spoilt by converting it. The slack takes up only the conversion's last places.
        const double skala = 1 + std::max({std::abs(e[0]), std::abs(e[1]), std::abs(e[2])});
        const auto nahe = [&](double u, double v) {
            return ungefaehrGleich(u, v) || std::abs(u - v) <= 1e-9 * skala;
        };
        if (nahe(w[0], e[0]) && nahe(w[1], e[1]) && nahe(w[2], e[2]))
            return true;
    }
    return false;
}

bool ohneStreckfaktor(const TParabel &p, TParabel &ohne)
{
    // Set before the form is known: when the function returns false, ohne has this factor but no
    // matching b and c, and must not be used.
    ohne.a = 1;
    if (const auto *s = dynamic_cast<const TSParabel *>(&p)) {
        // Expands (x + d)² + e from the shown numbers, because p.b and p.c already contain the
        // factor. 3(x - 2)² + 1 has d = -2 and e = 1, giving b = -4 and c = 5, where p itself has
        // -12 and 13.
        const double d = s->xs->wert();
        ohne.b = 2 * d;
        ohne.c = d * d + s->ys->wert();
    } else if (const auto *n = dynamic_cast<const TNParabel *>(&p)) {
        ohne.b = n->bz->wert();
        ohne.c = n->cz->wert();
    } else if (const auto *f = dynamic_cast<const TFParabel *>(&p)) {
        // (x + k1)(x + k2) expands to the sum and the product: k1 = -5 and k2 = -1 give b = -6 and
        // c = 5.
        const double k1 = f->n1->wert(), k2 = f->n2->wert();
        ohne.b = k1 + k2;
        ohne.c = k1 * k2;
    } else {
        return false;
    }
    return true;
}

} // namespace kelvora
