#include "support/einzelaufgabe.h"
#include "support/skriptquelle.h"

#include "exercises/parabola/tmarkieren.h"
#include "math/tparabel.h"
#include "ui/timage.h"

#include <QImage>
#include <QPoint>

#include <cmath>

namespace kelvora::test {
namespace {

const std::initializer_list<int> klein {-2, -1, 0, 1, 2};

// Pixel of a point given in units: one unit per 30 pixels, origin at (176, 164).
QPoint pixelVon(double x, double y)
{
    return QPoint(176 + static_cast<int>(30 * x), 164 - static_cast<int>(30 * y));
}

class TmarkierenTest : public FensterTest
{
protected:
    // Variant 1 with the numbers 1, -2, 1: y = x²-2x+1.
    void stelleBeispiel()
    {
        TSkriptquelle q {zieheAus(klein, -2), zieheAus(klein, 1)};
        stelle(2);
    }
    void klicke(QPoint p) { QTest::mouseClick(form->Image1.widget(), Qt::LeftButton, {}, p); }
    void ok() { QTest::mouseClick(form->bt_ok.widget(), Qt::LeftButton); }
    const Tmarkieren &aufgabe() const { return dynamic_cast<const Tmarkieren &>(*form->aufgabe); }
    TColor pixel(QPoint p) const { return form->Image1.canvas().pixel(p.x(), p.y()); }
    // The top-left corner of a mark's outline.
    TColor ecke(QPoint marke) const { return pixel(marke - QPoint(2, 2)); }
    int gewertet() const { return form->richtig + form->falsch; }
};

struct Fall
{
    int variante;
    std::vector<std::pair<int, int>> skript;
    std::string gleichung;
};

class TmarkierenFrage : public TmarkierenTest, public ::testing::WithParamInterface<Fall>
{ };

TEST_P(TmarkierenFrage, ShowsTheEquationOverAnEmptySystem)
{
    {
        TSkriptquelle q(GetParam().skript);
        stelle(1 + GetParam().variante);
    }
    EXPECT_EQ(frage(),
        (std::vector<std::string> {
            "Markiere drei Punkte der Parabel mit: ", GetParam().gleichung}));
    EXPECT_TRUE(form->Image1.visible());
    EXPECT_TRUE(form->Image1.onMouseDown);
    EXPECT_EQ(aufgabe().anzahl, 0);
    // Only grid and axes: off the x-axis, a column between two labels holds no black pixel.
    for (int y = 0; y < 329; ++y) {
        if (y == 164)
            continue;
        ASSERT_NE(form->Image1.canvas().pixel(250, y), clBlack) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Varianten, TmarkierenFrage,
    ::testing::Values(Fall {0, {zieheAus(klein, 1), zieheAus(klein, -2)}, "y = (x+1)²-2"},
        Fall {1, {zieheAus(klein, -2), zieheAus(klein, 1)}, "y = x²-2x+1"},
        Fall {2, {zieheAus(klein, 0), zieheAus(klein, 2)}, "y = x(x+2)"},
        Fall {3, {{3, 1}, zieheAus(klein, 0), zieheAus(klein, 2)}, "y = -x²+2"},
        Fall {4, {{3, 2}, zieheAus(klein, 0), zieheAus(klein, -1)}, "y = 2x²-1"},
        Fall {5, {{3, 0}, zieheAus(klein, -1), zieheAus(klein, 2)}, "y = -2(x-1)(x+2)"}));

struct Markierung
{
    std::vector<QPoint> klicks;
    bool richtig;
};

std::ostream &operator<<(std::ostream &os, const Markierung &m)
{
    for (QPoint p : m.klicks)
        os << "(" << p.x() << "," << p.y() << ") ";
    return os << (m.richtig ? "right" : "wrong");
}

class TmarkierenWertung : public TmarkierenTest, public ::testing::WithParamInterface<Markierung>
{ };

TEST_P(TmarkierenWertung, ChecksTheThreeMarksAgainstTheParabola)
{
    stelleBeispiel();
    const QPoint kurve(161, 96); // (-0,5 | 2,25) on the curve, away from every mark
    ASSERT_NE(pixel(kurve), clBlack);
    for (QPoint p : GetParam().klicks)
        klicke(p);
    ASSERT_EQ(aufgabe().anzahl, 3);
    ok();
    EXPECT_EQ(urteil(), GetParam().richtig ? Urteil::richtig : Urteil::falsch);
    EXPECT_EQ(form->richtig, GetParam().richtig ? 1 : 0);
    EXPECT_EQ(gewertet(), 1);
    // Only a right answer draws the parabola through the marks.
    EXPECT_EQ(pixel(kurve) == clBlack, GetParam().richtig);
}

INSTANTIATE_TEST_SUITE_P(Beispiel, TmarkierenWertung,
    ::testing::Values(Markierung {{pixelVon(1, 0), pixelVon(0, 1), pixelVon(2, 1)}, true},
        // Clicks off the grid point snap to it.
        Markierung {{pixelVon(1, 0) + QPoint(6, -5), pixelVon(0, 1) + QPoint(-7, 7),
                        pixelVon(2, 1) + QPoint(3, 0)},
            true},
        Markierung {{pixelVon(-1, 4), pixelVon(3, 4), pixelVon(1, 0)}, true},
        // y(0.5) = 0.25 lies 7 pixels below the grid row of 0.5.
        Markierung {{pixelVon(1, 0), pixelVon(0.5, 0.5), pixelVon(2, 1)}, false},
        Markierung {{pixelVon(1, 0), pixelVon(2, 1), pixelVon(1.5, 0.5)}, false},
        Markierung {{pixelVon(1, 1), pixelVon(0, 1), pixelVon(2, 1)}, false},
        // Three marks on one grid point: each near miss adds another there.
        Markierung {{pixelVon(0, 1), pixelVon(0, 1) + QPoint(4, 0), pixelVon(0, 1) + QPoint(-4, 0)},
            true}));

TEST_F(TmarkierenTest, AClickDrawsARedOutlineAroundTheGridPoint)
{
    stelleBeispiel();
    const QPoint m = pixelVon(2, 1);
    klicke(m + QPoint(5, 6));
    ASSERT_EQ(aufgabe().anzahl, 1);
    EXPECT_EQ(aufgabe().punkte[1].x, m.x());
    EXPECT_EQ(aufgabe().punkte[1].y, m.y());
    // The 5 x 5 outline from (u-2, v-2) to (u+2, v+2); the inside keeps its pixels.
    for (int d : {-2, -1, 1, 2}) {
        EXPECT_EQ(pixel(m + QPoint(d, -2)), clRed) << d;
        EXPECT_EQ(pixel(m + QPoint(-2, d)), clRed) << d;
        EXPECT_EQ(pixel(m + QPoint(2, d)), clRed) << d;
        EXPECT_EQ(pixel(m + QPoint(d, 2)), clRed) << d;
    }
    // Where the outline crosses the silver grid lines, not-xor mixes the colours.
    const TColor gemischt {192, 63, 63};
    for (QPoint d : {QPoint(0, -2), QPoint(0, 2), QPoint(-2, 0), QPoint(2, 0)})
        EXPECT_EQ(pixel(m + d), gemischt) << d.x() << "," << d.y();
    EXPECT_EQ(pixel(m + QPoint(1, 1)), clWhite);
    EXPECT_EQ(pixel(m), clSilver); // grid crossing
    EXPECT_EQ(pixel(m + QPoint(3, -3)), clWhite);
}

TEST_F(TmarkierenTest, AClickWithinThreePixelsRemovesTheMarkAndTheLastFillsTheGap)
{
    stelleBeispiel();
    const QPoint m1 = pixelVon(1, 0), m2 = pixelVon(0, 1), m3 = pixelVon(2, 1);
    klicke(m1);
    klicke(m2);
    klicke(m3);
    ASSERT_EQ(ecke(m2), clRed);
    klicke(m2 + QPoint(3, -3));
    EXPECT_EQ(aufgabe().anzahl, 2);
    EXPECT_EQ(ecke(m2), clWhite);
    EXPECT_EQ(pixel(m2 + QPoint(2, 1)), clWhite);
    EXPECT_EQ(ecke(m3), clRed);
    EXPECT_EQ(aufgabe().punkte[2].x, m3.x());
    EXPECT_EQ(aufgabe().punkte[2].y, m3.y());
    // Removing mark 1 of three moves mark 3 into place 1.
    klicke(m2);
    klicke(m1 + QPoint(-3, 3));
    ASSERT_EQ(aufgabe().anzahl, 2);
    EXPECT_EQ(aufgabe().punkte[1].x, m2.x());
    EXPECT_EQ(aufgabe().punkte[1].y, m2.y());
    EXPECT_EQ(aufgabe().punkte[2].x, m3.x());
    klicke(m1);
    ok();
    EXPECT_EQ(urteil(), Urteil::richtig);
}

TEST_F(TmarkierenTest, ANearMissAddsASecondMarkThatCancelsThePicture)
{
    stelleBeispiel();
    const QPoint m = pixelVon(2, 1);
    klicke(m);
    klicke(m + QPoint(4, 7));
    ASSERT_EQ(aufgabe().anzahl, 2);
    EXPECT_EQ(aufgabe().punkte[2].x, m.x());
    EXPECT_EQ(aufgabe().punkte[2].y, m.y());
    EXPECT_EQ(ecke(m), clWhite);
    EXPECT_EQ(pixel(m + QPoint(0, 2)), clSilver);
    // The click hits the newer of the two marks; the older one shows again.
    klicke(m);
    EXPECT_EQ(aufgabe().anzahl, 1);
    EXPECT_EQ(ecke(m), clRed);
}

// For the review of a test the answer is what was marked, as points in units.
TEST_F(TmarkierenTest, TheAnswerIsTheMarksInUnits)
{
    stelleBeispiel();
    EXPECT_EQ(aufgabe().eingabe(), "");
    klicke(pixelVon(1, 0) + QPoint(2, 1));
    klicke(pixelVon(-0.5, 2.5));
    EXPECT_EQ(aufgabe().eingabe(), "(1|0); (-0,5|2,5)");
}

TEST_F(TmarkierenTest, NoFourthMark)
{
    stelleBeispiel();
    for (QPoint p : {pixelVon(1, 0), pixelVon(0, 1), pixelVon(2, 1)})
        klicke(p);
    const QPoint vierte = pixelVon(-1, 4);
    klicke(vierte);
    EXPECT_EQ(aufgabe().anzahl, 3);
    EXPECT_EQ(ecke(vierte), clWhite);
}

TEST_F(TmarkierenTest, FewerThanThreeMarksAreAnInputErrorAndScoreNothing)
{
    stelleBeispiel();
    for (int marken = 0; marken < 3; ++marken) {
        ok();
        EXPECT_EQ(urteil(), Urteil::eingabefehler) << marken << " marks";
        EXPECT_EQ(meldung(), meldungZuWenigPunkte);
        EXPECT_TRUE(form->lb_meldung.visible());
        EXPECT_TRUE(form->bt_ok.enabled());
        EXPECT_EQ(gewertet(), 0);
        // The next click takes the message away.
        klicke(pixelVon(marken, marken == 1 ? 0 : 1));
        EXPECT_FALSE(form->lb_meldung.visible());
    }
    ok();
    EXPECT_EQ(urteil(), Urteil::richtig);
    EXPECT_EQ(gewertet(), 1);
}

TEST_F(TmarkierenTest, LoesenDrawsTheParabolaWithoutText)
{
    stelleBeispiel();
    form->bt_ls.click();
    for (QPoint p : {pixelVon(-1, 4), QPoint(161, 96), pixelVon(2, 1), pixelVon(3, 4)})
        EXPECT_EQ(pixel(p), clBlack) << p.x();
    EXPECT_FALSE(form->lb_meldung.visible());
    EXPECT_EQ(form->falsch, 1);
}

TEST_F(TmarkierenTest, DestroyingDetachesTheMouseHandler)
{
    stelleBeispiel();
    ASSERT_TRUE(form->Image1.onMouseDown);
    form->aufgabe.reset();
    EXPECT_FALSE(form->Image1.onMouseDown);
    klicke(pixelVon(1, 0));
    EXPECT_EQ(ecke(pixelVon(1, 0)), clWhite);
}

// Over many draws: three grid points of the curve inside the image, clicked, are right.
TEST_F(TmarkierenTest, ThreeGridPointsOfTheCurveAreRightOverManyDraws)
{
    zufallsquelleSaeen(1);
    for (int id = 1; id <= 6; ++id) {
        for (int n = 0; n < 30; ++n) {
            stelle(id);
            const TParabel &p = *aufgabe().p;
            std::vector<QPoint> punkte;
            for (int h = -10; h <= 10 && punkte.size() < 3; ++h) {
                const double y = p.wert(h / 2.0);
                if (std::abs(y) <= 5 && y * 2 == std::round(y * 2))
                    punkte.push_back(pixelVon(h / 2.0, y));
            }
            ASSERT_EQ(punkte.size(), 3u) << frage().back();
            for (QPoint q : punkte)
                klicke(q);
            ok();
            ASSERT_EQ(urteil(), Urteil::richtig) << frage().back();
        }
    }
}

// The same exercise without a mouse: Tab to the graph, arrows, Space, Enter.
class TmarkierenTasten : public TmarkierenTest
{
protected:
    TmarkierenTasten()
    {
        tastaturBereit();
        stelleBeispiel();
        taste(Qt::Key_Tab);
    }
    // Arrow presses: right and up positive, in half units, or whole units with Shift.
    void gehe(int rechts, int hoch, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        for (int i = 0; i < std::abs(rechts); ++i)
            taste(rechts > 0 ? Qt::Key_Right : Qt::Key_Left, mod);
        for (int i = 0; i < std::abs(hoch); ++i)
            taste(hoch > 0 ? Qt::Key_Up : Qt::Key_Down, mod);
    }
    void markiere() { taste(Qt::Key_Space); }
    // The description as the exercise writes it; a screen reader hears its spoken form.
    std::string beschreibung() const { return form->Image1.beschreibung(); }
    TPixelpunkt cursor() const { return aufgabe().cursorPixel(); }
    QImage bildschirm() const
    {
        return form->Image1.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static std::string beschreibungMit(const std::string &rest)
    {
        return "Koordinatensystem von x = -5 bis 5 und y = -5 bis 5; " + rest;
    }
};

TEST_F(TmarkierenTasten, TabBringsTheFocusFromTheAnswerFieldToTheGraph)
{
    EXPECT_EQ(QApplication::focusWidget(), form->Image1.widget());
    EXPECT_EQ(beschreibung(), beschreibungMit("Cursor bei (0|0); markiert: keine"));
    EXPECT_EQ(form->Image1.fadenkreuz(), (TPixelpunkt {176, 164})) << "at the origin";
    taste(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->bt_ok.widget());
}

TEST_F(TmarkierenTasten, SolvedByKeysAloneIsRight)
{
    gehe(2, 0);
    markiere();
    EXPECT_EQ(beschreibung(), beschreibungMit("Cursor bei (1|0); markiert: (1|0)"));
    gehe(-2, 2);
    markiere();
    gehe(2, 0, Qt::ShiftModifier);
    markiere();
    EXPECT_EQ(beschreibung(), beschreibungMit("Cursor bei (2|1); markiert: (1|0), (0|1), (2|1)"));
    taste(Qt::Key_Return);
    EXPECT_EQ(urteil(), Urteil::richtig);
    EXPECT_EQ(form->lb_punkte.caption(), "1:1");
    taste(Qt::Key_Return);
    EXPECT_TRUE(form->bt_ok.enabled()) << "the second Enter means weiter";
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1.widget());
}

TEST_F(TmarkierenTasten, TheDescriptionReadsCursorAndMarksInSchoolNotation)
{
    gehe(0, 2);
    markiere();
    gehe(2, 2);
    markiere();
    EXPECT_EQ(beschreibung(), beschreibungMit("Cursor bei (1|2); markiert: (0|1), (1|2)"));
    gehe(-3, -5);
    EXPECT_EQ(beschreibung(), beschreibungMit("Cursor bei (-0,5|-0,5); markiert: (0|1), (1|2)"));
    // A mark made with the mouse is read the same way.
    klicke(pixelVon(-4, 3.5) + QPoint(2, -3));
    EXPECT_EQ(beschreibung(),
        beschreibungMit("Cursor bei (-0,5|-0,5); markiert: (0|1), (1|2), (-4|3,5)"));
    EXPECT_EQ(form->Image1.accessibleDescription(),
        "Koordinatensystem von x gleich minus 5 bis 5 und y gleich minus 5 bis 5; Cursor bei "
        "Punkt minus 0,5 und minus 0,5; markiert: Punkt 0 und 1, Punkt 1 und 2, Punkt minus 4 und "
        "3,5");
}

struct Rand
{
    int rechts, hoch; // arrow presses from the origin, half units
    Qt::KeyboardModifiers mod;
    const char *cursor;
    TPixelpunkt pixel;
};

TEST_F(TmarkierenTasten, TheCursorStopsAtTheEdgesOfTheDrawnSystem)
{
    const Rand raender[] = {
        {-7, 0, Qt::ShiftModifier, "(-5|0)", {26, 164}},
        {-1, 0, Qt::NoModifier, "(-5|0)", {26, 164}},
        {0, 12, Qt::ShiftModifier, "(-5|5)", {26, 14}},
        {21, 1, Qt::NoModifier, "(5|5)", {326, 14}},
        {0, -21, Qt::NoModifier, "(5|-5)", {326, 314}},
        {-1, 1, Qt::NoModifier, "(4,5|-4,5)", {311, 299}},
        // One unit from half a unit before the edge stops at the edge.
        {1, -1, Qt::ShiftModifier, "(5|-5)", {326, 314}},
    };
    for (const Rand &r : raender) {
        gehe(r.rechts, r.hoch, r.mod);
        EXPECT_EQ(beschreibung(),
            beschreibungMit(std::string("Cursor bei ") + r.cursor + "; markiert: keine"));
        EXPECT_EQ(cursor(), r.pixel) << r.cursor;
        EXPECT_EQ(form->Image1.fadenkreuz(), r.pixel) << r.cursor;
    }
}

TEST_F(TmarkierenTasten, SpaceTwiceRemovesTheMark)
{
    gehe(1, 1);
    const QImage vorher = form->Image1.backing().copy();
    markiere();
    ASSERT_EQ(aufgabe().anzahl, 1);
    EXPECT_EQ(ecke(pixelVon(0.5, 0.5)), clRed);
    markiere();
    EXPECT_EQ(aufgabe().anzahl, 0);
    EXPECT_EQ(form->Image1.backing(), vorher);
    EXPECT_EQ(beschreibung(), beschreibungMit("Cursor bei (0,5|0,5); markiert: keine"));
}

TEST_F(TmarkierenTasten, AFourthMarkIsRefusedAsAFourthClickIs)
{
    for (QPoint p : {pixelVon(1, 0), pixelVon(0, 1)})
        klicke(p);
    gehe(4, 2);
    markiere();
    ASSERT_EQ(aufgabe().anzahl, 3);
    const QImage drei = form->Image1.backing().copy();
    const std::string liste = "markiert: (1|0), (0|1), (2|1)";
    gehe(-6, 6);
    markiere();
    EXPECT_EQ(aufgabe().anzahl, 3);
    EXPECT_EQ(form->Image1.backing(), drei) << "nothing drawn";
    EXPECT_EQ(beschreibung(), beschreibungMit("Cursor bei (-1|4); " + liste));
    klicke(pixelVon(-1, 4));
    EXPECT_EQ(aufgabe().anzahl, 3);
    EXPECT_EQ(form->Image1.backing(), drei);
    taste(Qt::Key_Return);
    EXPECT_EQ(urteil(), Urteil::richtig);
}

struct Gitterpunkt
{
    int cursorX, cursorY; // half units
    TPixelpunkt pixel; // where a click on that grid point lands: 30 pixels per unit
};

// Space at a cursor position is the click at the pixel of its grid point: the same mark.
TEST_F(TmarkierenTasten, KeysAndClicksMakeTheSameMark)
{
    const Gitterpunkt tabelle[] = {
        {0, 0, {176, 164}},
        {2, 4, {206, 104}},
        {-1, 1, {161, 149}},
        {5, -3, {251, 209}},
        {10, -10, {326, 314}},
        {-10, 10, {26, 14}},
    };
    for (const Gitterpunkt &g : tabelle) {
        gehe(g.cursorX - aufgabe().cursorX, g.cursorY - aufgabe().cursorY);
        ASSERT_EQ(cursor(), g.pixel) << g.cursorX << "," << g.cursorY;
        markiere();
        ASSERT_EQ(aufgabe().anzahl, 1);
        const auto perTaste = aufgabe().punkte[1];
        markiere();
        ASSERT_EQ(aufgabe().anzahl, 0);
        klicke(QPoint(g.pixel.x, g.pixel.y));
        ASSERT_EQ(aufgabe().anzahl, 1);
        EXPECT_EQ(aufgabe().punkte[1].x, perTaste.x);
        EXPECT_EQ(aufgabe().punkte[1].y, perTaste.y);
        EXPECT_EQ((TPixelpunkt {perTaste.x, perTaste.y}), g.pixel);
        // And a click removes what a key made, and the other way round.
        markiere();
        EXPECT_EQ(aufgabe().anzahl, 0) << g.cursorX << "," << g.cursorY;
    }
}

TEST_F(TmarkierenTasten, CursorAndFrameShowOverThePictureAndVanishWithTheFocus)
{
    const QImage bild = form->Image1.backing().copy();
    gehe(2, -3);
    const TPixelpunkt k = cursor();
    const QImage mit = bildschirm();
    const QColor fokus(0, 0, 255);
    EXPECT_EQ(mit.pixelColor(k.x + 6, k.y), fokus);
    EXPECT_EQ(mit.pixelColor(k.x, k.y - 6), fokus);
    EXPECT_EQ(mit.pixelColor(0, 100), fokus);
    EXPECT_EQ(form->Image1.backing(), bild) << "moving the cursor draws nothing into the picture";
    taste(Qt::Key_Tab);
    EXPECT_EQ(bildschirm(), bild.convertToFormat(QImage::Format_RGB32));
    // Clicks work in every state.
    klicke(pixelVon(1, 0));
    EXPECT_EQ(aufgabe().anzahl, 1);
}

TEST_F(TmarkierenTasten, DestroyingDetachesTheKeys)
{
    form->aufgabe.reset();
    EXPECT_FALSE(form->Image1.onKeyDown);
    EXPECT_FALSE(form->Image1.fokussierbar());
    EXPECT_FALSE(form->Image1.fadenkreuz());
}

struct Markenhinweis
{
    std::vector<std::pair<double, double>> marken; // in units
    std::string hinweis;
};

// y = x²-2x+1: which marks get which hint. Marks following y = x²+2x+1, the equation with the
// sign of b flipped, get the rule of that sign; a single mark off the parabola is named.
TEST_F(TmarkierenTest, HintNamesTheStudentsOwnPointOffTheParabola)
{
    stelleBeispiel();
    const std::string b = hinweis::vorzeichenB.text;
    const Markenhinweis faelle[] = {
        {{{1, 0}, {0, 1}, {2, 1}}, ""},
        {{{1, 0}, {0, 1}, {2, 3}}, "Der Punkt (2|3) liegt nicht auf der Parabel."},
        {{{0.5, 0.5}, {0, 1}, {2, 1}}, "Der Punkt (0,5|0,5) liegt nicht auf der Parabel."},
        {{{1, 0}, {-1, 2}, {-2, -2}}, "Der Punkt (-1|2) liegt nicht auf der Parabel."},
        {{{-1, 0}, {-2, 1}, {1, 0}}, b},
        {{{-1, 0}, {-2, 1}, {-3, 4}}, b},
        {{{-1, 0}, {0, 1}, {2, 1}}, "Der Punkt (-1|0) liegt nicht auf der Parabel."},
        {{{1, 0}, {0, 1}}, ""},
    };
    Taufgabe &a = *form->aufgabe;
    for (const Markenhinweis &m : faelle) {
        for (const auto &[x, y] : m.marken)
            klicke(pixelVon(x, y));
        a.ungueltig = false;
        a.korrekt = false;
        a.bewerten();
        EXPECT_EQ(a.fehlerhinweis().text, m.hinweis) << "first mark " << m.marken[0].first;
        for (auto p = m.marken.rbegin(); p != m.marken.rend(); ++p)
            klicke(pixelVon(p->first, p->second));
        ASSERT_EQ(aufgabe().anzahl, 0);
    }
}

} // namespace
} // namespace kelvora::test
