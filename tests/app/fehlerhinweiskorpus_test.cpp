// Every exercise id over many seeds, posed through the catalogue in the real main window and
// answered with its "ok": each typical mistake applied to the exact solution gets its hint, the
// exact answer, the shown solution and its two-decimal rounding get none, random wrong numbers
// of the answer's shape seldom get one, no hint holds a number the student did not type, and
// every verdict is the same with the hints on and off. The table per kind and mistake goes to
// the output.
#include "exercises/base/fehlerhinweis.h"
#include "exercises/base/zufall.h"
#include "exercises/parabola/tablesen.h"
#include "exercises/parabola/tanordnen.h"
#include "exercises/parabola/tdurch3punkte.h"
#include "exercises/parabola/tmarkieren.h"
#include "exercises/parabola/tmaxmin.h"
#include "exercises/parabola/tscheitelpunkt.h"
#include "exercises/parabola/tschnittpunkte.h"
#include "exercises/parabola/txwerte.h"
#include "exercises/parabola/tyschnitt.h"
#include "exercises/parabola/tywert.h"
#include "exercises/wordproblems/tbremsen.h"
#include "exercises/wordproblems/tfall.h"
#include "exercises/wordproblems/tgeometrie.h"
#include "exercises/wordproblems/tgeosimpel.h"
#include "exercises/wordproblems/tparabelformen.h"
#include "exercises/wordproblems/ttextaufgabe.h"
#include "graph/tksys.h"
#include "math/tparabel.h"
#include "math/tzahl.h"
#include "support/antworttexte.h"
#include "support/fensterfixture.h"
#include "support/keime.h"
#include "support/schuelerantwort.h"
#include "testrun/katalog.h"
#include "ui/tbutton.h"
#include "ui/tcheckbox.h"
#include "ui/timage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kelvora::test {
namespace {

namespace h = kelvora::hinweis;

// Every branch of the draws, for every id alike; fewer in the slow unoptimised and sanitizer
// builds, and in the Windows build, which runs under Wine at a sixth of the speed: the hints
// are the same code there, and the full count near the test's time limit.
#ifdef _WIN32
constexpr TKeimzahl keime {200, 200};
#else
constexpr TKeimzahl keime {1000, 200};
#endif

// The kind of exercise an id belongs to, as the table groups them.
const char *art(int id)
{
    if (id <= 6)
        return "Markieren";
    if (id <= 12)
        return "Gleichung ablesen";
    if (id <= 18)
        return "Scheitelpunkt";
    if (id <= 22)
        return "Anordnen";
    // Ids 26 to 28 fail both halves of this test and so reach the "Lösungsmenge" line below. The
    // range 29 to 31 has to be caught here, before the wider test for ids up to 47 would take it.
    if (id <= 25 || (id >= 29 && id <= 31))
        return "y-Wert";
    // Ids 54 to 56 belong with the equations although they lie above the "Eigenschaften" range, so
    // they are taken out before that line; 48 to 53 are what is left for it.
    if (id <= 47 || (id >= 54 && id <= 56))
        return "Lösungsmenge";
    if (id <= 53)
        return "Eigenschaften";
    if (id <= 62)
        return "Schnittpunkte";
    if (id <= 68)
        return "Extremwert";
    if (id <= 81)
        return "quadratische Sachaufgabe";
    // Picks the three equation questions out of 82 to 91. The other seven ids fall to the next
    // line, where a plain upper bound is enough because of this order.
    if (id == 82 || id == 85 || id == 88)
        return "Parabelform, Gleichung";
    if (id <= 91)
        return "Parabelform, Zahl";
    return "Optimierung";
}

// Compares what the student hands in, not its meaning: "1" and "1,0" count as different texts, and
// the same clicks in another order are different clicks. pruefe uses it to find mistakes that led
// to an identical answer.
bool gleich(const Schuelerantwort &a, const Schuelerantwort &b)
{
    return a.text == b.text && a.kaestchen == b.kaestchen && a.klicks == b.klicks;
}

// An answer that consists of nothing but the ticked box, with no text and no clicks. It is right
// where there is no solution or no common point, and a mistake elsewhere.
Schuelerantwort angekreuzt()
{
    Schuelerantwort a;
    a.kaestchen = true;
    return a;
}

// A typical mistake applied to the exact solution and the hint it must get; the right
// parabola in another form is an input error.
struct Fehler
{
    // Key of the mistake's row in the table. Entries that share a name within one kind of
    // exercise, such as the two "andere Form" texts, are added up in one row.
    std::string name;
    Schuelerantwort antwort;
    std::string hinweis;
    // Tells pruefe which verdict the mistake must lead to before it is counted: input error if
    // set, otherwise wrong. Any other verdict leaves the mistake out of the share.
    bool eingabefehler = false;
};

// What a typist makes of one posed exercise.
struct Vorlage
{
    std::vector<Schuelerantwort> richtig; // the exact answer, the solution typed back, two decimals
    std::vector<Fehler> fehler;
    std::optional<Schuelerantwort> zufall; // random numbers in the answer's shape
};

// Random wrong numbers: two decimals, spread over about the size of the expected one.
class Wuerfel
{
public:
    // The spread grows with the expected number, and the added 10 keeps it from shrinking to
    // nothing at zero: an expected 5 gives values from -20 to 20, an expected 0 values from -10 to
    // 10. A draw may happen to hit the right answer, which pruefe sorts out by the verdict.
    double zahl(double erwartet)
    {
        const double r = 2 * std::abs(erwartet) + 10;
        return std::round(std::uniform_real_distribution<double>(-r, r)(g) * 100) / 100;
    }
    std::string text(double erwartet) { return genau(zahl(erwartet)); }
    std::string punkt(double x, double y) { return test::punkt(zahl(x), zahl(y)); }

private:
    // A fixed start value makes the draws repeatable. One generator serves the whole run, so
    // adding a draw anywhere shifts the random answers of all exercises after it.
    std::mt19937 g {20240522u};
};

// Rounds to tenths, halves away from zero: 2.34 becomes 23.4, then 23, then 2.3. A value that
// already has one decimal comes back unchanged and is then no mistake.
std::string eineStelle(double x)
{
    return genau(std::round(x * 10) / 10);
}

std::string ganz(double x)
{
    return genau(std::round(x));
}

// The general mistakes of one expected number.
void zahlFehler(std::vector<Fehler> &f, double v, const char *vorzeichen = h::vorzeichen.text)
{
    // Zero has no sign, and scaling or rounding leaves it as it is, so these entries would repeat
    // the right answer. For zero just the two-value mistake remains.
    if (v != 0) {
        f.push_back({"Vorzeichen", getippt(genau(-v)), vorzeichen});
        f.push_back({"Faktor 10", getippt(genau(v * 10)), h::komma.text});
        f.push_back({"Faktor 1/100", getippt(genau(v / 100)), h::komma.text});
        f.push_back({"Faktor 1000", getippt(genau(v * 1000)), h::komma.text});
        // For a value such as 2.5 the rounded text is still right. It is entered all the same,
        // since pruefe drops a mistake whose verdict is not "wrong"; the whole-number entry below
        // relies on that too.
        f.push_back({"eine Nachkommastelle", getippt(eineStelle(v)), h::genauer.text});
        f.push_back({"ganze Zahl", getippt(ganz(v)), h::genauer.text});
    }
    f.push_back({"zwei Werte", getippt(genau(v) + "; " + genau(daneben(v))), h::nurEinWert.text});
}

// One expected number, its mistakes and a random one.
Vorlage zahlVorlage(double v, Wuerfel &w, const char *vorzeichen = h::vorzeichen.text)
{
    // The common base for questions with a single number. ywert, extremwert, parabelform,
    // sachaufgabe and optimierung start from it and append the mistakes peculiar to their
    // exercise.
    Vorlage t;
    t.richtig = {getippt(genau(v)), getippt(zweiStellen(v))};
    zahlFehler(t.fehler, v, vorzeichen);
    t.zufall = getippt(w.text(v));
    return t;
}

// The parabola's normal-form coefficients with the shown leading factor left out.
TParabel ohneFaktor(const TParabel &p)
{
    // Imitates a student who overlooks the factor in front and goes on with the numbers as shown.
    // It therefore reads the displayed parts of the form, not p.b and p.c, which already have the
    // factor worked in.
    TParabel q;
    q.a = 1;
    if (auto *s = dynamic_cast<const TSParabel *>(&p)) {
        const double d = s->xs->wert();
        // Expands (x + d)² + e to x² + 2dx + d² + e: with d = 3 and e = -2 this gives b = 6 and c
        // = 7.
        q.b = 2 * d;
        q.c = d * d + s->ys->wert();
    } else if (auto *n = dynamic_cast<const TNParabel *>(&p)) {
        q.b = n->bz->wert();
        q.c = n->cz->wert();
    } else if (auto *f = dynamic_cast<const TFParabel *>(&p)) {
        // Expands (x + n1)(x + n2): with 1 and -4 the sum gives b = -3 and the product c = -4.
        q.b = f->n1->wert() + f->n2->wert();
        q.c = f->n1->wert() * f->n2->wert();
    }
    return q;
}

// The parabola p typed in form 0 (vertex), 1 (normal) or 2 (factored); empty where p has no
// real zeros for the factored form.
std::string inForm(const TParabel &p, int form)
{
    const double a = p.a, b = p.b, c = p.c;
    // Completes the square, which needs a other than 0. For 2x² + 12x + 10 it yields d = 12/4 = 3
    // and e = 10 - 144/8 = -8, that is 2(x + 3)² - 8.
    if (form == 0)
        return scheitelform(a, b / (2 * a), c - b * b / (4 * a));
    if (form == 1)
        return normalform(a, b, c);
    // The discriminant decides whether a factored form exists. For 2x² + 12x + 10 it is 144 - 80 =
    // 64, the root 8, the zeros -5 and -1, and the numbers handed to faktorform 5 and 1. A value
    // of 0 gives the same factor twice.
    const double d = b * b - 4 * a * c;
    if (d < 0)
        return "";
    const double w = std::sqrt(d);
    // Zeros z give the factors (x - z).
    return faktorform(a, -(-b - w) / (2 * a), -(-b + w) / (2 * a));
}

void andereFormen(std::vector<Fehler> &f, const TParabel &p, int gefragt)
{
    // Enters the same parabola in the forms that were not asked for. The numbers are right, so the
    // expected verdict is an input error and the hint names the form wanted. A factored form
    // without real zeros comes back empty and is skipped.
    for (int form = 0; form < 3; ++form) {
        const std::string text = inForm(p, form);
        if (form != gefragt && !text.empty())
            f.push_back({"andere Form", getippt(text), formHinweis(gefragt).text, true});
    }
}

Vorlage markieren(const Tmarkieren &a)
{
    Vorlage t;
    const Tksys &ks = *a.ks;
    auto imBild = [&](TPixelpunkt q) {
        return q.x >= 0 && q.y >= 0 && q.x < a.im_zb.width() && q.y < a.im_zb.height();
    };
    // Grid points within the image on y(x), by the exercise's tolerance towards the curve.
    auto gitterpunkte = [&](auto y, auto passt) {
        // Tries x from -6 to 6 in steps of a half and stops at three points. The height is rounded
        // to the nearest half, so 1.3 becomes 1.5. A candidate counts if it lies in the image,
        // less than 4 pixels from the curve, and snapping to the grid leaves it in place. Fewer
        // than three points may come back.
        std::vector<TPixelpunkt> punkte;
        for (int k = -12; k <= 12 && punkte.size() < 3; ++k) {
            const double x = k / 2.0;
            const TPixelpunkt q {ks.xpi(x), ks.ypi(std::round(2 * y(x)) / 2)};
            if (imBild(q) && std::abs(ks.ypi(y(x)) - q.y) < 4 && ks.raster(q.x, q.y) == q
                && passt(q))
                punkte.push_back(q);
        }
        return punkte;
    };
    const TParabel &p = *a.p;
    const auto aufP = [&](double x) { return p.wert(x); };
    Schuelerantwort richtig;
    richtig.klicks = gitterpunkte(aufP, [](TPixelpunkt) { return true; });
    t.richtig = {richtig};
    // The derived mistake needs a full set of three marks, since it is meant to differ from a
    // right answer in one point and not in the number of points.
    if (richtig.klicks.size() == 3) {
        Fehler f {"ein Punkt daneben", richtig, ""};
        TPixelpunkt &q = f.antwort.klicks[0];
        // Pixel rows grow downwards, so subtracting ks.dy moves the mark up. Near the upper edge
        // that would leave the image, and the mark goes down by the same amount instead.
        const TPixelpunkt hoch {q.x, q.y - ks.dy};
        q = imBild(hoch) ? hoch : TPixelpunkt {q.x, q.y + ks.dy};
        // This hint quotes the misplaced point, so its text is built from the mark after the move.
        // Computing it earlier would name the coordinates of the right point.
        f.hinweis = h::punktDaneben(ks.xreal(q.x), ks.yreal(q.y)).text;
        t.fehler.push_back(f);
    }
    // Marks on the parabola mirrored at the y-axis, each off the parabola itself.
    Schuelerantwort gespiegelt;
    // The second condition drops mirrored points that also lie within the tolerance of the real
    // parabola. For a parabola symmetric to the y-axis none is left, and the mistake is not
    // entered.
    gespiegelt.klicks = gitterpunkte([&](double x) { return p.wert(-x); },
        [&](TPixelpunkt q) { return std::abs(ks.ypi(p.wert(ks.xreal(q.x))) - q.y) >= 4; });
    if (gespiegelt.klicks.size() == 3) {
        // Mirroring at the y-axis is what a wrong sign in the equation looks like in the picture,
        // so the expected rule depends on the form shown: vertex, coefficient b, or zeros.
        const THinweis regel = a.form == 0 ? h::scheitelRegel
            : a.form == 1                  ? h::vorzeichenB
                                           : h::nullstellenRegel;
        t.fehler.push_back({"gespiegelt", gespiegelt, regel.text});
    }
    return t;
}

// Clicks on the boxes in the order of the given letters.
std::vector<TPixelpunkt> kastenklicks(const std::string &buchstaben)
{
    // Turns letters into click positions, 40 pixels per box: A is clicked at y = 50, B at 90, C at
    // 130. Blanks in the solution are passed over, and the order of the letters becomes the order
    // of the clicks.
    std::vector<TPixelpunkt> k;
    for (char c : buchstaben)
        if (c != ' ')
            k.push_back({100, 40 * (c - 'A' + 1) + 10});
    return k;
}

Vorlage anordnen(const Tanordnen &a)
{
    Vorlage t;
    Schuelerantwort richtig;
    richtig.klicks = kastenklicks(a.loesung);
    // Clicking the boxes and typing the letters are two ways to give the same answer, and neither
    // may get a hint.
    t.richtig = {richtig, getippt(a.loesung)};
    Fehler umgekehrt {"umgekehrt", {}, h::reihenfolge.text};
    umgekehrt.antwort.klicks.assign(richtig.klicks.rbegin(), richtig.klicks.rend());
    Fehler drei {"nur drei", richtig, h::alleVier.text};
    drei.antwort.klicks.pop_back();
    std::string klein = a.loesung;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char &c : klein)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    t.fehler = {umgekehrt, drei, {"Kleinbuchstaben", getippt(klein), h::grossbuchstaben.text}};
    return t;
}

