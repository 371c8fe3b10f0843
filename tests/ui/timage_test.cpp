#include "ui/timage.h"

#include "ui/tzeichnung.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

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

// The observer learns each text with the box the canvas filled for it, on which image.
TEST_F(Leinwand, TextObserverLearnsPlaceAndBoxOfEveryText)
{
    std::vector<std::pair<const TImage *, TTextstelle>> gesehen;
    {
        const TTextfang fang([&](const TImage &b, const TTextstelle &s) {
            gesehen.push_back({&b, s});
        });
        c.font.size = 12;
        c.brush.color = clYellow;
        c.textOut(7, 9, "Breite");
        c.font.size = 8;
        c.textOut(-3, 70, "-6");
    }
    c.textOut(0, 40, "nicht mehr");

    ASSERT_EQ(gesehen.size(), 2u);
    const TTextstelle &s = gesehen[0].second;
    EXPECT_EQ(gesehen[0].first, &bild);
    EXPECT_EQ(s.text, "Breite");
    EXPECT_EQ(s.x, 7);
    EXPECT_EQ(s.y, 9);
    c.font.size = 12;
    EXPECT_EQ(s.breite, c.textWidth("Breite"));
    EXPECT_EQ(s.hoehe, c.textHeight("Breite"));
    EXPECT_EQ(c.pixel(s.x + s.breite - 1, s.y + s.hoehe - 1), clYellow) << "the box is filled";
    EXPECT_EQ(c.pixel(s.x + s.breite, s.y), clWhite);
    EXPECT_EQ(gesehen[1].second.x, -3) << "also where it leaves the image";
    EXPECT_LT(gesehen[1].second.hoehe, s.hoehe) << "each text with its own size";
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

// The image between two fields in a shown, active window, as in the main window.
class Tastenbild : public ::testing::Test
{
protected:
    Tastenbild()
    {
        fenster.resize(200, 200);
        bild.setBounds(20, 40, 100, 80);
        vorher.setGeometry(0, 0, 50, 20);
        nachher.setGeometry(0, 150, 50, 20);
        QWidget::setTabOrder(&vorher, bild.widget());
        QWidget::setTabOrder(bild.widget(), &nachher);
        TCanvas &c = bild.canvas();
        c.pen.color = clRed;
        c.moveTo(0, 30);
        c.lineTo(100, 30);
        fenster.show();
        fenster.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenster));
        vorher.setFocus();
    }
    static QWidget *fokus() { return QApplication::focusWidget(); }
    // What the screen shows of the image: the backing store with whatever is drawn over it.
    QImage bildschirm() const
    {
        return bild.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static TColor bei(const QImage &b, int x, int y) { return tc(b.pixelColor(x, y)); }
    static TColor tc(QColor f)
    {
        return {static_cast<std::uint8_t>(f.red()), static_cast<std::uint8_t>(f.green()),
            static_cast<std::uint8_t>(f.blue())};
    }

    QWidget fenster;
    QLineEdit vorher {&fenster};
    TImage bild {&fenster};
    QLineEdit nachher {&fenster};
};

TEST_F(Tastenbild, TabReachesTheImageOnlyWhileItIsFocusable)
{
    QTest::keyClick(fokus(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &nachher) << "an image without keys is skipped";
    vorher.setFocus();
    bild.setFokussierbar(true);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), bild.widget());
    EXPECT_TRUE(bild.hatFokus());
    QTest::keyClick(fokus(), Qt::Key_Tab);
    EXPECT_EQ(fokus(), &nachher);
    EXPECT_FALSE(bild.hatFokus());
    // A click works but leaves the keyboard focus where it was.
    int klicks = 0;
    bild.onMouseDown = [&](int, int) { ++klicks; };
    QTest::mouseClick(bild.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(fokus(), &nachher);
}

struct Tastenfall
{
    Qt::Key key;
    Qt::KeyboardModifiers mod;
    std::optional<TTaste> taste; // none: the key is not passed to the exercise
    bool umschalt = false;
    char buchstabe = 0;
};

