/*
 * Wraps a one-line Qt input field that can also insert two special characters. The field's
 * subclass handles focus, keys and the context menu and calls back into its TEdit; text changes
 * reach onChange through a signal instead.
 */
#include "ui/tedit.h"

#include "ui/qttext.h"

#include <memory>

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace kelvora {

namespace {

class Eingabezeile : public QLineEdit
{
public:
    // Runs while the TEdit is still being built, before its callbacks exist, so the reference may
    // only be stored here.
    Eingabezeile(QWidget *parent, TEdit &feld)
        : QLineEdit(parent)
        , edit(feld)
    { }

protected:
    void focusInEvent(QFocusEvent *e) override
    {
        // Qt's handling comes first, so a selection made by onEnter is not overwritten by the one
        // Tab makes.
        QLineEdit::focusInEvent(e);
        if (edit.onEnter)
            edit.onEnter();
    }

    // Keyboards without "²" (most outside Germany) get Ctrl+2 and the context menu;
    // "|" for points is in the menu too.
    void keyPressEvent(QKeyEvent *e) override
    {
        // The modifiers must match exactly: Ctrl+Shift+2 goes on to Qt.
        if (e->key() == Qt::Key_2 && e->modifiers() == Qt::ControlModifier) {
            insert(QStringLiteral("²"));
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

    void contextMenuEvent(QContextMenuEvent *e) override
    {
        std::unique_ptr<QMenu> menue(createStandardContextMenu());
        menue->addSeparator();
        QAction *hoch = menue->addAction(QStringLiteral("„²“ einfügen\tStrg+2"));
        QAction *strich = menue->addAction(QStringLiteral("„|“ einfügen"));
        QAction *gewaehlt = menue->exec(e->globalPos());
        // Standard entries such as copy act by themselves; a dismissed menu returns null and
        // matches neither.
        if (gewaehlt == hoch)
            insert(QStringLiteral("²"));
        else if (gewaehlt == strich)
            insert(QStringLiteral("|"));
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
    // Setting the text the field already holds emits nothing, so onChange does not run.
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
