#pragma once

#include "exercises/base/taufgabe.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace kelvora {

// A word problem: a sentence with the given data (angabe) and a question (frage), both with
// number placeholders, one expected number, and for some problems a picture beside the
// question. The four optimisation problems (largest area for a fixed length or budget) are
// objects of this class itself and carry a worked solution.
class Ttextaufgabe : public Taufgabe
{
public:
    // The base part every word problem runs first; texts empty, numbers 0.
    explicit Ttextaufgabe(TAufgabenfenster &fenster);

    // Optimisation problems, variant 0..2: the best height/depth, the best width, the area.
    static std::unique_ptr<Taufgabe> CreateKanal(TAufgabenfenster &f, int variante);
    static std::unique_ptr<Taufgabe> CreateRechteckgitter(TAufgabenfenster &f, int variante);
    static std::unique_ptr<Taufgabe> CreateWasserrinne(TAufgabenfenster &f, int variante);
    static std::unique_ptr<Taufgabe> CreateGehege(TAufgabenfenster &f, int variante);

    // One number, judged by bw1 against ergebnis.
    void bewerten() override;

    // Widen the question pane, fill "#x1", "#y1", "#z" in angabe and "#z" in frage, show
    // both, loesung := the text of ergebnis.
    void zeigen();
    // Picture art (0..6) on the image moved right of the widened pane; others draw nothing.
    void illu(int art);
    // The problem's other quantities, as typical wrong results of its question: each that is
    // not ergebnis itself.
    void andereWerte(std::initializer_list<double> werte);

    // Replace every occurrence of platzhalter in text by wert, searching from the start
    // again after each replacement.
    static void ersetze(std::string &text, const std::string &platzhalter, const std::string &wert);
    // How a word problem writes every number: general text with 5 significant digits, large
    // numbers whole.
    static std::string zahlText(double x);

    // Numbers of the pictures.
    static constexpr int bildRinne = 0;
    static constexpr int bildGehege = 1;
    static constexpr int bildGitter = 2;
    static constexpr int bildKanal = 3;
    static constexpr int bildWasserspeier = 4;
    static constexpr int bildFontaene = 5;
    static constexpr int bildAntenne = 6;

    std::string angabe;
    std::string frage;
    double x1 = 0;
    double y1 = 0;
    double z = 0;
    double ergebnis = 0;

private:
    void kanal(int variante);
    void rechteckgitter(int variante);
    void wasserrinne(int variante);
    void gehege(int variante);
};

} // namespace kelvora
