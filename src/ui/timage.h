#pragma once

#include "ui/tfang.h"

#include "ui/tbild.h"
#include "ui/tcolor.h"
#include "ui/tpixelpunkt.h"
#include "ui/tsteuerelement.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QImage;
class QPainter;
class QRect;

namespace kelvora {

class TImage;

enum class TPenStyle { psSolid, psClear };
enum class TPenMode { pmCopy, pmNotXor };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen
{
    TColor color = clBlack;
    int width = 1;
    TPenStyle style = TPenStyle::psSolid;
    TPenMode mode = TPenMode::pmCopy;
    friend constexpr bool operator==(const TPen &, const TPen &) = default;
};

struct TBrush
{
    TColor color = clWhite;
    TBrushStyle style = TBrushStyle::bsSolid;
};

struct TFont
{
    int size = 8; // points
    TColor color = clBlack;
};

// Where a text was drawn on an image and how large its box is, in logical pixels.
struct TTextstelle
{
    int x = 0, y = 0, breite = 0, hoehe = 0;
    std::string text;
};

// Tests learn of every text drawn on any image, as it is drawn, while a TTextfang lives.
using TTextbeobachter = std::function<void(const TImage &bild, const TTextstelle &stelle)>;
TTextbeobachter &textbeobachter();
using TTextfang = TFang<TTextbeobachter, textbeobachter>;

// The drawing surface of an image, in logical pixels with antialiasing off, so that
// every pixel is exact. Rectangles and ellipses cover [x1, x2) x [y1, y2); a line does
// not set its end point, so a polyline sets each joint once.
class TCanvas
{
public:
    ~TCanvas();
    TPen pen;
    TBrush brush;
    TFont font;

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    int penX() const { return stiftX; }
    int penY() const { return stiftY; }

    void rectangle(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2); // brush only, no outline
    void ellipse(int x1, int y1, int x2, int y2);
    void roundRect(int x1, int y1, int x2, int y2, int eckBreite, int eckHoehe);
    void polygon(const std::vector<std::pair<int, int>> &punkte);
    // Text with its top-left corner at (x, y), on the brush colour unless the brush is clear.
    void textOut(int x, int y, const std::string &text);
    int textWidth(const std::string &text) const;
    int textHeight(const std::string &text) const;

    // The colour of one logical pixel (its top-left device pixel); for tests.
    TColor pixel(int x, int y) const;

private:
    friend class TImage;
    explicit TCanvas(TImage &bild);
    TImage &image;
    // The font of the last size used, with its metrics: labels come many at a time.
    struct Schrift;
    mutable std::unique_ptr<Schrift> schrift;
    const Schrift &schriftFuer(int punkte) const;
    // A painter kept open for a run of lines with one pen: a curve comes as a hundred short
    // segments. Anything else that touches the store ends it first.
    struct Linienmaler;
    std::unique_ptr<Linienmaler> linien;
    // A fill over `bedeckt`: when it covers the whole image, the list of what was drawn starts
    // afresh.
    void neuWennGanz(const QRect &bedeckt);
    QPainter &linienmaler();
    void schliesseLinien();
    int stiftX = 0, stiftY = 0;
};

// The keys an image passes to its exercise while it has the keyboard focus.
enum class TTaste { links, rechts, hoch, runter, leertaste, loeschen, buchstabe };

struct TTastendruck
{
    TTaste taste = TTaste::leertaste;
    bool umschalt = false; // Shift held
    char buchstabe = 0; // 'A'..'Z' for TTaste::buchstabe, in either case typed
};

// An image that keeps its drawing in a backing store at the screen's device pixel ratio.
class TImage : public TSteuerelement
{
public:
    explicit TImage(QWidget *parent);
    ~TImage() override;

    TCanvas &canvas() { return *leinwand; }

    // Mouse press at a logical pixel of the image (any button).
    std::function<void(int x, int y)> onMouseDown;
    // A key pressed while the image has the keyboard focus; true when it was used. Unused keys
    // (Enter among them) go on to the window.
    std::function<bool(const TTastendruck &)> onKeyDown;

    // Whether Tab brings the keyboard focus to the image. A click never moves it there, so
    // the answer field keeps the focus of a student who uses the mouse.
    void setFokussierbar(bool ja);
    bool fokussierbar() const;
    bool hatFokus() const;

    // Drawn over the picture while the image has the focus, never into it: a focus frame
    // and, once set, a crosshair centred on a logical pixel.
    void setFadenkreuz(TPixelpunkt mitte);
    void keinFadenkreuz();
    std::optional<TPixelpunkt> fadenkreuz() const;

    // Describes the picture for screen readers: the accessible description is the text's
    // spoken form; only a change is announced.
    void beschreibe(const std::string &text);
    // The description as given.
    const std::string &beschreibung() const { return klartext; }

    // Ends an exercise's use of the image: no handlers, no keyboard focus, no crosshair.
    void trenne();

    // The look of the focus frame and the crosshair.
    static constexpr TColor fokusfarbe = clBlue;
    static constexpr int rahmenbreite = 2;
    static constexpr int kreuzLuecke = 4; // free pixels between the centre and each arm
    static constexpr int kreuzArm = 8; // length of an arm, 3 pixels wide

    // The drawing as it is now, packed in the background.
    TBild schnappschuss();
    // The drawing with what `zeichne` paints over it, for a picture kept elsewhere; the image
    // itself stays as it was.
    TBild schnappschussMit(const std::function<void()> &zeichne);
    // Keep a snapshot of the latest drawing, taken when the program is idle after drawing:
    // then schnappschuss() costs nothing at the moment it is asked for, if nothing was drawn
    // since.
    void setzeVorhalten(bool an);

    // The backing store; for the layer and for tests.
    QImage &backing();
    void aktualisieren();
    // Called by the widget as it paints or resizes.
    void gemalt();

private:
    friend class TCanvas;
    struct Daten;
    std::unique_ptr<Daten> d;
    std::string klartext;
    std::unique_ptr<TCanvas> leinwand;
};

} // namespace kelvora
