#pragma once

#include "exercises/base/fehlerhinweis.h"
#include "ui/tbild.h"

#include <string>
#include <vector>

namespace kelvora {

// How an exercise of a test ended up, by what scored it.
enum class TUrteil {
    nichtBewertet, // still open when the test ended
    richtig, // "ok" with a right answer
    falsch, // "ok" with a wrong answer
    loesungAngezeigt, // "lösen" before any valid answer
    loesungswegAngezeigt, // "vorrechnen" before any valid answer
    uebersprungen, // "weiter" on an open exercise
};

// The verdict in words: "richtig", "falsch", "Lösung angezeigt", ...
const char *inWorten(TUrteil urteil);

// One "ok": the answer as typed (for exercises answered by clicks, what was clicked) and, for
// an input error, the message the student saw; the hint on a typical mistake shown after it.
struct TEingabe
{
    std::string text;
    bool eingabefehler = false;
    std::string meldung;
    TFehlerhinweis hinweis {};
};

// One exercise posed in a test, with everything needed to go through it again afterwards.
struct TProtokollaufgabe
{
    int nummer = 0; // 1, 2, ... in the order posed
    int id = 0;
    std::string typ; // the caption of its box in the exercise-type dialog
    int gruppe = 0; // that box's group, 1..7
    std::vector<std::string> frage;
    std::string loesung;
    std::string bildtext; // what a screen reader reads of the picture as it was posed
    std::vector<TEingabe> eingaben;
    TUrteil urteil = TUrteil::nichtBewertet;
    bool loesungAngesehen = false; // "lösen" or "vorrechnen" after a valid answer
    int sekunde = -1; // time into the test at which it was scored; -1 while open
    TBild bild; // the graph or picture as it was at the end; empty when none was shown
    // What the picture showed, in words, as written; the review speaks it.
    std::string bildbeschreibung;

    // Everything but a right answer, open ones too: what the filter "nur nicht richtige" keeps.
    bool nichtRichtig() const { return urteil != TUrteil::richtig; }
};

// "richtig", or "richtig, Lösung angesehen" when the solution was looked at afterwards.
std::string urteilText(const TProtokollaufgabe &a);

// A moment in local time, to the minute.
struct TZeitpunkt
{
    int jahr = 1970, monat = 1, tag = 1, stunde = 0, minute = 0;
};
TZeitpunkt jetzt();

// Right, wrong (scored, not right) and open exercises of one group of the dialog.
struct TGruppenstand
{
    int gruppe = 0;
    int richtig = 0, falsch = 0, offen = 0;
};

// The record of one test: the main window reports what happens (an exercise posed, an answer
// given, the verdict it scored, "weiter", the end), the record keeps every exercise with its
// answers and verdict. It knows nothing of the exercises' mathematics: it keeps the texts,
// flags and pictures it is given. It lives in memory until the next test starts.
class TTestprotokoll
{
public:
    // A new test: the record of the last one is dropped. `code` is the test code of a coded
    // test ("ABCD-EFGH-JKMN"), empty for any other; mitHinweisen: whether hints on typical
    // mistakes are shown in it.
    void beginne(int testdauer, TZeitpunkt beginn, std::string code = {}, bool mitHinweisen = true);
    // `bildtext`: what the picture's description said when it was posed.
    void gestellt(int id, std::string typ, int gruppe, std::vector<std::string> frage,
        std::string loesung, std::string bildtext = {});
    // "ok" with the answer as typed; for an input error also the message the student saw; the
    // hint shown after it, if any.
    void eingegeben(const std::string &text, bool eingabefehler, const std::string &meldung,
        TFehlerhinweis hinweis = {});
    // The verdict the main window scored the current exercise with, once, at that second.
    void bewertet(TUrteil urteil, int sekunde);
    // "lösen" or "vorrechnen" on an exercise already scored: after an answer, it is noted.
    void loesungAngesehen();
    // "weiter" ends the current exercise; `bild` is its picture, if it showed one, and
    // `beschreibung` that picture in words.
    void verlassen(TBild bild, std::string beschreibung = {});
    // The end of the test, by the clock or "abbrechen". The last exercise stays current: a
    // worked solution shown after the end still scores it, as in the main window.
    void beende(int sekunde, TBild bild, std::string beschreibung = {});

