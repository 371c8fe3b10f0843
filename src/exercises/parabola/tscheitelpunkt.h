#pragma once

#include "exercises/base/taufgabe.h"
#include "math/tparabel.h"
#include "math/tzahl.h"

#include <memory>

namespace kelvora {

// The vertex of a parabola given in vertex, normal or factored form, typed as one point.
// Variant mod 3 is the form, variant div 3 = 1 a stretched parabola.
class TScheitelpunkt : public Taufgabe
{
public:
    TScheitelpunkt(TAufgabenfenster &f, int variante);

    void bewerten() override;
    // Two points, the vertex read off with the sign of d, the factor left out, or what
    // punktHinweis finds.
    TFehlerhinweis fehlerhinweis() const override;

    std::shared_ptr<TGanzzahl> a;
    std::shared_ptr<TGanzzahl> b;
    std::shared_ptr<TGanzzahl> c;
    std::unique_ptr<TParabel> p;
    int form = 0;
    double sx = 0;
    double sy = 0;
};

// Shared with the extreme-value exercise, which poses its function the same way.
// The second or third number of a form: vertex forms may shift far, the others keep small zeros
// and coefficients (5 never occurs).
int zieheFormzahl(int form);
// The parabola of form 0 (vertex), 1 (normal) or 2 (factored) built on a, b, c in this order.
std::unique_ptr<TParabel> parabelInForm(int form, const std::shared_ptr<TGanzzahl> &a,
    const std::shared_ptr<TGanzzahl> &b, const std::shared_ptr<TGanzzahl> &c);

} // namespace kelvora
