#pragma once

#include "exercises/base/taufgabe.h"
#include "ui/tpixelpunkt.h"

#include <array>
#include <string>

namespace kelvora {

struct TTastendruck;

// Four parabolas in vertex form, shown in the boxes A to D, to be put in order by their
// vertices (left to right, bottom to top, top to bottom or right to left). The student
// clicks the boxes in order; each click appends the box's letter to the answer field.
// Without a mouse the keys A to D click a box and Backspace or Delete "Neue Reihenfolge".
class Tanordnen : public Taufgabe
{
public:
    Tanordnen(TAufgabenfenster &f, int variante);
    ~Tanordnen() override;

    void bewerten() override;
    // The order reversed, or not every box once.
    TFehlerhinweis fehlerhinweis() const override;

    // A click on the image: only its pixel row counts.
    void md(int x, int y);
    // A key on the image, taken as a click into the middle of the box it names.
    bool taste(const TTastendruck &t);
    // The pixel a click into box 1..4, or into "Neue Reihenfolge" (5), hits.
    static TPixelpunkt boxPixel(int box);

    std::array<int, 5> rang {}; // click number of box 1..4; 0 = not yet clicked; [0] unused
    int anzahl = 0;
    std::array<std::string, 5> texte; // the equations in the required order, 1..4
    std::string reihe; // the letters of the last answer judged, without blanks
};

} // namespace kelvora
