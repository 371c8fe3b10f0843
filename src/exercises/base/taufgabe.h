#pragma once

#include "exercises/base/fehlerhinweis.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvora {

class TMemo;
class TEdit;
class TLabel;
class TImage;
class TCheckBox;
class TButton;
class TParabel;
class TFunktion;

// The main window's controls that an exercise borrows for its lifetime.
struct TAufgabenfenster
{
    TMemo &Memo1;
    TEdit &Edit1;
    TLabel &lb_meldung;
    TImage &Image1;
    TCheckBox &CheckBox1;
    TButton &bt_ls;
    TImage *loesungsblatt = nullptr; // the worked-solution sheet's image, once it exists
};

// |u - v| <= 0.005 (|u| + |v|): the tolerance for typed numbers and coefficients.
bool ungefaehrGleich(double u, double v);
// A number the student computed and typed: right within that tolerance, or when it is the
// expected value rounded to two decimals as the solution texts round it. An expected 0 still
// needs an exact 0.
bool zahlStimmt(double getippt, double erwartet);

// Runs the parser entry of an equation's form (0 vertex, 1 normal, 2 factored form) and gives
// its three numbers.
void leseGleichung(TFunktion &f, int form, std::array<double, 3> &w);

// Base of every exercise: binds to the main window's controls, holds the solution text,
// the worked-solution lines and the two result flags. The constructor is the base "Create";
// the destructor the base "Destroy" (derived classes free what they own first).
class Taufgabe
{
public:
    explicit Taufgabe(TAufgabenfenster &fenster);
    virtual ~Taufgabe();
    Taufgabe(const Taufgabe &) = delete;
    Taufgabe &operator=(const Taufgabe &) = delete;

    // Evaluate the answer: either eingabefehler (sets ungueltig) or set korrekt.
    virtual void bewerten() = 0;
    // Show loesung in the message label.
    virtual void loesen();
    // The answer as given, for the review of the test: the typed text, or the ticked box.
    virtual std::string eingabe() const;
    // For the review of the test: draws over the graph what its picture adds to what the
    // student saw (the solution, the student's marks judged) and returns what the picture
    // then shows in words; nothing when it only draws. The main window has it draw on a copy
    // of the graph, which the screen never shows.
    virtual std::optional<std::string> zeichneFuerAuswertung() { return std::nullopt; }
    // True when zeichneFuerAuswertung draws: the picture on the screen is then not the one the
    // review keeps, and the main window asks for it only then, and takes none in advance.
    virtual bool hatAuswertungsbild() const { return false; }
    // After bewerten judged the answer wrong: the typical mistake it shows, or no hint; after
    // an input error only where the right parabola was written in another form than asked.
    // It reads what bewerten kept and changes nothing, so verdict and score stay as they are.
    virtual TFehlerhinweis fehlerhinweis() const;

    void eingabefehler(const std::string &meldung);
    // True, after reporting it, when the answer field is empty or holds only blanks.
    bool leertest();

    // Worked-solution lines: append one; fill "#name" everywhere with a number as word problems
    // write it; draw them.
    void al(const std::string &zeile);
    double we(const std::string &name, double wert);
    void loesungschreiben();

    // Reads the typed answer with one parser entry; false, after reporting it, when the field
    // is empty or the text does not have that entry's form.
    bool liesAntwort(const std::function<void(TFunktion &)> &eintrag);

    // The single-number and normal-form checkers.
    void bw1(double x);
    void bwNF(const TParabel &p);
    // An equation in the asked form, its three numbers (in that form's convention, see
    // gleichungHinweis) compared with erwartet; p is the expected parabola, recognised when it
    // was typed in another form.
    void bwForm(int form, const std::array<double, 3> &erwartet, const TParabel &p);

    TAufgabenfenster &fenster;
    TMemo &mo_frage;
    TEdit &ed_eingabe;
    TLabel &lb_antw;
    TImage &im_zb;
    TCheckBox &cb_ein;
    TButton &bt_loesung;

    static constexpr int maxZeilen = 20;
    std::array<std::string, maxZeilen + 1> zeilen; // numbered 1..20; [0] unused
    int zeilenzahl = 0;
    std::string loesung;
    bool korrekt = false;
    bool ungueltig = false;

    // What the last evaluation read, kept for fehlerhinweis: by bw1 the numbers typed and the
    // one expected; by bwForm the equation's three numbers, typed and expected, in the asked
    // form. Exercises with their own evaluation keep theirs here too (the box, the numbers or
    // the points' coordinates in turn) and read them in their own fehlerhinweis.
    enum class TPruefung { keine, zahl, gleichung };
    TPruefung pruefung = TPruefung::keine;
    std::vector<double> gelesen;
    std::array<double, 3> erwartet {};
    int gefragteForm = 1;
    bool kaestchen = false; // the ticked box was the answer
    bool andereForm = false; // the input error was the right parabola in another form
    // Typical wrong results of a single-number exercise with their hints, set by the exercise;
    // bw1's hint looks here before the general checks.
    std::vector<TFehlwert> fehlwerte;
};

inline constexpr const char *meldungLeer = "Es wurde nichts eingegeben";
inline constexpr const char *meldungForm = "Die Eingabe entspricht nicht der erwarteten Form.";
inline constexpr const char *meldungZuWenigPunkte = "Es wurden zu wenig Punkte markiert.";

} // namespace kelvora
