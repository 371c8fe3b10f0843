/*
 * Maps school units to image pixels and draws grid, axes, labels, lines and curves through that
 * mapping. The origin in pixels, the pixels per tick and the units per tick are shared state:
 * scale, range and quadrant1 set the origin and units, and the conversions read them on each call.
 * scale and range only change numbers, so show has to follow. show paints over the whole image, so
 * curves and points come after it.
 */
#include "graph/tksys.h"

#include "math/runden.h"
#include "math/tparabel.h"
#include "ui/timage.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

namespace kelvora {

Tksys::Tksys(TImage &bild)
    : img(bild)
{
    // The size must be set before scale, which derives the origin from width and height.
    img.setBounds(200, 32, 353, 329);
    TCanvas &c = img.canvas();
    c.pen = TPen {};
    c.brush = TBrush {};
    dx = 30;
    dy = 30;
    scale(1, 1);
    c.font.size = 8;
    c.font.color = clBlack;
}

void Tksys::randwerte()
{
    // Converted to double before dividing, or the part tick at the edge would be lost: x0 = 176,
    // dx = 30 and ex = 2 give -11.73, not -10. Must rerun whenever x0 or ex changes, because
    // gerade takes its end points from here.
    xmin = -double(x0) / dx * ex;
    xmax = double(img.width() - x0) / dx * ex;
}

void Tksys::scale(int ex_, int ey_)
{
    assert(ex_ != 0 && ey_ != 0);
    x0 = img.width() / 2;
    y0 = img.height() / 2;
    ex = ex_;
    ey = ey_;
    randwerte();
}

void Tksys::range(int xvon, int xbis, int yvon, int ybis)
{
    // A step e serves bounds up to five ticks from the centre: a largest bound of 12 gives e = 5
    // and needs 2.4 ticks.
    const int m = std::max({std::abs(xvon), std::abs(xbis), std::abs(yvon), std::abs(ybis)});
    int e = 50;
    if (m <= 5)
        e = 1;
    else if (m <= 10)
        e = 2;
    else if (m <= 20)
        e = 5;
    else if (m <= 50)
        e = 10;
    else if (m <= 100)
        e = 20;
    scale(e, e);
}

void Tksys::quadrant1(int ex_, int ey_, const std::string &xText, const std::string &yText)
{
    assert(ex_ != 0 && ey_ != 0);
    x0 = 20;
    y0 = img.height() - 20;
    ex = ex_;
    ey = ey_;
    randwerte();
    // Before the captions, since its fill would erase them.
    show();
    TCanvas &c = img.canvas();
    c.textOut(0, 0, yText);
    c.textOut(img.width() - c.textWidth(xText) - 5, y0 + c.textHeight(xText) / 3, xText);
}

void Tksys::show()
{
    TCanvas &c = img.canvas();
    const int breite = img.width(), hoehe = img.height();
    // The outline lies outside the image, so only the white fill shows.
    c.rectangle(-1, -1, breite + 1, hoehe + 1);

    // The added 1 covers the part tick that integer division drops at each edge.
    const int nl = x0 / dx + 1, nr = (breite - x0) / dx + 1;
    const int nu = y0 / dy + 1, nd = (hoehe - y0) / dy + 1;

    c.pen.color = clSilver;
    for (int i = -2 * nl; i <= 2 * nr; ++i) {
        const int spalte = (i * dx) / 2 + x0;
        c.moveTo(spalte, 0);
        c.lineTo(spalte, hoehe);
    }
    for (int j = -2 * nu; j <= 2 * nd; ++j) {
        const int zeile = (j * dy) / 2 + y0;
        c.moveTo(0, zeile);
        c.lineTo(breite, zeile);
    }

    c.pen.color = clBlack;
    c.moveTo(x0, 0);
    c.lineTo(x0, hoehe);
    c.moveTo(0, y0);
    c.lineTo(breite, y0);

    // A label only where it fits whole: a sliver of one at the edge reads as a stray mark.
    const auto ganz = [breite, hoehe](int x, int y, int w, int h) {
        return x >= 0 && y >= 0 && x + w <= breite && y + h <= hoehe;
    };
    for (int i = -nl; i <= nr; ++i) {
        if (i == 0)
            continue;
        const std::string s = std::to_string(i * ex);
        const int w = c.textWidth(s), h = c.textHeight(s);
        if (ganz(x0 + i * dx - w / 2, y0 + h / 3, w, h))
            c.textOut(x0 + i * dx - w / 2, y0 + h / 3, s);
    }
    for (int j = -nu; j <= nd; ++j) {
        if (j == 0)
            continue;
        // Rows grow downwards, so j = 1 lies below the origin and is labelled -ey.
        const std::string s = std::to_string(-j * ey);
        const int w = c.textWidth(s), h = c.textHeight(s);
        if (ganz(x0 - w - h / 3, y0 + j * dy - h / 2, w, h))
            c.textOut(x0 - w - h / 3, y0 + j * dy - h / 2, s);
    }
}

void Tksys::parabel(const TParabel &p)
{
    TCanvas &c = img.canvas();
    const int breite = img.width(), hoehe = img.height();
    // Start outside the image on the side where the arms leave it, so the curve enters
    // from the edge instead of from a stray point.
    if (p.a > 0)
        c.moveTo(-200, -1);
    else
        c.moveTo(-200, hoehe);
    for (int k = 0; k <= breite; ++k) {
        const int zeile = ypi(p.wert(xreal(k)));
        // A segment with both ends above or both below the image sets no visible pixel;
        // steep arms would otherwise cost hundreds of clipped pixels per column.
        const bool darueber = zeile < 0 && c.penY() < 0;
        const bool darunter = zeile >= hoehe && c.penY() >= hoehe;
        // Even a skipped segment moves the pen, so the next column is compared with this one and
        // the first visible segment starts on the curve.
        if (darueber || darunter)
            c.moveTo(k, zeile);
        else
            c.lineTo(k, zeile);
    }
}

void Tksys::gerade(double m, double b)
{
    TCanvas &c = img.canvas();
    c.moveTo(xpi(xmin), ypi(m * xmin + b));
    c.lineTo(xpi(xmax), ypi(m * xmax + b));
}

void Tksys::yparallele(double x)
{
    TCanvas &c = img.canvas();
    c.moveTo(xpi(x), 0);
    c.lineTo(xpi(x), img.height());
}

void Tksys::Onepoint(int x, int y)
{
    TCanvas &c = img.canvas();
    const int px = xpi(x), py = ypi(y);
    c.brush.color = clRed;
    c.brush.style = TBrushStyle::bsSolid;
    c.ellipse(px - 2, py - 2, px + 3, py + 3);
    // show fills with the current brush, so a red one left here would colour the next background.
    c.brush.color = clWhite;
}

TPixelpunkt Tksys::raster(int spalte, int zeile) const
{
    const int h = dx / 2, v = dy / 2;
    // With x0 = 176 and h = 15, column 190 is 14/15 of a step away, rounds to 1 and returns 191.
    return {rundeGerade(double(spalte - x0) / h) * h + x0,
        rundeGerade(double(zeile - y0) / v) * v + y0};
}

int Tksys::xpi(double x) const
{
    return rundeGerade(x * dx / ex + x0);
}

int Tksys::ypi(double y) const
{
    return rundeGerade(y0 - y * dy / ey);
}

double Tksys::xreal(int spalte) const
{
    // Inverse of xpi without its rounding, so a round trip can differ from x by up to half a
    // pixel.
    return double(spalte - x0) * ex / dx;
}

double Tksys::yreal(int zeile) const
{
    return double(y0 - zeile) * ey / dy;
}

} // namespace kelvora
