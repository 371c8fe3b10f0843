/*
 * Checks a coordinate system that draws on an image's canvas: first the numbers it works with,
 * then the pixels it leaves. Each test builds a Tksys on the fixture's image; units per tick and
 * origin come from scale, range or quadrant1, and later drawing uses what was set. The expected
 * pixels follow from a tick of 30 pixels: column = x0 + x * 30 / ex and row = y0 - y * 30 / ey,
 * with rows growing downwards. Test and object share one canvas, so pen, brush and earlier drawing
 * carry over between calls within a test.
 */
#include "graph/tksys.h"

#include "math/tparabel.h"
#include "ui/timage.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kelvora {
namespace {

// All three channels must be below 100. Silver grid lines must not count, since some areas checked
// for zero dark pixels are crossed by them.
bool dunkel(TColor k)
{
    return k.r < 100 && k.g < 100 && k.b < 100;
}

class Koordinatensystem : public ::testing::Test
{
protected:
    // Leaves room for the 353 x 329 image at (200, 32), which ends at column 553 and row 361.
    Koordinatensystem() { eltern.resize(600, 400); }

    // Dark pixels in [x1, x2) x [y1, y2): label text is antialiased, so not only pure black.
    int dunkleIn(int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int x = x1; x < x2; ++x)
            for (int y = y1; y < y2; ++y)
                n += dunkel(c.pixel(x, y));
        return n;
    }

    static TParabel parabel(double a, double b, double c)
    {
        TParabel p;
        p.a = a;
        p.b = b;
        p.c = c;
        return p;
    }

    // The order of these members matters: each initializer uses the one before it, and destruction
    // runs backwards, so the parent outlives the image.
    QWidget eltern;
    TImage bild {&eltern};
    TCanvas &c = bild.canvas();
};

TEST_F(Koordinatensystem, CreatePlacesTheImageAndResetsTheCanvas)
{
    // Each value differs from the one expected below, so a constructor that skipped one of them
    // would be noticed.
    c.pen = TPen {clRed, 3, TPenStyle::psClear, TPenMode::pmNotXor};
    c.brush = TBrush {clAqua, TBrushStyle::bsClear};
    c.font.size = 20;
    Tksys ks(bild);
    EXPECT_EQ(bild.left(), 200);
    EXPECT_EQ(bild.top(), 32);
    EXPECT_EQ(bild.width(), 353);
    EXPECT_EQ(bild.height(), 329);
    EXPECT_EQ(ks.x0, 176);
    EXPECT_EQ(ks.y0, 164);
    EXPECT_EQ(ks.dx, 30);
    EXPECT_EQ(ks.dy, 30);
    EXPECT_EQ(ks.ex, 1);
    EXPECT_EQ(ks.ey, 1);
    // The origin has 176 columns to its left and 353 - 176 = 177 to its right, hence -176 / 30 =
    // -5.8667 and 177 / 30 = 5.9.
    EXPECT_NEAR(ks.xmin, -5.8667, 1e-4);
    EXPECT_DOUBLE_EQ(ks.xmax, 5.9);
    EXPECT_EQ(c.pen.color, clBlack);
    EXPECT_EQ(c.pen.width, 1);
    EXPECT_EQ(c.pen.style, TPenStyle::psSolid);
    EXPECT_EQ(c.pen.mode, TPenMode::pmCopy);
    EXPECT_EQ(c.brush.color, clWhite);
    EXPECT_EQ(c.brush.style, TBrushStyle::bsSolid);
    EXPECT_EQ(c.font.size, 8);
}

