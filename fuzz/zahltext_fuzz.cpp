// Number texts and exact numbers from fuzzed values, checked against the rules of their digits
// rather than against fixed texts: no more significant digits than the form allows, the value
// read back (through the answer parser where its grammar reaches) within half a unit of the
// last digit kept, the minus sign where the rule keeps it. Fractions with a denominator of 0 or
// less must be refused; every other fraction reduces without changing its value.
#include "exercises/base/zahltext.h"
#include "math/tzahl.h"
#include "parser/tfunktion.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

using namespace kelvora;

void verlange(bool bedingung, const char *was, const std::string &text, double x)
{
    if (bedingung)
        return;
    std::fprintf(stderr, "%s: \"%s\" for %.17g\n", was, text.c_str(), x);
    std::abort();
}

// The decimal exponent E of |x| = 0.d1 d2 ... × 10^E, d1 ≠ 0.
int exponent(double x)
{
    char puffer[40];
    const auto ende = std::to_chars(
        puffer, puffer + sizeof puffer, std::fabs(x), std::chars_format::scientific, 17)
                          .ptr;
    const char *e = std::find(puffer, ende, 'e');
    int n = 0;
    std::from_chars(e + 1 + (e[1] == '+'), ende, n);
    return n + 1;
}

// Digits between the first and the last non-zero one, sign, comma and exponent left out.
int signifikanteZiffern(const std::string &text)
{
    std::string ziffern;
    for (char c : text.substr(0, text.find('E')))
        if (c >= '0' && c <= '9')
            ziffern += c;
    const std::size_t von = ziffern.find_first_not_of('0');
    if (von == std::string::npos)
        return 0;
    return static_cast<int>(ziffern.find_last_not_of('0') - von + 1);
}

// The value of a text in either form, read with the C library (the comma becomes a point), in
// long double: 1,7977E308 is a right text for a double that rounds to it, but lies beyond
// the largest double.
long double gelesen(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return std::strtold(text.c_str(), nullptr);
}

// The parser reads texts without "E" whose digit runs have at most 9 digits.
bool parserLiest(const std::string &text)
{
    int lauf = 0;
    for (char c : text) {
        if (c == 'E')
            return false;
        lauf = c >= '0' && c <= '9' ? lauf + 1 : 0;
        if (lauf > 9)
            return false;
    }
    return true;
}

bool nahe(long double v, double x, long double einheit)
{
    return std::fabs(v - x) <= 0.5L * einheit * (1 + 1e-9L) + 1e-15L * std::fabs(x);
}

// One number text: its digits, its value as read back, its sign.
void pruefeText(const std::string &text, double x, int stellen, long double einheit, bool minus)
{
    verlange(!text.empty() && text.find_first_not_of("-0123456789,E") == std::string::npos,
        "characters", text, x);
    verlange(signifikanteZiffern(text) <= stellen, "digits", text, x);
    verlange(text.starts_with('-') == minus, "sign", text, x);
    verlange(nahe(gelesen(text), x, einheit), "value", text, x);
    if (parserLiest(text)) {
        TFunktion p(text);
        int n = 0;
        double v = 0, w = 0;
        p.loesungen(n, v, w);
        verlange(p.fehlerpos == 0 && n == 1, "parser rejects", text, x);
        verlange(nahe(v, x, einheit), "value read by the parser", text, x);
    }
}

void pruefeFest(double x)
{
    const std::string text = festText(x);
    const double b = std::fabs(x);
    // Digits are kept to five significant ones and to two decimals, whichever leaves fewer.
    const int E = exponent(x);
    const long double einheit = std::pow(10.0L, std::max(E, 3) - 5);
    const bool gross = text.find('E') != std::string::npos;
    if (!gross) {
        const std::size_t komma = text.find(',');
        verlange(komma != std::string::npos && komma + 3 == text.size(), "two decimals", text, x);
    }
    // The general form only from 100000 on (after rounding to five digits).
    verlange(gross == (b >= 99999.5), "form", text, x);
    pruefeText(text, x, 5, einheit, x < 0 && b >= 0.001);
}

void pruefeAllgemein(double x, int stellen)
{
    const std::string text = allgemeinText(x, stellen);
    // In long double: the unit of a subnormal's last digit is below the smallest double.
    const long double einheit = x == 0 ? 0 : std::pow(10.0L, exponent(x) - stellen);
    pruefeText(text, x, stellen, einheit, x < 0);
}

