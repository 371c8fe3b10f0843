#pragma once

#include <utility>

namespace kelvora {

// A test seam held for a scope: while the holder lives, the layer hands what it would show
// (a modal box, a dialog, a drawn text) to the holder's function; when the holder ends, the
// function before it is back, also when a failed assertion leaves the test early.
template<class Funktion, Funktion &(*platz)()> class TFang
{
public:
    explicit TFang(Funktion f)
        : vorher(std::exchange(platz(), std::move(f)))
    { }
    ~TFang() { platz() = std::move(vorher); }
    TFang(const TFang &) = delete;
    TFang &operator=(const TFang &) = delete;

private:
    Funktion vorher;
};

} // namespace kelvora
