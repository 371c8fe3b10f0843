#pragma once

#include "ui/tfang.h"

#include <functional>
#include <string>

class QWidget;

namespace kelvora {

// A modal warning with one OK button. Texts are shown as they are, never read as markup: a
// file name may contain anything.
void zeigeWarnung(QWidget *eltern, const std::string &text, const std::string &titel);

// Tests catch the warning instead of blocking on a modal box, while a TWarnungsfang lives.
using TWarnungsfaenger = std::function<void(const std::string &text, const std::string &titel)>;
TWarnungsfaenger &warnungsfaenger();
using TWarnungsfang = TFang<TWarnungsfaenger, warnungsfaenger>;

// A modal message with an information icon and one OK button.
void zeigeMitteilung(QWidget *eltern, const std::string &text, const std::string &titel);

// Tests catch the message instead of blocking on a modal box, while a TMitteilungsfang lives.
using TMitteilungsfaenger = std::function<void(const std::string &text, const std::string &titel)>;
TMitteilungsfaenger &mitteilungsfaenger();
using TMitteilungsfang = TFang<TMitteilungsfaenger, mitteilungsfaenger>;

// A modal question with "Ja" and "Nein": true for "Ja". "Nein" is the default button and Esc
// means "Nein", so a slip of Enter or Esc changes nothing.
bool frageJaNein(QWidget *eltern, const std::string &text, const std::string &titel);

// Closes every question that is open now as if answered "Nein": what it asks about is no
// longer so (the clock ended the test it calls running).
void schliesseFragen();

// Tests answer the question instead of blocking on it, while a TFragefang lives.
using TFragefaenger = std::function<bool(const std::string &text, const std::string &titel)>;
TFragefaenger &fragefaenger();
using TFragefang = TFang<TFragefaenger, fragefaenger>;

} // namespace kelvora