Vorlage ablesen(const Tablesen &a, Wuerfel &w)
{
    // The three shown numbers, whatever the form: factor, d and e, or factor, b and c, or factor
    // and the two numbers added to x. The lambda below puts changed values back into the same
    // form, so a mistake stays a mistake in the numbers.
    const double u = a.a->wert(), v = a.b->wert(), z = a.c->wert();
    const auto text = [&](double p, double q, double r) {
        return a.form == 0 ? scheitelform(p, q, r)
            : a.form == 1  ? normalform(p, q, r)
                           : faktorform(p, q, r);
    };
    Vorlage t;
    t.richtig = {getippt(text(u, v, z)), getippt(a.loesung)};
    auto &f = t.fehler;
    f.push_back({"Öffnung", getippt(text(-u, v, z)), h::oeffnung.text});
    // With a factor of 1 nothing can be forgotten, and with -1 leaving it out is the same answer
    // as the wrong opening entered above.
    if (std::abs(u) != 1)
        f.push_back({"Streckfaktor vergessen", getippt(text(1, v, z)), h::streckVergessen.text});
    // Sign mistakes are entered for numbers other than zero, since flipping a zero would hand in
    // the right equation under the name of a mistake.
    if (a.form == 0) {
        if (v != 0)
            f.push_back({"Vorzeichen d", getippt(text(u, -v, z)), h::scheitelRegel.text});
        if (z != 0)
            f.push_back({"Vorzeichen e", getippt(text(u, v, -z)), h::vorzeichenE.text});
        if (v != 0 && z != 0)
            f.push_back({"Vorzeichen d und e", getippt(text(u, -v, -z)), h::vorzeichenDE.text});
        // The vertex (-v|z) read as (z|-v).
        if (v != -z)
            f.push_back({"vertauscht", getippt(text(u, -z, -v)), h::vertauscht.text});
    } else if (a.form == 1) {
        if (v != 0)
            f.push_back({"Vorzeichen b", getippt(text(u, -v, z)), h::vorzeichenB.text});
        if (z != 0)
            f.push_back({"Vorzeichen c", getippt(text(u, v, -z)), h::vorzeichenC.text});
    } else if (v != -z) {
        // Both signs are turned: (x + 2)(x - 5) is typed as (x + 5)(x - 2). If the two numbers are
        // opposites, this merely swaps the factors and stays right, which the condition above
        // rules out.
        f.push_back(
            {"Vorzeichen der Nullstellen", getippt(text(u, -z, -v)), h::nullstellenRegel.text});
    }
    andereFormen(f, *a.p, a.form);
    // The three numbers are drawn around a fixed 5, so from -20 to 20, independent of the real
    // coefficients.
    t.zufall = getippt(text(w.zahl(5), w.zahl(5), w.zahl(5)));
    return t;
}

