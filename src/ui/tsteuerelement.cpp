/*
 * Passes position, size, visibility and accessible texts on to one owned Qt widget, which stays
 * the only store of them. Either side may be destroyed first, and the pointer is cleared in both
 * cases. Apart from `visible`, the methods here use the widget unchecked, so they need it alive.
 */
#include "ui/tsteuerelement.h"

#include "ui/qttext.h"

#include <QWidget>

namespace kelvora {

TSteuerelement::TSteuerelement(QWidget *widget)
    : w(widget)
{
    // The parent may delete the widget first; forget it then.
    QObject::connect(w, &QObject::destroyed, w, [this] { w = nullptr; });
}

TSteuerelement::~TSteuerelement()
{
    // After the parent has deleted the widget this is null and the delete does nothing.
    QWidget *alt = w;
    w = nullptr;
    delete alt;
}

bool TSteuerelement::visible() const
{
    // Asks for the control's own state: a shown control in a window not yet on screen counts as
    // visible.
    return w && !w->isHidden();
}
void TSteuerelement::setVisible(bool sichtbar)
{
    w->setVisible(sichtbar);
}
int TSteuerelement::left() const
{
    return w->x();
}
int TSteuerelement::top() const
{
    return w->y();
}
int TSteuerelement::width() const
{
    return w->width();
}
int TSteuerelement::height() const
{
    return w->height();
}
void TSteuerelement::setLeft(int wert)
{
    w->move(wert, w->y());
}
void TSteuerelement::setTop(int wert)
{
    w->move(w->x(), wert);
}
void TSteuerelement::setWidth(int wert)
{
    // Sets minimum and maximum alike, so a later resize cannot change the width.
    w->setFixedWidth(wert);
}
void TSteuerelement::setHeight(int wert)
{
    w->setFixedHeight(wert);
}

void TSteuerelement::setBounds(int links, int oben, int breite, int hoehe)
{
    w->move(links, oben);
    w->setFixedSize(breite, hoehe);
}

void TSteuerelement::setName(const std::string &name)
{
    w->setObjectName(qs(name));
}
void TSteuerelement::setAccessibleName(const std::string &name)
{
    w->setAccessibleName(qs(name));
}

void TSteuerelement::setAccessibleDescription(const std::string &beschreibung)
{
    w->setAccessibleDescription(qs(beschreibung));
}

std::string TSteuerelement::accessibleName() const
{
    return ss(w->accessibleName());
}

std::string TSteuerelement::accessibleDescription() const
{
    return ss(w->accessibleDescription());
}

} // namespace kelvora
