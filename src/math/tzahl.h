#pragma once

#include <memory>
#include <string>

namespace kelvora {

// An exact number as a teacher writes it: its value as a real and its signed text ("+3",
// "-3/2"), meant to be glued behind a variable or into a bracket. Shared by std::shared_ptr
// between a parabola and the exercise that made it.
class TZahl
{
public:
    virtual ~TZahl() = default;

    // The value as a real number.
    virtual double wert() const = 0;
    // The signed text; a fraction reduces itself first, so this may change its representation.
    virtual std::string toStr() = 0;
};

// A whole number.
class TGanzzahl : public TZahl
{
public:
    explicit TGanzzahl(int z);

    double wert() const override;
    // "+5" for positive values, "0", "-5".
    std::string toStr() override;

    int zaehler() const { return z; }

private:
    int z = 0;
};

// A fraction z/n with the sign in the numerator and n > 0. It keeps the numbers it was made
// with until kuerze (or toStr) reduces it; reducing never changes the value.
class TBruch : public TZahl
{
public:
    // Throws std::invalid_argument for n <= 0: no fraction with a zero or negative
    // denominator can exist.
    TBruch(int z, int n);

    // Reduces in place by ggT(|z|, n); 0/n becomes 0/1.
    void kuerze();
    // z / n as a real division.
    double wert() const override;
    // Reduces, then "+3/2", "-3/2", "+2" (no "/1"), "+0" for zero.
    std::string toStr() override;

    int zaehler() const { return z; }
    int nenner() const { return n; }

private:
    int z = 0;
    int n = 1;
};

// Greatest common divisor by Euclid with the remainder truncated towards zero: ggT(a, 0) = a.
// Positive for a >= 0, b > 0. Computed in 64 bits, so no input overflows.
int ggT(int a, int b);

// Short factories for the shared numbers that parabolas take.
std::shared_ptr<TGanzzahl> ganzzahl(int z);
std::shared_ptr<TBruch> bruch(int z, int n);

} // namespace kelvora