// The vertex of a shown form with its factor left out.
TPunkt scheitelOhneFaktor(const TParabel &p)
{
    const TParabel q = ohneFaktor(p);
    double x = 0, y = 0;
    q.scheitel(x, y);
    return {x, y};
}

Vorlage scheitelpunkt(const TScheitelpunkt &a, Wuerfel &w)
{
    const double x = a.sx, y = a.sy;
    Vorlage t;
    t.richtig = {getippt(punkt(x, y)), getippt(a.loesung), getippt(zweiStellenPunkt(x, y))};
    auto &f = t.fehler;
    // The sign of x gets its own hint in the vertex form, where the student reads it straight out
    // of the bracket. In the other forms the general hint for x applies.
    if (x != 0)
        f.push_back({"Vorzeichen x", getippt(punkt(-x, y)),
            a.form == 0 ? h::scheitelVorzeichenX.text : h::vorzeichenX.text});
    if (y != 0)
        f.push_back({"Vorzeichen y", getippt(punkt(x, -y)), h::vorzeichenY.text});
    if (x != 0 && y != 0)
        f.push_back({"Vorzeichen beide", getippt(punkt(-x, -y)), h::vorzeichen.text});
    // Entered without a guard: a vertex with equal coordinates stays right when swapped, and
    // pruefe then does not count it.
    f.push_back({"vertauscht", getippt(punkt(y, x)), h::vertauscht.text});
    if (x != 0)
        f.push_back({"Faktor 10", getippt(punkt(10 * x, y)), h::komma.text});
    f.push_back({"eine Nachkommastelle", getippt("(" + eineStelle(x) + "|" + eineStelle(y) + ")"),
        h::genauer.text});
    f.push_back({"ganze Zahlen", getippt("(" + ganz(x) + "|" + ganz(y) + ")"), h::genauer.text});
    f.push_back({"zwei Punkte", getippt(punkt(x, y) + "; " + punkt(daneben(x), daneben(y))),
        h::nurEinScheitelpunkt.text});
    // In the vertex form the factor does not influence the vertex, so forgetting it would not
    // show. In the other forms it moves the vertex, unless the factor is 1 or -1, for which no
    // mistake is entered.
    if (a.form != 0 && std::abs(a.a->wert()) != 1) {
        const TPunkt o = scheitelOhneFaktor(*a.p);
        f.push_back({"Streckfaktor vergessen", getippt(punkt(o.x, o.y)), h::streckVergessen.text});
    }
    t.zufall = getippt(w.punkt(x, y));
    return t;
}

