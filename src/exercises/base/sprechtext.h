#pragma once

#include <string>

namespace kelvora {

// The program's texts as a German teacher reads them aloud, for screen readers, whose speech
// chain drops or misreads the school notation: every minus a word ("minus"), "²" as "Quadrat",
// fractions in words up to twentieths ("drei Halbe", "ein Drittel") and with "durch" beyond,
// brackets as "Klammer auf" and "Klammer zu" with "mal" where a factor meets a bracket,
// points as "Punkt minus 2 und 3,5", lists of solutions and points joined by "und", square
// units in words. Decimal commas stay as they are; hyphens between words ("y-Achse") stay.
// Text without any of this comes back unchanged, malformed UTF-8 included.
std::string sprechText(const std::string &text);

} // namespace kelvora
