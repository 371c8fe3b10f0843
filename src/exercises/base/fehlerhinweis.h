#pragma once

#include <array>
#include <span>
#include <string>

namespace kelvora {

class TParabel;

// The kinds of typical mistakes a hint names; the review counts a test's hints by them.
enum class TFehlerart {
    keiner,
    vorzeichen,
    vertauscht,
    fehlendeLoesung,
    ueberzaehligeLoesung,
    keineLoesung,
    zuGrob,
    kommaEinheit,
    oeffnung,
    streckfaktor,
    form,
    punktDaneben,
    reihenfolge,
    unvollstaendig,
    schreibweise,
    stelleWert,
    andererWert,
    quadratisch,
    ortsfaktor,
    bezugspunkt,
};

// How the review names a kind in its count: "Vorzeichen", "fehlende Lösung", ...
const char *fehlerartName(TFehlerart art);

// A fixed hint: its kind and its words.
struct THinweis
{
    TFehlerart art;
    const char *text;
};

// What a wrong answer is told: one short hint on the typical mistake it shows, or nothing.
// A hint never gives the solution nor any of its numbers; only the marking hint quotes a
// point, the student's own.
struct TFehlerhinweis
{
    TFehlerhinweis() = default;
    TFehlerhinweis(TFehlerart a, std::string t)
        : art(a)
        , text(std::move(t))
    { }
    TFehlerhinweis(const THinweis &h)
        : art(h.art)
        , text(h.text)
    { }

    explicit operator bool() const { return art != TFehlerart::keiner; }