Vorlage ywert(const Tywert &a, bool achse, const std::string &ersteZeile, Wuerfel &w)
{
    Vorlage t = zahlVorlage(a.ergebnis, w);
    // "Bestimme zu x=-3 den ...": the x of the question.
    const double x = achse ? 0 : std::stod(ersteZeile.substr(ersteZeile.find('=') + 1));
    // Evaluates the parabola without its factor at the x of the question, or at 0 for the axis
    // intercept. This gives the number a student would reach by otherwise correct working.
    if (std::abs(a.p->a) != 1)
        t.fehler.push_back({"Streckfaktor vergessen", getippt(genau(ohneFaktor(*a.p).wert(x))),
            h::streckVergessen.text});
    // Taking the vertex's height for the intercept is possible where the vertex form is shown.
    // With xs at zero the vertex lies on the y-axis and its height is the right answer, hence the
    // last condition.
    if (auto *s = dynamic_cast<const TSParabel *>(a.p.get()); achse && s && s->xs->wert() != 0)
        t.fehler.push_back(
            {"y des Scheitelpunkts", getippt(genau(s->ys->wert())), h::scheitelY.text});
    return t;
}

Vorlage loesungsmenge(const Txwerte &a, int id, Wuerfel &w)
{
    Vorlage t;
    const char *vorzeichen = id == 33 ? h::nullstellenRegel.text : h::vorzeichen.text;
    auto &f = t.fehler;
    // Without a solution the ticked box is the right answer, and x1 and x2 are not used. The early
    // return also leaves out the random answer, as there is no number whose shape it could take.
    if (a.anzahl == 0) {
        t.richtig = {angekreuzt()};
        f.push_back({"Zahl statt Kästchen", getippt("1"), h::keineLoesung.text});
        return t;
    }
    const double x1 = a.x1, x2 = a.x2;
    t.richtig = {getippt(a.loesung)};
    if (a.anzahl == 1) {
        t.richtig.push_back(getippt(genau(x1)));
        t.richtig.push_back(getippt(zweiStellen(x1)));
        f.push_back({"zwei statt einer", getippt(genau(x1) + "; " + genau(daneben(x1))),
            h::nurEineLoesung.text});
        f.push_back({"Kästchen", angekreuzt(), h::eineLoesung.text});
        if (x1 != 0) {
            f.push_back({"Vorzeichen", getippt(genau(-x1)), vorzeichen});
            f.push_back({"Faktor 10", getippt(genau(10 * x1)), h::komma.text});
        }
        f.push_back({"eine Nachkommastelle", getippt(eineStelle(x1)), h::genauer.text});
        t.zufall = getippt(w.text(x1));
        return t;
    }
    // The solutions are typed in reverse order here, so that the check also covers an order other
    // than the usual one.
    t.richtig.push_back(getippt(genau(x2) + "; " + genau(x1)));
    t.richtig.push_back(getippt(zweiStellen(x2) + "; " + zweiStellen(x1)));
    f.push_back({"eine von zwei", getippt(genau(x1)), h::zweiLoesungen.text});
    f.push_back({"Kästchen", angekreuzt(), h::zweiLoesungen.text});
    // Solutions that are opposites, such as -3 and 3, turn into each other and stay right; the
    // verdict then removes this entry in pruefe.
    f.push_back({"Vorzeichen beide", getippt(genau(-x1) + "; " + genau(-x2)), vorzeichen});
    // One sign flipped, unless that gives the other solution.
    if (x1 != 0 && !ungefaehrGleich(-x1, x2))
        f.push_back({"Vorzeichen einer", getippt(genau(-x1) + "; " + genau(x2)), vorzeichen});
    // Ten times zero is still zero, so the mistake has to go to the other solution: 0 and 4 become
    // 0 and 40, while 2 and 4 become 20 and 4.
    const bool ersteNull = x1 == 0;
    f.push_back({"Faktor 10",
        getippt(ersteNull ? genau(x1) + "; " + genau(10 * x2) : genau(10 * x1) + "; " + genau(x2)),
        h::komma.text});
    f.push_back(
        {"eine Nachkommastelle", getippt(eineStelle(x1) + "; " + eineStelle(x2)), h::genauer.text});
    t.zufall = getippt(w.text(x1) + "; " + w.text(x2));
    return t;
}

