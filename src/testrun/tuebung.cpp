#include "testrun/tuebung.h"

#include "exercises/base/taufgabe.h"
#include "exercises/base/zufall.h"
#include "ui/timage.h"
#include "ui/tmemo.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kelvora {

TKennung kennungVon(const Taufgabe &aufgabe)
{
    return {aufgabe.mo_frage.lines(), aufgabe.loesung, aufgabe.im_zb.accessibleDescription()};
}

bool verfehlt(TUrteil urteil)
{
    return urteil != TUrteil::richtig && urteil != TUrteil::nichtBewertet;
}

std::vector<int> verfehlteArten(const TTestprotokoll &test)
{
    std::vector<int> ids;
    for (const TProtokollaufgabe &a : test.aufgaben())
        if (verfehlt(a.urteil) && std::find(ids.begin(), ids.end(), a.id) == ids.end())
            ids.push_back(a.id);
    return ids;
}

TUebung::TUebung(const TTestprotokoll &test)
{
    for (int id : verfehlteArten(test)) {
        Art art;
        art.id = id;
        for (const TProtokollaufgabe &a : test.aufgaben())
            if (a.id == id && verfehlt(a.urteil))
                art.verfehlt.push_back({a.frage, a.loesung, a.bildtext});
        schlange.push_back(std::move(art));
    }
    beendet = schlange.empty();
}

int TUebung::naechste()
{
    // A current kind that got no verdict (nothing could be posed) waits at the end.
    if (aktuelle)
        schlange.push_back(*std::exchange(aktuelle, std::nullopt));
    if (beendet || schlange.empty())
        return 0;
    aktuelle = std::move(schlange.front());
    schlange.pop_front();
    aktuelle->frist = -1;
    for (Art &a : schlange)
        a.frist -= a.frist > 0;
    return aktuelle->id;
}

int TUebung::stelleAnders(
    const std::vector<TKennung> &gesehen, const std::function<TKennung()> &stelle, int versuche)
{
    for (int n = 1;; ++n) {
        const TKennung k = stelle();
        if (n >= versuche || std::find(gesehen.begin(), gesehen.end(), k) == gesehen.end())
            return n;
    }
}

int TUebung::stelle(const std::function<TKennung()> &stelle)
{
    if (!aktuelle)
        return 0;
    std::vector<TKennung> gesehen = aktuelle->verfehlt;
    gesehen.insert(gesehen.end(), aktuelle->gestellt.begin(), aktuelle->gestellt.end());
    TKennung letzte;
    const int n = stelleAnders(gesehen, [&] { return letzte = stelle(); });
    aktuelle->gestellt.push_back(std::move(letzte));
    if (aktuelle->gestellt.size() > merken)
        aktuelle->gestellt.pop_front();
    return n;
}

void TUebung::bewertet(bool rechts)
{
    if (!aktuelle || beendet)
        return;
    Art art = std::move(*aktuelle);
    aktuelle.reset();
    ++gezaehlt;
    if (rechts) {
        ++richtig;
        if (++art.inFolge >= richtigeInFolge)
            return;
        // Right once: after all the others, so that the second time is not straight after.
        schlange.push_back(std::move(art));
        return;
    }
    art.inFolge = 0;
    const std::size_t platz = platzNachFehler();
    art.frist = static_cast<int>(platz);
    schlange.insert(schlange.begin() + static_cast<std::ptrdiff_t>(platz), std::move(art));
}

std::size_t TUebung::platzNachFehler() const
{
    // Straight away only when it is the one kind left; after the one other when there is one.
    if (schlange.size() < 2)
        return schlange.size();
    // Going in at a place moves every kind from there one back: a kind missed before must not
    // move past the place it was promised. Only the one missed just before can be in the way
    // (its promise is at most 1 by now, older ones are at the front), so one place always
    // keeps every promise.
    const auto haeltFristen = [&](std::size_t platz) {
        for (std::size_t i = platz; i < schlange.size(); ++i)
            if (schlange[i].frist >= 0 && static_cast<int>(i) + 1 > schlange[i].frist)
                return false;
        return true;
    };
    const bool eins = haeltFristen(1), zwei = haeltFristen(2);
    // A draw only where there is a choice.
    if (eins != zwei)
        return eins ? 1 : 2;
    return static_cast<std::size_t>(zufall(1, 2));
}

void TUebung::beende()
{
    beendet = true;
}

std::vector<int> TUebung::arten() const
{
    std::vector<int> ids;
    if (aktuelle)
        ids.push_back(aktuelle->id);
    std::transform(schlange.begin(), schlange.end(), std::back_inserter(ids),
        [](const Art &a) { return a.id; });
    return ids;
}

int TUebung::inFolge(int id) const
{
    if (aktuelle && aktuelle->id == id)
        return aktuelle->inFolge;
    const auto it
        = std::find_if(schlange.begin(), schlange.end(), [id](const Art &a) { return a.id == id; });
    return it == schlange.end() ? 0 : it->inFolge;
}

} // namespace kelvora
