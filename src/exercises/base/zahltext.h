#pragma once

#include <string>

namespace kelvora {

// Number texts as the student sees them, with the decimal comma, independent of any locale.

// Fixed text with two decimals and at most five significant digits ("2,00", "-1,25").
std::string festText(double x);
// General text with at most `stellen` significant digits ("12,5", "1,2346E5").
std::string allgemeinText(double x, int stellen);
// The value a two-decimal answer has: x rounded as festText rounds it (at most five
// significant digits and two decimals), from 100000 on to a whole number instead.
double festWert(double x);
// How word problems write their numbers: the general text with five significant digits; from
// 100000 on the whole number with all its digits ("122018"), which can be typed back.
std::string sachaufgabenText(double x);
// "(x|y)", each coordinate in the shorter of its fixed and general text.
std::string punktText(double x, double y);

} // namespace kelvora