Vorlage schnittpunkte(const TSchnittpunkte &a, Wuerfel &w)
{
    Vorlage t;
    auto &f = t.fehler;
    if (a.anzahl == 0) {
        t.richtig = {angekreuzt()};
        f.push_back({"Punkte statt Kästchen", getippt("(0|0)"), h::keinSchnittpunkt.text});
        return t;
    }
    const TPunkt p1 {a.x1, a.y1}, p2 {a.x2, a.y2};
    const TPunkt q = a.anzahl == 2 ? p2 : p1; // the point the mistakes change
    // With two common points the first is typed correctly in front of the changed second one, so
    // the answer has the right number of points and a single fault.
    const std::string vorne = a.anzahl == 2 ? punkt(p1.x, p1.y) + "; " : "";
    // A changed point that meets the other common point is not this mistake.
    const auto trifftAnderen = [&](double x, double y) {
        return a.anzahl == 2 && ungefaehrGleich(x, p1.x) && ungefaehrGleich(y, p1.y);
    };
    // Takes the changed coordinates of q and enters them unless they coincide with the other
    // point. In that case the answer would name one point twice, which is a different mistake from
    // the one in the row.
    const auto aendere = [&](const char *name, double x, double y, const char *hinweis) {
        if (!trifftAnderen(x, y))
            f.push_back({name, getippt(vorne + punkt(x, y)), hinweis});
    };
    t.richtig = {getippt(a.loesung)};
    if (a.anzahl == 1) {
        t.richtig.push_back(getippt(punkt(p1.x, p1.y)));
        t.richtig.push_back(getippt(zweiStellenPunkt(p1.x, p1.y)));
        f.push_back({"zwei statt einem",
            getippt(punkt(p1.x, p1.y) + "; " + punkt(daneben(p1.x), daneben(p1.y))),
            h::nurEinSchnittpunkt.text});
        f.push_back({"Kästchen", angekreuzt(), h::einSchnittpunkt.text});
        t.zufall = getippt(w.punkt(p1.x, p1.y));
    } else {
        t.richtig.push_back(getippt(punkt(p2.x, p2.y) + "; " + punkt(p1.x, p1.y)));
        t.richtig.push_back(
            getippt(zweiStellenPunkt(p2.x, p2.y) + "; " + zweiStellenPunkt(p1.x, p1.y)));
        f.push_back({"einer von zwei", getippt(punkt(p1.x, p1.y)), h::zweiSchnittpunkte.text});
        f.push_back({"Kästchen", angekreuzt(), h::zweiSchnittpunkte.text});
        t.zufall = getippt(w.punkt(p1.x, p1.y) + "; " + w.punkt(p2.x, p2.y));
    }
    if (q.x != 0)
        aendere("Vorzeichen x", -q.x, q.y, h::vorzeichenX.text);
    if (q.y != 0) {
        aendere("Vorzeichen y", q.x, -q.y, h::vorzeichenY.text);
        aendere("Faktor 10", q.x, 10 * q.y, h::komma.text);
    }
    aendere("vertauscht", q.y, q.x, h::vertauscht.text);
    // All points are rounded together here, unlike the mistakes above, which change a single
    // point.
    std::string grob = "(" + eineStelle(p1.x) + "|" + eineStelle(p1.y) + ")";
    if (a.anzahl == 2)
        grob += "; (" + eineStelle(p2.x) + "|" + eineStelle(p2.y) + ")";
    f.push_back({"eine Nachkommastelle", getippt(grob), h::genauer.text});
    return t;
}

Vorlage normalformVorlage(const TParabel &p, const std::string &loesung, Wuerfel &w)
{
    Vorlage t;
    t.richtig = {getippt(normalform(p.a, p.b, p.c)), getippt(loesung)};
    auto &f = t.fehler;
    // Turns the sign of the leading coefficient alone. Multiplying the whole equation by -1 would
    // be another mistake, with b and c wrong as well.
    f.push_back({"Öffnung", getippt(normalform(-p.a, p.b, p.c)), h::oeffnung.text});
    if (std::abs(p.a) != 1)
        f.push_back(
            {"Streckfaktor vergessen", getippt(normalform(1, p.b, p.c)), h::streckVergessen.text});
    if (p.b != 0)
        f.push_back({"Vorzeichen b", getippt(normalform(p.a, -p.b, p.c)), h::vorzeichenB.text});
    if (p.c != 0)
        f.push_back({"Vorzeichen c", getippt(normalform(p.a, p.b, -p.c)), h::vorzeichenC.text});
    andereFormen(f, p, 1);
    // Each coefficient is drawn around its own size, so a large c gets large wrong values and a
    // small factor small ones.
    t.zufall = getippt(normalform(w.zahl(p.a), w.zahl(p.b), w.zahl(p.c)));
    return t;
}

Vorlage extremwert(const Tmaxmin &a, int id, Wuerfel &w)
{
    // Integer division splits the six ids into two groups: 63 to 65 give 0 and ask for the extreme
    // value, 66 to 68 give 1 and ask for where it occurs.
    const bool nachX = (id - 63) / 3 == 1;
    double sx = 0, sy = 0;
    a.p->scheitel(sx, sy);
    Vorlage t = zahlVorlage(
        a.ergebnis, w, a.form == 0 && nachX ? h::scheitelRegel.text : h::vorzeichen.text);
    // The typical mix-up is to name the other coordinate of the vertex. Which one that is, and
    // with it the hint, depends on what was asked.
    if (nachX)
        t.fehler.push_back({"Wert statt Stelle", getippt(genau(sy)), h::wertStattStelle.text});
    else
        t.fehler.push_back({"Stelle statt Wert", getippt(genau(sx)), h::stelleStattWert.text});
    if (a.form != 0 && std::abs(a.a->wert()) != 1) {
        const TPunkt o = scheitelOhneFaktor(*a.p);
        t.fehler.push_back(
            {"Streckfaktor vergessen", getippt(genau(nachX ? o.x : o.y)), h::streckVergessen.text});
    }
    return t;
}