TEST_F(Koordinatensystem, MapsUnitsToPixelsRoundingHalvesToEven)
{
    struct Zeile
    {
        int e; // units per tick on both axes
        double wert;
        int spalte, zeile; // xpi(wert), ypi(wert)
    };
    // At one unit per tick, -2.5 is 75 pixels away: column 176 - 75 = 101, row 164 + 75 = 239. The
    // row for 5.9 is 164 - 177 = -13, so results are not clamped to the image.
    const Zeile zeilen[] = {
        {1, 1, 206, 134},
        {1, 0, 176, 164},
        {1, -2.5, 101, 239},
        {1, 5.9, 353, -13},
        {5, 10, 236, 104},
        {2, 0.01, 176, 164},
        {2, 0.04, 177, 163}, // 0.6 pixel rounds up
        // e = 60: half a pixel per unit, so these land exactly on .5.
        {60, 1, 176, 164},
        {60, 3, 178, 162},
        {60, -1, 176, 164},
        {60, -3, 174, 166},
    };
    Tksys ks(bild);
    for (const Zeile &z : zeilen) {
        ks.scale(z.e, z.e);
        EXPECT_EQ(ks.xpi(z.wert), z.spalte) << "e " << z.e << ", x " << z.wert;
        EXPECT_EQ(ks.ypi(z.wert), z.zeile) << "e " << z.e << ", y " << z.wert;
    }

    ks.scale(1, 1);
    EXPECT_DOUBLE_EQ(ks.xreal(206), 1);
    EXPECT_DOUBLE_EQ(ks.yreal(134), 1);
    EXPECT_DOUBLE_EQ(ks.xreal(161), -0.5);
    EXPECT_DOUBLE_EQ(ks.yreal(329), -5.5);
    // Different units per axis reveal a mix-up of ex and ey: the same 30 pixels are 5 in x and 2
    // in y.
    ks.scale(5, 2);
    EXPECT_DOUBLE_EQ(ks.xreal(206), 5);
    EXPECT_DOUBLE_EQ(ks.yreal(134), 2);
    EXPECT_DOUBLE_EQ(ks.xreal(191), 2.5);
}

TEST_F(Koordinatensystem, RasterSnapsToTheNearestHalfTickCrossing)
{
    struct Zeile
    {
        int spalte, zeile;
        TPixelpunkt erwartet;
    };
    // Half a tick is 15 pixels. Column 190 is 14 from the origin and goes to 191; 183 is 7 away
    // and falls back to 176. The result may lie outside the image: column 0 is -176 / 15 = -11.7
    // steps, which rounds to -12 and gives 176 - 180 = -4.
    const Zeile zeilen[] = {
        {190, 150, {191, 149}},
        {183, 171, {176, 164}},
        {176, 164, {176, 164}},
        {168, 156, {161, 149}},
        {206, 134, {206, 134}},
        {0, 0, {-4, -1}},
        {352, 328, {356, 329}},
    };
    Tksys ks(bild);
    for (const Zeile &z : zeilen)
        EXPECT_EQ(ks.raster(z.spalte, z.zeile), z.erwartet) << z.spalte << ", " << z.zeile;
}

TEST_F(Koordinatensystem, RangeChoosesUnitsPerTickAndCentresTheOrigin)
{
    struct Zeile
    {
        int xvon, xbis, yvon, ybis;
        int e;
    };
    // The bound with the largest magnitude on either axis decides for both, whatever its sign or
    // place: up to 5 gives 1, up to 10 gives 2, up to 20 gives 5, up to 50 gives 10, up to 100
    // gives 20, and the rows beyond that give 50. In the second row 12 decides, hence 5.
    const Zeile zeilen[] = {
        {-5, 5, -5, 5, 1},
        {-12, 3, 0, 8, 5},
        {0, 0, 0, 0, 1},
        {0, 6, 0, 0, 2},
        {-10, 10, -10, 10, 2},
        {0, 0, -11, 0, 5},
        {-20, 0, 0, 0, 5},
        {0, 21, 0, 0, 10},
        {0, 0, 0, 50, 10},
        {0, 0, 0, -51, 20},
        {100, 0, 0, 0, 20},
        {0, 0, 0, 101, 50},
        {-1000, 0, 0, 0, 50},
    };
    Tksys ks(bild);
    for (const Zeile &z : zeilen) {
        ks.quadrant1(7, 7, "", ""); // moves the origin away; range must bring it back
        ks.range(z.xvon, z.xbis, z.yvon, z.ybis);
        SCOPED_TRACE(
            testing::Message() << z.xvon << ", " << z.xbis << ", " << z.yvon << ", " << z.ybis);
        EXPECT_EQ(ks.ex, z.e);
        EXPECT_EQ(ks.ey, z.e);
        EXPECT_EQ(ks.x0, 176);
        EXPECT_EQ(ks.y0, 164);
        // The limits describe the image, not the requested range: with 50 units per tick xmin is
        // about -293, although the last row asks for -1000.
        EXPECT_DOUBLE_EQ(ks.xmin, -176.0 / 30 * z.e);
        EXPECT_DOUBLE_EQ(ks.xmax, 177.0 / 30 * z.e);
    }
}

