#include "ui/timage.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace kelvora {
namespace {

class Leinwand : public ::testing::Test
{
protected:
    Leinwand()
    {
        eltern.resize(120, 100);
        bild.setBounds(0, 0, 100, 80);
        c.pen = TPen {};
        c.brush = TBrush {};
        c.fillRect(0, 0, 100, 80);
    }
    QWidget eltern;
    TImage bild {&eltern};
    TCanvas &c = bild.canvas();
};

TEST_F(Leinwand, LineLeavesItsEndPointUnset)
{
    c.moveTo(10, 10);
    c.lineTo(20, 10);
    EXPECT_EQ(c.pixel(10, 10), clBlack);
    EXPECT_EQ(c.pixel(19, 10), clBlack);
    EXPECT_EQ(c.pixel(20, 10), clWhite);
    c.lineTo(20, 20);
    EXPECT_EQ(c.pixel(20, 10), clBlack) << "the joint is set by the next segment";
    EXPECT_EQ(c.pixel(20, 20), clWhite);
    EXPECT_EQ(c.penX(), 20);
    EXPECT_EQ(c.penY(), 20);
}

TEST_F(Leinwand, LineToAFarPointDrawsItsVisiblePart)
{
    // A steep parabola arm ends far outside: only the visible part costs anything.
    c.moveTo(10, 10);
    c.lineTo(10, 2000000000);
    c.moveTo(-2000000000, 40);
    c.lineTo(2000000000, 40);
    EXPECT_EQ(c.pixel(10, 10), clBlack);
    EXPECT_EQ(c.pixel(10, 79), clBlack);
    EXPECT_EQ(c.pixel(0, 40), clBlack);
    EXPECT_EQ(c.pixel(99, 40), clBlack);
    EXPECT_EQ(c.pixel(11, 50), clWhite);
}

TEST_F(Leinwand, RectangleCoversItsCornersHalfOpen)
{
    c.pen.color = clRed;
    c.brush.color = clAqua;
    c.rectangle(10, 10, 15, 15);
    EXPECT_EQ(c.pixel(10, 10), clRed);
    EXPECT_EQ(c.pixel(14, 14), clRed);
    EXPECT_EQ(c.pixel(15, 15), clWhite);
    EXPECT_EQ(c.pixel(15, 12), clWhite);
    EXPECT_EQ(c.pixel(12, 12), clAqua);
}

TEST_F(Leinwand, NotXorTwiceRestoresThePixels)
{
    c.moveTo(0, 12);
    c.lineTo(40, 12); // a black line through the mark
    const QImage vorher = bild.backing().copy();
    c.pen.mode = TPenMode::pmNotXor;
    c.pen.color = clRed;
    c.rectangle(8, 10, 13, 15);
    EXPECT_EQ(c.pixel(8, 10), clRed) << "red outline on white";
    EXPECT_EQ(c.pixel(10, 12), clBlack) << "white brush leaves the inside alone";
    EXPECT_NE(bild.backing(), vorher);
    c.rectangle(8, 10, 13, 15);
    EXPECT_EQ(bild.backing(), vorher);
}

// A slanted polyline as the curves are drawn: the pixels of the line from (0|0) to (6|2)
// without its end, each joint set once, so not-xor twice restores everything.
TEST_F(Leinwand, SlantedLinesSetTheirPixelsOnceAndNotXorUndoesThem)
{
    const QImage leer = bild.backing().copy();
    c.pen.color = clRed;
    c.moveTo(10, 10);
    c.lineTo(16, 12);
    c.lineTo(18, 20);
    for (const auto &[x, y] : {std::pair {10, 10}, {11, 10}, {12, 11}, {13, 11}, {14, 11}, {15, 12},
             {16, 12}, {16, 13}, {17, 16}, {18, 19}})
        EXPECT_EQ(c.pixel(x, y), clRed) << x << "," << y;
    EXPECT_EQ(c.pixel(18, 20), clWhite) << "the end point stays unset";
    EXPECT_EQ(c.pixel(11, 11), clWhite);
    int rot = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            rot += c.pixel(x, y) == clRed;
    EXPECT_EQ(rot, 6 + 8);

    c.pen.mode = TPenMode::pmNotXor;
    c.pen.color = clBlue;
    c.moveTo(0, 40);
    c.lineTo(30, 50);
    c.lineTo(60, 45);
    EXPECT_EQ(c.pixel(0, 40), clBlue) << "not-xor of blue on white";
    c.moveTo(0, 40);
    c.lineTo(30, 50);
    c.lineTo(60, 45);
    c.pen = TPen {};
    c.pen.color = clRed;
    c.pen.mode = TPenMode::pmNotXor;
    c.moveTo(10, 10);
    c.lineTo(16, 12);
    c.lineTo(18, 20);
    EXPECT_EQ(bild.backing(), leer) << "red on red under not-xor gives white again";
}

// Wide strokes in a row share one painter; a new pen, a fill or a read in between must see
// every stroke before it, and the next stroke takes the new pen.
TEST_F(Leinwand, WideStrokesInARowTakeEachPenAsItIs)
{
    c.pen.width = 3;
    c.pen.color = clRed;
    c.moveTo(10, 10);
    c.lineTo(40, 10);
    EXPECT_EQ(c.pixel(20, 10), clRed);
    c.pen.color = clBlue;
    c.lineTo(40, 40);
    EXPECT_EQ(c.pixel(40, 30), clBlue);
    c.brush.color = clYellow;
    c.fillRect(50, 50, 60, 60);
    c.lineTo(10, 40);
    EXPECT_EQ(c.pixel(20, 40), clBlue);
    EXPECT_EQ(c.pixel(55, 55), clYellow);
    c.pen.mode = TPenMode::pmNotXor;
    c.moveTo(10, 40);
    c.lineTo(30, 40);
    EXPECT_EQ(c.pixel(20, 40), clWhite) << "blue over blue under not-xor";
    EXPECT_EQ(c.pixel(20, 11), clRed) << "three pixels wide";
    EXPECT_EQ(c.pixel(20, 12), clWhite);
}

TEST_F(Leinwand, TextStandsOnTheBrushColour)
{
    c.brush.color = clYellow;
    c.font.size = 11;
    const int b = c.textWidth("Test"), h = c.textHeight("Test");
    ASSERT_GT(b, 10);
    ASSERT_GT(h, 8);
    c.textOut(5, 5, "Test");
    EXPECT_EQ(c.pixel(5, 5), clYellow);
    EXPECT_EQ(c.pixel(5 + b - 1, 5 + h - 1), clYellow);
    EXPECT_EQ(c.pixel(5 + b, 5), clWhite);
    int dunkel = 0;
    for (int y = 5; y < 5 + h; ++y)
        for (int x = 5; x < 5 + b; ++x)
            dunkel += c.pixel(x, y).r < 100;
    EXPECT_GT(dunkel, 10) << "the letters are drawn";
}

TEST_F(Leinwand, PenStyleClearFillsWithoutOutline)
{
    c.pen.style = TPenStyle::psClear;
    c.brush.color = clGreen;
    c.polygon({{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    EXPECT_EQ(c.pixel(20, 20), clGreen);
    c.rectangle(40, 40, 50, 50);
    EXPECT_EQ(c.pixel(40, 40), clGreen);
    EXPECT_EQ(c.pixel(49, 49), clGreen);
    EXPECT_EQ(c.pixel(50, 50), clWhite);
}

TEST_F(Leinwand, MouseDownReportsImagePixels)
{
    eltern.show();
    int mx = -1, my = -1;
    bild.onMouseDown = [&](int x, int y) {
        mx = x;
        my = y;
    };
    QTest::mouseClick(bild.widget(), Qt::LeftButton, {}, QPoint(37, 21));
    EXPECT_EQ(mx, 37);
    EXPECT_EQ(my, 21);
}

TEST_F(Leinwand, DrawingSurvivesAResize)
{
    c.pen.color = clBlue;
    c.moveTo(5, 5);
    c.lineTo(6, 5);
    bild.setWidth(150);
    EXPECT_EQ(c.pixel(5, 5), clBlue);
    EXPECT_EQ(c.pixel(140, 5), clWhite);
}

// A snapshot keeps the drawing as it was, whatever is drawn afterwards, and reads back as the
// same pixels from its PNG bytes.
TEST_F(Leinwand, SnapshotKeepsTheDrawingAsItWas)
{
    c.pen.color = clRed;
    c.moveTo(10, 10);
    c.lineTo(60, 10);
    const QImage vorher = bild.backing().copy();
    const TBild schnappschuss = bild.schnappschuss();
    // Drawn over at once, while the picture may still be packed on the worker.
    c.brush.color = clBlue;
    c.fillRect(0, 0, 100, 80);
    const TBild kopie = schnappschuss;
    const std::string &png = kopie.png();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(kopie.breite(), 100);
    EXPECT_EQ(kopie.hoehe(), 80);
    EXPECT_EQ(kopie.pixelverhaeltnis(), 1.0);
    QImage gelesen = QImage::fromData(
        reinterpret_cast<const uchar *>(png.data()), static_cast<int>(png.size()), "PNG");
    EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), vorher);
    // Unpacked in full colour: a palette image would scale with stray dots.
    EXPECT_EQ(kopie.bild(), vorher);
    EXPECT_EQ(kopie.bild().format(), QImage::Format_RGB32);
    EXPECT_EQ(c.pixel(10, 10), clBlue) << "the image itself goes on";
    EXPECT_TRUE(TBild().leer());
    EXPECT_TRUE(TBild().png().empty());
}

// After a snapshot the image is the same image: strokes, a not-xor fill, a resize and a paint
// all find the drawing as it was.
TEST_F(Leinwand, AfterASnapshotTheDrawingIsStillThere)
{
    c.pen.color = clRed;
    c.moveTo(10, 10);
    c.lineTo(60, 10);
    bild.schnappschuss();
    c.pen = TPen {};
    c.pen.mode = TPenMode::pmNotXor;
    c.brush.color = clBlack;
    c.fillRect(0, 0, 100, 80);
    EXPECT_EQ(c.pixel(30, 10), clAqua) << "not-xor with black inverts what was there";
    EXPECT_EQ(c.pixel(50, 50), clBlack);

    c.pen = TPen {};
    c.brush = TBrush {};
    bild.schnappschuss();
    bild.setBounds(0, 0, 110, 90);
    eltern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&eltern));
    const QImage gezeigt = bild.widget()->grab().toImage();
    EXPECT_EQ(gezeigt.pixelColor(30, 10), QColor(0, 255, 255)) << "painted as it was";
    EXPECT_EQ(c.pixel(105, 85), clWhite) << "new area is white";
}

