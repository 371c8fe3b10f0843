#pragma once

#include "exercises/base/taufgabe.h"
#include "math/tparabel.h"

#include <memory>

namespace kelvora {

// The y-value of a given parabola at a given integer x; the parabola is shown as text only.
// The variant picks the form: 0 vertex form, 1 factored form, 2 normal form.
class Tywert : public Taufgabe
{
public:
    Tywert(TAufgabenfenster &f, int variante);

    // The single expected number.
    void bewerten() override;

    std::unique_ptr<TParabel> p;
    double ergebnis = 0;

protected:
    // For the y-axis intercept: only the base is set up, the derived constructor poses the rest.
    struct NurBasis
    { };
    Tywert(TAufgabenfenster &f, NurBasis);
    // The value at x of the parabola with its factor left out, as a typical wrong result.
    void merkeOhneFaktor(double x);
};

} // namespace kelvora
