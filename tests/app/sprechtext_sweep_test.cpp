// Every exercise id over many seeds, posed through the catalogue in the real main window: what a
// screen reader gets for the question, the solution and the graph (and the spoken form of each
// worked-solution line) is read back into school notation by a listener of our own, with its
// own word tables. The reading
// must give the visible text again, and where the answer parser reads the visible text, the
// same values; the spoken form holds no minus sign, no "²" and no "/" between digits. The
// figures go to the output.
#include "exercises/base/sprechtext.h"
#include "exercises/base/zufall.h"
#include "parser/tfunktion.h"
#include "support/fensterfixture.h"
#include "support/keime.h"
#include "testrun/katalog.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tmemo.h"

#include <QTest>

#include <array>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvora::test {
namespace {

unsigned keime(int id)
{
    return TKeimzahl {1000, 250, 2, 5}.fuer(id);
}

bool ziffer(char c)
{
    return c >= '0' && c <= '9';
}

bool istZahl(std::string_view w)
{
    if (w.empty() || !ziffer(w.front()) || !ziffer(w.back()))
        return false;
    int kommas = 0;
    for (char c : w)
        if (c == ',')
            ++kommas;
        else if (!ziffer(c))
            return false;
    return kommas <= 1;
}

bool einBuchstabe(std::string_view w)
{
    return w.size() == 1 && ((w[0] >= 'a' && w[0] <= 'z') || (w[0] >= 'A' && w[0] <= 'Z'));
}

// What a listener hears, turned back into school notation without blanks. Its word tables are
// its own, so that a wrong word in the spoken form shows as a wrong number here.
class Zuhoerer
{
public:
    explicit Zuhoerer(const std::string &gesprochen) { zerlege(gesprochen); }

    std::string schrift()
    {
        while (i < w.size())
            hoere();
        return aus;
    }

private:
    enum class Art { nichts, variable, zahl, zu, quadrat, rechenzeichen, wort };

    void zerlege(const std::string &text)
    {
        std::string wort;
        auto ende = [&] {
            // Brackets before a word and punctuation after it are words of their own.
            std::size_t a = 0;
            while (a < wort.size() && wort[a] == '(')
                w.push_back(std::string(1, wort[a++]));
            std::size_t e = wort.size();
            while (e > a && std::string_view(",.;:?!)%").find(wort[e - 1]) != std::string::npos)
                --e;
            if (e > a)
                w.push_back(wort.substr(a, e - a));
            for (std::size_t k = e; k < wort.size(); ++k)
                w.push_back(std::string(1, wort[k]));
            wort.clear();
        };
        for (char c : text) {
            if (c == ' ' || c == '\n') {
                ende();
                if (c == '\n')
                    w.push_back("\n");
            } else {
                wort += c;
            }
        }
        ende();
    }

    std::string_view vor(std::size_t k = 0) const
    {
        return i + k < w.size() ? std::string_view(w[i + k]) : std::string_view();
    }

    void schreibe(std::string_view s, Art a, std::size_t woerter = 1)
    {
        aus += s;
        art = a;
        i += woerter;
    }

    static int zaehler(std::string_view wort)
    {
        static constexpr std::array<std::string_view, 20> namen {"ein", "zwei", "drei", "vier",
            "fünf", "sechs", "sieben", "acht", "neun", "zehn", "elf", "zwölf", "dreizehn",
            "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn", "zwanzig"};
        for (std::size_t k = 0; k < namen.size(); ++k)
            if (namen[k] == wort)
                return static_cast<int>(k) + 1;
        return 0;
    }

    // The denominator a word names; the half knows its singular and its plural.
    static int nenner(std::string_view wort, bool einzahl)
    {
        if (wort == "Halb")
            return einzahl ? 2 : 0;
        if (wort == "Halbe")
            return einzahl ? 0 : 2;
        static constexpr std::array<std::pair<std::string_view, int>, 18> namen {{{"Drittel", 3},
            {"Viertel", 4}, {"Fünftel", 5}, {"Sechstel", 6}, {"Siebtel", 7}, {"Achtel", 8},
            {"Neuntel", 9}, {"Zehntel", 10}, {"Elftel", 11}, {"Zwölftel", 12}, {"Dreizehntel", 13},
            {"Vierzehntel", 14}, {"Fünfzehntel", 15}, {"Sechzehntel", 16}, {"Siebzehntel", 17},
            {"Achtzehntel", 18}, {"Neunzehntel", 19}, {"Zwanzigstel", 20}}};
        for (const auto &[name, d] : namen)
            if (name == wort)
                return d;
        return 0;
    }

