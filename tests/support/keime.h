#pragma once

namespace kelvora::test {

// The ids whose exercises draw a coordinate system; posing them costs about five times as
// much as the others, so sweeps over many seeds give them fewer.
inline bool zeichnetKoordinaten(int id)
{
    return id <= 12 || (id >= 57 && id <= 62);
}

// How many seeds a sweep over every id poses of one id: its count in an optimised build, a
// smaller one in the slow unoptimised builds (the sanitizers' among them), and a share of that
// for the exercises that draw a coordinate system.
struct TKeimzahl
{
    unsigned optimiert;
    unsigned unoptimiert;
    unsigned zeichnendZaehler = 1, zeichnendNenner = 1;

    unsigned fuer(int id) const
    {
#ifdef NDEBUG
        const unsigned n = optimiert;
#else
        const unsigned n = unoptimiert;
#endif
        return zeichnetKoordinaten(id) ? n * zeichnendZaehler / zeichnendNenner : n;
    }
};

} // namespace kelvora::test