Vorlage parabelform(const Tparabelformen &a, int id, Wuerfel &w)
{
    if (a.gleichungsfrage) {
        if (auto *fp = dynamic_cast<const TFParabel *>(a.p.get())) {
            // The curve starts at x = 0 and meets the axis again at the width, so the second
            // factor is (x - width) and n2 holds the negative width.
            const double u = fp->vf->wert(), breite = -fp->n2->wert();
            Vorlage t;
            t.richtig = {getippt(faktorform(u, 0, -breite)), getippt(a.loesung)};
            // Changing from cm to m multiplies the factor by 100 and divides the width by 100:
            // -0.05·x·(x - 80) becomes -5·x·(x - 0.8). Such an answer is consistent in itself and
            // still wrong in the unit asked for.
            t.fehler = {{"Öffnung", getippt(faktorform(-u, 0, -breite)), h::oeffnung.text},
                {"Vorzeichen der Nullstelle", getippt(faktorform(u, 0, breite)),
                    h::nullstellenRegel.text},
                {"Meter statt cm", getippt(faktorform(100 * u, 0, -breite / 100)), h::komma.text},
                {"Streckfaktor vergessen", getippt(faktorform(1, 0, -breite)),
                    h::streckVergessen.text}};
            andereFormen(t.fehler, *a.p, 2);
            t.zufall = getippt(faktorform(w.zahl(u), w.zahl(0), w.zahl(-breite)));
            return t;
        }
        const TParabel &p = *a.p;
        Vorlage t;
        t.richtig = {getippt(normalform(p.a, p.b, p.c)), getippt(a.loesung)};
        // In metres the factor is multiplied by 100, b stays and c is divided by 100, because x
        // and y are both scaled by the same 100.
        t.fehler = {{"Öffnung", getippt(normalform(-p.a, p.b, p.c)), h::oeffnung.text},
            {"Meter statt cm", getippt(normalform(100 * p.a, p.b, p.c / 100)), h::komma.text},
            {"Streckfaktor vergessen", getippt(normalform(1, p.b, p.c)), h::streckVergessen.text}};
        if (p.c != 0)
            t.fehler.push_back(
                {"Vorzeichen c", getippt(normalform(p.a, p.b, -p.c)), h::vorzeichenC.text});
        andereFormen(t.fehler, p, 1);
        t.zufall = getippt(normalform(w.zahl(p.a), w.zahl(p.b), w.zahl(p.c)));
        return t;
    }
    Vorlage t = zahlVorlage(a.ergebnis, w);
    // Adds a value that belongs to the same situation but was not asked for. It does not compare
    // with the expected result; if the two agree, pruefe skips the entry by its verdict.
    const auto anderer = [&](const char *name, double wert, const char *hinweis) {
        t.fehler.push_back({name, getippt(genau(wert)), hinweis});
    };
    const double r = a.x1 / 2;
    switch (id) {
    case 89:
        anderer("Stelle der Spitze", a.x1 / 2, h::andererWert.text);
        break;
    case 90:
        anderer("Höhe der Spitze", a.p->wert(a.x1 / 2), h::andererWert.text);
        break;
    case 91:
        // The curve is symmetric about x1/2, so the same height occurs at a second place: with x1
        // = 10 and a result of 3 that is 7.
        anderer("andere Stelle", a.x1 - a.ergebnis, h::zweiStellen.text);
        break;
    case 86:
        anderer("Fallhöhe", a.y1 / (a.x1 * a.x1) * a.z * a.z, h::andererWert.text);
        break;
    case 83: {
        // k is the factor of a parabola with its vertex in the middle that reaches y1 at distance
        // r. With x1 = 10, y1 = 5 and z = 1, r is 5 and k is 0.2, so measuring from the middle
        // gives 4.8 and the height over the bottom 0.2·16 = 3.2.
        const double k = a.y1 / (r * r);
        anderer("von der Mitte", a.y1 - k * a.z * a.z, h::vomRand.text);
        anderer("Höhe über dem Boden", k * (r - a.z) * (r - a.z), h::andererWert.text);
        break;
    }
    case 84:
        anderer("Streckfaktor", a.y1 / (r * r), h::andererWert.text);
        break;
    default:
        break;
    }
    return t;
}

// The proportional result of a square law, and for free fall the other places' constants.
Vorlage sachaufgabe(const Ttextaufgabe &a, int id, Wuerfel &w)
{
    Vorlage t = zahlVorlage(a.ergebnis, w);
    // A wrong way of calculating can still lead to the right number for some values; such a case
    // is left out here.
    const auto fehler = [&](const char *name, double wert, const char *hinweis) {
        if (!ungefaehrGleich(wert, a.ergebnis))
            t.fehler.push_back({name, getippt(genau(wert)), hinweis});
    };
    if (id >= 71 && id <= 75) {
        const bool strecke = id <= 73;
        // Gets the constant of the square law back from the exact result. For ids up to 73 the
        // distance is asked: 45 after 3 gives 45/9 = 5. For 74 and 75 the time is asked: 80
        // covered in 4 gives 80/16 = 5.
        const double k = strecke ? a.ergebnis / (a.z * a.z) : a.z / (a.ergebnis * a.ergebnis);
        fehler("proportional", strecke ? k * a.z : a.z / k, h::quadratisch.text);
        // Repeats the correct calculation with another constant. With k = 5 and a time of 3, the
        // right 45 becomes 7.2 and 18; the constant equal to k is skipped, since it would give the
        // right result.
        for (double anderes : {5.0, 0.8, 2.0})
            if (std::abs(anderes - k) > 1e-9)
                fehler("anderer Ort", strecke ? anderes * a.z * a.z : std::sqrt(a.z / anderes),
                    h::ortsfaktor.text);
    } else if (id == 69 || id == 76) {
        // The rule of three in place of the square law: if 50 belongs to 25, it makes 100 belong
        // to 50, where the square law gives 100.
        fehler("proportional", a.y1 * a.z / a.x1, h::quadratisch.text);
    } else if (id == 70 || id == 77) {
        fehler("proportional", a.x1 * a.z / a.y1, h::quadratisch.text);
    } else if (id == 78 || id == 79) {
        // Recovers the linear result from the quadratic one: a result of 40 from x1 = 10 is a
        // fourfold increase, and the root of 400 gives the merely doubled 20.
        fehler("proportional", std::sqrt(a.ergebnis * a.x1), h::quadratisch.text);
    } else if (id == 80 || id == 81) {
        // The reverse of the case above: a result of 20 from x1 = 10 is a doubling by the root,
        // and 400/10 = 40 is the fourfold value a linear rule would give.
        fehler("proportional", a.ergebnis * a.ergebnis / a.x1, h::quadratisch.text);
    }
    return t;
}

// The scenario's three (for the gutter four) quantities; the one not asked is another value.
Vorlage optimierung(const Ttextaufgabe &a, int id, Wuerfel &w)
{
    Vorlage t = zahlVorlage(a.ergebnis, w);
    std::vector<double> werte;
    const double x1 = a.x1, y1 = a.y1, z = a.z;
    if (id <= 94) {
        // The two side lengths and their product, the area. The next branch and the last one are
        // built the same way.
        werte = {z / (4 * x1), z / (2 * y1), z * z / (8 * x1 * y1)};
    } else if (id <= 97) {
        werte = {z / 2 / (x1 + 1), z / 2 / (y1 + 1), z * z / 4 / (x1 + 1) / (y1 + 1)};
    } else if (id <= 100) {
        // With x1 = 40 and y1 = 25 the width is 20/1.25 = 16 and h is 10, so the list holds 14,
        // 16, 160 and 10.
        const double b = x1 / 2 / (1 + y1 / 100), h = x1 / 4;
        werte = {h + b * y1 / 100, b, h * b, h};
    } else {
        werte = {x1 / 4, x1 / 2, x1 * x1 / 8};
    }
    // The list holds the right result as well, and it is recognised by its value. No table of
    // which id asks for which quantity is needed, but the formulas must match the exercise's own.
    for (double v : werte)
        if (!ungefaehrGleich(v, a.ergebnis))
            t.fehler.push_back({"anderer Wert", getippt(genau(v)), h::andererWert.text});
    return t;
}

