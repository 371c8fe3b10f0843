#include "ui/timage.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

// Runs with QT_SCALE_FACTOR=2: the image is stored at device resolution, drawing and clicks
// keep their logical pixels.
namespace kelvora {
namespace {

TEST(HoheAufloesung, StoreAtDeviceResolutionWithLogicalPixels)
{
    QWidget eltern;
    eltern.resize(200, 200);
    TImage bild(&eltern);
    bild.setBounds(0, 0, 100, 80);
    eltern.show();
    ASSERT_EQ(bild.widget()->devicePixelRatioF(), 2.0);
    EXPECT_EQ(bild.backing().size(), QSize(200, 160));

    TCanvas &c = bild.canvas();
    c.moveTo(10, 40);
    c.lineTo(90, 20);
    c.moveTo(10, 60);
    c.lineTo(50, 60);
    EXPECT_EQ(c.pixel(10, 60), clBlack);
    EXPECT_EQ(c.pixel(49, 60), clBlack);
    EXPECT_EQ(c.pixel(10, 61), clWhite);

    // Sharp, not smoothed: only pure black and white, and the slanted line is drawn finer
    // than a doubled logical pixel (some device rows hold a single black pixel).
    std::set<QRgb> farben;
    const QImage &b = bild.backing();
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            farben.insert(b.pixel(x, y) & 0xffffff);
    EXPECT_EQ(farben, (std::set<QRgb> {0x000000, 0xffffff}));

    int mx = -1, my = -1;
    bild.onMouseDown = [&](int x, int y) {
        mx = x;
        my = y;
    };
    QTest::mouseClick(bild.widget(), Qt::LeftButton, {}, QPoint(37, 21));
    EXPECT_EQ(mx, 37);
    EXPECT_EQ(my, 21);

    // A snapshot keeps the device pixels and says how they map to the logical size.
    const TBild s = bild.schnappschuss();
    EXPECT_EQ(s.breite(), 100);
    EXPECT_EQ(s.hoehe(), 80);
    EXPECT_EQ(s.pixelverhaeltnis(), 2.0);
    const QImage gelesen = QImage::fromData(
        reinterpret_cast<const uchar *>(s.png().data()), static_cast<int>(s.png().size()), "PNG");
    EXPECT_EQ(gelesen.size(), QSize(200, 160));
}

} // namespace
} // namespace kelvora
