#pragma once

#include "exercises/base/taufgabe.h"
#include "ui/tpixelpunkt.h"

#include <array>
#include <memory>
#include <string>

namespace kelvora {

class TParabel;
class Tksys;
struct TTastendruck;

// Marking three points of a parabola with the mouse: the equation is given, the coordinate
// system is empty, clicks snap to the half-unit grid and a click on a mark removes it.
// Without a mouse a cursor walks the same grid and Space clicks where it stands.
// Variant mod 3 is the form the equation is shown in; variants 3..5 have a leading factor
// other than 1.
class Tmarkieren : public Taufgabe
{
public:
    Tmarkieren(TAufgabenfenster &f, int variante);
    ~Tmarkieren() override;

    void bewerten() override;
    void loesen() override;
    // The first mark off the parabola, named with its own coordinates; marks that follow the
    // equation mirrored at the y-axis get the rule of the sign instead.
    TFehlerhinweis fehlerhinweis() const override;
    // The marks as points in units: "(1|2); (-0,5|1)".
    std::string eingabe() const override;
    // The parabola over the marks; the marks off it crossed out in red, those on it framed in
    // green, both larger than on the screen so that they show in print.
    std::optional<std::string> zeichneFuerAuswertung() override;
    bool hatAuswertungsbild() const override { return true; }

    // A click on the image, in image pixels: adds a mark or removes the one it hits.
    void md(int x, int y);
    // The highest mark less than 4 pixels away in both directions, 0 for none.
    int getroffen(int x, int y) const;
    // Vertical distance in pixels between mark i and the parabola.
    int abstand(int i) const;
    // Whether mark i counts as on the parabola: less than 4 pixels off.
    bool aufParabel(int i) const { return abstand(i) < 4; }

    // A key on the image: arrows move the cursor by half a unit (with Shift by one),
    // Space clicks at the cursor's grid point.
    bool taste(const TTastendruck &t);
    // The pixel a click on the cursor's grid point hits.
    TPixelpunkt cursorPixel() const;
    // What a screen reader reads: the drawn range, the cursor and the marks, in units.
    std::string beschreibung() const;
    // The marks in units, in school notation, joined by `trenner`.
    std::string markenText(const char *trenner) const;
    // "Koordinatensystem von x = -5 bis 5 und y = -5 bis 5"
    std::string bereichText() const;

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
    // The cursor in half units, within the drawn range; it starts at the origin.
    int cursorX = 0;
    int cursorY = 0;
    static constexpr int grenze = 5; // the system runs from -5 to 5 on both axes

private:
    void umschalten(int u, int v);
    void bewegeCursor(int dx, int dy);
    void zeigeZustand();
};

} // namespace kelvora
