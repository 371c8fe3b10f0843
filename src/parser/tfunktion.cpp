#include "parser/tfunktion.h"

#include <utility>

namespace kelvora {

namespace {

constexpr char32_t hochZwei = 0xB2; // "²"

// Texts beyond this many characters keep their first ones; the rest stands as one
// Fremdzeichen, so positions stay far inside int.
constexpr int maxZeichen = 1 << 30;

struct TDekodiert
{
    char32_t zeichen;
    std::size_t laenge;
};

// Decodes the UTF-8 sequence at text[i]. A malformed sequence (stray continuation byte,
// overlong form, surrogate, beyond U+10FFFF, cut short) becomes one Fremdzeichen covering its
// longest valid-looking prefix, so every byte is read once and the scan always advances.
TDekodiert dekodiere(const std::string &text, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = b(i);
    if (b0 < 0x80)
        return {b0 == '\r' ? TFunktion::Fremdzeichen : char32_t {b0}, 1};

    int folge = 0;
    char32_t wert = 0;
    unsigned char min = 0x80, max = 0xBF; // allowed range of the first continuation byte
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        folge = 1;
        wert = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        folge = 2;
        wert = b0 & 0x0F;
        if (b0 == 0xE0)
            min = 0xA0;
        else if (b0 == 0xED)
            max = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        folge = 3;
        wert = b0 & 0x07;
        if (b0 == 0xF0)
            min = 0x90;
        else if (b0 == 0xF4)
            max = 0x8F;
    } else {
        return {TFunktion::Fremdzeichen, 1};
    }