TEST_F(Koordinatensystem, ShowDrawsGridAxesAndLabels)
{
    Tksys ks(bild);
    ks.range(-5, 5, -5, 5);
    c.fillRect(0, 0, 353, 329);
    // Leaves a red background, so the white pixels expected below have to come from show clearing
    // the image. The brush then returns to the white that the constructor had set.
    c.brush.color = clRed;
    c.fillRect(0, 0, 353, 329);
    c.brush.color = clWhite;
    ks.show();

    EXPECT_EQ(c.pixel(176, 50), clBlack) << "y-axis";
    EXPECT_EQ(c.pixel(176, 328), clBlack);
    EXPECT_EQ(c.pixel(100, 164), clBlack) << "x-axis";
    EXPECT_EQ(c.pixel(352, 164), clBlack);
    EXPECT_EQ(c.pixel(191, 50), clSilver) << "half-tick line";
    EXPECT_EQ(c.pixel(206, 50), clSilver) << "tick line";
    // Grid lines lie 15 pixels apart, counted from the origin: 176 - 11 * 15 = 11 is the last
    // column inside on the left, 164 - 10 * 15 = 14 the last row inside at the top.
    EXPECT_EQ(c.pixel(11, 300), clSilver) << "leftmost line";
    EXPECT_EQ(c.pixel(250, 14), clSilver) << "topmost line";
    EXPECT_EQ(c.pixel(191, 149), clSilver) << "crossing";
    EXPECT_EQ(c.pixel(200, 50), clWhite) << "between lines";
    EXPECT_EQ(c.pixel(0, 0), clWhite) << "the clearing outline lies outside";
    EXPECT_EQ(c.pixel(352, 328), clWhite);

    const int h = c.textHeight("1");
    const int w1 = c.textWidth("1");
    // "1" centred under the first tick right of the origin, a third of its height below.
    EXPECT_GT(dunkleIn(206 - w1 / 2, 164 + h / 3, 206 - w1 / 2 + w1, 164 + h / 3 + h), 0);
    // "-1" right-aligned left of the y-axis, centred on the row of y = -1.
    const int wm1 = c.textWidth("-1");
    const int links = 176 - wm1 - h / 3;
    EXPECT_GT(dunkleIn(links, 194 - h / 2, links + wm1, 194 - h / 2 + h), 0);
    // The strip stops before column 176 because the black axis would count as dark. The silver
    // line of row 194 runs through it and does not.
    EXPECT_EQ(dunkleIn(links + wm1, 194 - h / 2, 176, 194 - h / 2 + h), 0) << "gap to the axis";
    // The origin gets no label.
    EXPECT_EQ(dunkleIn(177, 165, 191, 179), 0);
    EXPECT_EQ(dunkleIn(161, 165, 176, 179), 0);
}

// No label is cut by the edge of the image: the one of x = -6 would show as a sliver.
TEST_F(Koordinatensystem, LabelsStandWholeInsideTheImage)
{
    for (const auto &[von, bis] : {std::pair {-5, 5}, std::pair {-12, 3}, std::pair {-50, 50}}) {
        // Declared before the catcher and so destroyed after it, which keeps the reference held by
        // the callback valid.
        std::vector<TTextstelle> texte;
        const TTextfang fang(
            [&](const TImage &, const TTextstelle &stelle) { texte.push_back(stelle); });
        Tksys ks(bild);
        ks.range(von, bis, von, bis);
        ks.show();
        // Without this guard the loop below would pass on an empty list. Five ticks fit on each
        // side of the origin, so two axes can carry up to 20 labels.
        ASSERT_GT(texte.size(), 10u);
        for (const TTextstelle &t : texte) {
            EXPECT_GE(t.x, 0) << t.text;
            EXPECT_GE(t.y, 0) << t.text;
            EXPECT_LE(t.x + t.breite, 353) << t.text;
            EXPECT_LE(t.y + t.hoehe, 329) << t.text;
        }
        // At one unit per tick, 5 and -5 lie 150 pixels from the origin and fit on both axes,
        // while -6 would need column -4 or row 344.
        if (von == -5) {
            for (const char *beschriftung : {"-5", "5"})
                EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                              [&](const TTextstelle &t) { return t.text == beschriftung; }),
                    2)
                    << beschriftung << ": on both axes";
            EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                          [](const TTextstelle &t) { return t.text == "-6"; }),
                0);
        }
    }
}

