#pragma once

#include "exercises/base/taufgabe.h"

#include <array>
#include <bitset>
#include <memory>
#include <span>
#include <vector>

namespace kelvora {

// Exercise ids run from 1 to this; 0 names no exercise.
inline constexpr int hoechsteId = 103;
// The numbered groups of the exercise-type dialog.
inline constexpr int gruppenzahl = 7;

// A set of exercise ids over 0..hoechsteId.
using TAufgabenmenge = std::bitset<hoechsteId + 1>;

// A check box of the exercise-type dialog: its name and caption, its group and its place there.
// A caption too long for one row runs on in a label below the box.
struct TKasten
{
    const char *name; // the control's name, "cb_scheitel"
    const char *text; // the caption on the box
    int gruppe; // 1..gruppenzahl
    int zeile; // its row in the group, from 0 at the top
    bool an = false; // ticked when the program starts
    int einzug = 0; // pixels; boxes that refine the one above are indented
    const char *weiterName = nullptr; // the label that continues the caption
    const char *weiterText = nullptr;
    const char *ganzerText = nullptr; // then the whole caption, as one line
    // Boxes of the same choice (the forms of a parabola): a box that needs one of them, ticked
    // while none of them is, ticks the choice's default.
    int wahl = 0; // 0: in no choice
    bool vorgabe = false;

    // The whole caption, as the review names the type and a screen reader reads the box.
    const char *beschriftung() const { return ganzerText ? ganzerText : text; }
};

// One row of the catalogue: the ids von..bis, the constructor that makes them, and the box of
// the exercise-type dialog that selects them; `auch` are the boxes that must be ticked too.
// The variant passed to the constructor is id - von + variante.
struct TKatalogzeile
{
    int von;
    int bis;
    std::unique_ptr<Taufgabe> (*erzeuge)(TAufgabenfenster &fenster, int variante);
    int variante;
    const TKasten *kasten;
    std::array<const TKasten *, 2> auch {};
};

// The whole catalogue, in id order: every id of 1..hoechsteId in exactly one row.
std::span<const TKatalogzeile> katalog();

// The exercise an id names, or none for an id in no row (0 from an empty sequence).
std::unique_ptr<Taufgabe> erzeugeAufgabe(int id, TAufgabenfenster &fenster);

// An exercise type as the exercise-type dialog names it: the caption of the box that selects
// it and the number of the box's group.
struct TAufgabentyp
{
    const char *name;
    int gruppe; // 1..gruppenzahl
};

// The type of an id; an empty name and group 0 for an id in no row.
TAufgabentyp aufgabentyp(int id);

// The heading of group 1..gruppenzahl as the dialog shows it ("1. Parabeln und ihre
// Gleichungen"); empty for any other number.
const char *gruppenueberschrift(int gruppe);

// Every box of the dialog, by group and row: the boxes that select ids and those that refine
// them (forms, stretched parabolas, fractions).
const std::vector<const TKasten *> &kaesten();

// Which boxes are ticked, by their place in kaesten().
using TKastenstand = std::vector<bool>;
TKastenstand anfangsstand();

// The ids the ticked boxes select. A box that needs one box of a choice, while none of them is
// ticked, first ticks the choice's default in `stand`, so that the student sees it next time.
TAufgabenmenge ausgewaehlt(TKastenstand &stand);

} // namespace kelvora
