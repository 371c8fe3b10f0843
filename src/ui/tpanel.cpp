/*
 * Wraps a raised QFrame with a one-pixel line as a coloured container.
 */
#include "ui/tpanel.h"

#include "ui/qttext.h"

#include <QFrame>

namespace kelvora {

TPanel::TPanel(QWidget *parent)
    : TSteuerelement(new QFrame(parent))
{
    auto *f = static_cast<QFrame *>(widget());
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(1);
}

void TPanel::setColor(TColor farbe)
{
    QPalette p = widget()->palette();
    p.setColor(QPalette::Window, qc(farbe));
    widget()->setPalette(p);
    // A child widget does not paint its Window colour by itself, so filling is switched on.
    widget()->setAutoFillBackground(true);
}

} // namespace kelvora