    // "drei Halbe", "27 Zwanzigstel" at word k on: the fraction as written, or none.
    std::optional<std::string> bruch(std::size_t k) const
    {
        const std::string_view z = vor(k);
        int n = zaehler(z);
        std::string zaehlertext = std::to_string(n);
        if (n == 0 && istZahl(z) && z.find(',') == std::string::npos) {
            zaehlertext = std::string(z);
            n = zaehlertext == "1" ? 1 : 2;
        }
        if (n == 0)
            return std::nullopt;
        const int d = nenner(vor(k + 1), n == 1);
        if (d == 0)
            return std::nullopt;
        return zaehlertext + "/" + std::to_string(d);
    }

    // A coordinate from word k on: sign, then a number, a fraction in words or "a durch b";
    // its text and the number of words it took.
    std::optional<std::pair<std::string, std::size_t>> koordinate(std::size_t k) const
    {
        std::string text;
        std::size_t n = 0;
        if (vor(k) == "minus" || vor(k) == "plus") {
            text = vor(k) == "minus" ? "-" : "+";
            n = 1;
        }
        if (const auto b = bruch(k + n))
            return std::pair {text + *b, n + 2};
        if (!istZahl(vor(k + n)))
            return std::nullopt;
        text += vor(k + n);
        ++n;
        if (vor(k + n) == "durch" && istZahl(vor(k + n + 1))) {
            text += "/" + std::string(vor(k + n + 1));
            n += 2;
        }
        return std::pair {text, n};
    }

    // "Punkt [A] x und y".
    bool punkt()
    {
        std::size_t k = 1;
        std::string name;
        if (einBuchstabe(vor(k)) && vor(k)[0] >= 'A' && vor(k)[0] <= 'Z' && vor(k + 1) != "und") {
            name = vor(k);
            ++k;
        }
        const auto x = koordinate(k);
        if (!x || vor(k + x->second) != "und")
            return false;
        const auto y = koordinate(k + x->second + 1);
        if (!y)
            return false;
        schreibe(
            name + "(" + x->first + "|" + y->first + ")", Art::wort, k + x->second + 1 + y->second);
        return true;
    }

    bool formelDavor() const
    {
        return art == Art::variable || art == Art::zahl || art == Art::zu || art == Art::quadrat;
    }

    void hoere()
    {
        const std::string_view t = vor();
        if (t == "Klammer" && vor(1) == "auf")
            return schreibe("(", Art::rechenzeichen, 2);
        if (t == "Klammer" && vor(1) == "zu")
            return schreibe(")", Art::zu, 2);
        if (t == "minus")
            return schreibe("-", Art::rechenzeichen);
        if (t == "plus")
            return schreibe("+", Art::rechenzeichen);
        if (t == "gleich" && formelDavor())
            return schreibe("=", Art::rechenzeichen);
        if (t == "mal" && vor(1) == "10" && vor(2) == "hoch")
            return schreibe("E", Art::rechenzeichen, 3);
        if (t == "mal"
            && (vor(1) == "Klammer" || einBuchstabe(vor(1)) || istZahl(vor(1))
                || zaehler(vor(1)) > 0))
            return schreibe("", Art::rechenzeichen); // the visible dot is dropped as well
        if (t == "durch" && (art == Art::zahl || art == Art::zu)
            && (istZahl(vor(1)) || vor(1) == "Klammer" || einBuchstabe(vor(1))))
            return schreibe("/", Art::rechenzeichen);
        if (t == "Quadrat" && (art == Art::variable || art == Art::zahl || art == Art::zu))
            return schreibe("²", Art::quadrat);
        if (const auto b = bruch(0))
            return schreibe(*b, Art::zahl, 2);
        if (t == "Punkt" && punkt())
            return;
        static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> flaechen {
            {{"Quadratmillimeter", "mm²"}, {"Quadratzentimeter", "cm²"},
                {"Quadratdezimeter", "dm²"}, {"Quadratmeter", "m²"}, {"Quadratkilometer", "km²"}}};
        for (const auto &[wort, einheit] : flaechen)
            if (t == wort)
                return schreibe(einheit, Art::wort);
        if (t == "Euro" && vor(1) == "pro" && vor(2) == "Quadratmeter")
            return schreibe("€/m²", Art::wort, 3);
        if (t == "Euro" && vor(1) == "pro" && vor(2) == "Meter")
            return schreibe("€/m", Art::wort, 3);
        if (t == "Kilometer" && vor(1) == "pro" && vor(2) == "Stunde")
            return schreibe("km/h", Art::wort, 3);
        schreibe(t, istZahl(t) ? Art::zahl : einBuchstabe(t) ? Art::variable : Art::wort);
    }

