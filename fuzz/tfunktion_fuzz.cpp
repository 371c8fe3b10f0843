// Feeds arbitrary bytes to every entry of the answer parser and checks what must hold for any
// text: the error position lies inside the text (or one past it), and a well-formed answer
// gives finite numbers, a count of 0..2 and ordered factors. The same bytes, as the review reads
// a typed answer to a screen reader, never keep a symbol the speech chain misreads.
#include "exercises/base/sprechtext.h"
#include "parser/tfunktion.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void verlange(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

void pruefePosition(const kelvora::TFunktion &p)
{
    verlange(p.fehlerpos >= 0 && p.fehlerpos <= p.laenge() + 1);
}

void pruefeEndlich(double w)
{
    verlange(std::isfinite(w));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const std::string text(reinterpret_cast<const char *>(daten), groesse);
    kelvora::TFunktion p(text);
    double w1 = 0, w2 = 0, w3 = 0, w4 = 0;
    int n = 0;
    bool angenommen = false; // by any entry

    p.sform(w1, w2, w3);
    pruefePosition(p);
    angenommen |= p.fehlerpos == 0;
    if (p.fehlerpos == 0) {
        pruefeEndlich(w1);
        pruefeEndlich(w2);
        pruefeEndlich(w3);
    }

    p.nform(w1, w2, w3);
    pruefePosition(p);
    angenommen |= p.fehlerpos == 0;
    if (p.fehlerpos == 0) {
        pruefeEndlich(w1);
        pruefeEndlich(w2);
        pruefeEndlich(w3);
    }

    p.fform(w1, w2, w3);
    pruefePosition(p);
    angenommen |= p.fehlerpos == 0;
    if (p.fehlerpos == 0) {
        pruefeEndlich(w1);
        verlange(w2 <= w3);
    }

    p.loesungen(n, w1, w2);
    pruefePosition(p);
    angenommen |= p.fehlerpos == 0;
    if (p.fehlerpos == 0) {
        verlange(n >= 0 && n <= 2);
        if (n >= 1)
            pruefeEndlich(w1);
        if (n == 2)
            pruefeEndlich(w2);
    }

    p.Punkte(n, w1, w2, w3, w4);
    pruefePosition(p);
    angenommen |= p.fehlerpos == 0;
    if (p.fehlerpos == 0) {
        verlange(n >= 0 && n <= 2);
        if (n == 2) {
            pruefeEndlich(w3);
            pruefeEndlich(w4);
        }
    }

    // A fresh parser must agree with the reused one: each entry resets the scan.
    kelvora::TFunktion frisch(text);
    int m = 0;
    double v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    frisch.Punkte(m, v1, v2, v3, v4);
    verlange(frisch.fehlerpos == p.fehlerpos);

    // A well-formed answer typed without blanks is all words and numbers: no sign, no stroke
    // of a point, no fraction's slash.
    const std::string gesprochen = kelvora::sprechText(text);
    for (const char *zeichen : {"²", "−", "·"})
        verlange(gesprochen.find(zeichen) == std::string::npos);
    if (angenommen && text.find(' ') == std::string::npos)
        verlange(gesprochen.find_first_of("-|/") == std::string::npos);
    return 0;
}