TEST_F(Koordinatensystem, LabelsCountUnitsPerTick)
{
    Tksys ks(bild);
    // The largest magnitude is 12, so a tick is 5 units and 10 lies at 176 + 60 = 236.
    ks.range(-12, 3, 0, 8);
    ks.show();
    const int h = c.textHeight("10");
    const int w = c.textWidth("10");
    // The second tick right of the origin stands for 10; a one-digit label would be narrower.
    const int links = 236 - w / 2;
    EXPECT_GT(dunkleIn(links, 164 + h / 3, links + w / 2, 164 + h / 3 + h), 0);
    EXPECT_GT(dunkleIn(links + w / 2, 164 + h / 3, links + w, 164 + h / 3 + h), 0);
}

TEST_F(Koordinatensystem, ParabelPassesThroughItsPixels)
{
    Tksys ks(bild);
    ks.range(-5, 5, -5, 5);
    ks.show();
    ks.parabel(parabel(1, 0, 0));
    EXPECT_EQ(c.pixel(206, 134), clBlack) << "(1|1)";
    EXPECT_EQ(c.pixel(146, 134), clBlack) << "(-1|1)";
    EXPECT_EQ(c.pixel(236, 44), clBlack) << "(2|4)";
    // 0.8² = 0.64 is 19.2 pixels up, and 164 - 19.2 = 144.8 rounds to row 145.
    EXPECT_EQ(c.pixel(200, 145), clBlack) << "x = 0.8";
    EXPECT_EQ(c.pixel(215, 150), clWhite) << "off the curve";
}

// Every black pixel of column k must come from the segments at k: the curve from column
// k-1 to k+1. A segment entering from a point inside the image would break that.
void pruefeKurve(const Tksys &ks, const TCanvas &c, const TParabel &p)
{
    // Holds 354 rows, one more than the image has columns, because column 352 also looks at
    // zeilen[k + 1].
    std::vector<int> zeilen;
    for (int k = 0; k <= 353; ++k)
        zeilen.push_back(ks.ypi(p.wert(ks.xreal(k))));
    for (int k = 0; k < 353; ++k) {
        const int vor = zeilen[std::max(0, k - 1)];
        const int oben = std::min({vor, zeilen[k], zeilen[k + 1]});
        const int unten = std::max({vor, zeilen[k], zeilen[k + 1]});
        if (zeilen[k] >= 0 && zeilen[k] < 329) {
            // A failed ASSERT leaves this helper but not the calling test, which goes on with its
            // next curve. It also requires the helper to return void.
            ASSERT_EQ(c.pixel(k, zeilen[k]), clBlack) << "column " << k;
        }
        for (int r = 0; r < 329; ++r) {
            if (r < oben || r > unten) {
                ASSERT_EQ(c.pixel(k, r), clWhite) << "column " << k << ", row " << r;
            }
        }
    }
}

TEST_F(Koordinatensystem, ParabelEntersFromOutsideOnTheSideOfItsArms)
{
    // At column 0, x is -5.8667 and x² is 34.42, so -x² + 39 starts at y = 4.58, row 27.
    const TParabel kurven[] = {
        parabel(-1, 0, 39), // arms down, inside the image at the left edge
        parabel(1, 0, -39), // arms up, the same mirrored
        parabel(-1, 0, 3), // arms leave below
        parabel(0.5, -1, -2), // arms leave above
        parabel(2, 1, -40), // arms up, left edge below the image: reaches it within the width
    };
    Tksys ks(bild);
    ks.range(-5, 5, -5, 5);
    for (const TParabel &p : kurven) {
        SCOPED_TRACE(testing::Message() << p.a << "x² + " << p.b << "x + " << p.c);
        // Plain white without the grid, because pruefeKurve rejects other colours away from the
        // curve.
        c.fillRect(0, 0, 353, 329);
        // A line drawn from here to the curve's first point would show up as black pixels off the
        // curve.
        c.moveTo(300, 20); // where earlier drawing left the pen
        ks.parabel(p);
        pruefeKurve(ks, c, p);
    }
}