    std::vector<std::string> w;
    std::size_t i = 0;
    std::string aus;
    Art art = Art::nichts;
};

std::string zurueckgelesen(const std::string &gesprochen)
{
    return Zuhoerer(gesprochen).schrift();
}

// The visible text as the listener writes it: no blanks, no multiplication dots, "−" as "-",
// and ";" between solutions or points as the "und" that is said for it.
std::string schulschrift(const std::string &text)
{
    std::string s;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == ' ')
            continue;
        if (text.compare(k, 2, "·") == 0) {
            ++k;
            continue;
        }
        if (text.compare(k, 3, "−") == 0) {
            s += '-';
            k += 2;
            continue;
        }
        if (c == ';' && !s.empty() && (ziffer(s.back()) || s.back() == ')')) {
            std::size_t n = k + 1;
            while (n < text.size() && text[n] == ' ')
                ++n;
            if (n < text.size()
                && (ziffer(text[n])
                    || std::string_view("-+(").find(text[n]) != std::string::npos)) {
                s += "und";
                continue;
            }
        }
        s += c;
    }
    return s;
}

// What the spoken form must not hold: a minus sign ("-" only as a hyphen between letters),
// "²", "/" between digits, the point notation's "|", the multiplication dot.
std::string zeichenfehler(const std::string &gesprochen)
{
    auto buchstabe = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
    };
    for (std::size_t k = 0; k < gesprochen.size(); ++k) {
        const char c = gesprochen[k];
        const char vorher = k > 0 ? gesprochen[k - 1] : ' ';
        const char nachher = k + 1 < gesprochen.size() ? gesprochen[k + 1] : ' ';
        if (c == '-' && !(buchstabe(vorher) && buchstabe(nachher)))
            return "a minus sign";
        if (c == '/' && (ziffer(vorher) || ziffer(nachher)))
            return "\"/\" at a digit";
        if (c == '|')
            return "\"|\"";
    }
    for (const char *zeichen : {"²", "−", "·"})
        if (gesprochen.find(zeichen) != std::string::npos)
            return std::string("\"") + zeichen + "\"";
    return {};
}

// The answer parser's entries, each with the values it reads.
struct Lesart
{
    const char *name;
    std::function<std::optional<std::vector<double>>(TFunktion &)> lies;
};

const std::vector<Lesart> &lesarten()
{
    static const std::vector<Lesart> l {
        {"Punkte",
            [](TFunktion &f) -> std::optional<std::vector<double>> {
                int n = 0;
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                f.Punkte(n, x1, y1, x2, y2);
                if (f.fehlerpos != 0 || n == 0)
                    return std::nullopt;
                return n == 1 ? std::vector {1.0, x1, y1} : std::vector {2.0, x1, y1, x2, y2};
            }},
        {"loesungen",
            [](TFunktion &f) -> std::optional<std::vector<double>> {
                int n = 0;
                double x1 = 0, x2 = 0;
                f.loesungen(n, x1, x2);
                if (f.fehlerpos != 0 || n == 0)
                    return std::nullopt;
                return n == 1 ? std::vector {1.0, x1} : std::vector {2.0, x1, x2};
            }},
        {"sform",
            [](TFunktion &f) -> std::optional<std::vector<double>> {
                double a = 0, d = 0, e = 0;
                f.sform(a, d, e);
                return f.fehlerpos == 0 ? std::optional(std::vector {a, d, e}) : std::nullopt;
            }},
        {"nform",
            [](TFunktion &f) -> std::optional<std::vector<double>> {
                double a = 0, b = 0, c = 0;
                f.nform(a, b, c);
                return f.fehlerpos == 0 ? std::optional(std::vector {a, b, c}) : std::nullopt;
            }},
        {"fform",
            [](TFunktion &f) -> std::optional<std::vector<double>> {
                double a = 0, k1 = 0, k2 = 0;
                f.fform(a, k1, k2);
                return f.fehlerpos == 0 ? std::optional(std::vector {a, k1, k2}) : std::nullopt;
            }},
    };
    return l;
}