void pruefePunkt(double x, double y)
{
    const std::string text = punktText(x, y);
    const std::size_t strich = text.find('|');
    verlange(text.starts_with('(') && text.ends_with(')') && strich != std::string::npos, "point",
        text, x);
    const double w[] = {x, y};
    const std::string teil[] = {text.substr(1, strich - 1), text.substr(strich + 1)};
    for (int i = 0; i < 2; ++i) {
        const std::string fest = festText(w[i]);
        const std::string allgemein = allgemeinText(w[i], 5);
        const std::string t = teil[i].substr(0, teil[i].size() - (i == 1));
        // The shorter of the two forms, the fixed one when both are as long.
        verlange(t == (allgemein.size() < fest.size() ? allgemein : fest), "coordinate", text, x);
    }
    if (parserLiest(text)) {
        TFunktion p(text);
        int n = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        p.Punkte(n, x1, y1, x2, y2);
        verlange(p.fehlerpos == 0 && n == 1, "parser rejects the point", text, x);
    }
}

// A double from the input, in one of several shapes: any bit pattern, a decimal with a few
// places (ties such as 0.005 and 1234.55), a fraction, or a value near a decade.
double zahl(FuzzedDataProvider &d)
{
    switch (d.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return std::bit_cast<double>(d.ConsumeIntegral<std::uint64_t>());
    case 1:
        return d.ConsumeIntegral<std::int32_t>() / std::pow(10.0, d.ConsumeIntegralInRange(0, 12));
    case 2: {
        const std::int32_t n = d.ConsumeIntegral<std::int32_t>();
        return static_cast<double>(d.ConsumeIntegral<std::int32_t>()) / (n == 0 ? 1 : n);
    }
    default:
        return std::pow(10.0, d.ConsumeIntegralInRange(-8, 8))
            * (1 - d.ConsumeIntegralInRange(-1000, 1000) * 1e-9);
    }
}

// Signed integers from the input, with the edges of the type often.
int ganz(FuzzedDataProvider &d)
{
    switch (d.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return INT_MIN;
    case 1:
        return INT_MAX;
    case 2:
        return d.ConsumeIntegralInRange(-2, 2);
    default:
        return d.ConsumeIntegral<int>();
    }
}

void pruefeBruch(int z, int n)
{
    std::shared_ptr<TBruch> b;
    try {
        b = bruch(z, n);
    } catch (const std::invalid_argument &) {
        verlange(
            n <= 0, "a valid fraction refused", std::to_string(z) + "/" + std::to_string(n), 0);
        return;
    }
    const std::string name = std::to_string(z) + "/" + std::to_string(n);
    verlange(n > 0, "a denominator <= 0 accepted", name, 0);
    const double vorher = b->wert();
    const std::string text = b->toStr();
    // Reduced, the same value, the sign in front, "+0" for zero.
    const std::int64_t z2 = b->zaehler(), n2 = b->nenner();
    verlange(
        n2 > 0 && std::gcd(z2, n2) == 1 && z2 * n == std::int64_t {z} * n2 && b->wert() == vorher,
        "reduced", text, vorher);
    verlange(text[0] == (z2 >= 0 ? '+' : '-'), "sign of a fraction", text, vorher);
    verlange((n2 > 1) == (text.find('/') != std::string::npos), "denominator shown", text, vorher);
    if (parserLiest(text)) {
        TFunktion p(text);
        int anzahl = 0;
        double v = 0, w = 0;
        p.loesungen(anzahl, v, w);
        verlange(
            p.fehlerpos == 0 && anzahl == 1 && v == vorher, "fraction read back", text, vorher);
    }
}

void pruefeGanzzahl(int z)
{
    TGanzzahl g(z);
    const std::string text = g.toStr();
    verlange(text == (z > 0 ? "+" : "") + std::to_string(z), "integer", text, z);
    verlange(g.wert() == z, "integer value", text, z);
}

void pruefeGgT(int a, int b)
{
    const int g = ggT(a, b);
    if (a >= 0 && b > 0) {
        verlange(g > 0 && a % g == 0 && b % g == 0, "common divisor",
            std::to_string(a) + "," + std::to_string(b), g);
        verlange(
            ggT(a / g, b / g) == 1, "greatest", std::to_string(a) + "," + std::to_string(b), g);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    FuzzedDataProvider d(daten, groesse);
    const double x = zahl(d);
    const double y = zahl(d);
    if (std::isfinite(x)) {
        pruefeFest(x);
        pruefeAllgemein(x, 5);
        pruefeAllgemein(x, 15);
    } else {
        for (const std::string &t : {festText(x), allgemeinText(x, 5), punktText(x, 0)})
            verlange(t.find("inf") != std::string::npos || t.find("nan") != std::string::npos,
                "not finite", t, 0);
    }
    if (std::isfinite(x) && std::isfinite(y))
        pruefePunkt(x, y);
    const int z = ganz(d);
    const int n = ganz(d);
    pruefeBruch(z, n);
    pruefeGanzzahl(z);
    pruefeGgT(z, n);
    return 0;
}
