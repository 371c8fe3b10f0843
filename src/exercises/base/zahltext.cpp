#include "exercises/base/zahltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace kelvora {

namespace {

// |x| = 0.d1 d2 d3 ... × 10^E, rounded to at most K significant digits. No digits means zero.
struct TZiffern
{
    bool negativ = false;
    char ziffern[20] = {};
    int anzahl = 0;
    int E = 0;
};

// The 18 significant digits of the exact binary value of x, not yet rounded.
TZiffern roheZiffern(double x)
{
    TZiffern z;
    if (x == 0)
        return z;
    z.negativ = x < 0;
    // "d.ddddddddddddddddde±XX"
    char puffer[40];
    const auto ende = std::to_chars(
        puffer, puffer + sizeof puffer, std::fabs(x), std::chars_format::scientific, 17)
                          .ptr;
    z.ziffern[0] = puffer[0];
    std::copy(puffer + 2, puffer + 19, z.ziffern + 1);
    z.anzahl = 18;
    int exponent = 0;
    std::from_chars(puffer + 20 + (puffer[20] == '+'), ende, exponent);
    z.E = exponent + 1;
    return z;
}

// Keeps at most K digits, rounding half up in magnitude, and drops trailing zeros.
TZiffern runde(const TZiffern &roh, int K)
{
    if (K < 0 || roh.anzahl == 0)
        return TZiffern {};
    TZiffern z = roh;
    if (K < z.anzahl) {
        const bool aufrunden = z.ziffern[K] >= '5';
        z.anzahl = K;
        if (aufrunden) {
            int i = K - 1;
            while (i >= 0 && z.ziffern[i] == '9') {
                z.ziffern[i] = '0';
                --i;
            }
            if (i >= 0) {
                ++z.ziffern[i];
            } else {
                // All kept digits were 9 (or none were kept): 1 of the next decade.
                z.ziffern[0] = '1';
                z.anzahl = 1;
                ++z.E;
            }
        }
    }
    while (z.anzahl > 0 && z.ziffern[z.anzahl - 1] == '0')
        --z.anzahl;
    return z;
}

// The i-th digit (from 0), '0' beyond the kept ones.
char ziffer(const TZiffern &z, int i)
{
    return i < z.anzahl ? z.ziffern[i] : '0';
}

std::string allgemeinAusZiffern(const TZiffern &z, int P)
{
    std::string s;
    if (z.negativ)
        s += '-';
    if (z.anzahl > 0 && (z.E > P || z.E < -3)) {
        s += z.ziffern[0];
        if (z.anzahl > 1) {
            s += ',';
            s.append(z.ziffern + 1, z.anzahl - 1);
        }
        s += 'E';
        const int e = z.E - 1;
        if (e < 0)
            s += '-';
        char puffer[8];
        s.append(puffer, std::to_chars(puffer, puffer + sizeof puffer, std::abs(e)).ptr);
        return s;
    }
    if (z.E <= 0) {
        s += '0';
        if (z.anzahl > 0) {
            s += ',';
            s.append(-z.E, '0');
            s.append(z.ziffern, z.anzahl);
        }
        return s;
    }
    for (int i = 0; i < z.E; ++i)
        s += ziffer(z, i);
    if (z.anzahl > z.E) {
        s += ',';
        s.append(z.ziffern + z.E, z.anzahl - z.E);
    }
    return s;
}

// 10^0 .. 10^22, each exact in a double.
constexpr std::array<double, 23> zehnerpotenzen = [] {
    std::array<double, 23> p {};
    double w = 1;
    for (double &e : p) {
        e = w;
        w *= 10;
    }
    return p;
}();

// The value of kept digits, read back as a decimal text would be. Our own arithmetic rather
// than the library's reading of a text, which not every standard library offers for doubles:
// up to 15 digits and a power of ten up to 22 it is one rounded operation on exact operands,
// so correctly rounded; beyond (1e15 and more) it is within a few units of the last place, the
// same on every machine.
double wertAusZiffern(const TZiffern &z)
{
    if (z.anzahl == 0)
        return 0;
    std::uint64_t m = 0;
    for (int i = 0; i < z.anzahl; ++i)
        m = m * 10 + static_cast<std::uint64_t>(z.ziffern[i] - '0');
    int k = z.E - z.anzahl;
    double wert = static_cast<double>(m);
    while (k > 22) {
        wert *= zehnerpotenzen[22];
        k -= 22;
    }
    while (k < -22) {
        wert /= zehnerpotenzen[22];
        k += 22;
    }
    wert = k >= 0 ? wert * zehnerpotenzen[k] : wert / zehnerpotenzen[-k];
    return z.negativ ? -wert : wert;
}

// The rounding festText shows, except that from 100000 on only whole numbers are kept.
TZiffern festGerundet(double x)
{
    const TZiffern roh = roheZiffern(x);
    const TZiffern z = runde(roh, std::min(5, roh.E + 2));
    if (z.anzahl > 0 && z.E > 5)
        return runde(roh, roh.E);
    return z;
}

// inf and nan are no school numbers, but a text must never read garbage digits.
std::string nichtEndlich(double x)
{
    if (std::isnan(x))
        return "nan";
    return x < 0 ? "-inf" : "inf";
}

} // namespace

std::string festText(double x)
{
    if (!std::isfinite(x))
        return nichtEndlich(x);
    // The decade of the unrounded value decides how many digits two decimals allow.
    const TZiffern roh = roheZiffern(x);
    const TZiffern z = runde(roh, std::min(5, roh.E + 2));
    if (z.anzahl > 0 && z.E > 5)
        return allgemeinAusZiffern(z, 5);

    std::string s;
    if (z.negativ)
        s += '-';
    if (z.E <= 0 || z.anzahl == 0) {
        s += '0';
    } else {
        for (int i = 0; i < z.E; ++i)
            s += ziffer(z, i);
    }
    s += ',';
    // Two decimals: the digits after the integer part, shifted right by -E zeros when E < 0.
    const int start = z.anzahl == 0 ? 0 : z.E;
    for (int stelle = 0; stelle < 2; ++stelle) {
        const int i = start + stelle;
        s += i >= 0 && z.anzahl > 0 ? ziffer(z, i) : '0';
    }
    return s;
}

std::string allgemeinText(double x, int stellen)
{
    if (!std::isfinite(x))
        return nichtEndlich(x);
    return allgemeinAusZiffern(runde(roheZiffern(x), stellen), stellen);
}

double festWert(double x)
{
    if (!std::isfinite(x))
        return x;
    return wertAusZiffern(festGerundet(x));
}

std::string sachaufgabenText(double x)
{
    if (!std::isfinite(x))
        return nichtEndlich(x);
    const TZiffern roh = roheZiffern(x);
    const TZiffern z = runde(roh, 5);
    if (z.anzahl == 0 || z.E <= 5)
        return allgemeinAusZiffern(z, 5);
    // Large numbers with all their integer digits, so that they can be typed back.
    const TZiffern ganz = runde(roh, roh.E);
    std::string s = ganz.negativ ? "-" : "";
    for (int i = 0; i < ganz.E; ++i)
        s += ziffer(ganz, i);
    return s;
}

std::string punktText(double x, double y)
{
    auto koordinate = [](double v) {
        std::string fest = festText(v);
        std::string allgemein = allgemeinText(v, 5);
        return allgemein.size() < fest.size() ? allgemein : fest;
    };
    std::string s = "(";
    s += koordinate(x);
    s += '|';
    s += koordinate(y);
    s += ')';
    return s;
}

} // namespace kelvora
