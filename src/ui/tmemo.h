#pragma once

#include "ui/tsteuerelement.h"

#include <string>
#include <vector>

namespace kelvora {

// Multi-line question pane; the student reads it, the exercise writes it line by line.
class TMemo : public TSteuerelement
{
public:
    explicit TMemo(QWidget *parent);

    void clear();
    void append(const std::string &zeile);
    std::vector<std::string> lines() const;
    std::string text() const;
    void setWordWrap(bool umbruch);
    void setFont(const std::string &familie, int pixel);
};

} // namespace kelvora
