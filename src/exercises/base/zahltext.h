#pragma once

#include <string>

namespace kelvora {

// Number texts as the student sees them, with the decimal comma, independent of any locale.

// Fixed text with two decimals and at most five significant digits ("2,00", "-1,25").
std::string festText(double x);
// General text with at most `stellen` significant digits ("12,5", "1,2346E5").
std::string allgemeinText(double x, int stellen);
// "(x|y)", each coordinate in the shorter of its fixed and general text.
std::string punktText(double x, double y);

} // namespace kelvora
