#include "ui/tlabel.h"

#include "ui/qttext.h"
#include "ui/schrift.h"

#include <QLabel>

namespace kelvora {

namespace {
QLabel *label(QWidget *w)
{
    return static_cast<QLabel *>(w);
}
} // namespace

TLabel::TLabel(QWidget *parent)
    : TSteuerelement(new QLabel(parent))
{
    label(widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::caption() const
{
    return ss(label(widget())->text());
}

void TLabel::setCaption(const std::string &text)
{
    QLabel *l = label(widget());
    QString name;
    if (hatSprechform()) {
        const std::string g = gesprochen(text);
        if (g != text)
            name = qs(g);
    }
    // Qt announces a new caption only while the label has no name, and every name it is
    // given: a new name goes first, a name to drop goes after the caption.
    if (!name.isEmpty() && l->accessibleName() != name)
        l->setAccessibleName(name);
    // Plain text: a caption never turns into markup, whatever it holds.
    l->setTextFormat(Qt::PlainText);
    l->setText(qs(text));
    if (hatSprechform() && name.isEmpty() && !l->accessibleName().isEmpty())
        l->setAccessibleName(QString());
}

void TLabel::setColor(TColor farbe)
{
    hintergrund = farbe;
    QPalette p = widget()->palette();
    p.setColor(QPalette::Window, qc(farbe));
    widget()->setPalette(p);
    widget()->setAutoFillBackground(true);
}

std::optional<TColor> TLabel::color() const
{
    return hintergrund;
}

void TLabel::setFontColor(TColor farbe)
{
    QPalette p = widget()->palette();
    p.setColor(QPalette::WindowText, qc(farbe));
    widget()->setPalette(p);
}

void TLabel::setFontSize(int punkte)
{
    punktgroesse = punkte;
    QFont f = widget()->font();
    f.setPixelSize(pixelFuerPunkte(punkte));
    widget()->setFont(f);
}

void TLabel::setFontPixelSize(int pixel)
{
    punktgroesse.reset();
    QFont f = widget()->font();
    f.setPixelSize(pixel);
    widget()->setFont(f);
}

int TLabel::fontSize() const
{
    if (punktgroesse)
        return *punktgroesse;
    // A size set in pixels, or the window's, in points at the layout's 96 dpi.
    const QFont f = widget()->font();
    return f.pixelSize() > 0 ? (f.pixelSize() * 72 + 48) / 96 : f.pointSize();
}

void TLabel::setCentered(bool zentriert)
{
    label(widget())->setAlignment(
        zentriert ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setWordWrap(bool umbruch)
{
    label(widget())->setWordWrap(umbruch);
}

void TLabel::setBold(bool fett)
{
    QFont f = widget()->font();
    f.setBold(fett);
    widget()->setFont(f);
}

} // namespace kelvora
