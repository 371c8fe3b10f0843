#pragma once

#include <functional>
#include <string>

class QWidget;

namespace kelvora {

// A modal warning with one OK button.
void zeigeWarnung(QWidget *eltern, const std::string &text, const std::string &titel);

// Tests catch the warning instead of blocking on a modal box; the catcher stays until reset.
using TWarnungsfaenger = std::function<void(const std::string &text, const std::string &titel)>;
void setzeWarnungsfaenger(TWarnungsfaenger faenger);

} // namespace kelvora
