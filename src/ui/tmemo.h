#pragma once

#include "ui/tsteuerelement.h"

#include <string>
#include <vector>

namespace kelvora {

// Multi-line question pane; the student reads it, the exercise writes it line by line.
// With a spoken form set, its accessible description is the spoken form of the whole text,
// renewed once the lines of one event are written, so a new question is announced once.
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

private:
    void textGeaendert();

    bool beschreibungAussteht = false;
};

} // namespace kelvora
