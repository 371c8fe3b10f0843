/*
 * Forwards a menu action's trigger to onClick, which is read at each trigger and so may be set
 * later.
 */
#include "ui/tmenuitem.h"

#include "ui/qttext.h"

#include <QAction>

namespace kelvora {

TMenuItem::TMenuItem(QAction *aktion)
    : a(aktion)
{
    QObject::connect(a, &QAction::triggered, a, [this] {
        if (onClick)
            onClick();
    });
}

std::string TMenuItem::caption() const
{
    // Works on a copy: "&Neu" reads as "Neu" while the action keeps its mnemonic.
    return ss(a->text().remove(QLatin1Char('&')));
}
bool TMenuItem::enabled() const
{
    return a->isEnabled();
}
void TMenuItem::setEnabled(bool an)
{
    a->setEnabled(an);
}

void TMenuItem::click()
{
    if (a->isEnabled())
        a->trigger();
}

} // namespace kelvora
