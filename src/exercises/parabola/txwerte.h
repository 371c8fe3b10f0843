#pragma once

#include "exercises/base/taufgabe.h"
#include "math/tparabel.h"

#include <memory>
#include <string>

namespace kelvora {

// For which x does a given parabola take a given y-value? Also the holder of up to two
// expected solutions and the one evaluation shared by every exercise whose answer is the
// solution set of a quadratic equation: the check box stands for "no solution", otherwise one
// or two typed numbers in any order. The variant picks the form: 0 vertex, 1 factored, 2 normal.
class Txwerte : public Taufgabe
{
public:
    Txwerte(TAufgabenfenster &f, int variante);

    void bewerten() override;
    // Solutions missing or extra, the box where there are some, numbers where there are
    // none; otherwise what mengenHinweis finds.
    TFehlerhinweis fehlerhinweis() const override;

    std::unique_ptr<TParabel> p; // none where the solutions are not zeros of a parabola
    int anzahl = 0; // number of solutions, 0..2
    double x1 = 0; // the smaller solution, when anzahl >= 1
    double x2 = 0; // the larger solution, when anzahl = 2

protected:
    // For the derived exercises: only the base is set up, the derived constructor poses the rest.
    struct NurBasis
    { };
    Txwerte(TAufgabenfenster &f, NurBasis);

    // Shows the "no solution" box with its caption, unticked.
    void zeigeKaestchen(const std::string &beschriftung);
    // The solutions are the zeros of p.
    void loeseP();
    // loesung from anzahl, x1, x2; `keine` is the text for no solution.
    void schreibeLoesung(const std::string &keine);
};

} // namespace kelvora