// A text as the parser takes it: the spoken "und" of a list as ";", an equation "… = 0" as
// "y = …", and a line "y = mx+b" as a parabola with no x², so that nform reads it too.
std::string alsAntwort(std::string s)
{
    for (std::size_t k; (k = s.find("und")) != std::string::npos;)
        s.replace(k, 3, ";");
    std::string ohne;
    for (char c : s)
        if (c != ' ')
            ohne += c;
    if (ohne.size() > 2 && ohne.ends_with("=0") && !ohne.starts_with("y="))
        ohne = "y=" + ohne.substr(0, ohne.size() - 2);
    if (ohne.starts_with("y=") && ohne.find("x²") == std::string::npos
        && ohne.find('(') == std::string::npos && ohne.find('x') != std::string::npos) {
        const std::string rest = ohne.substr(2);
        ohne = "y=0x²" + (rest.starts_with('-') ? rest : "+" + rest);
    }
    return ohne;
}

// The points written in a text, in order.
std::vector<std::string> punkteIn(const std::string &s)
{
    std::vector<std::string> p;
    for (std::size_t a = s.find('('); a != std::string::npos; a = s.find('(', a + 1)) {
        const std::size_t e = s.find(')', a);
        if (e != std::string::npos && s.find('|', a) < e)
            p.push_back(s.substr(a, e - a + 1));
    }
    return p;
}

struct Zaehler
{
    long texte = 0;
    long werte = 0; // comparisons of values the parser read
    long verloren = 0;
    std::vector<std::string> beispiele;
};

std::array<Zaehler, 4> &zaehler()
{
    static std::array<Zaehler, 4> z;
    return z;
}

enum Sorte { frageSorte, loesungSorte, grafikSorte, loesungswegSorte };
constexpr std::array<const char *, 4> sortenNamen {
    "question", "solution", "graph description", "worked solution line"};

// One visible text and what is said for it: nothing lost, or the first loss in words.
std::string vergleiche(const std::string &sichtbar, const std::string &gesprochen, long &werte)
{
    if (const std::string f = zeichenfehler(gesprochen); !f.empty())
        return "the spoken form holds " + f;
    const std::string gelesen = zurueckgelesen(gesprochen);
    if (gelesen != schulschrift(sichtbar))
        return "read back as \"" + gelesen + "\"";
    // The same values, line by line and point by point, wherever the parser reads the text.
    std::vector<std::pair<std::string, std::string>> paare;
    std::size_t a = 0, b = 0;
    while (a <= sichtbar.size() && b <= gelesen.size()) {
        const std::size_t ea = std::min(sichtbar.find('\n', a), sichtbar.size());
        const std::size_t eb = std::min(gelesen.find('\n', b), gelesen.size());
        paare.emplace_back(sichtbar.substr(a, ea - a), gelesen.substr(b, eb - b));
        a = ea + 1;
        b = eb + 1;
    }
    for (const auto &[zeile, gelesenZeile] : std::vector(paare)) {
        const auto p = punkteIn(zeile), q = punkteIn(gelesenZeile);
        if (p.size() != q.size())
            return "points lost in \"" + gelesenZeile + "\"";
        if (p.size() > 1 || (p.size() == 1 && p[0] != zeile))
            for (std::size_t k = 0; k < p.size(); ++k)
                paare.emplace_back(p[k], q[k]);
    }
    for (const auto &[s, g] : paare)
        for (const Lesart &l : lesarten()) {
            TFunktion fs(alsAntwort(s));
            const auto soll = l.lies(fs);
            if (!soll)
                continue;
            TFunktion fg(alsAntwort(g));
            const auto ist = l.lies(fg);
            ++werte;
            if (ist != soll)
                return std::string(l.name) + " reads \"" + g + "\" otherwise than \"" + s + "\"";
        }
    return {};
}

