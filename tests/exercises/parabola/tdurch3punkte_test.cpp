/*
 * Tests the exercise that asks for a parabola's normal form, given points on it and sometimes its
 * opening or y-axis intercept. Fixed cases script the random draws and compare the sentence, the
 * solution text and the verdicts on typed answers. A seeded run goes the other way: lies reads the
 * sentence back into an Aussage, loese solves that for the three coefficients in exact fractions,
 * and the result must match what the exercise holds. The hint table at the end reuses scripts by
 * their index in faelle, so the order of that table matters.
 */
#include "support/einzelaufgabe.h"
#include "support/hinweistabelle.h"

#include "exercises/base/zahltext.h"
#include "exercises/parabola/tdurch3punkte.h"
#include "math/tparabel.h"
#include "parser/tfunktion.h"
#include "ui/tcheckbox.h"
#include "ui/timage.h"

#include <numeric>
#include <optional>
#include <regex>

namespace kelvora::test {
namespace {

using Skript = std::initializer_list<std::pair<int, int>>;

// Source of the leading factor in ids 49 and 52. It has no 0, which would leave a straight line.
const std::initializer_list<int> faktoren {-2, -1, 1, 2};
// Source of b and then of c: in id 50 the draws 2 and -1 give x²+2x-1.
const std::initializer_list<int> zahlen {-2, -1, 0, 1, 2};

TEST(Durch3PunkteTexte, ArtText)
{
    EXPECT_EQ(artText(0), "Eine Parabel ");
    EXPECT_EQ(artText(1), "Eine nach oben geöffnete Normalparabel ");
    EXPECT_EQ(artText(-1), "Eine nach unten geöffnete Normalparabel ");
}

TEST(Durch3PunkteTexte, YAchsenTextShowsWholeNumbersWithoutDecimals)
{
    EXPECT_EQ(yAchsenText(0), "schneidet die y-Achse bei 0 und ");
    EXPECT_EQ(yAchsenText(-2), "schneidet die y-Achse bei -2 und ");
    // The intercept keeps 15 digits of a third, while a coordinate of 1/3 is cut to 0,33 in the
    // test below.
    EXPECT_EQ(yAchsenText(1.0 / 3), "schneidet die y-Achse bei 0,333333333333333 und ");
}

TEST(Durch3PunkteTexte, PunkteTextNamesOneTwoOrThreePoints)
{
    const std::pair<double, double> pt[] = {{-3, 2}, {0.5, 2.25}, {1.0 / 3, 4}};
    // A single point is called P, several are A, B and C. With three points only a blank separates
    // the first two.
    EXPECT_EQ(punkteText(std::span(pt, 1)), "verläuft durch P(-3|2)");
    EXPECT_EQ(punkteText(std::span(pt, 2)), "verläuft durch A(-3|2) und B(0,5|2,25)");
    EXPECT_EQ(punkteText(std::span(pt, 3)), "verläuft durch A(-3|2) B(0,5|2,25) und C(0,33|4)");
}

// One scripted posing with the texts and verdicts expected from it.
struct Fall
{
    // Becomes part of the gtest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    int id;
    // The draws in the order the exercise makes them, rejected ones included: b, c, x1 and x2 take
    // six entries when x1 and x2 are each drawn twice. An initializer_list only refers to its
    // elements, so copies of a Fall share the arrays of the static table and must not outlive it.
    Skript skript;
    std::string satz;
    std::string loesung;
    std::string richtig; // scored in the window
    std::string falsch; // scored in a second posing
    // An answer in another form is an input error, not a wrong answer, even if it describes the
    // right parabola: (x+1)²-2 equals x²+2x-1 and still counts as eingabefehler.
    std::vector<Antwort> antworten;
};

// Shared with lies, which expects each sentence to end like this. In the scripts for ids 48 to 50
// the first x is the negated draw and the later ones are steps added to it: 5, 1, 3 places the
// points at -5, -4 and -1. With two points the last step is drawn but not shown.
const std::string frageEnde = ". Wie lautet die Gleichung der Parabel in Normalform?";

// In variants 3 to 5 a drawn x of 0 is drawn again where its point would be in the sentence;
// x2 is redrawn until it differs from x1 even where it is not used.
const Fall faelle[] = {
    {"ObenZweiPunkte", 50,
        {zieheAus(zahlen, 2), zieheAus(zahlen, -1), zieheZufall(0, 5, 3), zieheZufall(1, 3, 2),
            zieheZufall(1, 3, 1)},
        "Eine nach oben geöffnete Normalparabel verläuft durch A(-3|2) und B(-1|-2)" + frageEnde,
        "y=x²+2x-1", "y = x² + 2x - 1", "y=x²+2x+1",
        {{"y=x²+2x-1", Urteil::richtig}, {"y = 1x²+2x-1,0", Urteil::richtig},
            {"y = x²+4/2x-1", Urteil::richtig}, {"y=x²+2,01x-1", Urteil::richtig},
            {"y=x²+2,03x-1", Urteil::falsch}, {"y=-x²+2x-1", Urteil::falsch},
            {"y=x²+2x", Urteil::falsch}, {"y=x²-2x-1", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"   ", Urteil::eingabefehler}, {"y=(x+1)²-2", Urteil::eingabefehler},
            {"y=2x+x²-1", Urteil::eingabefehler}, {"x²+2x-1", Urteil::eingabefehler},
            {"y=x^2+2x-1", Urteil::eingabefehler}, {"y=x²+2x-", Urteil::eingabefehler},
            {"(-3|2)", Urteil::eingabefehler}}},
    {"YAchseZweiPunkte", 52,
        {zieheAus(faktoren, 2), zieheAus(zahlen, -1), zieheAus(zahlen, 1), zieheZufall(-10, 9, 3),
            zieheZufall(-10, 9, -2)},
        "Eine Parabel schneidet die y-Achse bei 1 und verläuft durch A(3|16) und B(-2|11)"
            + frageEnde,
        "y=2x²-x+1", "y=2x²-x+1", "y=2x²+x+1",
        {{"y = 2x² - x + 1", Urteil::richtig}, {"y=2x²-1x+1", Urteil::richtig},
            {"y=x²-x+1", Urteil::falsch}, {"y=2x²-x-1", Urteil::falsch},
            {"", Urteil::eingabefehler}, {"y=2(x-1/4)²+7/8", Urteil::eingabefehler},
            {"y=2x²-x+1;", Urteil::eingabefehler}}},
    // The missing x-term is b = 0 and must be matched exactly.
    {"UntenOhneXGlied", 48,
        {zieheAus(zahlen, 0), zieheAus(zahlen, -2), zieheZufall(0, 5, 0), zieheZufall(1, 3, 2),
            zieheZufall(1, 3, 3)},
        "Eine nach unten geöffnete Normalparabel verläuft durch A(0|-2) und B(2|-6)" + frageEnde,
        "y=-x²-2", "y = -x²-2", "y=-x²+0,001x-2",
        {{"y=-x²-2", Urteil::richtig}, {"y=-x²+0x-2", Urteil::richtig},
            {"y=-x²-0x-2", Urteil::richtig}, {"y=-x²+0,001x-2", Urteil::falsch},
            {"y=x²-2", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"y=-(x)²-2", Urteil::eingabefehler}}},
    {"DreiPunkte", 49,
        {zieheAus(faktoren, -1), zieheAus(zahlen, 1), zieheAus(zahlen, 0), zieheZufall(0, 5, 5),
            zieheZufall(1, 3, 1), zieheZufall(1, 3, 3)},
        "Eine Parabel verläuft durch A(-5|-30) B(-4|-20) und C(-1|-2)" + frageEnde, "y=-x²+x",
        "y=-x²+x", "y=-x²-x",
        {{"y=-x²+x", Urteil::richtig}, {"y=-x²+x+0", Urteil::richtig},
            {"y=-x²+1x-0", Urteil::richtig}, {"y=-x²+x+0,001", Urteil::falsch},
            {"y=-2x²+x", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"y=-x(x-1)", Urteil::eingabefehler}}},
    // x1 = 0 would only repeat the intercept: drawn again. x2 is not shown, so 0 stays.
    {"UntenEinPunktNullNeuGezogen", 51,
        {zieheAus(zahlen, -2), zieheAus(zahlen, 0), zieheZufall(-10, 9, 0), zieheZufall(-10, 9, 4),
            zieheZufall(-10, 9, 4), zieheZufall(-10, 9, 0)},
        "Eine nach unten geöffnete Normalparabel schneidet die y-Achse bei 0 und verläuft durch "
        "P(4|-24)"
            + frageEnde,
        "y=-x²-2x", "y=-x²-2x", "y=-x²+2x",
        {{"y=-x²-2x", Urteil::richtig}, {"y=-x²-2x+0", Urteil::richtig},
            {"y=-x²-2x-1", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"y=-x²-2x+", Urteil::eingabefehler}}},
    {"ObenEinPunkt", 53,
        {zieheAus(zahlen, -1), zieheAus(zahlen, -2), zieheZufall(-10, 9, -10),
            zieheZufall(-10, 9, 9)},
        "Eine nach oben geöffnete Normalparabel schneidet die y-Achse bei -2 und verläuft durch "
        "P(-10|108)"
            + frageEnde,
        "y=x²-x-2", "y = x² - x - 2", "y=x²+x-2",
        {{"y=x²-x-2", Urteil::richtig}, {"y=x²-x+2", Urteil::falsch}, {"", Urteil::eingabefehler},
            {"y=(x-2)(x+1)", Urteil::eingabefehler}}},
    // Neither point of variant 4 may lie on the y-axis, and the two differ.
    {"YAchseZweitePunktNeuGezogen", 52,
        {zieheAus(faktoren, -2), zieheAus(zahlen, 2), zieheAus(zahlen, -1), zieheZufall(-10, 9, 1),
            zieheZufall(-10, 9, 0), zieheZufall(-10, 9, 1), zieheZufall(-10, 9, -1)},
        "Eine Parabel schneidet die y-Achse bei -1 und verläuft durch A(1|-1) und B(-1|-5)"
            + frageEnde,
        "y=-2x²+2x-1", "y=-2x²+2x-1", "y=-2x²-2x-1",
        {{"y=-2x²+2x-1", Urteil::richtig}, {"y=-2x²+2x+1", Urteil::falsch},
            {"", Urteil::eingabefehler}}},
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Fall.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Fall &f, std::ostream *os)
{
    *os << f.name;
}

// Einzelaufgabe is already a fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class Tdurch3PunkteTest : public Einzelaufgabe, public ::testing::WithParamInterface<Fall>
{
protected:
    void stelleFall(const Fall &f)
    {
        // The script source has to exist before stelle draws from it. It lives only until the
        // exercise is posed, so a script covers no later draws.
        TSkriptquelle q(f.skript);
        stelle(f.id);
    }
};

TEST_P(Tdurch3PunkteTest, PosesSentenceAndJudgesAnswers)
{
    const Fall &f = GetParam();
    stelleFall(f);
    // Stops here if nothing was posed, because the next checks dereference aufgabe.
    ASSERT_TRUE(form->aufgabe);
    EXPECT_EQ(frage(), std::vector<std::string> {f.satz});
    EXPECT_EQ(form->aufgabe->loesung, f.loesung);
    EXPECT_FALSE(form->Image1.visible());
    EXPECT_FALSE(form->CheckBox1.visible());
    pruefeAntworten(f.antworten);
    pruefeAblauf(f.richtig, f.loesung);
}

TEST_P(Tdurch3PunkteTest, WrongAnswerScoresWrong)
{
    // Poses the same script afresh, so the wrong answer is scored apart from the right one.
    stelleFall(GetParam());
    pruefeFalsch(GetParam().falsch);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Tdurch3PunkteTest, ::testing::ValuesIn(faelle),
    [](const auto &info) { return std::string(info.param.name); });

// Exact fractions, enough to solve the sentence's linear system without rounding.
struct Q
{
    // Kept in lowest terms with n > 0, so zero is stored as 0/1 and null() need only look at z.
    long long z = 0, n = 1;
    // The gcd takes the sign of the denominator: 6/-4 gives g = -2 and becomes -3/2. The
    // denominator must not be 0. The constructor is implicit so that whole numbers can be assigned
    // to a Q directly.
    Q(long long zaehler = 0, long long nenner = 1)
    {
        const long long g = std::gcd(zaehler, nenner) * (nenner < 0 ? -1 : 1);
        z = zaehler / g;
        n = nenner / g;
    }
    friend Q operator-(Q a, Q b) { return {a.z * b.n - b.z * a.n, a.n * b.n}; }
    friend Q operator*(Q a, Q b) { return {a.z * b.z, a.n * b.n}; }
    // Requires b to be non-zero; loese divides only by pivots it has tested with null().
    friend Q operator/(Q a, Q b) { return {a.z * b.n, a.n * b.z}; }
    bool null() const { return z == 0; }
    // The one place where rounding can occur. Whole results come out exact, and the comparisons of
    // coefficients below rely on that.
    double wert() const { return static_cast<double>(z) / n; }
};

// What the sentence says, read back from its text.
struct Aussage
{
    std::optional<int> a; // a normal parabola fixes the leading factor
    std::optional<int> c; // the y-axis intercept
    std::string namen; // the points' letters
    std::vector<std::pair<int, int>> punkte;
};

// Uses EXPECT rather than ASSERT, since a fatal gtest assertion can only stand in a function
// returning void. An unexpected sentence is reported and reading goes on.
Aussage lies(const std::string &satz)
{
    Aussage s;
    if (satz.starts_with("Eine nach oben geöffnete Normalparabel "))
        s.a = 1;
    else if (satz.starts_with("Eine nach unten geöffnete Normalparabel "))
        s.a = -1;
    else
        EXPECT_TRUE(satz.starts_with("Eine Parabel ")) << satz;
    std::smatch m;
    // Without a match c stays empty. That also happens for an intercept with decimals, which the
    // caller then notices by the missing value.
    if (std::regex_search(satz, m, std::regex("schneidet die y-Achse bei (-?[0-9]+) und ")))
        s.c = std::stoi(m[1]);
    // Captures letter, x and y: "P(-10|108)" gives P, -10 and 108. The regex needs a name of its
    // own because the iterator keeps a pointer to it.
    const std::regex punkt("([PABC])\\((-?[0-9]+)\\|(-?[0-9]+)\\)");
    for (auto it = std::sregex_iterator(satz.begin(), satz.end(), punkt);
         it != std::sregex_iterator(); ++it) {
        s.namen += (*it)[1].str();
        s.punkte.emplace_back(std::stoi((*it)[2]), std::stoi((*it)[3]));
    }
    EXPECT_TRUE(satz.ends_with(frageEnde)) << satz;
    return s;
}

// Solves for a, b, c from the sentence alone; none when it leaves the parabola open.
std::optional<std::array<Q, 3>> loese(const Aussage &s)
{
    // Rows [x², x, 1 | y] with the given values moved to the right-hand side.
    std::vector<std::array<Q, 4>> zeilen;
    for (auto [x, y] : s.punkte)
        zeilen.push_back({Q(x * x), Q(x), Q(1), Q(y)});
    std::vector<int> offen;
    std::array<Q, 3> werte;
    for (int j = 0; j < 3; ++j) {
        // b is not stated in any sentence, so column 1 is open in every variant.
        const std::optional<int> bekannt = j == 0 ? s.a : j == 2 ? s.c : std::nullopt;
        if (!bekannt) {
            offen.push_back(j);
            continue;
        }
        werte[j] = *bekannt;
        // For a = 1 and the points (-3|2) and (-1|-2), the right-hand sides become 2 - 9 = -7 and
        // -2 - 1 = -3.
        for (auto &z : zeilen)
            z[3] = z[3] - z[j] * werte[j];
    }
    // Gaussian elimination over the open columns.
    std::size_t rang = 0;
    for (int j : offen) {
        // Rows above rang already serve as pivots. The search for a non-zero entry can be exact
        // because fractions do not round.
        std::size_t r = rang;
        while (r < zeilen.size() && zeilen[r][j].null())
            ++r;
        // No pivot means the coefficient is free. Too few points end here, and so does a repeated
        // point, or a point at x = 0 when c is given, since its row says nothing about a or b.
        if (r == zeilen.size())
            return std::nullopt;
        std::swap(zeilen[r], zeilen[rang]);
        // Clears the column above the pivot as well as below it, so no back substitution is needed
        // afterwards.
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (i == rang || zeilen[i][j].null())
                continue;
            // Must be computed before the inner loop, which turns zeilen[i][j] into 0.
            const Q f = zeilen[i][j] / zeilen[rang][j];
            for (int k = 0; k < 4; ++k)
                zeilen[i][k] = zeilen[i][k] - f * zeilen[rang][k];
        }
        ++rang;
    }
    // Each open column raised rang by one, so row i holds the pivot of offen[i]. In the example
    // above this gives b = -6/-3 = 2 and c = (-2/3)/(2/3) = -1.
    for (std::size_t i = 0; i < offen.size(); ++i)
        werte[offen[i]] = zeilen[i][3] / zeilen[i][offen[i]];
    // Further equations must agree: the points lie on one parabola.
    for (std::size_t i = rang; i < zeilen.size(); ++i)
        EXPECT_TRUE(zeilen[i][3].null()) << "inconsistent points";
    return werte;
}

// Writes the plus sign that joins terms: 2 becomes "+2", 0 becomes "+0" and -1 stays "-1".
std::string mitVorzeichen(double v)
{
    const std::string s = allgemeinText(v, 15);
    return s.starts_with("-") ? s : "+" + s;
}

// Over many draws: every sentence pins its parabola down, and that parabola, written in
// normal form with 15 significant digits, is the right answer.
TEST_F(Einzelaufgabe, Tdurch3PunkteSentenceDeterminesItsParabola)
{
    // Indexed by id - 48.
    const char *erwarteteNamen[] = {"AB", "ABC", "AB", "P", "AB", "P"};
    for (unsigned keim = 1; keim <= 150; ++keim) {
        // Seeded once for all six ids, so the draws of a later id depend on the earlier ones. To
        // repeat a failure, run the ids from 48 again.
        zufallsquelleSaeen(keim);
        for (int id = 48; id <= 53; ++id) {
            stelle(id);
            auto *d = dynamic_cast<Tdurch3Punkte *>(form->aufgabe.get());
            ASSERT_NE(d, nullptr) << id;
            const int variante = id - 48;
            const auto zeilen = frage();
            ASSERT_EQ(zeilen.size(), 1u);
            const Aussage s = lies(zeilen[0]);
            EXPECT_EQ(s.namen, erwarteteNamen[variante]) << zeilen[0];
            EXPECT_EQ(s.a.has_value(), variante != 1 && variante != 4) << zeilen[0];
            EXPECT_EQ(s.c.has_value(), variante >= 3) << zeilen[0];
            for (auto [x, y] : s.punkte) {
                // Below variant 3 the first x lies in -5 to 0 and two steps of at most 3 follow,
                // which gives 6 as the upper end.
                if (variante >= 3)
                    EXPECT_TRUE(x >= -10 && x <= 9) << zeilen[0];
                else
                    EXPECT_TRUE(x >= -5 && x <= 6) << zeilen[0];
            }

            const auto werte = loese(s);
            ASSERT_TRUE(werte) << "open: " << zeilen[0];
            const double a = (*werte)[0].wert(), b = (*werte)[1].wert(), c = (*werte)[2].wert();
            // Doubles can be compared exactly here because the coefficients are drawn as whole
            // numbers and loese does not round.
            EXPECT_EQ(a, d->p->a) << zeilen[0];
            EXPECT_EQ(b, d->p->b) << zeilen[0];
            EXPECT_EQ(c, d->p->c) << zeilen[0];
            EXPECT_EQ(d->loesung, "y=" + d->p->toStr());

            // Spells out factors the solution text omits: a = -1, b = 0, c = -2 gives
            // "y=-1x²+0x-2".
            const std::string genau
                = "y=" + allgemeinText(a, 15) + "x²" + mitVorzeichen(b) + "x" + mitVorzeichen(c);
            EXPECT_EQ(beurteile(genau), Urteil::richtig) << zeilen[0] << " " << genau;
            EXPECT_EQ(beurteile(d->loesung), Urteil::richtig) << zeilen[0];
            // Differs from genau only in c, which is one too large, so a wrong verdict can come
            // from nothing else.
            const std::string daneben = "y=" + allgemeinText(a, 15) + "x²" + mitVorzeichen(b) + "x"
                + mitVorzeichen(c + 1);
            EXPECT_EQ(beurteile(daneben), Urteil::falsch) << zeilen[0] << " " << daneben;
        }
    }
}

namespace h = kelvora::hinweis;

// Must stay below faelle: objects in one source file are initialised in the order of their
// definition. An empty text expects no hint, as for the right answer, but also for a mistake that
// fits no rule, such as 3x instead of 2x.
const Hinweisfall hinweisfaelle[] = {
    // A normal parabola opening upwards: y = x²+2x-1.
    {"NachOben", 50, skriptAus(faelle[0]),
        {{"y=x²+2x-1", ""}, {"y = -x²+2x-1", h::oeffnung.text},
            {"y = x²-2x-1", h::vorzeichenB.text}, {"y = x²+2x+1", h::vorzeichenC.text},
            {"y = (x+1)²-2", h::normalform.text}, {"y = x²+20x-1", h::komma.text},
            {"y = (x+1)²-1", ""}, {"y = x²+3x-1", ""}}},
    // y = 2x²-x+1.
    {"YAchse", 52, skriptAus(faelle[1]),
        {{"y = x²-x+1", h::streckVergessen.text}, {"y=2(x-1/4)²+7/8", h::normalform.text}}},
};

TEST_P(Hinweistabelle, Tdurch3PunkteNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

// gtest joins tests and cases by suite name, so this prefix must differ from that of any other
// Hinweistabelle instantiation in the same program.
INSTANTIATE_TEST_SUITE_P(
    Eigenschaften, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
