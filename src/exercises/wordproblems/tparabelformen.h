#pragma once

#include "exercises/wordproblems/ttextaufgabe.h"

#include <memory>

namespace kelvora {

class TParabel;

// Things shaped like a parabola: a fountain jet, a gargoyle's jet and a parabolic antenna.
// Variant 0 asks for the equation in a coordinate system the question fixes (factored form
// for the fountain, normal form for the others); the other variants ask for one number.
class Tparabelformen : public Ttextaufgabe
{
public:
    enum class Form { fontaene, wasserspeier, parabolantenne };

    Tparabelformen(TAufgabenfenster &f, Form art, int variante);
    ~Tparabelformen() override;

    static std::unique_ptr<Taufgabe> CreateFontaene(TAufgabenfenster &f, int variante);
    static std::unique_ptr<Taufgabe> CreateWasserspeier(TAufgabenfenster &f, int variante);
    static std::unique_ptr<Taufgabe> CreateParabolantenne(TAufgabenfenster &f, int variante);

    // An equation question as an equation in the asked form, otherwise one number.
    void bewerten() override;

    std::unique_ptr<TParabel> p; // the shape, x and y in cm
    bool gleichungsfrage = false;
    Form form;

private:
    void fontaene(int variante);
    void wasserspeier(int variante);
    void parabolantenne(int variante);
};

} // namespace kelvora