    std::size_t n = 1;
    for (int k = 0; k < folge; ++k) {
        if (i + n >= text.size())
            return {TFunktion::Fremdzeichen, n};
        const unsigned char bk = b(i + n);
        if (bk < min || bk > max)
            return {TFunktion::Fremdzeichen, n};
        wert = (wert << 6) | (bk & 0x3F);
        ++n;
        min = 0x80;
        max = 0xBF;
    }
    return {wert, n};
}

bool istZiffer(char32_t c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TFunktion::TFunktion(std::string t)
    : text(std::move(t))
{
    std::size_t i = 0;
    while (i < text.size() && zeichenzahl < maxZeichen) {
        i += dekodiere(text, i).laenge;
        ++zeichenzahl;
    }
    if (i < text.size())
        ++zeichenzahl; // the Fremdzeichen for the cut-off rest
}

void TFunktion::beginne()
{
    pos = 0;
    byte = 0;
    fehlerpos = 0;
    weiter();
}

void TFunktion::weiter()
{
    do {
        if (pos > zeichenzahl) {
            ch = Endezeichen; // stays at one past the end, however often it is called
            return;
        }
        ++pos;
        if (pos > zeichenzahl) {
            ch = Endezeichen;
        } else if (pos == maxZeichen + 1 || byte >= text.size()) {
            ch = Fremdzeichen;
        } else {
            const TDekodiert d = dekodiere(text, byte);
            ch = d.zeichen;
            byte += d.laenge;
        }
    } while (ch == ' ');
}

void TFunktion::Fehler()
{
    if (fehlerpos != 0)
        return;
    fehlerpos = pos > 0 ? pos : 1; // 0 would read as "no error"
    pos = zeichenzahl;
    byte = text.size();
}

void TFunktion::weitermit(char32_t zeichen)
{
    if (ch == zeichen)
        weiter();
    else
        Fehler();
}

void TFunktion::gz(int &v, int &s)
{
    v = 0;
    s = 1;
    bool zuLang = false;
    while (istZiffer(ch)) {
        // A tenth digit would take the scale s past the 32-bit range: an input error there.
        if (!zuLang && s > 100'000'000) {
            zuLang = true;
            Fehler();
        }
        if (!zuLang) {
            v = 10 * v + static_cast<int>(ch - '0');
            s = 10 * s;
        }
        weiter();
    }
}

double TFunktion::zahl()
{
    int g1 = 0, s1 = 1;
    gz(g1, s1);
    if (ch == ',' || ch == '.') {
        weiter();
        int g2 = 0, s2 = 1;
        gz(g2, s2);
        return g1 + static_cast<double>(g2) / s2;
    }
    if (ch == '/') {
        weiter();
        int g2 = 0, s2 = 1;
        gz(g2, s2);
        if (g2 == 0) {
            Fehler();
            return g1;
        }
        return static_cast<double>(g1) / g2;
    }
    return g1;
}

double TFunktion::vorfaktor()
{
    double vorzeichen = 1;
    if (ch == '-') {
        weiter();
        vorzeichen = -1;
    } else if (ch == '+') {
        weiter();
    }
    vorfaktorMitZahl = istZiffer(ch);
    return vorfaktorMitZahl ? vorzeichen * zahl() : vorzeichen;
}

double TFunktion::konstante()
{
    const double k = vorfaktor();
    if (!vorfaktorMitZahl)
        Fehler();
    return k;
}

double TFunktion::linfaktor()
{
    if (ch == '(') {
        weiter();
        weitermit('x');
        double k = 0;
        if (ch == '+' || ch == '-')
            k = konstante();
        weitermit(')');
        return k;
    }
    weitermit('x');
    return 0;
}

void TFunktion::sform(double &a, double &d, double &e)
{
    beginne();
    weitermit('y');
    weitermit('=');
    a = vorfaktor();
    d = linfaktor();
    weitermit(hochZwei);
    if (ch == Endezeichen) {
        e = 0;
        return;
    }
    if (ch != '+' && ch != '-')
        Fehler();
    e = konstante();
    if (ch != Endezeichen)
        Fehler();
}

void TFunktion::nform(double &a, double &b, double &c)
{
    beginne();
    weitermit('y');
    weitermit('=');
    a = vorfaktor();
    weitermit('x');
    weitermit(hochZwei);
    if (ch == Endezeichen) {
        b = 0;
        c = 0;
        return;
    }
    if (ch != '+' && ch != '-')
        Fehler();
    const double t = vorfaktor();
    if (ch == Endezeichen) {
        // The term was the constant, which needs its number.
        if (!vorfaktorMitZahl)
            Fehler();
        c = t;
        b = 0;
        return;
    }
    b = t;
    weitermit('x');
    if (ch == Endezeichen) {
        c = 0;
        return;
    }
    if (ch != '+' && ch != '-')
        Fehler();
    c = konstante();
    if (ch != Endezeichen)
        Fehler();
}

void TFunktion::fform(double &a, double &k1, double &k2)
{
    beginne();
    weitermit('y');
    weitermit('=');
    a = vorfaktor();
    k1 = linfaktor();
    if (ch == hochZwei) {
        weiter();
        weitermit(Endezeichen);
        k2 = k1;
    } else {
        k2 = linfaktor();
    }
    // Ordered as ordne does; done here so the parser needs nothing but itself.
    if (k1 > k2)
        std::swap(k1, k2);
    if (ch != Endezeichen)
        Fehler();
}

void TFunktion::loesungen(int &anzahl, double &x1, double &x2)
{
    anzahl = 0;
    beginne();
    while (anzahl < 2 && ch != Endezeichen) {
        ++anzahl;
        (anzahl == 1 ? x1 : x2) = konstante();
        if (ch == ';')
            weiter();
    }
    if (ch != Endezeichen)
        Fehler();
}

void TFunktion::Punkte(int &anzahl, double &x1, double &y1, double &x2, double &y2)
{
    anzahl = 0;
    beginne();
    while (anzahl < 2 && ch == '(') {
        ++anzahl;
        weiter();
        const double x = konstante();
        weitermit('|');
        const double y = konstante();
        weitermit(')');
        if (anzahl == 1) {
            x1 = x;
            y1 = y;
        } else {
            x2 = x;
            y2 = y;
        }
        if (ch == ';')
            weiter();
    }
    if (ch != Endezeichen)
        Fehler();
}

} // namespace kelvora
