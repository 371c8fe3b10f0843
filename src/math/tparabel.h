#pragma once

#include "math/tzahl.h"

#include <memory>
#include <string>

namespace kelvora {

// A parabola y = a·x² + b·x + c by its normal-form coefficients as reals. On its own (default
// constructed, coefficients set by the caller) it can be evaluated and solved but has no text;
// the three school forms derive from it, keep the exact numbers they were written with for the
// text, and set a, b, c once in their constructors. wert, scheitel and null always use the
// current a, b, c, so callers may change them (e.g. lower c to solve p(x) = y0).
class TParabel
{
public:
    TParabel() = default;
    virtual ~TParabel() = default;

    // Right-hand side of the equation without "y = ". A plain parabola has no text form:
    // calling it there is a programming error (asserts, returns "").
    virtual std::string toStr() const;

    // a·x² + b·x + c.
    double wert(double x) const;
    // Vertex: sx = -b / (2a), sy = wert(sx).
    void scheitel(double &sx, double &sy) const;
    // Number of zeros (0, 1 or 2); sets x1 (and x2) only for the zeros it reports, x1 < x2.
    // A discriminant in [0, 1e-5) counts as a double zero.
    int null(double &x1, double &x2) const;

    double a = 0;
    double b = 0;
    double c = 0;
};

// Vertex form y = vf·(x + xs)² + ys: the vertex lies at (-xs | ys).
class TSParabel : public TParabel
{
public:
    TSParabel(std::shared_ptr<TZahl> vf, std::shared_ptr<TZahl> xs, std::shared_ptr<TZahl> ys);
    // "2(x-3)²+1", "-x²-2", "(x+1)²".
    std::string toStr() const override;

    std::shared_ptr<TZahl> vf;
    std::shared_ptr<TZahl> xs;
    std::shared_ptr<TZahl> ys;
};

// Normal form y = az·x² + bz·x + cz.
class TNParabel : public TParabel
{
public:
    TNParabel(std::shared_ptr<TZahl> az, std::shared_ptr<TZahl> bz, std::shared_ptr<TZahl> cz);
    // "-3x²+2x-1", "x²-x", "2x²+5".
    std::string toStr() const override;

    std::shared_ptr<TZahl> az;
    std::shared_ptr<TZahl> bz;
    std::shared_ptr<TZahl> cz;
};

// Factored form y = vf·(x + n1)·(x + n2): the zeros lie at -n1 and -n2.
class TFParabel : public TParabel
{
public:
    TFParabel(std::shared_ptr<TZahl> vf, std::shared_ptr<TZahl> n1, std::shared_ptr<TZahl> n2);
    // "3/2(x-3)(x+8)", "x(x+2)", "(x+2)x", "-x²".
    std::string toStr() const override;

    std::shared_ptr<TZahl> vf;
    std::shared_ptr<TZahl> n1;
    std::shared_ptr<TZahl> n2;
};

// Turns the signed text of a leading factor into what stands before the bracket or x²:
// "+1" -> "", "-1" -> "-", "+2" -> "2", "-3/2" stays.
void faktorText(std::string &s);

// A random parabola with leading factor from {-2, -1, 1, 2} and the other two numbers from
// -2..2 (three zufallAus draws, always in this order). form 0: vertex form, 1: factored form,
// 2: normal form; any other form is a programming error (asserts).
std::unique_ptr<TParabel> zufallsParabel(int form);

// Exchanges x and y.
void tausche(double &x, double &y);
// Afterwards x <= y.
void ordne(double &x, double &y);

} // namespace kelvora