TEST_F(Koordinatensystem, GeradeAndYparalleleSpanTheImage)
{
    Tksys ks(bild);
    ks.range(-5, 5, -5, 5);
    ks.show();
    ks.gerade(1, 0);
    EXPECT_EQ(c.pixel(206, 134), clBlack);
    EXPECT_EQ(c.pixel(146, 194), clBlack);
    // y = x meets the bottom row before the left edge: row 328 is 164 below the origin, so the
    // column is 176 - 164 = 12.
    EXPECT_EQ(c.pixel(12, 328), clBlack) << "from the left edge";
    EXPECT_EQ(c.pixel(207, 135), clWhite);
    ks.gerade(0, 2);
    EXPECT_EQ(c.pixel(0, 104), clBlack);
    EXPECT_EQ(c.pixel(352, 104), clBlack) << "to the right edge";
    EXPECT_EQ(c.pixel(200, 103), clWhite);
    // 176 + 75 = 251 is also a half-tick line, so the black line has to cover the silver one.
    ks.yparallele(2.5);
    EXPECT_EQ(c.pixel(251, 0), clBlack);
    EXPECT_EQ(c.pixel(251, 100), clBlack);
    EXPECT_EQ(c.pixel(251, 328), clBlack);
    EXPECT_EQ(c.pixel(252, 100), clWhite);
}

TEST_F(Koordinatensystem, OnepointDrawsASmallRedDisc)
{
    Tksys ks(bild);
    ks.range(-5, 5, -5, 5);
    ks.show();
    // The centre is column 176 + 60 = 236, row 164 - 90 = 74; the box covers columns 234 to 238
    // and rows 72 to 76.
    ks.Onepoint(2, 3);
    EXPECT_EQ(c.pixel(236, 74), clRed);
    // (2|3) is a grid crossing: just outside the 5 x 5 box the grid lines show on.
    EXPECT_EQ(c.pixel(233, 74), clSilver);
    EXPECT_EQ(c.pixel(239, 74), clSilver);
    EXPECT_EQ(c.pixel(236, 77), clSilver);
    EXPECT_EQ(c.pixel(236, 71), clSilver);
    EXPECT_EQ(c.brush.color, clWhite) << "later fills stay white";
}

TEST_F(Koordinatensystem, Quadrant1PutsTheOriginLowerLeftWithCaptions)
{
    Tksys ks(bild);
    // Draws axes, grid and captions without a call to show. The origin sits 20 pixels from the
    // left edge and 329 - 20 = 309 rows down.
    ks.quadrant1(1, 2, "Zeit t", "Weg s");
    EXPECT_EQ(ks.x0, 20);
    EXPECT_EQ(ks.y0, 309);
    EXPECT_EQ(ks.ex, 1);
    EXPECT_EQ(ks.ey, 2);
    EXPECT_DOUBLE_EQ(ks.xmin, -20.0 / 30);
    EXPECT_DOUBLE_EQ(ks.xmax, 333.0 / 30);
    EXPECT_EQ(ks.ypi(2), 279);
    EXPECT_EQ(c.pixel(20, 100), clBlack) << "y-axis";
    EXPECT_EQ(c.pixel(200, 309), clBlack) << "x-axis";
    EXPECT_EQ(c.pixel(35, 100), clSilver);

    const int h = c.textHeight("Weg s");
    const int wy = c.textWidth("Weg s");
    EXPECT_GT(dunkleIn(0, 0, wy, h), 0) << "y-caption top left";
    const int wx = c.textWidth("Zeit t");
    // The caption's box ends 5 pixels before the right edge. Checking both halves shows that the
    // text fills the box rather than one end of it.
    const int xl = 353 - wx - 5, yo = 309 + h / 3;
    EXPECT_GT(dunkleIn(xl, yo, xl + wx / 2, yo + h), 0) << "x-caption right-aligned";
    EXPECT_GT(dunkleIn(xl + wx / 2, yo, xl + wx, yo + h), 0);
    // "2" labels the first tick on the y-axis.
    const int w2 = c.textWidth("2");
    EXPECT_GT(dunkleIn(20 - w2 - h / 3, 279 - h / 2, 20 - h / 3, 279 - h / 2 + h), 0);
}

} // namespace
} // namespace kelvora
