/*
 * Wraps a QPushButton, created in the constructor and handed to the base class; the methods read
 * or change that widget directly, converting text on the way, and its clicks run onClick.
 */
#include "ui/tbutton.h"

#include "ui/qttext.h"

#include <QPushButton>

namespace kelvora {

namespace {
// The cast is unchecked: it holds because the constructor gives the base class a QPushButton.
QPushButton *knopf(QWidget *w)
{
    return static_cast<QPushButton *>(w);
}
} // namespace

TButton::TButton(QWidget *parent)
    : TSteuerelement(new QPushButton(parent))
{
    // onClick is looked up at each click, so it may be set or replaced later.
    QObject::connect(knopf(widget()), &QPushButton::clicked, widget(), [this] {
        if (onClick)
            onClick();
    });
}

std::string TButton::caption() const
{
    return ss(knopf(widget())->text());
}
void TButton::setCaption(const std::string &text)
{
    knopf(widget())->setText(qs(text));
}
bool TButton::enabled() const
{
    return widget()->isEnabled();
}
void TButton::setEnabled(bool an)
{
    widget()->setEnabled(an);
}
bool TButton::isDefault() const
{
    return knopf(widget())->isDefault();
}
void TButton::setDefault(bool an)
{
    knopf(widget())->setDefault(an);
}

void TButton::setFontPixelSize(int pixel)
{
    QFont f = widget()->font();
    f.setPixelSize(pixel);
    widget()->setFont(f);
}

void TButton::click()
{
    if (enabled() && visible())
        knopf(widget())->click();
}

} // namespace kelvora
