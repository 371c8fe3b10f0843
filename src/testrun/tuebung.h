#pragma once

#include "testrun/ttestprotokoll.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvora {

class Taufgabe;

// What tells two exercises of one id apart: the question as shown, the solution and what a
// screen reader reads of the picture. An exercise with a drawing may ask the same words for
// every parabola; its solution or the picture's text tells them apart (the parabolas to put in
// order are only in the picture).
struct TKennung
{
    std::vector<std::string> frage;
    std::string loesung;
    std::string bildtext;
    friend bool operator==(const TKennung &, const TKennung &) = default;
};
TKennung kennungVon(const Taufgabe &aufgabe);

// A verdict that sends the kind to practice: wrong, solution or worked solution shown, skipped.
// An exercise still open at the end of the test was not tried and sends nothing.
bool verfehlt(TUrteil urteil);
// The ids a test went wrong on, each once, in the order they were first posed.
std::vector<int> verfehlteArten(const TTestprotokoll &test);

// "Fehler üben": a practice round over the kinds of exercise (the ids) a test went wrong on,
// as a vocabulary trainer keeps a missed word in its pool. Each kind comes again with new
// numbers until it was right twice in a row. One that is missed again comes back after one or
// two others (drawn where both places keep that promise to the kind missed just before); one
// right once comes after all the others; so no kind comes twice in a row while another is
// left. The round keeps its own score, and nothing of it goes into the test's record.
class TUebung
{
public:
    explicit TUebung(const TTestprotokoll &test);

    // Right answers in a row that take a kind out of the round.
    static constexpr int richtigeInFolge = 2;
    // Exercises posed at most to find one the student has not seen of its kind.
    static constexpr int maxVersuche = 20;
    // The exercises of a kind posed in the round that the next one must differ from, the
    // latest ones: a kind with twenty variants, missed again and again, must not run out.
    static constexpr std::size_t merken = 5;

    // The kind to pose next, which becomes the current one; 0 once every kind has left.
    int naechste();
    // Poses the current kind through `stelle` (which makes an exercise, replacing the one
    // before, and tells how it looks) until the exercise is none the student missed of that
    // kind in the test or was posed of it last in this round; after maxVersuche the last one
    // stays. The number of exercises made.
    int stelle(const std::function<TKennung()> &stelle);
    // The first verdict on the current exercise: right, or anything else ("ok" with a wrong
    // answer, "lösen", "vorrechnen", "weiter").
    void bewertet(bool richtig);
    // The end of the round: "abbrechen", a new test, or the window once the last kind has left.
    void beende();

    bool laeuft() const { return !beendet; }
    // Every kind has left the round.
    bool fertig() const { return !aktuelle && schlange.empty(); }
    int richtige() const { return richtig; }
    int bewertete() const { return gezaehlt; }
    // The kinds still in the round: the current one first, then in the order they come.
    std::vector<int> arten() const;
    // Right answers in a row of a kind still in the round, 0 for any other id.
    int inFolge(int id) const;

    // Makes exercises with `stelle` until one is none of `gesehen`, at most `versuche`; the
    // number made. The last one made stays, whether it is new or not.
    static int stelleAnders(const std::vector<TKennung> &gesehen,
        const std::function<TKennung()> &stelle, int versuche = maxVersuche);

private:
    struct Art
    {
        int id = 0;
        int inFolge = 0;
        std::vector<TKennung> verfehlt; // in the test
        std::deque<TKennung> gestellt; // here, the latest `merken`
        int frist = -1; // a missed kind: the last place in the line it may be at; -1 for none
    };
    // Where in the line a missed kind goes: one or two places back.
    std::size_t platzNachFehler() const;
    std::deque<Art> schlange; // the kinds waiting, next first
    std::optional<Art> aktuelle; // posed, not yet scored
    bool beendet = false;
    int richtig = 0;
    int gezaehlt = 0;
};

} // namespace kelvora
