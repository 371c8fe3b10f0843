#pragma once

#include "ui/tfang.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace kelvora {

// Asks modally where a file is to be saved, starting from the suggested path; the chosen path,
// or none when the user cancels. A name without an extension gets `endung`; choosing an
// existing file asks before it is replaced.
std::optional<std::string> frageSpeicherort(QWidget *eltern, const std::string &titel,
    const std::string &vorschlag, const std::string &filter, const std::string &endung);

// Tests answer instead of the blocking dialog, while a TDateiwahlfang lives; the catcher gets
// the title and the suggestion.
using TDateiwahlfaenger = std::function<std::optional<std::string>(
    const std::string &titel, const std::string &vorschlag)>;
TDateiwahlfaenger &dateiwahlfaenger();
using TDateiwahlfang = TFang<TDateiwahlfaenger, dateiwahlfaenger>;

} // namespace kelvora
