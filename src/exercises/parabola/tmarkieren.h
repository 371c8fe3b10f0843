#pragma once

#include "exercises/base/taufgabe.h"

#include <array>
#include <memory>

namespace kelvora {

class TParabel;
class Tksys;

// Marking three points of a parabola with the mouse: the equation is given, the coordinate
// system is empty, clicks snap to the half-unit grid and a click on a mark removes it.
// Variant mod 3 is the form the equation is shown in; variants 3..5 have a leading factor
// other than 1.
class Tmarkieren : public Taufgabe
{
public:
    Tmarkieren(TAufgabenfenster &f, int variante);
    ~Tmarkieren() override;

    void bewerten() override;
    void loesen() override;
    // The marks as points in units: "(1|2); (-0,5|1)".
    std::string eingabe() const override;

    // A click on the image, in image pixels: adds a mark or removes the one it hits.
    void md(int x, int y);
    // The highest mark less than 4 pixels away in both directions, 0 for none.
    int getroffen(int x, int y) const;
    // Vertical distance in pixels between mark i and the parabola.
    int abstand(int i) const;

    struct TMarke
    {
        int x = 0;
        int y = 0;
    };
    std::array<TMarke, 4> punkte {}; // marks 1..anzahl, snapped to the grid; [0] unused
    int anzahl = 0;
    std::unique_ptr<Tksys> ks;
    std::unique_ptr<TParabel> p;
    int form = 0; // 0 vertex form, 1 normal form, 2 factored form

private:
    void umschalten(int u, int v);
};

} // namespace kelvora