TEST_F(Tastenbild, KeysReachTheHandlerAsThePlainEnumAndTheRestGoesToTheWindow)
{
    bild.setFokussierbar(true);
    bild.widget()->setFocus();
    std::vector<TTastendruck> empfangen;
    bild.onKeyDown = [&](const TTastendruck &t) {
        empfangen.push_back(t);
        return t.taste != TTaste::buchstabe || t.buchstabe <= 'D';
    };
    int beimFenster = 0;
    struct Fenster : QObject
    {
        int &zaehler;
        explicit Fenster(int &z)
            : zaehler(z)
        { }
        bool eventFilter(QObject *, QEvent *e) override
        {
            // The modifier keys themselves are pressed too; they do not count.
            if (e->type() == QEvent::KeyPress) {
                const int k = static_cast<QKeyEvent *>(e)->key();
                zaehler += k != Qt::Key_Shift && k != Qt::Key_Control && k != Qt::Key_Alt;
            }
            return false;
        }
    } filter(beimFenster);
    fenster.installEventFilter(&filter);

    const Tastenfall faelle[] = {
        {Qt::Key_Left, {}, TTaste::links},
        {Qt::Key_Right, Qt::ShiftModifier, TTaste::rechts, true},
        {Qt::Key_Up, Qt::KeypadModifier, TTaste::hoch},
        {Qt::Key_Down, Qt::ShiftModifier, TTaste::runter, true},
        {Qt::Key_Space, {}, TTaste::leertaste},
        {Qt::Key_Backspace, {}, TTaste::loeschen},
        {Qt::Key_Delete, {}, TTaste::loeschen},
        {Qt::Key_A, {}, TTaste::buchstabe, false, 'A'},
        {Qt::Key_D, Qt::ShiftModifier, TTaste::buchstabe, true, 'D'},
        {Qt::Key_Return, {}, std::nullopt},
        {Qt::Key_Escape, {}, std::nullopt},
        {Qt::Key_B, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Left, Qt::AltModifier, std::nullopt},
    };
    for (const Tastenfall &f : faelle) {
        empfangen.clear();
        beimFenster = 0;
        QTest::keyClick(bild.widget(), f.key, f.mod);
        const std::string was = QKeySequence(f.key | f.mod).toString().toStdString();
        if (!f.taste) {
            EXPECT_TRUE(empfangen.empty()) << was;
            EXPECT_EQ(beimFenster, 1) << was << " goes on to the window";
            continue;
        }
        ASSERT_EQ(empfangen.size(), 1u) << was;
        EXPECT_EQ(empfangen[0].taste, *f.taste) << was;
        EXPECT_EQ(empfangen[0].umschalt, f.umschalt) << was;
        EXPECT_EQ(empfangen[0].buchstabe, f.buchstabe) << was;
        EXPECT_EQ(beimFenster, 0) << was << " is used by the image";
    }
    // A letter the handler does not use goes on as well.
    beimFenster = 0;
    QTest::keyClick(bild.widget(), Qt::Key_E);
    EXPECT_EQ(beimFenster, 1);
}

TEST_F(Tastenbild, FrameAndCrosshairAreDrawnOverThePictureOnlyWhileFocused)
{
    bild.setFokussierbar(true);
    bild.setFadenkreuz({50, 30});
    const QImage gemalt = bild.backing().copy();
    const QImage ohne = bildschirm();
    EXPECT_EQ(bei(ohne, 0, 0), clWhite) << "no frame without the focus";
    EXPECT_EQ(bei(ohne, 50, 30 - 5), clWhite) << "no crosshair without the focus";

    bild.widget()->setFocus();
    const QImage mit = bildschirm();
    const TColor f = TImage::fokusfarbe;
    for (auto [x, y] : {std::pair {0, 0}, {1, 40}, {99, 79}, {50, 78}, {98, 10}})
        EXPECT_EQ(bei(mit, x, y), f) << "frame at " << x << "," << y;
    EXPECT_EQ(bei(mit, 2, 40), clWhite) << "the frame is two pixels wide";
    // Arms from 5 to 12 pixels off the centre, three pixels wide; the centre stays free.
    for (int d : {5, 12})
        for (int q : {-1, 1}) {
            EXPECT_EQ(bei(mit, 50 + d, 30 + q), f) << d;
            EXPECT_EQ(bei(mit, 50 - d, 30 + q), f) << d;
            EXPECT_EQ(bei(mit, 50 + q, 30 + d), f) << d;
            EXPECT_EQ(bei(mit, 50 + q, 30 - d), f) << d;
        }
    // In the gap and beyond the arms the red line of the drawing shows.
    for (int d : {0, 4, 13}) {
        EXPECT_EQ(bei(mit, 50 + d, 30), clRed) << d;
        EXPECT_NE(bei(mit, 50, 30 - d), f) << d;
        EXPECT_NE(bei(mit, 50, 30 + d), f) << d;
    }
    EXPECT_EQ(bild.backing(), gemalt) << "the drawing itself is untouched";

    vorher.setFocus();
    EXPECT_EQ(bildschirm(), ohne) << "both vanish when the focus leaves";
    bild.widget()->setFocus();
    bild.keinFadenkreuz();
    EXPECT_EQ(bei(bildschirm(), 50, 25), clWhite);
    EXPECT_EQ(bei(bildschirm(), 0, 0), f);
}

