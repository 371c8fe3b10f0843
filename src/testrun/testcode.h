#pragma once

#include "testrun/katalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvora {

// What a test code carries: the test length, the ticked boxes of the exercise-type dialog and
// a seed. Everyone who types the same code gets the same test, exercise for exercise.
struct TTestcode
{
    int testdauer = 600; // seconds: 300, 600 or 1800
    TKastenstand kaesten; // the boxes as kaesten() lists them
    std::uint32_t keim = 0; // a new code's below keimanzahl()

    friend bool operator==(const TTestcode &, const TTestcode &) = default;
};

// The code version this program writes and reads. Whatever poses other exercises for a code
// (a draw of an exercise, the box list, the dealing of the ids) needs the next version: codes
// of another version are refused rather than giving other exercises.
inline constexpr int codeversion = 1;

// The characters of a code: digits and capitals without the look-alikes 0, O, 1, I and L.
// There are 31, a prime, which the check character relies on.
inline constexpr std::string_view codezeichen = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// Characters of a code, not counting the dashes: the version, ten of content, the check.
inline constexpr int codelaenge = 12;

// How many seeds a code can carry with any length and boxes: what ten characters hold beside
// them.
std::uint32_t keimanzahl();

// The code as it is shown and typed: three groups of four, "ABCD-EFGH-JKMN".
std::string codeText(const TTestcode &code);

// A typed code, or what is wrong with it: a German message that names the code.
struct TCodelesung
{
    std::optional<TTestcode> code;
    std::string fehler;
};

// Reads a code as a student types it: in either case, with blanks and dashes anywhere. A code
// whose boxes select no exercise is refused too.
TCodelesung liesCode(std::string_view eingabe);

} // namespace kelvora
