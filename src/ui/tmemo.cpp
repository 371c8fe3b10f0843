#include "ui/tmemo.h"

#include "ui/qttext.h"
#include "ui/schrift.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace kelvora {

namespace {
QPlainTextEdit *feld(QWidget *w)
{
    return static_cast<QPlainTextEdit *>(w);
}
} // namespace

TMemo::TMemo(QWidget *parent)
    : TSteuerelement(new QPlainTextEdit(parent))
{
    auto *f = feld(widget());
    // The question is read, not edited; it stays selectable and reachable for screen readers.
    f->setReadOnly(true);
    f->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    f->setFocusPolicy(Qt::ClickFocus);
    f->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TMemo::clear()
{
    feld(widget())->clear();
    textGeaendert();
}
void TMemo::append(const std::string &zeile)
{
    feld(widget())->appendPlainText(qs(zeile));
    textGeaendert();
}

void TMemo::textGeaendert()
{
    if (!hatSprechform() || beschreibungAussteht)
        return;
    // An exercise writes its question line by line in one event; the description follows
    // when that event is done, once. The call goes with the widget if that goes first.
    beschreibungAussteht = true;
    QMetaObject::invokeMethod(
        widget(),
        [this] {
            beschreibungAussteht = false;
            const std::string g = gesprochen(text());
            if (accessibleDescription() != g)
                setAccessibleDescription(g);
        },
        Qt::QueuedConnection);
}

std::vector<std::string> TMemo::lines() const
{
    std::vector<std::string> ergebnis;
    const QTextDocument *doc = feld(widget())->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        ergebnis.push_back(ss(b.text()));
    return ergebnis;
}

std::string TMemo::text() const
{
    return ss(feld(widget())->toPlainText());
}

void TMemo::setWordWrap(bool umbruch)
{
    feld(widget())->setLineWrapMode(umbruch ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::setFont(const std::string &familie, int pixel)
{
    feld(widget())->setFont(schrift(familie, pixel));
}

} // namespace kelvora
