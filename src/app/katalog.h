#pragma once

#include "exercises/base/taufgabe.h"

#include <memory>
#include <span>

namespace kelvora {

// One row of the exercise catalogue: ids von..bis name one constructor; the variant is the
// id minus von.
struct TKatalogzeile
{
    int von;
    int bis;
    std::unique_ptr<Taufgabe> (*erzeuge)(TAufgabenfenster &fenster, int variante);
};

std::span<const TKatalogzeile> katalog();

// The exercise an id names, or none for an id in no row (0 from an empty sequence).
std::unique_ptr<Taufgabe> erzeugeAufgabe(int id, TAufgabenfenster &fenster);

} // namespace kelvora
