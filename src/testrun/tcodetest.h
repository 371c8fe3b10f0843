#pragma once

#include "exercises/base/taufgabe.h"
#include "exercises/base/zufall.h"
#include "testrun/testcode.h"
#include "testrun/tfolge.h"

#include <functional>
#include <memory>

namespace kelvora {

// The exercises of a coded test. Exercise k, its id and every draw made while it is posed,
// follows from the code and k alone, whatever happens in between: the ids are dealt as TFolge
// deals them, from a source of their own, and each exercise draws from a source seeded from
// the code's seed and its number.
class TCodetest
{
public:
    // The exercises the code's boxes select.
    explicit TCodetest(const TTestcode &code);

    // Moves on to the next exercise and returns its id (0 for an empty set); from then on
    // quelle() is the source of that exercise's draws.
    int naechstes();
    TZufallsquelle &quelle() { return aufgabenquelle; }
    // Makes the current exercise, the one naechstes() named, with every draw from its source.
    using TErzeuger = std::function<std::unique_ptr<Taufgabe>(int id, TAufgabenfenster &)>;
    std::unique_ptr<Taufgabe> erzeuge(int id, TAufgabenfenster &fenster, const TErzeuger &erzeuger);
    // The number of the current exercise: 1, 2, ...; 0 before the first.
    int nummer() const { return k; }
    const TTestcode &code() const { return c; }

private:
    TTestcode c;
    TSplitMixQuelle folgenquelle;
    TFolge folge;
    TSplitMixQuelle aufgabenquelle;
    int k = 0;
};

} // namespace kelvora