Vorlage vorlage(const Taufgabe &t, int id, const std::string &ersteZeile, Wuerfel &w)
{
    if (auto *a = dynamic_cast<const Tmarkieren *>(&t))
        return markieren(*a);
    if (auto *a = dynamic_cast<const Tanordnen *>(&t))
        return anordnen(*a);
    if (auto *a = dynamic_cast<const Tablesen *>(&t))
        return ablesen(*a, w);
    if (auto *a = dynamic_cast<const TScheitelpunkt *>(&t))
        return scheitelpunkt(*a, w);
    // Has to come before the test for Tywert: a Tyschnitt is also a Tywert and would otherwise be
    // treated as a question with an x in its first line.
    if (auto *a = dynamic_cast<const Tyschnitt *>(&t))
        return ywert(*a, true, ersteZeile, w);
    if (auto *a = dynamic_cast<const Tywert *>(&t))
        return ywert(*a, false, ersteZeile, w);
    if (auto *a = dynamic_cast<const Txwerte *>(&t))
        return loesungsmenge(*a, id, w);
    if (auto *a = dynamic_cast<const TSchnittpunkte *>(&t))
        return schnittpunkte(*a, w);
    if (auto *a = dynamic_cast<const Tdurch3Punkte *>(&t))
        return normalformVorlage(*a->p, a->loesung, w);
    if (auto *a = dynamic_cast<const Tmaxmin *>(&t))
        return extremwert(*a, id, w);
    if (auto *a = dynamic_cast<const Tparabelformen *>(&t))
        return parabelform(*a, id, w);
    if (auto *a = dynamic_cast<const Ttextaufgabe *>(&t))
        return id <= 81 ? sachaufgabe(*a, id, w) : optimierung(*a, id, w);
    // A type without a case here makes the test fail but does not stop it: the empty result leaves
    // pruefe with nothing to hand in.
    ADD_FAILURE() << "no typist for id " << id;
    return {};
}

struct Zaehler
{
    // Counts the cases in which the mistake really led to the expected verdict, so the share is
    // not lowered by mistakes that happened to be right.
    int angewandt = 0;
    int benannt = 0;
    std::string beispiel; // the first miss
};

struct Artzaehler
{
    std::map<std::string, Zaehler> fehler;
    int richtig = 0, richtigMitHinweis = 0;
    int zufall = 0, zufallMitHinweis = 0;
    std::string beispielRichtig, beispielZufall;
};

// s padded to `breite` characters, not bytes: the kinds' names hold umlauts.
std::string links(const std::string &s, std::size_t breite)
{
    // In UTF-8 the further bytes of a character have the form 10xxxxxx and are not counted:
    // "Lösungsmenge" has 13 bytes but 12 characters. printf's own width counts bytes and would
    // shift the columns.
    const auto zeichen = static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    return s + std::string(breite > zeichen ? breite - zeichen : 0, ' ');
}

// Whatever numbers a hint holds are the student's own: only the marking hint quotes one, the
// student's point, which must stand in the answer as given.
bool verraetNichts(const TFehlerhinweis &hw, const std::string &eingabe)
{
    const std::string &s = hw.text;
    const bool ziffern
        = std::any_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!ziffern)
        return true;
    // A digit in any other kind of hint counts as giving a number away, even if the student typed
    // that very number.
    if (hw.art != TFehlerart::punktDaneben)
        return false;
    // Compares the bracketed point, brackets included, as text, so the hint must write the
    // coordinates exactly as the answer does.
    const auto auf = s.find('('), zu = s.find(')');
    return auf != std::string::npos && zu != std::string::npos
        && eingabe.find(s.substr(auf, zu - auf + 1)) != std::string::npos;
}

class Korpus : public FensterTest
{
protected:
    struct Ergebnis
    {
        Urteil urteil;
        TFehlerhinweis hinweis;
    };

    // Gives the answer as the student would and presses "ok" in the window twice, with the
    // hints on and off: the verdict must be the same both times. On, the message label shows
    // the exercise's hint and the record keeps it; off, neither has one.
    Ergebnis gib(const Schuelerantwort &antwort, int id)
    {
        gibEin(*form, antwort);
        const auto [u, gezeigt] = ok(true);
        // The hint is copied before the second press, because the same lookup of the last recorded
        // input is used afterwards to see that nothing was kept with the hints off.
        Ergebnis e {u, form->protokoll.aufgaben().back().eingaben.back().hinweis};
        if (gezeigt != e.hinweis.text || e.hinweis.text != form->aufgabe->fehlerhinweis().text)
            merke(falschGezeigt, falschGezeigtBeispiel, gezeigt + " / " + e.hinweis.text);
        const auto [ohne, ohneGezeigt] = ok(false);
        if (ohne != u)
            merke(urteilGeaendert, urteilGeaendertBeispiel, zeige(antwort));
        if (!ohneGezeigt.empty() || form->protokoll.aufgaben().back().eingaben.back().hinweis)
            merke(falschGezeigt, falschGezeigtBeispiel, "off: " + ohneGezeigt);
        // The answer's text is fetched before nimmZurueck clears it. Further answers go into the
        // same posed exercise, so each one must be taken back before the next is given.
        const std::string eingabe = form->aufgabe->eingabe();
        if (e.hinweis && !verraetNichts(e.hinweis, eingabe))
            merke(verraten, verratenBeispiel, e.hinweis.text + " / " + eingabe);
        nimmZurueck(*form, antwort, id);
        return e;
    }

    // "ok" with the hints on or off: the verdict as the window shows it, and the hint the
    // message label shows (behind an input error's message).
    std::pair<Urteil, std::string> ok(bool hinweise)
    {
        // The switch must be set before the click, as the answer is judged within it.
        form->fehlerhinweise = hinweise;
        form->bt_okClick();
        // An input error is asked for first, since the colour alone tells just right from not
        // right and would turn a malformed answer into a wrong one.
        const Urteil u = form->aufgabe->ungueltig ? Urteil::eingabefehler
            : form->Shape1.brushColor() == clLime ? Urteil::richtig
                                                  : Urteil::falsch;
        if (!form->lb_meldung.visible())
            return {u, ""};
        std::string text = meldung();
        // An input error's message comes first and the hint after it, parted by one character,
        // hence the size plus 1. If the label holds nothing but the message, the hint is empty.
        if (u == Urteil::eingabefehler)
            for (const std::string m : {meldungForm, meldungLeer, meldungZuWenigPunkte})
                if (text.starts_with(m))
                    text = text.size() > m.size() ? text.substr(m.size() + 1) : "";
        return {u, text};
    }

    static void merke(int &anzahl, std::string &beispiel, const std::string &was)
    {
        // Raises the count and keeps the text of the first case alone, so a failing run reports
        // one example and not thousands.
        if (anzahl++ == 0)
            beispiel = was;
    }