TEST_F(Tastenbild, TrennenDropsHandlersFocusAndCrosshair)
{
    bild.setFokussierbar(true);
    bild.widget()->setFocus();
    bild.onMouseDown = [](int, int) {};
    bild.onKeyDown = [](const TTastendruck &) { return true; };
    bild.setFadenkreuz({10, 10});
    bild.trenne();
    EXPECT_FALSE(bild.onMouseDown);
    EXPECT_FALSE(bild.onKeyDown);
    EXPECT_FALSE(bild.fadenkreuz());
    EXPECT_FALSE(bild.fokussierbar());
    EXPECT_FALSE(bild.hatFokus());
    EXPECT_EQ(bei(bildschirm(), 0, 0), clWhite) << "no frame once the exercise has gone";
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

// What was drawn is kept as steps too: painted again at three times the size, each shape stands
// where its pixels are, in their colours.
TEST_F(Leinwand, TheDrawingIsKeptAsStepsThatPaintTheSamePictureLarger)
{
    c.pen.color = clRed;
    c.moveTo(10, 10);
    c.lineTo(60, 10);
    c.lineTo(60, 40);
    c.pen = TPen {};
    c.brush.color = clBlue;
    c.rectangle(20, 50, 40, 70);
    c.brush.color = clLime;
    c.polygon({{70, 50}, {90, 50}, {90, 70}});
    c.brush.style = TBrushStyle::bsClear;
    c.textOut(70, 15, "5");
    const TBild b = bild.schnappschuss();
    ASSERT_TRUE(b.hatZeichnung());
    QImage gross(300, 240, QImage::Format_RGB32);
    gross.fill(Qt::gray);
    QPainter p(&gross);
    ASSERT_TRUE(b.zeichne(p, QRectF(0, 0, 300, 240)));
    p.end();
    const QImage &klein = bild.backing();
    for (QPoint q : {QPoint(30, 10), QPoint(60, 25), QPoint(30, 60), QPoint(20, 60), QPoint(5, 5),
             QPoint(88, 60), QPoint(95, 75), QPoint(60, 45)})
        EXPECT_EQ(gross.pixelColor(q * 3 + QPoint(1, 1)), klein.pixelColor(q))
            << q.x() << "," << q.y();
    int schwarz = 0;
    for (int y = 45; y < 75; ++y)
        for (int x = 210; x < 240; ++x)
            schwarz += qGray(gross.pixel(x, y)) < 100;
    EXPECT_GT(schwarz, 10) << "the label";
    EXPECT_FALSE(TBild::von(klein).hatZeichnung()) << "a picture from pixels has none";
}

// The list follows the canvas: joined strokes are one line, a not-xor outline drawn twice is
// gone, a fill over the whole image starts it afresh, and what it cannot repeat drops it.
TEST_F(Leinwand, TheStepsFollowTheCanvas)
{
    TZeichnung z;
    TZeichnung::Stil rot;
    rot.stift = qRgb(255, 0, 0);
    z.linie(rot, {0, 0}, {10, 0});
    z.linie(rot, {10, 0}, {10, 10});
    z.linie(rot, {10, 10}, {20, 10});
    EXPECT_EQ(z.schritte(), 1u) << "one line of three strokes";
    TZeichnung::Stil blau = rot;
    blau.stift = qRgb(0, 0, 255);
    z.linie(blau, {20, 10}, {30, 10});
    z.linie(rot, {0, 50}, {10, 50});
    EXPECT_EQ(z.schritte(), 3u);
    TZeichnung::Stil marke = rot;
    marke.umkehren = true;
    z.rechteck(marke, QRect(5, 5, 4, 4));
    EXPECT_EQ(z.schritte(), 4u);
    z.rechteck(marke, QRect(5, 5, 4, 4));
    EXPECT_EQ(z.schritte(), 3u) << "drawn twice in not-xor: gone";
    z.ellipse(marke, QRect(0, 0, 3, 3));
    EXPECT_TRUE(z.voll()) << "not-xor the list cannot repeat";
    z.linie(rot, {0, 0}, {1, 1});
    EXPECT_EQ(z.schritte(), 0u);
    z.neu();
    EXPECT_FALSE(z.voll());
    for (int i = 0; i < 30000 && !z.voll(); ++i)
        z.linie(i % 2 ? rot : blau, {i, 0}, {i, 5});
    EXPECT_TRUE(z.voll()) << "a drawing without end is kept as pixels only";
    z.neu();
    for (int i = 0; i < 300000 && !z.voll(); ++i)
        z.linie(rot, {i, i % 2}, {i + 1, (i + 1) % 2});
    EXPECT_TRUE(z.voll()) << "so is one curve without end";

    // Through the canvas: a not-xor fill drops the steps, an opaque fill of the whole image
    // brings them back.
    c.pen.mode = TPenMode::pmNotXor;
    c.fillRect(10, 10, 20, 20);
    c.pen.mode = TPenMode::pmCopy;
    EXPECT_FALSE(bild.schnappschuss().hatZeichnung());
    c.fillRect(10, 10, 100, 80);
    EXPECT_FALSE(bild.schnappschuss().hatZeichnung()) << "not the whole image";
    c.fillRect(0, 0, 100, 80);
    EXPECT_TRUE(bild.schnappschuss().hatZeichnung());
}

// A snapshot with something drawn over it: the picture has it, the image is as before, on the
// screen and in its steps.
TEST_F(Leinwand, ASnapshotWithMoreDrawnLeavesTheImageAsItWas)
{
    c.pen.color = clRed;
    c.moveTo(10, 10);
    c.lineTo(60, 10);
    const QImage vorher = bild.backing().copy();
    const TBild mit = bild.schnappschussMit([this] {
        c.pen.color = clBlue;
        c.moveTo(10, 40);
        c.lineTo(60, 40);
    });
    EXPECT_EQ(bild.backing(), vorher);
    EXPECT_EQ(mit.bild().pixelColor(30, 40), QColor(Qt::blue));
    EXPECT_EQ(mit.bild().pixelColor(30, 10), QColor(Qt::red));
    auto gemalt = [](const TBild &b) {
        QImage i(100, 80, QImage::Format_RGB32);
        QPainter p(&i);
        b.zeichne(p, QRectF(0, 0, 100, 80));
        return i;
    };
    EXPECT_EQ(gemalt(mit).pixelColor(30, 40), QColor(Qt::blue));
    const TBild danach = bild.schnappschuss();
    EXPECT_EQ(danach.bild(), vorher);
    EXPECT_EQ(gemalt(danach).pixelColor(30, 40), QColor(Qt::white)) << "the steps as before";
    EXPECT_EQ(gemalt(danach).pixelColor(30, 10), QColor(Qt::red));
}

// Pictures taken faster than they are packed wait for a place instead of piling up their copies
// in full colour.
TEST(Packer, PicturesWaitingToBePackedAreBounded)
{
    QImage gross(1500, 1500, QImage::Format_RGB32);
    int hoechstens = 0;
    std::vector<TBild> bilder;
    for (int i = 0; i < 12; ++i) {
        gross.fill(QColor(i * 20, 255 - i * 20, 128));
        bilder.push_back(TBild::kopieVon(gross));
        hoechstens = std::max(hoechstens, TBild::nochZuPacken());
    }
    EXPECT_LE(hoechstens, TBild::hoechstensZuPacken());
    EXPECT_GE(hoechstens, 1);
    TBild::warteAufPacker();
    EXPECT_EQ(TBild::nochZuPacken(), 0);
    for (std::size_t i = 0; i < bilder.size(); ++i)
        EXPECT_EQ(bilder[i].bild().pixelColor(700, 700),
            QColor(static_cast<int>(i) * 20, 255 - static_cast<int>(i) * 20, 128))
            << "every picture packed as it was: " << i;
}

// Packed as a palette where a picture has at most 256 colours, in full colour where it has
// more: either way every pixel reads back as it was.
TEST(Packer, EveryPixelReadsBackWithFewColoursAndWithMany)
{
    for (int farben : {2, 200, 256, 257, 5000}) {
        QImage bild(320, 40, QImage::Format_RGB32);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const int n = (x * 7 + y * 131) % farben;
                bild.setPixel(x, y, qRgb(n % 256, (n / 256) * 40 % 256, 255 - n % 200));
            }
        const TBild b = TBild::von(bild);
        EXPECT_EQ(b.bild(), bild) << farben << " colours";
    }
}

} // namespace
} // namespace kelvora
