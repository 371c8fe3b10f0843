/*
 * Evaluates and solves parabolas from the coefficients a, b, c, and writes them in three school
 * forms. Each form's constructor expands its numbers into a, b, c once; its toStr reads the stored
 * exact numbers instead, so changing a coefficient later alters the results but not the text.
 * zufallsParabel builds one of the forms from random whole numbers.
 */
#include "math/tparabel.h"

#include "exercises/base/zufall.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace kelvora {

std::string TParabel::toStr() const
{
    assert(!"a plain parabola has no text form");
    return {};
}

double TParabel::wert(double x) const
{
    return a * (x * x) + b * x + c;
}

void TParabel::scheitel(double &sx, double &sy) const
{
    // Needs a != 0, as null does; a = 2, b = -12, c = 19 gives the vertex (3|1).
    sx = -b / (2 * a);
    sy = wert(sx);
}

int TParabel::null(double &x1, double &x2) const
{
    const double d = b * b - 4 * a * c;
    if (d < 0)
        return 0;
    // Rounded coefficients of a double zero leave a tiny positive discriminant.
    if (d < 0.00001) {
        x1 = -b / (2 * a);
        return 1;
    }
    // For -x²-2x+3, d = 16, m = -1 and w = -2, so x1 = 1 and x2 = -3 until ordne swaps them.
    const double m = -b / (2 * a);
    const double w = std::sqrt(d) / (2 * a);
    x1 = m - w;
    x2 = m + w;
    // For a < 0, w is negative and the formula yields the larger zero first.
    ordne(x1, x2);
    return 2;
}

TSParabel::TSParabel(
    std::shared_ptr<TZahl> vf, std::shared_ptr<TZahl> xs, std::shared_ptr<TZahl> ys)
    : vf(std::move(vf))
    , xs(std::move(xs))
    , ys(std::move(ys))
{
    // this-> is needed: the plain names are the parameters, already emptied by the moves.
    assert(this->vf && this->xs && this->ys);
    const double f = this->vf->wert();
    const double d = this->xs->wert();
    // Expands vf·(x + xs)² + ys: 2(x-3)²+1 has f = 2 and d = -3, hence b = -12 and c = 18 + 1 =
    // 19.
    a = f;
    b = 2 * f * d;
    c = f * d * d + this->ys->wert();
}

std::string TSParabel::toStr() const
{
    std::string s = vf->toStr();
    faktorText(s);
    if (xs->wert() != 0) {
        s += "(x";
        s += xs->toStr();
        s += ")²";
    } else
        s += "x²";
    if (ys->wert() != 0)
        s += ys->toStr();
    return s;
}

TNParabel::TNParabel(
    std::shared_ptr<TZahl> az, std::shared_ptr<TZahl> bz, std::shared_ptr<TZahl> cz)
    : az(std::move(az))
    , bz(std::move(bz))
    , cz(std::move(cz))
{
    assert(this->az && this->bz && this->cz);
    a = this->az->wert();
    b = this->bz->wert();
    c = this->cz->wert();
}

std::string TNParabel::toStr() const
{
    std::string s = az->toStr();
    faktorText(s);
    s += "x²";
    const double bw = bz->wert();
    // A factor of 1 is not written, but the sign must stay to join the terms; faktorText would
    // drop the plus.
    if (bw == 1)
        s += "+x";
    else if (bw == -1)
        s += "-x";
    else if (bw != 0) {
        s += bz->toStr();
        s += 'x';
    }
    if (cz->wert() != 0)
        s += cz->toStr();
    return s;
}

TFParabel::TFParabel(
    std::shared_ptr<TZahl> vf, std::shared_ptr<TZahl> n1, std::shared_ptr<TZahl> n2)
    : vf(std::move(vf))
    , n1(std::move(n1))
    , n2(std::move(n2))
{
    assert(this->vf && this->n1 && this->n2);
    const double f = this->vf->wert();
    const double k1 = this->n1->wert();
    const double k2 = this->n2->wert();
    a = f;
    b = f * (k1 + k2);
    c = f * k1 * k2;
}

std::string TFParabel::toStr() const
{
    std::string s = vf->toStr();
    faktorText(s);
    const bool mitN1 = n1->wert() != 0;
    if (mitN1) {
        s += "(x";
        s += n1->toStr();
        s += ')';
    } else
        s += "x";
    if (n2->wert() != 0) {
        s += "(x";
        s += n2->toStr();
        s += ')';
    } else if (mitN1)
        s += "x";
    else
        s += "²";
    return s;
}

void faktorText(std::string &s)
{
    // Compares the whole text, so "+1/2" is not taken for a 1 and only loses its plus.
    if (s == "+1")
        s.clear();
    else if (s == "-1")
        s.assign(1, '-');
    else if (!s.empty() && s.front() == '+')
        s = s.substr(1);
}

std::unique_ptr<TParabel> zufallsParabel(int form)
{
    assert(form >= 0 && form <= 2);
    // Separate statements: the draws must happen in this order.
    const int erste = zufallAus({-2, -1, 1, 2});
    const int zweite = zufallAus({-2, -1, 0, 1, 2});
    const int dritte = zufallAus({-2, -1, 0, 1, 2});
    auto f = ganzzahl(erste);
    auto s = ganzzahl(zweite);
    auto d = ganzzahl(dritte);
    // The same draws mean different curves: 2, 1, -2 give 2(x+1)²-2, 2(x+1)(x-2) or 2x²+x-2. The
    // leading factor is never 0, so scheitel and null can divide by a.
    switch (form) {
    case 0:
        return std::make_unique<TSParabel>(f, s, d);
    case 1:
        return std::make_unique<TFParabel>(f, s, d);
    default:
        return std::make_unique<TNParabel>(f, s, d);
    }
}

void tausche(double &x, double &y)
{
    std::swap(x, y);
}

void ordne(double &x, double &y)
{
    if (x > y)
        tausche(x, y);
}

} // namespace kelvora