    static std::string zeige(const Schuelerantwort &a)
    {
        if (a.kaestchen)
            return "[box]";
        if (!a.klicks.empty())
            return std::to_string(a.klicks.size()) + " clicks";
        return a.text;
    }

    void pruefe(int id, unsigned keim, Wuerfel &wuerfel)
    {
        Taufgabe &a = *form->aufgabe;
        Artzaehler &z = tabelle[art(id)];
        const std::string wo = "id " + std::to_string(id) + ", seed " + std::to_string(keim);
        // The answers are worked out from the exercise just posed, with the first line of its
        // question for the x value, before any answer is given.
        const Vorlage v = vorlage(a, id, frage().front(), wuerfel);
        for (const Schuelerantwort &r : v.richtig) {
            const Ergebnis e = gib(r, id);
            ++z.richtig;
            if (e.hinweis) {
                ++z.richtigMitHinweis;
                if (z.beispielRichtig.empty())
                    z.beispielRichtig = wo + ": " + zeige(r) + " -> " + e.hinweis.text;
            }
        }
        for (const Fehler &f : v.fehler) {
            // The answer is given even if it will not be counted, so the checks in gib for equal
            // verdicts and matching hints run on it as well.
            const Ergebnis e = gib(f.antwort, id);
            // Only where the mistake makes the answer wrong (or, another form, malformed).
            if (e.urteil != (f.eingabefehler ? Urteil::eingabefehler : Urteil::falsch))
                continue;
            // The row is created at this point, so a mistake that never led to its verdict does
            // not appear in the table at all.
            Zaehler &c = z.fehler[f.name];
            ++c.angewandt;
            // Where two mistakes lead to the same answer, it shows either of them.
            const bool erklaert
                = std::any_of(v.fehler.begin(), v.fehler.end(), [&](const Fehler &g) {
                      // The expected text is looked up among all mistakes with an identical
                      // answer: if a changed sign and a swap give the same point, the hint for
                      // either is accepted for both.
                      return gleich(g.antwort, f.antwort) && g.hinweis == e.hinweis.text;
                  });
            if (erklaert)
                ++c.benannt;
            else if (c.beispiel.empty())
                c.beispiel = wo + ": " + zeige(f.antwort) + " -> \"" + e.hinweis.text + "\"";
        }
        if (v.zufall) {
            const Ergebnis e = gib(*v.zufall, id);
            // A random answer that turns out right or malformed says nothing about false hints and
            // is left out of the rate.
            if (e.urteil == Urteil::falsch) {
                ++z.zufall;
                if (e.hinweis) {
                    ++z.zufallMitHinweis;
                    if (z.beispielZufall.empty())
                        z.beispielZufall = wo + ": " + zeige(*v.zufall) + " -> " + e.hinweis.text;
                }
            }
        }
    }

    void drucke() const
    {
        std::printf("\nHints after typical mistakes applied to the exact solution, per kind:\n");
        std::printf("  %-26s %-28s %8s %8s %8s\n", "kind", "mistake", "applied", "named", "share");
        for (const auto &[name, z] : tabelle)
            for (const auto &[fehler, c] : z.fehler)
                std::printf("  %s %s %8d %8d %7.1f %%\n", links(name, 26).c_str(),
                    links(fehler, 28).c_str(), c.angewandt, c.benannt,
                    100.0 * c.benannt / std::max(c.angewandt, 1));
        std::printf("First miss of each mistake not always named:\n");
        for (const auto &[name, z] : tabelle)
            for (const auto &[fehler, c] : z.fehler)
                if (!c.beispiel.empty())
                    std::printf("  %s, %s: %s\n", name.c_str(), fehler.c_str(), c.beispiel.c_str());
        std::printf("\nRight answers (exact, solution typed back, two decimals) with a hint, and "
                    "random wrong numbers with one:\n");
        std::printf("  %-26s %16s %22s\n", "kind", "right: hinted", "random: hinted");
        for (const auto &[name, z] : tabelle)
            std::printf("  %s %7d of %6d %8d of %6d (%.2f %%)\n", links(name, 26).c_str(),
                z.richtigMitHinweis, z.richtig, z.zufallMitHinweis, z.zufall,
                100.0 * z.zufallMitHinweis / std::max(z.zufall, 1));
        std::printf("Hints giving a number away: %d; verdicts changed by switching the hints off: "
                    "%d; hints shown or recorded otherwise than given: %d\n",
            verraten, urteilGeaendert, falschGezeigt);
    }

    std::map<std::string, Artzaehler> tabelle;
    int verraten = 0;
    std::string verratenBeispiel;
    int urteilGeaendert = 0;
    std::string urteilGeaendertBeispiel;
    int falschGezeigt = 0;
    std::string falschGezeigtBeispiel;
};

TEST_F(Korpus, TypicalMistakesGetTheirHintAndNothingElseDoes)
{
    Wuerfel wuerfel;
    for (int id = 1; id <= hoechsteId; ++id) {
        stelle(id);
        for (unsigned keim = 1; keim <= keime.fuer(id); ++keim) {
            // Seeds the source before the click that poses the exercise, so a failure can be
            // repeated from the id and seed in its message: id 3 with seed 2 starts from 15841.
            zufallsquelleSaeen(keim * 7919u + static_cast<unsigned>(id));
            form->bt_weiter.click();
            ASSERT_TRUE(form->aufgabe) << "id " << id;
            pruefe(id, keim, wuerfel);
        }
    }
    // Printed before the expectations, so the table is in the output whether or not they hold.
    drucke();
    for (const auto &[name, z] : tabelle) {
        // A row may miss its hint in up to one case of twenty: of 1000 applied mistakes 950 must
        // be named.
        for (const auto &[fehler, c] : z.fehler)
            EXPECT_GE(c.benannt, 0.95 * c.angewandt)
                << name << ", " << fehler << ": first miss at " << c.beispiel;
        // No tolerance here: a single hint on a right answer fails the kind. Random wrong numbers
        // may get one in 2 of 100 cases, and a kind without random answers passes with 0 against
        // 0.
        EXPECT_EQ(z.richtigMitHinweis, 0) << name << ": " << z.beispielRichtig;
        EXPECT_LE(z.zufallMitHinweis, 0.02 * z.zufall) << name << ": " << z.beispielZufall;
    }
    EXPECT_EQ(verraten, 0) << verratenBeispiel;
    EXPECT_EQ(urteilGeaendert, 0) << urteilGeaendertBeispiel;
    EXPECT_EQ(falschGezeigt, 0) << falschGezeigtBeispiel;
}

} // namespace
} // namespace kelvora::test
