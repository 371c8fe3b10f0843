/*
 * Check box control with a caption, a mark and a click callback.
 */
#pragma once

#include "ui/tsteuerelement.h"

#include <functional>
#include <string>

namespace kelvora {

class TCheckBox : public TSteuerelement
{
public:
    explicit TCheckBox(QWidget *parent);

    std::string caption() const;
    void setCaption(const std::string &text);
    bool checked() const;
    void setChecked(bool an);
    void setFontPixelSize(int pixel);

    // The mark has already changed when this runs, so checked() gives the new state.
    std::function<void()> onClick;
};

} // namespace kelvora
