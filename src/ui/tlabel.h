#pragma once

#include "ui/tcolor.h"
#include "ui/tsteuerelement.h"

#include <optional>
#include <string>

namespace kelvora {

// Fixed-size text label; also used as a plain coloured bar.
class TLabel : public TSteuerelement
{
public:
    explicit TLabel(QWidget *parent);

    std::string caption() const;
    // With a spoken form set, a caption that a screen reader would misread (a solution in
    // school notation) gets its spoken form as the accessible name; any other caption none,
    // so that the caption itself is read. Either way the change is announced once.
    void setCaption(const std::string &text);
    void setColor(TColor farbe);
    std::optional<TColor> color() const;
    void setFontColor(TColor farbe);
    void setFontSize(int punkte);
    void setFontPixelSize(int pixel);
    int fontSize() const;
    void setCentered(bool zentriert);
    void setWordWrap(bool umbruch);
    void setBold(bool fett);

private:
    std::optional<TColor> hintergrund;
    std::optional<int> punktgroesse; // as set, since pixels do not give the points back exactly
};

} // namespace kelvora
