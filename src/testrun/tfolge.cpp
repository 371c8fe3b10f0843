#include "testrun/tfolge.h"

#include "exercises/base/zufall.h"

namespace kelvora {

TAufgabenmenge standardmenge()
{
    TAufgabenmenge m;
    for (int id : {1, 4, 7, 10, 13, 16, 19, 20, 21, 22})
        m.set(id);
    return m;
}

TFolge::TFolge(const TAufgabenmenge &menge)
{
    for (int i = 0; i <= hoechsteId; ++i)
        if (menge.test(i))
            nummern[anzahl++] = i;
    mischen(nummern, anzahl - 1);
}

int TFolge::naechstes()
{
    ++position;
    // ">=": an empty sequence must stay at its entry 0 (id 0), not run past the array.
    if (position >= anzahl) {
        mischen(nummern, anzahl - 1);
        position = 0;
    }
    return nummern[position];
}

} // namespace kelvora
