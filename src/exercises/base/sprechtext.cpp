#include "exercises/base/sprechtext.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvora {

namespace {

constexpr char32_t fremd = 0xFFFD;
constexpr char32_t hochZwei = 0xB2; // "²"
constexpr char32_t malpunkt = 0xB7; // "·"
constexpr char32_t minuszeichen = 0x2212; // "−"
constexpr char32_t euro = 0x20AC; // "€"
constexpr char32_t tiefNull = 0x2080; // "₀"; "₁" to "₉" follow

struct TZeichen
{
    char32_t c;
    std::size_t anfang; // first byte in the text
    std::size_t laenge; // bytes
};

// Decodes just far enough to recognise the notation. A byte that does not start a well-formed
// sequence stands alone as `fremd`; like every other character it is copied as it is.
std::vector<TZeichen> zerlege(const std::string &text)
{
    std::vector<TZeichen> zeichen;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char b0 = static_cast<unsigned char>(text[i]);
        std::size_t folge = 0;
        char32_t wert = b0;
        char32_t kleinster = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            folge = 1;
            wert = b0 & 0x1F;
            kleinster = 0x80;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            folge = 2;
            wert = b0 & 0x0F;
            kleinster = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            folge = 3;
            wert = b0 & 0x07;
            kleinster = 0x10000;
        } else if (b0 >= 0x80) {
            wert = fremd;
        }
        bool gut = true;
        for (std::size_t k = 1; k <= folge && gut; ++k) {
            const std::size_t j = i + k;
            gut = j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80;
            if (gut)
                wert = (wert << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
        }
        if (gut && folge > 0
            && (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)))
            gut = false;
        if (!gut) {
            zeichen.push_back({fremd, i, 1});
            ++i;
        } else {
            zeichen.push_back({wert, i, folge + 1});
            i += folge + 1;
        }
    }
    return zeichen;
}

bool istZiffer(char32_t c)
{
    return c >= '0' && c <= '9';
}

