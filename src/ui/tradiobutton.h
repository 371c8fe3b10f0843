#pragma once

#include "ui/tsteuerelement.h"

#include <functional>
#include <string>

namespace kelvora {

// A round option button; the buttons of one parent form one choice, ticking one clears the
// others.
class TRadioButton : public TSteuerelement
{
public:
    explicit TRadioButton(QWidget *parent);

    std::string caption() const;
    void setCaption(const std::string &text);
    bool checked() const;
    void setChecked(bool an);

    std::function<void()> onClick; // ticked by the student
};

} // namespace kelvora