    TFehlerart art = TFehlerart::keiner;
    std::string text;
};

namespace hinweis {

using A = TFehlerart;

inline constexpr THinweis vorzeichen {A::vorzeichen, "Vorzeichen prüfen."};
inline constexpr THinweis vorzeichenX {A::vorzeichen, "Vorzeichen der x-Koordinate prüfen."};
inline constexpr THinweis vorzeichenY {A::vorzeichen, "Vorzeichen der y-Koordinate prüfen."};
inline constexpr THinweis scheitelRegel {
    A::vorzeichen, "Bei y = a(x − d)² + e liegt der Scheitelpunkt bei (d|e)."};
inline constexpr THinweis scheitelVorzeichenX {A::vorzeichen,
    "Vorzeichen der x-Koordinate prüfen. Bei y = a(x − d)² + e liegt der Scheitelpunkt bei (d|e)."};
inline constexpr THinweis nullstellenRegel {
    A::vorzeichen, "Bei y = a(x − m)(x − n) liegen die Nullstellen bei m und n."};
inline constexpr THinweis vorzeichenE {A::vorzeichen, "Vorzeichen von e prüfen."};
inline constexpr THinweis vorzeichenDE {A::vorzeichen, "Vorzeichen von d und e prüfen."};
inline constexpr THinweis vorzeichenB {A::vorzeichen, "Vorzeichen von b prüfen."};
inline constexpr THinweis vorzeichenC {A::vorzeichen, "Vorzeichen von c prüfen."};
inline constexpr THinweis vorzeichenBC {A::vorzeichen, "Vorzeichen von b und c prüfen."};
inline constexpr THinweis vertauscht {A::vertauscht, "x- und y-Wert vertauscht?"};

inline constexpr THinweis zweiLoesungen {A::fehlendeLoesung, "Es gibt zwei Lösungen."};
inline constexpr THinweis eineLoesung {A::fehlendeLoesung, "Es gibt eine Lösung."};
inline constexpr THinweis nurEineLoesung {A::ueberzaehligeLoesung, "Es gibt nur eine Lösung."};
inline constexpr THinweis keineLoesung {
    A::keineLoesung, "Prüfe, ob es überhaupt eine Lösung gibt."};
inline constexpr THinweis zweiSchnittpunkte {A::fehlendeLoesung, "Es gibt zwei Schnittpunkte."};
inline constexpr THinweis einSchnittpunkt {A::fehlendeLoesung, "Es gibt einen Schnittpunkt."};
inline constexpr THinweis nurEinSchnittpunkt {
    A::ueberzaehligeLoesung, "Es gibt nur einen Schnittpunkt."};
inline constexpr THinweis keinSchnittpunkt {
    A::keineLoesung, "Prüfe, ob es überhaupt Schnittpunkte gibt."};
inline constexpr THinweis nurEinScheitelpunkt {
    A::ueberzaehligeLoesung, "Es gibt nur einen Scheitelpunkt."};
inline constexpr THinweis nurEinWert {A::ueberzaehligeLoesung, "Gefragt ist nur ein Wert."};

inline constexpr THinweis genauer {A::zuGrob, "Genauer angeben: zwei Nachkommastellen."};
inline constexpr THinweis komma {A::kommaEinheit, "Komma oder Einheit prüfen."};

inline constexpr THinweis oeffnung {A::oeffnung, "Öffnung prüfen: nach oben oder nach unten?"};
inline constexpr THinweis streckVergessen {A::streckfaktor, "Streckfaktor vergessen?"};
inline constexpr THinweis streckfaktor {A::streckfaktor, "Streckfaktor prüfen."};
inline constexpr THinweis scheitelform {
    A::form, "Gefragt ist die Scheitelpunktsform y = a(x − d)² + e."};
inline constexpr THinweis normalform {A::form, "Gefragt ist die Normalform y = ax² + bx + c."};
inline constexpr THinweis faktorform {
    A::form, "Gefragt ist die faktorisierte Form y = a(x − m)(x − n)."};

inline constexpr THinweis reihenfolge {A::reihenfolge, "Reihenfolge umgekehrt?"};
inline constexpr THinweis alleVier {A::unvollstaendig, "Ordne alle vier Parabeln, jede einmal."};
inline constexpr THinweis grossbuchstaben {A::schreibweise, "Die Kästen heißen A, B, C und D."};

inline constexpr THinweis stelleStattWert {
    A::stelleWert, "Gefragt ist der Funktionswert, nicht die Stelle x."};
inline constexpr THinweis wertStattStelle {
    A::stelleWert, "Gefragt ist die Stelle x, nicht der Funktionswert."};
inline constexpr THinweis scheitelY {A::andererWert, "Das ist der y-Wert des Scheitelpunkts."};
inline constexpr THinweis andererWert {
    A::andererWert, "Das ist ein anderer Wert der Aufgabe. Was ist gefragt?"};
inline constexpr THinweis zweiStellen {
    A::andererWert, "Es gibt zwei Stellen mit dieser Höhe. Welche ist gefragt?"};
inline constexpr THinweis quadratisch {
    A::quadratisch, "Der Zusammenhang ist quadratisch, nicht proportional."};
inline constexpr THinweis ortsfaktor {A::ortsfaktor, "Der Wert von k hängt vom Ort ab."};
inline constexpr THinweis vomRand {A::bezugspunkt, "Der Abstand wird vom Rand aus gemessen."};

// "Der Punkt (1|3) liegt nicht auf der Parabel." for the student's own point.
TFehlerhinweis punktDaneben(double x, double y);

// Every fixed hint above, for the checks that hold for all of them (no digit, room enough).
std::span<const THinweis> alle();

} // namespace hinweis

// A typical wrong result of an exercise: the value a known mistake leads to, and its hint.
struct TFehlwert
{
    double wert;
    THinweis hinweis;
};

struct TPunkt
{
    double x = 0;
    double y = 0;
};

// The general checks, for answers already judged wrong.

// One typed number u against the expected x: a registered wrong value first, then the sign
// flipped, a factor of 10, 100 or 1000 (decimal comma or unit), a rounding to a whole number
// or to one decimal where two are needed.
TFehlerhinweis zahlHinweis(double u, double x, std::span<const TFehlwert> fehlwerte = {});

// As many typed numbers as expected, in any order: every wrong one shows a mistake of
// zahlHinweis (then the first is named), or there is no hint.
TFehlerhinweis mengenHinweis(std::span<const double> getippt, std::span<const double> erwartet,
    std::span<const TFehlwert> fehlwerte = {});

// One typed point against the expected one: x and y swapped, a sign flipped, or each wrong
// coordinate off by a factor or rounded too coarsely.
TFehlerhinweis punktHinweis(TPunkt u, TPunkt p);

// As many typed points as expected, in any order, as mengenHinweis does for numbers.
TFehlerhinweis punkteHinweis(std::span<const TPunkt> getippt, std::span<const TPunkt> erwartet);

// Up to two solutions, or the box for none: the count typed against the count there is.
// Empty when the counts agree (then the values decide).
enum class TMengenwort { loesungen, schnittpunkte };
TFehlerhinweis anzahlHinweis(TMengenwort wort, bool kaestchen, int getippt, int anzahl);

// An equation's three numbers in the parser's convention of its form: 0 vertex form
// a(x+d)²+e, 1 normal form ax²+bx+c, 2 factored form a(x+k1)(x+k2) with k1 <= k2. The typed
// numbers u against the expected e (already judged wrong): the opening, the stretch factor
// forgotten or wrong, a sign of d, e, b or c, the zeros' signs, the vertex's coordinates
// swapped, or the whole equation in another unit.
TFehlerhinweis gleichungHinweis(
    int form, const std::array<double, 3> &u, const std::array<double, 3> &e);

// "Gefragt ist die ..." for the asked form.
THinweis formHinweis(int form);

// Whether text, unreadable in the asked form, is the parabola p written in one of the other
// two forms, within the tolerance of typed numbers.
bool inAndererForm(const std::string &text, int gefragt, const TParabel &p);

// The parabola a student computes with when the leading factor is left out: the same shown
// numbers with factor 1, as normal-form coefficients. False where p shows no form.
bool ohneStreckfaktor(const TParabel &p, TParabel &ohne);

} // namespace kelvora
