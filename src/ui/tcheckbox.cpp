/*
 * Wraps a QCheckBox: the caption and the mark live in the widget, and the user's clicks are passed
 * to onClick.
 */
#include "ui/tcheckbox.h"

#include "ui/qttext.h"

#include <QCheckBox>

namespace kelvora {

namespace {
QCheckBox *box(QWidget *w)
{
    return static_cast<QCheckBox *>(w);
}
} // namespace

TCheckBox::TCheckBox(QWidget *parent)
    : TSteuerelement(new QCheckBox(parent))
{
    // clicked, unlike toggled, stays silent when setChecked changes the mark, so the program can
    // set it without running onClick.
    QObject::connect(box(widget()), &QCheckBox::clicked, widget(), [this] {
        if (onClick)
            onClick();
    });
}

std::string TCheckBox::caption() const
{
    return ss(box(widget())->text());
}
void TCheckBox::setCaption(const std::string &text)
{
    box(widget())->setText(qs(text));
}
bool TCheckBox::checked() const
{
    return box(widget())->isChecked();
}
void TCheckBox::setChecked(bool an)
{
    box(widget())->setChecked(an);
}

void TCheckBox::setFontPixelSize(int pixel)
{
    QFont f = widget()->font();
    f.setPixelSize(pixel);
    widget()->setFont(f);
}

} // namespace kelvora
