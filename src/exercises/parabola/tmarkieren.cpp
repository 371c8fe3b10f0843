/*
 * Lets the student mark three points of a given parabola on a grid and judges them by pixel
 * distance. Clicks arrive in md, and the space key is sent there too, at the cursor's pixel; md
 * adds or removes a mark, toggles its drawing and refreshes crosshair and description. Marks are
 * stored as pixels in punkte[1..anzahl] and converted through ks when a text or a curve value is
 * needed. Judging, hint and the final drawing read these same marks.
 */
#include "exercises/parabola/tmarkieren.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "graph/tksys.h"
#include "math/tparabel.h"
#include "math/tzahl.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tmemo.h"

#include <algorithm>
#include <cstdlib>

namespace kelvora {

Tmarkieren::Tmarkieren(TAufgabenfenster &f, int variante)
    : Taufgabe(f)
    , form(variante % 3)
{
    ks = std::make_unique<Tksys>(im_zb);
    ks->range(-grenze, grenze, -grenze, grenze);
    im_zb.show();
    im_zb.onMouseDown = [this](int x, int y) { md(x, y); };
    im_zb.onKeyDown = [this](const TTastendruck &t) { return taste(t); };
    im_zb.setFokussierbar(true);

    const int faktor = variante / 3 == 0 ? 1 : zufallAus({-2, -1, 2});
    const auto a = ganzzahl(faktor);
    const auto b = ganzzahl(zufallAus({-2, -1, 0, 1, 2}));
    const auto c = ganzzahl(zufallAus({-2, -1, 0, 1, 2}));
    switch (form) {
    case 0:
        p = std::make_unique<TSParabel>(a, b, c);
        break;
    case 1:
        p = std::make_unique<TNParabel>(a, b, c);
        break;
    default:
        p = std::make_unique<TFParabel>(a, b, c);
        break;
    }

    ks->show();
    mo_frage.append("Markiere drei Punkte der Parabel mit: ");
    mo_frage.append("y = " + p->toStr());
    // Not shown in the window ("lösen" draws the parabola), but the review names it.
    loesung = "y = " + p->toStr();
    zeigeZustand();
}

Tmarkieren::~Tmarkieren()
{
    p.reset();
    // The image outlives the exercise; its clicks and keys must not reach a destroyed one.
    im_zb.trenne();
    ks.reset();
}

int Tmarkieren::getroffen(int x, int y) const
{
    // A mark at (100, 100) is hit from 97 to 103 in both directions. Marks count from 1, which
    // leaves 0 free for a miss.
    for (int i = anzahl; i >= 1; --i)
        if (std::abs(x - punkte[i].x) < 4 && std::abs(y - punkte[i].y) < 4)
            return i;
    return 0;
}

void Tmarkieren::md(int x, int y)
{
    lb_antw.hide();
    int u = 0, v = 0;
    if (const int k = getroffen(x, y); k > 0) {
        // Copied before the slot is overwritten: umschalten must draw at the old place again to
        // erase the mark.
        u = punkte[k].x;
        v = punkte[k].y;
        // The last mark fills the gap, so marks 1..anzahl stay contiguous.
        if (anzahl > 1)
            punkte[k] = punkte[anzahl];
        --anzahl;
    } else {
        // Tested after the hit, so with three marks set a click can still remove one but adds
        // none.
        if (anzahl == 3)
            return;
        const auto [rx, ry] = ks->raster(x, y);
        punkte[++anzahl] = TMarke {rx, ry};
        u = rx;
        v = ry;
    }
    umschalten(u, v);
    zeigeZustand();
}

TPixelpunkt Tmarkieren::cursorPixel() const
{
    // The cursor counts in half units, so integers hold every position exactly: cursorX = 3 stands
    // for x = 1.5.
    return {ks->xpi(cursorX / 2.0), ks->ypi(cursorY / 2.0)};
}

bool Tmarkieren::taste(const TTastendruck &t)
{
    const int schritt = t.umschalt ? 2 : 1;
    switch (t.taste) {
    case TTaste::links:
        bewegeCursor(-schritt, 0);
        return true;
    case TTaste::rechts:
        bewegeCursor(schritt, 0);
        return true;
    case TTaste::hoch:
        bewegeCursor(0, schritt);
        return true;
    case TTaste::runter:
        bewegeCursor(0, -schritt);
        return true;
    case TTaste::leertaste: {
        // Exactly a click on the grid point: the same snapping, removal and limit.
        const TPixelpunkt k = cursorPixel();
        md(k.x, k.y);
        return true;
    }
    default:
        return false;
    }
}

void Tmarkieren::bewegeCursor(int dx, int dy)
{
    // Twice the limit because of the half units; a step of two from next to the edge is cut to
    // one.
    cursorX = std::clamp(cursorX + dx, -2 * grenze, 2 * grenze);
    cursorY = std::clamp(cursorY + dy, -2 * grenze, 2 * grenze);
    zeigeZustand();
}

std::string Tmarkieren::bereichText() const
{
    const std::string g = std::to_string(grenze), mg = std::to_string(-grenze);
    return "Koordinatensystem von x = " + mg + " bis " + g + " und y = " + mg + " bis " + g;
}

std::string Tmarkieren::beschreibung() const
{
    return bereichText() + "; Cursor bei " + punktText(cursorX / 2.0, cursorY / 2.0)
        + "; markiert: " + (anzahl == 0 ? "keine" : markenText(", "));
}

std::string Tmarkieren::markenText(const char *trenner) const
{
    std::string text;
    for (int i = 1; i <= anzahl; ++i) {
        if (i > 1)
            text += trenner;
        text += punktText(ks->xreal(punkte[i].x), ks->yreal(punkte[i].y));
    }
    return text;
}

void Tmarkieren::zeigeZustand()
{
    im_zb.setFadenkreuz(cursorPixel());
    im_zb.beschreibe(beschreibung());
}

void Tmarkieren::umschalten(int u, int v)
{
    // Not-xor twice restores the pixels, so the same call draws a mark and erases it; the
    // white brush leaves the inside untouched, only the red 5 x 5 outline shows.
    TCanvas &cv = im_zb.canvas();
    cv.pen.mode = TPenMode::pmNotXor;
    cv.pen.color = clRed;
    cv.brush.color = clWhite;
    cv.rectangle(u - 2, v - 2, u + 3, v + 3);
    // Back to plain copying, or later drawing with this pen would be combined with the pixels
    // below.
    cv.pen.mode = TPenMode::pmCopy;
    cv.pen.color = clBlack;
}

int Tmarkieren::abstand(int i) const
{
    // Compares in pixels, as the marks are stored, and just vertically: beside a steep branch a
    // mark can look near and still be many pixels off.
    const double x = ks->xreal(punkte[i].x);
    return std::abs(ks->ypi(p->wert(x)) - punkte[i].y);
}

TFehlerhinweis Tmarkieren::fehlerhinweis() const
{
    if (korrekt || ungueltig)
        return {};
    int daneben = 0, erste = 0, gespiegelt = 0;
    for (int i = 1; i <= anzahl; ++i) {
        if (aufParabel(i))
            continue;
        ++daneben;
        if (erste == 0)
            erste = i;
        // On the parabola mirrored at the y-axis: the sign of d, of b or of the zeros.
        const double x = ks->xreal(punkte[i].x);
        // Takes the curve's height at -x. For y = (x+2)² a mark at (2|0) is off the curve, which
        // is 16 there, but the value at -2 is 0, so the mark counts as mirrored.
        if (std::abs(ks->ypi(p->wert(-x)) - punkte[i].y) < 4)
            ++gespiegelt;
    }
    if (erste == 0)
        return {};
    // One mark can lie there by chance; two or three follow the mirrored equation.
    if (daneben >= 2 && gespiegelt == daneben)
        return form == 0 ? hinweis::scheitelRegel
            : form == 1  ? hinweis::vorzeichenB
                         : hinweis::nullstellenRegel;
    // With a single miss or mixed ones, name the first mark that is off.
    return hinweis::punktDaneben(ks->xreal(punkte[erste].x), ks->yreal(punkte[erste].y));
}

void Tmarkieren::bewerten()
{
    // Fewer than three marks are reported as an input error, and korrekt is not set here.
    if (anzahl < 3) {
        eingabefehler(meldungZuWenigPunkte);
        return;
    }
    korrekt = aufParabel(1) && aufParabel(2) && aufParabel(3);
    // Let the student see the marks lying on the curve.
    if (korrekt)
        ks->parabel(*p);
}

std::string Tmarkieren::eingabe() const
{
    return markenText("; ");
}

void Tmarkieren::loesen()
{
    ks->parabel(*p);
}

std::optional<std::string> Tmarkieren::zeichneFuerAuswertung()
{
    // Drawn before the marks so that frames and crosses lie on top of the curve.
    ks->parabel(*p);
    TCanvas &cv = im_zb.canvas();
    const TPen vorher = cv.pen;
    const TBrush pinsel = cv.brush;
    std::string auf, neben;
    for (int i = 1; i <= anzahl; ++i) {
        const int x = punkte[i].x, y = punkte[i].y;
        const std::string punkt = punktText(ks->xreal(x), ks->yreal(y));
        cv.pen.mode = TPenMode::pmCopy;
        // Set anew for each mark, as the cross below widens the pen to 3.
        cv.pen.width = 2;
        if (aufParabel(i)) {
            cv.pen.color = TColor {0x0b, 0x7a, 0x2a};
            // In copy mode a filled brush would cover the mark and the curve inside the frame.
            cv.brush.style = TBrushStyle::bsClear;
            cv.rectangle(x - 5, y - 5, x + 6, y + 6);
            auf += (auf.empty() ? "" : ", ") + punkt;
        } else {
            cv.pen.color = clRed;
            cv.pen.width = 3;
            cv.moveTo(x - 6, y - 6);
            cv.lineTo(x + 6, y + 6);
            cv.moveTo(x - 6, y + 6);
            cv.lineTo(x + 6, y - 6);
            neben += (neben.empty() ? "" : ", ") + punkt;
        }
    }
    cv.pen = vorher;
    cv.brush = pinsel;
    std::string text = bereichText() + " mit der Parabel " + loesung + "; ";
    if (anzahl == 0)
        return text + "nichts markiert";
    text += "auf der Parabel markiert: " + (auf.empty() ? std::string("keine") : auf);
    text += "; daneben markiert: " + (neben.empty() ? std::string("keine") : neben);
    return text;
}

} // namespace kelvora
