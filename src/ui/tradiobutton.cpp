/*
 * Wraps a QRadioButton and passes a user's click on to onClick, which may be empty or set later.
 */
#include "ui/tradiobutton.h"

#include "ui/qttext.h"

#include <QRadioButton>

namespace kelvora {

namespace {
QRadioButton *knopf(QWidget *w)
{
    return static_cast<QRadioButton *>(w);
}
} // namespace

TRadioButton::TRadioButton(QWidget *parent)
    : TSteuerelement(new QRadioButton(parent))
{
    // Unlike toggled, clicked is not emitted by setChecked, so choosing a button from code does
    // not run onClick.
    QObject::connect(knopf(widget()), &QRadioButton::clicked, widget(), [this] {
        if (onClick)
            onClick();
    });
}

std::string TRadioButton::caption() const
{
    return ss(knopf(widget())->text());
}
void TRadioButton::setCaption(const std::string &text)
{
    knopf(widget())->setText(qs(text));
}
bool TRadioButton::checked() const
{
    return knopf(widget())->isChecked();
}
void TRadioButton::setChecked(bool an)
{
    knopf(widget())->setChecked(an);
}

} // namespace kelvora
