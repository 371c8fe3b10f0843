#pragma once

#include "ui/tsteuerelement.h"

#include <functional>
#include <string>

namespace kelvora {

// One-line answer field.
class TEdit : public TSteuerelement
{
public:
    explicit TEdit(QWidget *parent);

    std::string text() const;
    void setText(const std::string &text);
    void clear() { setText({}); }
    void setFocus();
    void setFontPixelSize(int pixel);

    std::function<void()> onChange; // text changed, by typing or by the program
    std::function<void()> onEnter; // gained the input focus
};

} // namespace kelvora