class Vorlesen : public FensterTest, public ::testing::WithParamInterface<int>
{
protected:
    static void TearDownTestSuite()
    {
        std::printf("\nTexts a screen reader gets, read back against the visible ones:\n");
        std::printf("  %-22s %8s %16s %6s\n", "kind", "texts", "values compared", "lost");
        long texte = 0, werte = 0, verloren = 0;
        for (std::size_t s = 0; s < zaehler().size(); ++s) {
            const Zaehler &z = zaehler()[s];
            std::printf("  %-22s %8ld %16ld %6ld\n", sortenNamen[s], z.texte, z.werte, z.verloren);
            texte += z.texte;
            werte += z.werte;
            verloren += z.verloren;
        }
        std::printf("  %-22s %8ld %16ld %6ld\n", "in all", texte, werte, verloren);
    }

    void pruefe(
        Sorte sorte, const std::string &sichtbar, const std::string &gesprochen, unsigned keim)
    {
        if (sichtbar.empty())
            return;
        Zaehler &z = zaehler()[sorte];
        ++z.texte;
        const std::string verlust = vergleiche(sichtbar, gesprochen, z.werte);
        if (verlust.empty())
            return;
        ++z.verloren;
        if (z.beispiele.size() < 5)
            z.beispiele.push_back("id " + std::to_string(GetParam()) + " seed "
                + std::to_string(keim) + ": \"" + sichtbar + "\" -> \"" + gesprochen
                + "\": " + verlust);
        ADD_FAILURE() << z.beispiele.back();
    }

    void pruefeGrafik(unsigned keim)
    {
        pruefe(
            grafikSorte, form->Image1.beschreibung(), form->Image1.accessibleDescription(), keim);
    }
};

TEST_P(Vorlesen, NoSignSquareOrFractionIsLost)
{
    const int id = GetParam();
    stelle(id);
    ASSERT_TRUE(form->aufgabe);
    const long verlorenVorher = zaehler()[frageSorte].verloren + zaehler()[loesungSorte].verloren;
    for (unsigned keim = 1; keim <= keime(id); ++keim) {
        zufallsquelleSaeen(keim * 104729u + static_cast<unsigned>(id));
        form->bt_weiter.click();
        ASSERT_TRUE(form->aufgabe) << "seed " << keim;
        const Taufgabe &a = *form->aufgabe;
        // The pane's description follows once the exercise has written its lines.
        QCoreApplication::processEvents();
        pruefe(frageSorte, form->Memo1.text(), form->Memo1.accessibleDescription(), keim);
        pruefeGrafik(keim);
        for (int k = 1; k <= a.zeilenzahl; ++k)
            pruefe(loesungswegSorte, a.zeilen[k], sprechText(a.zeilen[k]), keim);

        QTest::mouseClick(form->bt_ls.widget(), Qt::LeftButton);
        if (form->lb_meldung.visible() && !form->lb_meldung.caption().empty()) {
            ASSERT_EQ(form->lb_meldung.caption(), a.loesung) << "seed " << keim;
            // A screen reader says the label's name, or its caption where it has none.
            const std::string name = form->lb_meldung.accessibleName();
            pruefe(loesungSorte, a.loesung, name.empty() ? a.loesung : name, keim);
        }
        pruefeGrafik(keim);
        if (zaehler()[frageSorte].verloren + zaehler()[loesungSorte].verloren > verlorenVorher + 5)
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(AlleIds, Vorlesen, ::testing::Range(1, hoechsteId + 1),
    [](const ::testing::TestParamInfo<int> &info) { return "Id" + std::to_string(info.param); });

} // namespace
} // namespace kelvora::test