bool istGross(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// ASCII and Latin letters, umlauts and "ß" among them.
bool istBuchstabe(char32_t c)
{
    return (c >= 'a' && c <= 'z') || istGross(c) || (c >= 0xDF && c <= 0x24F && c != 0xF7);
}

// What may follow a spoken word without a blank.
bool schliesst(char32_t c)
{
    switch (c) {
    case ',':
    case '.':
    case ';':
    case ':':
    case '?':
    case '!':
    case ')':
    case '%':
    case '"':
    case 0x201C: // "“", the German closing quote
    case 0x201D:
    case '\n':
    case '\r':
        return true;
    default:
        return false;
    }
}

// Numerators in words, from 1; "ein" as in "ein Drittel".
constexpr std::array<const char *, 21> zaehlwoerter {"", "ein", "zwei", "drei", "vier", "fünf",
    "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn",
    "sechzehn", "siebzehn", "achtzehn", "neunzehn", "zwanzig"};
// Denominators 2 to 20; only the half has a plural of its own ("drei Halbe").
constexpr std::array<const char *, 21> nennerwoerter {"", "", "Halb", "Drittel", "Viertel",
    "Fünftel", "Sechstel", "Siebtel", "Achtel", "Neuntel", "Zehntel", "Elftel", "Zwölftel",
    "Dreizehntel", "Vierzehntel", "Fünfzehntel", "Sechzehntel", "Siebzehntel", "Achtzehntel",
    "Neunzehntel", "Zwanzigstel"};

// Value of a short digit run; -1 when it has more than two digits.
int kleineZahl(std::string_view ziffern)
{
    if (ziffern.empty() || ziffern.size() > 2)
        return -1;
    int n = 0;
    for (char c : ziffern)
        n = 10 * n + (c - '0');
    return n;
}

// The last thing said, which decides where a teacher says "mal" and where a ";" is a list.
enum class TArt { nichts, zahl, variable, klammerZu, quadrat, punkt, rechenzeichen, wort };

class TSprecher
{
public:
    explicit TSprecher(const std::string &t)
        : text(t)
        , z(zerlege(t))
    { }

    std::string sprich()
    {
        std::size_t i = 0;
        while (i < z.size())
            i = schritt(i);
        return aus;
    }

private:
    char32_t an(std::size_t i) const { return i < z.size() ? z[i].c : 0; }

    std::string roh(std::size_t von, std::size_t bis) const
    {
        if (von >= bis)
            return {};
        return text.substr(z[von].anfang, z[bis - 1].anfang + z[bis - 1].laenge - z[von].anfang);
    }

    std::size_t ueberBlanks(std::size_t i) const
    {
        while (an(i) == ' ')
            ++i;
        return i;
    }

    // The nearest character before i that is not a blank; 0 at the start.
    char32_t davor(std::size_t i) const
    {
        while (i > 0 && z[i - 1].c == ' ')
            --i;
        return i > 0 ? z[i - 1].c : 0;
    }

    // A spoken word, one blank from what stands before it; a number written onto a sign, as
    // in "0:0" or "12.03.2025", stays there.
    void sage(std::string_view wort, TArt art)
    {
        while (!aus.empty() && aus.back() == ' ')
            aus.pop_back();
        if (!aus.empty() && aus.back() != '\n' && aus.back() != '('
            && !(klebt && art == TArt::zahl))
            aus += ' ';
        klebt = false;
        aus += wort;
        letztes = art;
        gesprochen = true;
    }

    // Characters von..bis as they stand; after a spoken word with a blank between.
    void kopiere(std::size_t von, std::size_t bis, TArt art)
    {
        if (gesprochen && !schliesst(an(von)) && !aus.empty() && aus.back() != ' '
            && aus.back() != '\n')
            aus += ' ';
        aus += roh(von, bis);
        const char32_t c = an(von);
        klebt = bis == von + 1 && !istBuchstabe(c) && !istZiffer(c) && c != ' ' && c != '\n';
        letztes = art;
        gesprochen = false;
    }

    std::size_t schritt(std::size_t i)
    {
        const char32_t c = an(i);
        if (istZiffer(c))
            return zahl(i);
        if (istBuchstabe(c))
            return buchstaben(i);
        switch (c) {
        case ' ':
            // Blanks after a spoken word are the speaker's own.
            if (!gesprochen)
                aus += ' ';
            klebt = false;
            return i + 1;
        case '\n':
            kopiere(i, i + 1, TArt::nichts);
            return i + 1;
        case '(':
            return klammerAuf(i);
        case ')':
            return klammerZu(i);
        case '-':
        case minuszeichen:
            return minus(i);
        case '+':
            sage("plus", TArt::rechenzeichen);
            return i + 1;
        case '=':
            sage("gleich", TArt::rechenzeichen);
            return i + 1;
        case malpunkt:
            sage("mal", TArt::rechenzeichen);
            return i + 1;
        case hochZwei:
            sage("Quadrat", TArt::quadrat);
            return i + 1;
        case '/':
            return schraegstrich(i);
        case ';':
            return semikolon(i);
        case euro:
            return euroZeichen(i);
        default:
            if (c >= tiefNull && c <= tiefNull + 9) {
                sage(std::string(1, static_cast<char>('0' + (c - tiefNull))), TArt::zahl);
                return i + 1;
            }
            kopiere(i, i + 1, TArt::nichts);
            return i + 1;
        }
    }

    // A factor that follows a closing bracket is multiplied: "(x+1)x" is "... mal x".
    void malNachKlammer()
    {
        if (letztes == TArt::klammerZu)
            sage("mal", TArt::rechenzeichen);
    }

    std::size_t ziffernEnde(std::size_t i) const
    {
        while (istZiffer(an(i)))
            ++i;
        return i;
    }

    bool dezimal(std::size_t i) const
    {
        return (an(i) == ',' || an(i) == '.') && istZiffer(an(i + 1));
    }

    std::size_t zahl(std::size_t i)
    {
        malNachKlammer();
        std::size_t j = ziffernEnde(i);
        const bool ganz = !dezimal(j);
        if (!ganz)
            j = ziffernEnde(j + 1);

        // "1,2346E5", "1,234E-5": the general text of very large and very small values.
        if (an(j) == 'E') {
            std::size_t k = j + 1;
            const bool negativ = an(k) == '-';
            if (negativ)
                ++k;
            const std::size_t ende = ziffernEnde(k);
            if (ende > k && !istBuchstabe(an(ende))) {
                sage(roh(i, j), TArt::zahl);
                sage("mal 10 hoch", TArt::rechenzeichen);
                if (negativ)
                    sage("minus", TArt::rechenzeichen);
                sage(roh(k, ende), TArt::zahl);
                return ende;
            }
        }

        // A fraction of two whole numbers; in a chain such as 120/2/30 every "/" is "durch".
        if (ganz && an(j) == '/' && istZiffer(an(j + 1)) && davor(i) != '/') {
            const std::size_t k = ziffernEnde(j + 1);
            if (an(k) != '/' && !dezimal(k)) {
                bruch(roh(i, j), roh(j + 1, k));
                return k;
            }
        }
        sage(roh(i, j), TArt::zahl);
        return j;
    }

    void bruch(const std::string &zaehler, const std::string &nenner)
    {
        const int n = kleineZahl(zaehler);
        const int d = kleineZahl(nenner);
        if (n == 0 || d < 2 || d > 20) {
            sage(zaehler + " durch " + nenner, TArt::zahl);
            return;
        }
        std::string wort = n > 0 && n <= 20 ? zaehlwoerter[n] : zaehler;
        wort += ' ';
        wort += nennerwoerter[d];
        if (d == 2 && n != 1)
            wort += 'e';
        sage(wort, TArt::zahl);
    }

    std::size_t buchstaben(std::size_t i)
    {
        std::size_t j = i;
        while (istBuchstabe(an(j)))
            ++j;
        const std::string wort = roh(i, j);

        if (an(j) == hochZwei) {
            static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> flaechen {
                {{"mm", "Quadratmillimeter"}, {"cm", "Quadratzentimeter"},
                    {"dm", "Quadratdezimeter"}, {"m", "Quadratmeter"}, {"km", "Quadratkilometer"}}};
            for (const auto &[einheit, gesprochen] : flaechen)
                if (wort == einheit) {
                    sage(gesprochen, TArt::wort);
                    return j + 1;
                }
            // "tx²": a product of variables.
            const bool klein = std::all_of(
                wort.begin(), wort.end(), [](char c) { return c >= 'a' && c <= 'z'; });
            if (j - i <= 3 && klein) {
                for (std::size_t k = i; k < j; ++k) {
                    if (k > i)
                        aus += ' ';
                    variable(k);
                }
                return j;
            }
        }
        if (wort == "km" && an(j) == '/' && an(j + 1) == 'h' && !istBuchstabe(an(j + 2))) {
            sage("Kilometer pro Stunde", TArt::wort);
            return j + 2;
        }
        if (j - i == 1) {
            if (istGross(an(i)) && an(j) == '(')
                if (const auto ende = punkt(j, wort))
                    return *ende;
            variable(i);
            return j;
        }
        kopiere(i, j, TArt::wort);
        return j;
    }

    void variable(std::size_t i)
    {
        malNachKlammer();
        kopiere(i, i + 1, TArt::variable);
    }

    // "(" opens a point, a bracket of a formula or a remark in the prose.
    std::size_t klammerAuf(std::size_t i)
    {
        if (const auto ende = punkt(i, {}))
            return *ende;
        if (formelklammer(i)) {
            if (letztes == TArt::zahl || letztes == TArt::variable || letztes == TArt::klammerZu
                || letztes == TArt::quadrat)
                sage("mal", TArt::rechenzeichen);
            sage("Klammer auf", TArt::rechenzeichen);
            klammern.push_back(true);
        } else {
            kopiere(i, i + 1, TArt::nichts);
            klammern.push_back(false);
        }
        return i + 1;
    }

    std::size_t klammerZu(std::size_t i)
    {
        const bool formel = !klammern.empty() && klammern.back();
        if (!klammern.empty())
            klammern.pop_back();
        if (formel)
            sage("Klammer zu", TArt::klammerZu);
        else
            kopiere(i, i + 1, TArt::nichts);
        return i + 1;
    }

    // Whether the bracket at i holds a formula: numbers, single letters, signs and brackets
    // up to its match on the same line. "(in m)" and "(y, x in cm)" are prose.
    bool formelklammer(std::size_t i) const
    {
        int tiefe = 0;
        bool inhalt = false;
        for (std::size_t k = i; k < z.size(); ++k) {
            const char32_t c = z[k].c;
            if (istBuchstabe(c)) {
                if (istBuchstabe(an(k + 1)))
                    return false;
                inhalt = true;
                continue;
            }
            if (istZiffer(c)) {
                inhalt = true;
                continue;
            }
            switch (c) {
            case '(':
                ++tiefe;
                break;
            case ')':
                if (--tiefe == 0)
                    return inhalt;
                break;
            case ' ':
            case ',':
            case '.':
            case '+':
            case '-':
            case '/':
            case minuszeichen:
            case malpunkt:
            case hochZwei:
                break;
            default:
                return false;
            }
        }
        return false;
    }

    // A signed number as the point notation holds it: "-5/2", "3,5", "−2", "1,"; its end or
    // none.
    std::optional<std::size_t> koordinate(std::size_t i) const
    {
        // A letter stands for a coordinate in a rule: "bei (d|e)".
        if (istBuchstabe(an(i)) && !istBuchstabe(an(i + 1)))
            return i + 1;
        if (an(i) == '-' || an(i) == minuszeichen || an(i) == '+')
            ++i;
        if (!istZiffer(an(i)))
            return std::nullopt;
        i = ziffernEnde(i);
        if (an(i) == ',' || an(i) == '.')
            // "1," as a student may type it, with no decimals after the comma.
            i = ziffernEnde(i + 1);
        else if (an(i) == '/' && istZiffer(an(i + 1)))
            i = ziffernEnde(i + 1);
        return i;
    }

    // "(x|y)", or "A(x|y)" with its name, as "Punkt [A] x und y"; its end or none.
    std::optional<std::size_t> punkt(std::size_t i, const std::string &name)
    {
        const std::size_t xAnfang = ueberBlanks(i + 1);
        const auto xEnde = koordinate(xAnfang);
        if (!xEnde || an(ueberBlanks(*xEnde)) != '|')
            return std::nullopt;
        const std::size_t yAnfang = ueberBlanks(ueberBlanks(*xEnde) + 1);
        const auto yEnde = koordinate(yAnfang);
        if (!yEnde || an(ueberBlanks(*yEnde)) != ')')
            return std::nullopt;
        // "Der Punkt (1|3)" says the word once.
        if (!name.empty() || !endetMitWort("Punkt"))
            sage(name.empty() ? "Punkt" : "Punkt " + name, TArt::wort);
        sage(sprechText(roh(xAnfang, *xEnde)), TArt::zahl);
        sage("und", TArt::wort);
        sage(sprechText(roh(yAnfang, *yEnde)), TArt::punkt);
        return ueberBlanks(*yEnde) + 1;
    }

    // Whether what was said so far ends with the word w.
    bool endetMitWort(std::string_view w) const
    {
        std::string_view a = aus;
        while (!a.empty() && a.back() == ' ')
            a.remove_suffix(1);
        return a.ends_with(w)
            && (a.size() == w.size() || a[a.size() - w.size() - 1] == ' '
                || a[a.size() - w.size() - 1] == '\n');
    }

    std::size_t minus(std::size_t i)
    {
        // A hyphen that leaves a compound open: "x- und y-Wert".
        if (an(i) == '-' && i > 0 && istBuchstabe(an(i - 1)) && an(i + 1) == ' ') {
            const std::size_t w = i + 2;
            for (std::string_view und : {"und ", "oder "}) {
                bool gleich = true;
                for (std::size_t k = 0; k < und.size() && gleich; ++k)
                    gleich = an(w + k) == static_cast<char32_t>(und[k]);
                if (gleich) {
                    aus += '-';
                    klebt = false;
                    letztes = TArt::wort;
                    gesprochen = false;
                    return i + 1;
                }
            }
        }
        // A hyphen joins a letter to a word: "y-Achse", "x-Werte".
        if (an(i) == '-' && i > 0 && istBuchstabe(an(i - 1)) && istBuchstabe(an(i + 1))) {
            std::size_t j = i + 1;
            while (istBuchstabe(an(j)))
                ++j;
            if (istGross(an(i + 1)) || j - i > 2) {
                aus += '-';
                klebt = false;
                letztes = TArt::wort;
                gesprochen = false;
                return i + 1;
            }
        }
        sage("minus", TArt::rechenzeichen);
        return i + 1;
    }

    std::size_t schraegstrich(std::size_t i)
    {
        const char32_t vorher = davor(i);
        const char32_t nachher = an(ueberBlanks(i + 1));
        if (istZiffer(vorher) || vorher == ')' || istZiffer(nachher) || nachher == '(')
            sage("durch", TArt::rechenzeichen);
        else
            kopiere(i, i + 1, TArt::nichts);
        return i + 1;
    }

    // Between two solutions or two points ";" is "und"; elsewhere it parts sentences.
    std::size_t semikolon(std::size_t i)
    {
        if (letztes == TArt::zahl || letztes == TArt::punkt) {
            const std::size_t k = ueberBlanks(i + 1);
            const char32_t c = an(k);
            if (istZiffer(c) || c == '-' || c == minuszeichen || c == '+' || c == '(') {
                sage("und", TArt::wort);
                return k;
            }
        }
        kopiere(i, i + 1, TArt::nichts);
        return i + 1;
    }

    std::size_t euroZeichen(std::size_t i)
    {
        if (an(i + 1) == '/' && an(i + 2) == 'm') {
            if (an(i + 3) == hochZwei) {
                sage("Euro pro Quadratmeter", TArt::wort);
                return i + 4;
            }
            if (!istBuchstabe(an(i + 3))) {
                sage("Euro pro Meter", TArt::wort);
                return i + 3;
            }
        }
        kopiere(i, i + 1, TArt::nichts);
        return i + 1;
    }

    const std::string &text;
    std::vector<TZeichen> z;
    std::string aus;
    TArt letztes = TArt::nichts;
    bool gesprochen = false; // the last output was a spoken word
    bool klebt = false; // the last output was a sign copied with nothing after it yet
    std::vector<bool> klammern; // the open brackets: true for one of a formula
};

} // namespace

std::string sprechText(const std::string &text)
{
    return TSprecher(text).sprich();
}

} // namespace kelvora
