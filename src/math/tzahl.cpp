#include "math/tzahl.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace kelvora {

namespace {

// Euclid on 64 bits: |INT_MIN| and INT_MIN mod -1 are representable here.
std::int64_t ggT64(std::int64_t a, std::int64_t b)
{
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

void haengeAn(std::string &s, std::int64_t z)
{
    char puffer[24];
    s.append(puffer, std::to_chars(puffer, puffer + sizeof puffer, z).ptr);
}

} // namespace

TGanzzahl::TGanzzahl(int z)
    : z(z)
{ }

double TGanzzahl::wert() const
{
    return z;
}

std::string TGanzzahl::toStr()
{
    std::string s;
    if (z > 0)
        s += '+';
    haengeAn(s, z);
    return s;
}

TBruch::TBruch(int z, int n)
    : z(z)
    , n(n)
{
    if (n <= 0)
        throw std::invalid_argument("TBruch: denominator must be positive");
}

void TBruch::kuerze()
{
    // g divides n > 0, so it is positive and fits in 32 bits; z / g cannot overflow.
    const std::int64_t g = ggT64(z < 0 ? -std::int64_t {z} : std::int64_t {z}, n);
    z = static_cast<int>(z / g);
    n = static_cast<int>(n / g);
}

double TBruch::wert() const
{
    return static_cast<double>(z) / n;
}

std::string TBruch::toStr()
{
    kuerze();
    std::string s;
    if (z >= 0)
        s += '+';
    haengeAn(s, z);
    if (n > 1) {
        s += '/';
        haengeAn(s, n);
    }
    return s;
}

int ggT(int a, int b)
{
    // Every value on the way is a, b or a remainder smaller than |b|: the result fits in int.
    return static_cast<int>(ggT64(a, b));
}

std::shared_ptr<TGanzzahl> ganzzahl(int z)
{
    return std::make_shared<TGanzzahl>(z);
}

std::shared_ptr<TBruch> bruch(int z, int n)
{
    return std::make_shared<TBruch>(z, n);
}

} // namespace kelvora
