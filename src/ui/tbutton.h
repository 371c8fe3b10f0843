#pragma once

#include "ui/tsteuerelement.h"

#include <functional>
#include <string>

namespace kelvora {

// Push button. "Default" marks the button that the Enter key presses; the window that owns
// the button routes Enter to it.
class TButton : public TSteuerelement
{
public:
    explicit TButton(QWidget *parent);

    std::string caption() const;
    void setCaption(const std::string &text);
    bool enabled() const;
    void setEnabled(bool an);
    bool isDefault() const;
    void setDefault(bool an);
    void setFontPixelSize(int pixel);

    // Runs onClick as a real click would, but only when the button is usable.
    void click();

    int Tag = 0;
    std::function<void()> onClick;
};

} // namespace kelvora
