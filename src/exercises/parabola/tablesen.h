#pragma once

#include "exercises/base/taufgabe.h"

#include <memory>

namespace kelvora {

class TZahl;
class TParabel;
class Tksys;

// Reading the equation of a drawn parabola in a named form (vertex, normal or factored form).
// Variants 0..2 have the leading factor 1, variants 3..5 a stretched parabola; variant mod 3
// is the asked form.
class Tablesen : public Taufgabe
{
public:
    Tablesen(TAufgabenfenster &f, int variante);
    ~Tablesen() override;

    void bewerten() override;

    // The expected parameters; in factored form b <= c, as the parser orders them.
    std::shared_ptr<TZahl> a;
    std::shared_ptr<TZahl> b;
    std::shared_ptr<TZahl> c;
    std::unique_ptr<Tksys> ks;
    std::unique_ptr<TParabel> p;
    int form = 0; // 0 vertex form, 1 normal form, 2 factored form
};

} // namespace kelvora
