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

// An exercise type as the exercise-type dialog names it: the caption of the box that selects
// it and the number of the box's group.
struct TAufgabentyp
{
    const char *name;
    int gruppe; // 1..7
};

// The type of an id; an empty name and group 0 for an id in no row.
TAufgabentyp aufgabentyp(int id);

// The heading of group 1..7 as the dialog shows it ("1. Parabeln und ihre Gleichungen"); empty
// for any other number.
const char *gruppenueberschrift(int gruppe);

} // namespace kelvora
