#pragma once

namespace kelvora {

// A pixel position on an image: column x, row y (rows grow downwards).
struct TPixelpunkt
{
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(TPixelpunkt, TPixelpunkt) = default;
};

} // namespace kelvora
