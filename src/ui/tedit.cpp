#include "ui/tedit.h"

#include "ui/qttext.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace kelvora {

namespace {

class Eingabezeile : public QLineEdit
{
public:
    Eingabezeile(QWidget *parent, TEdit &feld)
        : QLineEdit(parent)
        , edit(feld)
    { }

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        QLineEdit::focusInEvent(e);
        if (edit.onEnter)
            edit.onEnter();
    }

private:
    TEdit &edit;
};

QLineEdit *zeile(QWidget *w)
{
    return static_cast<QLineEdit *>(w);
}

} // namespace

TEdit::TEdit(QWidget *parent)
    : TSteuerelement(new Eingabezeile(parent, *this))
{
    QObject::connect(zeile(widget()), &QLineEdit::textChanged, widget(), [this] {
        if (onChange)
            onChange();
    });
}

std::string TEdit::text() const
{
    return ss(zeile(widget())->text());
}
void TEdit::setText(const std::string &text)
{
    zeile(widget())->setText(qs(text));
}
void TEdit::setFocus()
{
    widget()->setFocus(Qt::OtherFocusReason);
}

void TEdit::setFontPixelSize(int pixel)
{
    QFont f = widget()->font();
    f.setPixelSize(pixel);
    widget()->setFont(f);
}

} // namespace kelvora
