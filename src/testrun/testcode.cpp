#include "testrun/testcode.h"

#include <array>
#include <cassert>
#include <vector>

namespace kelvora {

namespace {

constexpr int basis = static_cast<int>(codezeichen.size());
static_assert(basis == 31);
constexpr int inhaltsstellen = codelaenge - 2;
constexpr std::array<int, 3> laengen = {300, 600, 1800};

constexpr std::uint64_t hoch(std::uint64_t b, int e)
{
    std::uint64_t p = 1;
    for (int i = 0; i < e; ++i)
        p *= b;
    return p;
}
// 31^10, a little below 2^50: the content is one number below it.
constexpr std::uint64_t inhaltsgrenze = hoch(basis, inhaltsstellen);

// One bit for each box of the exercise-type dialog, in the order of the catalogue's list: a
// box more or less, or another order, needs a new code version.
int kastenzahl()
{
    const int n = static_cast<int>(kaesten().size());
    assert(n < 32);
    return n;
}

// The sum of (position · value) over all twelve characters is a multiple of 31. A single
// changed character changes the sum by position · difference; both factors lie in 1..30 and
// 31 is prime, so the product is never a multiple of 31: every such change is caught. Two
// swapped neighbours change it by their difference, and are caught as well.
int pruefsumme(const std::array<int, codelaenge> &werte, int stellen)
{
    int summe = 0;
    for (int i = 0; i < stellen; ++i)
        summe = (summe + (i + 1) * werte[i]) % basis;
    return summe;
}

int pruefzeichen(const std::array<int, codelaenge> &werte)
{
    // 12 · c ≡ -summe (mod 31), and 13 is the inverse of 12.
    static_assert((codelaenge * 13) % basis == 1);
    return (basis - pruefsumme(werte, codelaenge - 1)) * 13 % basis;
}

int wertVon(char c)
{
    const std::size_t stelle = codezeichen.find(c);
    return stelle == std::string_view::npos ? -1 : static_cast<int>(stelle);
}

// One character of UTF-8 text: its code point and its bytes. A malformed byte is a character of
// its own, U+FFFD, so that it can be named.
struct TZeichen
{
    char32_t punkt = 0;
    std::string_view bytes;
};

TZeichen naechstesZeichen(std::string_view s)
{
    const auto b0 = static_cast<unsigned char>(s[0]);
    int laenge = b0 < 0x80  ? 1
        : (b0 >> 5) == 0x6  ? 2
        : (b0 >> 4) == 0xE  ? 3
        : (b0 >> 3) == 0x1E ? 4
                            : 0;
    if (laenge == 0 || static_cast<int>(s.size()) < laenge)
        return {U'\uFFFD', s.substr(0, 1)};
    char32_t punkt = laenge == 1 ? b0 : b0 & (0x7F >> laenge);
    for (int i = 1; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b >> 6) != 0x2)
            return {U'\uFFFD', s.substr(0, 1)};
        punkt = (punkt << 6) | (b & 0x3F);
    }
    return {punkt, s.substr(0, laenge)};
}

// Blanks and dashes, also those a word processor or a PDF puts in, separate groups only.
bool trenner(char32_t c)
{
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\r':
    case U'-':
    case U'\u00A0':
    case U'\u2009':
    case U'\u202F':
    case U'\u2010':
    case U'\u2011':
    case U'\u2012':
    case U'\u2013':
    case U'\u2014':
    case U'\u2212':
        return true;
    default:
        return false;
    }
}

// The code as typed, without surrounding blanks and, if very long, shortened.
std::string wieGetippt(std::string_view eingabe)
{
    const std::size_t anfang = eingabe.find_first_not_of(" \t\r\n");
    if (anfang == std::string_view::npos)
        return {};
    eingabe = eingabe.substr(anfang, eingabe.find_last_not_of(" \t\r\n") - anfang + 1);
    std::string s;
    int zeichen = 0;
    while (!eingabe.empty()) {
        if (zeichen == 30)
            return s + "…";
        const TZeichen z = naechstesZeichen(eingabe);
        s += z.punkt == U'\uFFFD' ? std::string_view("\uFFFD") : z.bytes;
        eingabe.remove_prefix(z.bytes.size());
        ++zeichen;
    }
    return s;
}

// „0“, „O“ und „l“
std::string aufzaehlung(const std::vector<std::string> &teile)
{
    std::string s;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        if (i > 0)
            s += i + 1 == teile.size() ? " und " : ", ";
        s += "„" + teile[i] + "“";
    }
    return s;
}

TCodelesung fehler(std::string text)
{
    return {std::nullopt, std::move(text)};
}

} // namespace

std::uint32_t keimanzahl()
{
    return static_cast<std::uint32_t>(
        inhaltsgrenze / (std::uint64_t {1} << kastenzahl()) / laengen.size());
}

