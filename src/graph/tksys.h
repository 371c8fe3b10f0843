#pragma once

#include "ui/tpixelpunkt.h"

#include <string>

namespace kelvora {

class TImage;
class TParabel;

// A school coordinate system on an image: half-tick grid, axes with integer labels,
// lines and parabolas, and the mapping between units and pixels. A tick is always
// 30 pixels; what changes is how many units one tick stands for. The image is borrowed.
class Tksys
{
public:
    // Places and sizes the image (the main window's graph area), sets pen, brush and font,
    // one unit per tick, origin in the centre. Neither shows the image nor draws.
    explicit Tksys(TImage &bild);
    Tksys(const Tksys &) = delete;
    Tksys &operator=(const Tksys &) = delete;

    // Units per tick; origin in the centre of the image.
    void scale(int ex, int ey);
    // One common number of units per tick so that the four bounds fit; origin in the centre.
    void range(int xvon, int xbis, int yvon, int ybis);
    // Origin near the lower left corner; draws the system and the two axis captions.
    void quadrant1(int ex, int ey, const std::string &xText, const std::string &yText);
    // Clears the image and draws grid, axes and labels.
    void show();

    void parabel(const TParabel &p);
    void gerade(double m, double b); // y = m·x + b across the whole width
    void yparallele(double x);
    void Onepoint(int x, int y); // small red disc at (x|y) in units

    // The nearest crossing of the half-tick grid to a pixel.
    TPixelpunkt raster(int spalte, int zeile) const;

    int xpi(double x) const;
    int ypi(double y) const;
    double xreal(int spalte) const;
    double yreal(int zeile) const;

    int x0 = 0; // pixel column of the origin
    int y0 = 0; // pixel row of the origin
    int dx = 30; // pixels per labelled tick
    int dy = 30;
    int ex = 1; // units per labelled tick
    int ey = 1;
    double xmin = 0; // x at the left edge of the image
    double xmax = 0; // x at the right edge
    TImage &img;

private:
    void randwerte();
};

} // namespace kelvora
