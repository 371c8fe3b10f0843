#pragma once

#include "ui/tfang.h"

#include <functional>
#include <string>

class QWidget;

namespace kelvora {

// A modal warning with one OK button.
void zeigeWarnung(QWidget *eltern, const std::string &text, const std::string &titel);

// Tests catch the warning instead of blocking on a modal box, while a TWarnungsfang lives.
using TWarnungsfaenger = std::function<void(const std::string &text, const std::string &titel)>;
TWarnungsfaenger &warnungsfaenger();
using TWarnungsfang = TFang<TWarnungsfaenger, warnungsfaenger>;

// A modal question with "Ja" and "Nein": true for "Ja". "Nein" is the default button and Esc
// means "Nein", so a slip of Enter or Esc changes nothing.
bool frageJaNein(QWidget *eltern, const std::string &text, const std::string &titel);

// Tests answer the question instead of blocking on it, while a TFragefang lives.
using TFragefaenger = std::function<bool(const std::string &text, const std::string &titel)>;
TFragefaenger &fragefaenger();
using TFragefang = TFang<TFragefaenger, fragefaenger>;

} // namespace kelvora