std::string codeText(const TTestcode &code)
{
    std::size_t laenge = 0;
    while (laenge < laengen.size() && laengen[laenge] != code.testdauer)
        ++laenge;
    assert(laenge < laengen.size());
    assert(static_cast<int>(code.kaesten.size()) == kastenzahl());

    // The seed in the leading digits, the boxes below it (the first box the highest bit), the
    // length in the last.
    std::uint64_t inhalt = code.keim;
    for (bool an : code.kaesten)
        inhalt = (inhalt << 1) | (an ? 1u : 0u);
    inhalt = inhalt * laengen.size() + laenge;
    // Seeds from keimanzahl() on fit only with some boxes; a code read back may carry one.
    assert(inhalt < inhaltsgrenze);

    std::array<int, codelaenge> werte {};
    werte[0] = codeversion;
    for (int i = inhaltsstellen; i >= 1; --i) {
        werte[i] = static_cast<int>(inhalt % basis);
        inhalt /= basis;
    }
    werte[codelaenge - 1] = pruefzeichen(werte);

    std::string s;
    for (int i = 0; i < codelaenge; ++i) {
        if (i > 0 && i % 4 == 0)
            s += '-';
        s += codezeichen[werte[i]];
    }
    return s;
}

TCodelesung liesCode(std::string_view eingabe)
{
    const std::string getippt = wieGetippt(eingabe);
    const std::string genannt = "Der Code „" + getippt + "“";
    std::array<int, codelaenge> werte {};
    int anzahl = 0;
    std::vector<std::string> fremde;
    for (std::string_view rest = eingabe; !rest.empty();) {
        const TZeichen z = naechstesZeichen(rest);
        rest.remove_prefix(z.bytes.size());
        if (trenner(z.punkt))
            continue;
        int wert = -1;
        if (z.punkt < 0x80) {
            char c = static_cast<char>(z.punkt);
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            wert = wertVon(c);
        }
        if (wert < 0) {
            const std::string name(z.punkt == U'\uFFFD' ? std::string_view("\uFFFD") : z.bytes);
            bool bekannt = false;
            for (const std::string &f : fremde)
                bekannt = bekannt || f == name;
            if (!bekannt)
                fremde.push_back(name);
            continue;
        }
        if (anzahl < codelaenge)
            werte[anzahl] = wert;
        ++anzahl;
    }

    if (anzahl == 0 && fremde.empty())
        return fehler("Es wurde kein Code eingegeben.");
    if (!fremde.empty())
        return fehler(genannt + " enthält "
            + (fremde.size() == 1 ? "ein Zeichen, das in keinem Code vorkommt: "
                                  : "Zeichen, die in keinem Code vorkommen: ")
            + aufzaehlung(fremde)
            + ". Codes bestehen aus den Ziffern 2 bis 9 und den Buchstaben A bis Z außer I, L und "
              "O.");
    if (anzahl != codelaenge)
        return fehler(genannt + " ist zu " + (anzahl < codelaenge ? "kurz" : "lang") + ": Er hat "
            + std::to_string(anzahl) + " Zeichen, ein Code hat " + std::to_string(codelaenge)
            + " (ohne Bindestriche).");
    if (pruefsumme(werte, codelaenge) != 0)
        return fehler(genannt
            + " stimmt nicht: Sein Prüfzeichen passt nicht zu den anderen Zeichen. Wahrscheinlich "
              "ist ein Zeichen falsch abgetippt, oder zwei sind vertauscht.");
    if (werte[0] != codeversion)
        return fehler(genannt + " gehört zu einer anderen Version von Kelvora (Codeversion "
            + std::to_string(werte[0]) + "). Diese Version liest nur Codes der Codeversion "
            + std::to_string(codeversion) + ", sonst kämen andere Aufgaben heraus.");

    std::uint64_t inhalt = 0;
    for (int i = 1; i <= inhaltsstellen; ++i)
        inhalt = inhalt * basis + static_cast<std::uint64_t>(werte[i]);
    TTestcode code;
    code.testdauer = laengen[inhalt % laengen.size()];
    inhalt /= laengen.size();
    code.kaesten.resize(static_cast<std::size_t>(kastenzahl()));
    for (int i = kastenzahl() - 1; i >= 0; --i) {
        code.kaesten[static_cast<std::size_t>(i)] = inhalt & 1;
        inhalt >>= 1;
    }
    code.keim = static_cast<std::uint32_t>(inhalt);
    TKastenstand stand = code.kaesten;
    if (ausgewaehlt(stand).none())
        return fehler(genannt + " wählt keine Aufgaben aus.");
    return {code, {}};
}

} // namespace kelvora
