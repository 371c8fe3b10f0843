#pragma once

#include "ui/tcolor.h"
#include "ui/tsteuerelement.h"

namespace kelvora {

// A circle with a black outline, filled with the brush colour (the result light).
class TShape : public TSteuerelement
{
public:
    explicit TShape(QWidget *parent);

    TColor brushColor() const { return pinsel; }
    void setBrushColor(TColor farbe);

private:
    TColor pinsel = clWhite;
};

} // namespace kelvora