// A kept snapshot serves as long as nothing is drawn; a stroke or a resize since makes the
// next one new, whether or not the program was idle in between.
TEST_F(Leinwand, AKeptSnapshotServesUntilTheNextStroke)
{
    auto gelesen = [](const TBild &b) {
        return QImage::fromData(reinterpret_cast<const uchar *>(b.png().data()),
            static_cast<int>(b.png().size()), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    };
    bild.setzeVorhalten(true);
    c.pen.color = clRed;
    c.moveTo(10, 10);
    c.lineTo(60, 10);
    QCoreApplication::processEvents(); // idle: the snapshot is taken now
    const TBild erst = bild.schnappschuss();
    EXPECT_EQ(&bild.schnappschuss().png(), &erst.png()) << "the same picture, not packed again";
    EXPECT_EQ(gelesen(erst), bild.backing());

    c.pen.color = clBlue;
    c.moveTo(10, 20);
    c.lineTo(60, 20);
    const TBild sofort = bild.schnappschuss(); // before the program was idle
    EXPECT_NE(&sofort.png(), &erst.png());
    EXPECT_EQ(gelesen(sofort).pixelColor(30, 20), QColor(Qt::blue));
    EXPECT_EQ(gelesen(erst).pixelColor(30, 20), QColor(Qt::white)) << "the first one stays";

    bild.setBounds(0, 0, 120, 80);
    bild.backing();
    EXPECT_EQ(gelesen(bild.schnappschuss()).width(), 120);
    bild.setzeVorhalten(false);
}

} // namespace
} // namespace kelvora
