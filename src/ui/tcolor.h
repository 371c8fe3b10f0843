/*
 * Holds colours as three 8-bit channels without alpha, compares them channel by channel and names
 * some fixed ones as compile-time constants.
 */
#pragma once

#include <cstdint>

namespace kelvora {

// An RGB colour as the program names them.
struct TColor
{
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(TColor, TColor) = default;
};

inline constexpr TColor clBlack {0, 0, 0};
inline constexpr TColor clWhite {255, 255, 255};
inline constexpr TColor clRed {255, 0, 0};
inline constexpr TColor clLime {0, 255, 0};
// Half intensity: 128, not 255, in the green channel; the full green is clLime.
inline constexpr TColor clGreen {0, 128, 0};
inline constexpr TColor clSilver {192, 192, 192};
inline constexpr TColor clGray {128, 128, 128};
inline constexpr TColor clAqua {0, 255, 255};
inline constexpr TColor clBlue {0, 0, 255};
inline constexpr TColor clMaroon {128, 0, 0};
inline constexpr TColor clNavy {0, 0, 128};
inline constexpr TColor clYellow {255, 255, 0};

} // namespace kelvora
