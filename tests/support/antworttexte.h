#pragma once

// Answers as a typist writes them from an exercise's exact values: numbers as exactly as the
// field takes them, points, equations in the three forms, and the two-decimal roundings.

#include "exercises/base/zahltext.h"
#include "support/genau.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kelvora::test {

inline std::string mitVorzeichen(double x)
{
    const std::string s = genau(x);
    return s.starts_with("-") ? s : "+" + s;
}

// Clearly off, also for 0 and for values where x·1.1 + 1 would meet x again (x = -10).
inline double daneben(double x)
{
    return x + 0.1 * std::abs(x) + 1;
}

inline std::string punkt(double x, double y)
{
    return "(" + genau(x) + "|" + genau(y) + ")";
}

// x rounded to two decimals as a student types it: the fixed text, and from 100000 on, where
// that text takes the E form, the whole number.
inline std::string zweiStellen(double x)
{
    const std::string fest = festText(x);
    if (fest.find('E') == std::string::npos)
        return fest;
    char puffer[32];
    return std::string(puffer, std::to_chars(puffer, puffer + sizeof puffer, std::llround(x)).ptr);
}

inline std::string zweiStellenPunkt(double x, double y)
{
    return "(" + zweiStellen(x) + "|" + zweiStellen(y) + ")";
}

inline std::string normalform(double a, double b, double c)
{
    return "y = " + genau(a) + "x²" + mitVorzeichen(b) + "x" + mitVorzeichen(c);
}

inline std::string scheitelform(double a, double d, double e)
{
    return "y = " + genau(a) + "(x" + mitVorzeichen(d) + ")²" + mitVorzeichen(e);
}

inline std::string faktorform(double a, double k1, double k2)
{
    return "y = " + genau(a) + "(x" + mitVorzeichen(k1) + ")(x" + mitVorzeichen(k2) + ")";
}

} // namespace kelvora::test
