// A stand-in for the toolkit layer where Qt cannot be linked: a program built with another
// standard library than Debian's Qt (libc++). It keeps what the controls are told (lines,
// texts, flags, places) and draws nothing, so that exercises can be posed and read without a
// screen. Whatever it does not define here is not linked: a test that needs more of the layer
// fails to build instead of passing on a hollow control.
#include "ui/tbild.h"
#include "ui/tbutton.h"
#include "ui/tcheckbox.h"
#include "ui/tedit.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tmemo.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kelvora {

namespace {

// What a control was told, kept beside it: the layer's classes hold only their widget.
struct TZustand
{
    bool sichtbar = true;
    int links = 0, oben = 0, breite = 100, hoehe = 30;
    std::string text;
    // A question pane holds one empty line when it is new or cleared, as a text document does.
    std::vector<std::string> zeilen {""};
    bool an = false;
    std::string beschreibung; // what a screen reader would read of it
};

std::map<const TSteuerelement *, TZustand> &zustaende()
{
    static std::map<const TSteuerelement *, TZustand> z;
    return z;
}

TZustand &zustand(const TSteuerelement *s)
{
    return zustaende()[s];
}

} // namespace

TSteuerelement::TSteuerelement(QWidget *widget)
    : w(widget)
{
    zustaende().emplace(this, TZustand {});
}

TSteuerelement::~TSteuerelement()
{
    zustaende().erase(this);
}

bool TSteuerelement::visible() const
{
    return zustand(this).sichtbar;
}
void TSteuerelement::setVisible(bool sichtbar)
{
    zustand(this).sichtbar = sichtbar;
}
int TSteuerelement::left() const
{
    return zustand(this).links;
}
int TSteuerelement::top() const
{
    return zustand(this).oben;
}
int TSteuerelement::width() const
{
    return zustand(this).breite;
}
int TSteuerelement::height() const
{
    return zustand(this).hoehe;
}
void TSteuerelement::setLeft(int wert)
{
    zustand(this).links = wert;
}
void TSteuerelement::setTop(int wert)
{
    zustand(this).oben = wert;
}
void TSteuerelement::setWidth(int wert)
{
    zustand(this).breite = wert;
}
void TSteuerelement::setHeight(int wert)
{
    zustand(this).hoehe = wert;
}
std::string TSteuerelement::accessibleDescription() const
{
    return zustand(this).beschreibung;
}
void TSteuerelement::setBounds(int links, int oben, int breite, int hoehe)
{
    TZustand &z = zustand(this);
    z.links = links;
    z.oben = oben;
    z.breite = breite;
    z.hoehe = hoehe;
}

TMemo::TMemo(QWidget *parent)
    : TSteuerelement(parent)
{ }
void TMemo::clear()
{
    zustand(this).zeilen = {""};
}
void TMemo::append(const std::string &zeile)
{
    // Appending to an empty document fills its one line; every line break starts another.
    std::vector<std::string> &z = zustand(this).zeilen;
    if (z.size() == 1 && z[0].empty())
        z.clear();
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = zeile.find('\n', anfang);
        z.push_back(zeile.substr(anfang, ende - anfang));
        if (ende == std::string::npos)
            break;
        anfang = ende + 1;
    }
}
std::vector<std::string> TMemo::lines() const
{
    return zustand(this).zeilen;
}

TEdit::TEdit(QWidget *parent)
    : TSteuerelement(parent)
{ }
std::string TEdit::text() const
{
    return zustand(this).text;
}
void TEdit::setText(const std::string &text)
{
    zustand(this).text = text;
    if (onChange)
        onChange();
}
void TEdit::setFocus() { }

TLabel::TLabel(QWidget *parent)
    : TSteuerelement(parent)
{ }
std::string TLabel::caption() const
{
    return zustand(this).text;
}
void TLabel::setCaption(const std::string &text)
{
    zustand(this).text = text;
}
void TLabel::setColor(TColor farbe)
{
    hintergrund = farbe;
}
void TLabel::setFontSize(int punkte)
{
    punktgroesse = punkte;
}

TCheckBox::TCheckBox(QWidget *parent)
    : TSteuerelement(parent)
{ }
std::string TCheckBox::caption() const
{
    return zustand(this).text;
}
void TCheckBox::setCaption(const std::string &text)
{
    zustand(this).text = text;
}
bool TCheckBox::checked() const
{
    return zustand(this).an;
}
void TCheckBox::setChecked(bool an)
{
    zustand(this).an = an;
}

TButton::TButton(QWidget *parent)
    : TSteuerelement(parent)
{ }
bool TButton::enabled() const
{
    return zustand(this).an;
}
void TButton::setEnabled(bool an)
{
    zustand(this).an = an;
}

// Pictures stay empty: nothing is drawn.
struct TBild::Daten
{ };
TBild::TBild() = default;
TBild::~TBild() = default;
TBild::TBild(const TBild &) = default;
TBild &TBild::operator=(const TBild &) = default;
TBild::TBild(TBild &&) noexcept = default;
TBild &TBild::operator=(TBild &&) noexcept = default;

struct TImage::Daten
{
    bool fokussierbar = false;
    std::optional<TPixelpunkt> kreuz;
};
struct TCanvas::Schrift
{ };
struct TCanvas::Linienmaler
{ };

TImage::TImage(QWidget *parent)
    : TSteuerelement(parent)
    , d(std::make_unique<Daten>())
    , leinwand(new TCanvas(*this))
{ }
TImage::~TImage() = default;
void TImage::setFokussierbar(bool ja)
{
    d->fokussierbar = ja;
}
void TImage::setFadenkreuz(TPixelpunkt mitte)
{
    d->kreuz = mitte;
}
void TImage::beschreibe(const std::string &text)
{
    zustand(this).beschreibung = text;
}
void TImage::trenne()
{
    onMouseDown = nullptr;
    onKeyDown = nullptr;
    d->fokussierbar = false;
    d->kreuz.reset();
}

TCanvas::TCanvas(TImage &bild)
    : image(bild)
{ }
TCanvas::~TCanvas() = default;
void TCanvas::moveTo(int x, int y)
{
    stiftX = x;
    stiftY = y;
}
void TCanvas::lineTo(int x, int y)
{
    moveTo(x, y);
}
void TCanvas::rectangle(int, int, int, int) { }
void TCanvas::ellipse(int, int, int, int) { }
void TCanvas::roundRect(int, int, int, int, int, int) { }
void TCanvas::polygon(const std::vector<std::pair<int, int>> &) { }
void TCanvas::textOut(int, int, const std::string &) { }
// A text's box as an 8-point sans face about has it; it places labels, never a draw.
int TCanvas::textWidth(const std::string &text) const
{
    return 6 * static_cast<int>(text.size());
}
int TCanvas::textHeight(const std::string &) const
{
    return 13;
}

} // namespace kelvora
