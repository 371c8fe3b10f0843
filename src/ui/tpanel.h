#pragma once

#include "ui/tcolor.h"
#include "ui/tsteuerelement.h"

namespace kelvora {

// A raised container for other controls.
class TPanel : public TSteuerelement
{
public:
    explicit TPanel(QWidget *parent);
    void setColor(TColor farbe);
};

} // namespace kelvora