    bool laeuft() const { return zustand == Zustand::laeuft; }
    bool beendet() const { return zustand == Zustand::beendet; }
    int testdauer() const { return dauer; }
    bool mitHinweisen() const { return hinweise; }
    TZeitpunkt beginn() const { return start; }
    const std::string &code() const { return testcode; }
    // Seconds into the test at the end; before the length ran out when broken off.
    int endsekunde() const { return ende; }
    bool abgebrochen() const { return ende <= dauer; }

    const std::vector<TProtokollaufgabe> &aufgaben() const { return liste; }
    // The score as the main window counts it: right answers, exercises scored.
    int richtig() const;
    int bewertet() const;
    // The groups that occurred, in their order.
    std::vector<TGruppenstand> gruppen() const;
    // Exercises scored and not right, and exercises still open at the end: together what the
    // filter for the not right ones lists (each exercise's nichtRichtig()).
    int nichtRichtigBewertet() const;
    int offen() const;

    // Answers longer than this many bytes are kept shortened.
    static constexpr std::size_t maxEingabe = 500;

private:
    enum class Zustand { leer, laeuft, beendet };
    TProtokollaufgabe *aktuelle();
    int zeitpunkt(int sekunde) const;

    Zustand zustand = Zustand::leer;
    int dauer = 0;
    int ende = 0;
    bool hinweise = true;
    TZeitpunkt start;
    std::string testcode;
    std::vector<TProtokollaufgabe> liste;
    bool offeneAufgabe = false; // the last exercise of the list is the current one
};

// Texts of the review, the same in the window and on paper.
std::string zeitText(int sekunden); // "3:07"
std::string datumText(TZeitpunkt t); // "12.03.2025, 10:42 Uhr"
// "Kelvora-Auswertung-2025-03-12-1042.pdf"; with a name part (letters, digits and dashes only)
// "Kelvora-Auswertung-Mia-Muster-9b-2025-03-12-1042.pdf".
std::string dateiname(TZeitpunkt t, const std::string &namensteil = "");
// "Test vom 12.03.2025, 10:42 Uhr", with " mit Code ABCD-EFGH-JKMN" for a coded test: the code
// lets a teacher pose the same test again.
std::string testText(const TTestprotokoll &p);
std::string laengeText(int testdauer); // "5 Minuten"
// "Testlänge: 5 Minuten", with ", abgebrochen nach 2:10" for a test broken off.
std::string testlaengeText(const TTestprotokoll &p);
std::string punktestandText(int richtig, int bewertet); // "3:5", the main window's score
std::string prozentText(int richtig, int bewertet); // "60 %"; empty before anything was scored
// "3 von 5 richtig (60 %)"; empty before anything was scored.
std::string anteilText(int richtig, int bewertet);
// "3 richtig, 1 nicht richtig": not right is wrong, skipped or solved by the program.
std::string gruppenstandText(const TGruppenstand &g);
// What the filter for the not right ones lists: "6 von 10 Aufgaben: 5 nicht richtig, 1 nicht
// bewertet".
std::string auswahlText(const TTestprotokoll &p);
// The chart in words, one group after another: what a screen reader reads for it.
std::string gruppenText(const std::vector<TGruppenstand> &gruppen);
// The exercise's type with its group: "4. Quadratische Gleichungen lösen: in Normalform".
std::string typText(const TProtokollaufgabe &a);
// The question as lines of one text, without the blanks some lines end in.
std::string frageText(const TProtokollaufgabe &a);
// One answer: the text, "(leer)" for none, and for an input error its mark and, if asked for,
// the message the student saw.
std::string eingabeText(const TEingabe &e, bool mitMeldung);
// The hint shown after an answer, "Hinweis: Vorzeichen prüfen."; empty where there was none.
std::string hinweisText(const TEingabe &e);
// "Fehlerhinweise: an" or "Fehlerhinweise: aus", as the test was taken.
std::string hinweiseText(const TTestprotokoll &p);
// The kinds of hint given most often in the test, at most three, the most frequent first:
// "Häufigste Fehler: Vorzeichen (3×), fehlende Lösung (1×)"; empty where none was given.
std::string fehlerText(const TTestprotokoll &p);
// The solution without surrounding blanks, "–" where the exercise has no text for it.
std::string loesungText(const TProtokollaufgabe &a);
// The time into the test at which it was scored, "bewertet nach 1:15 min"; "–" for an open
// exercise.
std::string bewertungszeitText(const TProtokollaufgabe &a);
// In the place of a picture that cannot be read back, in the list, the large view and the PDF.
inline constexpr const char *bildFehltText = "Das Bild kann nicht angezeigt werden.";

} // namespace kelvora
