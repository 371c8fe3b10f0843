#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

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
    // then shows in words; nothing when the picture is kept as it is on the screen. The main
    // window puts the graph back before it is shown again.
    virtual std::optional<std::string> zeichneFuerAuswertung() { return std::nullopt; }
    // True when zeichneFuerAuswertung draws: the picture on the screen is then not the one the
    // review keeps, and the main window takes none of it in advance.
    virtual bool hatAuswertungsbild() const { return false; }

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
};

inline constexpr const char *meldungLeer = "Es wurde nichts eingegeben";
inline constexpr const char *meldungForm = "Die Eingabe entspricht nicht der erwarteten Form.";
inline constexpr const char *meldungZuWenigPunkte = "Es wurden zu wenig Punkte markiert.";

} // namespace kelvora
