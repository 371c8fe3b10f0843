/*
 * Checks the quadratic equations with ids 36 to 47, which vary in three ways: the number of
 * solutions (none, one or two), whole or fractional roots, and a leading factor of 1 or a drawn
 * one. Table rows script the draws for chosen equations with their judgements. The random test
 * replays the recorded draws in the same order as the exercise, rebuilds factor and roots from
 * them and compares these with the posed parabola and the expected answer. Some of the table's
 * scripts serve the hint tests again.
 */
#include "support/hinweistabelle.h"
#include "support/loesungsmengentest.h"

#include "ui/tmemo.h"

namespace kelvora::test {
namespace {

using U = Urteil;

// Holds no 0, because its numbers serve as leading factors and as denominators. With 0 the
// equation would stop being quadratic or a root would divide by zero.
constexpr std::initializer_list<int> L = {-5, -4, -3, -2, -1, 1, 2, 3, 4, 5};

// Adds " = 0" to the left-hand side. The two blanks after the colon belong to the expected text.
std::vector<std::string> frageZu(const std::string &gleichung)
{
    return {"Welche Lösungen hat die Gleichung:  ", gleichung + " = 0"};
}

// Roots are drawn directly and the equation follows from them: 3 and -5 give (x-3)(x+5) =
// x²+2x-15. The solution text lists the smaller root first, whatever the order of the draws. A
// denominator counts without its sign, so the draws -4 and -5 in the last row mean -4/5, equal to
// the other root there.
const Beispiel beispiele[] = {
    // The integer variants draw r/s and t/w from L first and then replace them.
    {"NormiertZweiLoesungen", 38,
        {zieheAus(L, 1), zieheAus(L, 1), zieheAus(L, 1), zieheAus(L, 1), zieheZufall(-20, 20, 3),
            zieheZufall(-20, 20, -5)},
        frageZu("x²+2x-15"), "-5,00;   3,00",
        mitGemeinsamen({{"3; -5", false, U::richtig}, {"-5; 3", false, U::richtig},
                           {"3", false, U::falsch}, {"-3; 5", false, U::falsch}},
            false)},
    {"NormiertKeineLoesung", 36,
        {zieheAus(L, 4), zieheAus(L, -2), zieheAus(L, 5), zieheAus(L, 3), zieheZufall(-20, 20, 3),
            zieheZufall(-20, 20, -2)},
        frageZu("x²+3x+5"), "keine Lösungen",
        mitGemeinsamen({{"-1,5", false, U::falsch}, {"-3; 3", false, U::falsch}}, true)},
    {"NormiertGleicheWurzeln", 38,
        {zieheAus(L, 2), zieheAus(L, 3), zieheAus(L, -1), zieheAus(L, 4), zieheZufall(-20, 20, 7),
            zieheZufall(-20, 20, 7)},
        frageZu("x²-14x+49"), "7,00",
        mitGemeinsamen(
            {{"7", false, U::richtig}, {"7; 7", false, U::richtig}, {"7; 7,01", false, U::falsch}},
            false)},
    {"GanzzahligerFaktorDoppelt", 40,
        {zieheAus(L, -2), zieheAus(L, -5), zieheAus(L, 2), zieheAus(L, 1), zieheZufall(-20, 20, 4)},
        frageZu("-2x²+16x-32"), "4,00",
        mitGemeinsamen(
            {{"4", false, U::richtig}, {"4; 4", false, U::richtig}, {"4; -4", false, U::falsch}},
            false)},
    {"GebrochenDoppelt", 43, {zieheAus(L, 1), zieheAus(L, 5)}, frageZu("x²-2/5x+1/25"), "0,20",
        mitGemeinsamen({{"0,2", false, U::richtig}, {"1/5; 1/5", false, U::richtig},
                           {"0,2; 0,21", false, U::falsch}, {"-0,2", false, U::falsch}},
            false)},
    // Roots ±1/3 and 1/3: two decimals are enough, written any way; the other neighbour is not.
    {"GebrochenDrittel", 43, {zieheAus(L, 1), zieheAus(L, 3)}, frageZu("x²-2/3x+1/9"), "0,33",
        mitGemeinsamen({{"0,33", false, U::richtig}, {"33/100", false, U::richtig},
                           {"0,333", false, U::richtig}, {"0,34", false, U::falsch}},
            false)},
    {"GebrochenPlusMinusDrittel", 44,
        {zieheAus(L, 1), zieheAus(L, 3), zieheAus(L, -1), zieheAus(L, 3)}, frageZu("x²-1/9"),
        "-0,33;   0,33",
        mitGemeinsamen({{"0,33; -0,33", false, U::richtig}, {"-0.330; 0.33", false, U::richtig},
                           {"-0,33; 0,34", false, U::falsch}, {"0,33", false, U::falsch}},
            false)},
    {"GebrochenGleicheWurzelnAndersGeschrieben", 44,
        {zieheAus(L, 1), zieheAus(L, 2), zieheAus(L, 2), zieheAus(L, 4)}, frageZu("x²-x+1/4"),
        "0,50",
        mitGemeinsamen({{"1/2", false, U::richtig}, {"0,5; 2/4", false, U::richtig}}, false)},
    {"BruchfaktorZweiLoesungen", 47,
        {zieheAus(L, -3), zieheAus(L, 2), zieheAus(L, 1), zieheAus(L, 2), zieheAus(L, -2),
            zieheAus(L, 3)},
        frageZu("-3/2x²-1/4x+1/2"), "-0,67;   0,50",
        mitGemeinsamen({{"1/2; -2/3", false, U::richtig}, {"0,5; -0,67", false, U::richtig},
                           {"0,5; -0,66", false, U::falsch}, {"0,5", false, U::falsch}},
            false)},
    {"BruchfaktorKeineLoesung", 45,
        {zieheAus(L, 2), zieheAus(L, 3), zieheAus(L, -1), zieheAus(L, 2), zieheAus(L, 3),
            zieheAus(L, 4), zieheZufall(1, 15, 7)},
        frageZu("2/3x²-1/3x+8/21"), "keine Lösungen",
        mitGemeinsamen({{"1/4", false, U::falsch}}, true)},
    // Rounded coefficients give a discriminant just below 0; the double root still counts.
    {"BruchfaktorDoppeltTrotzRundung", 46,
        {zieheAus(L, -5), zieheAus(L, 3), zieheAus(L, -5), zieheAus(L, 3)},
        frageZu("-5/3x²-50/9x-125/27"), "-1,67",
        mitGemeinsamen({{"-5/3", false, U::richtig}, {"-1,67", false, U::richtig},
                           {"-5/3; -5/3", false, U::richtig}},
            false)},
    {"BruchfaktorGleicheWurzelnTrotzRundung", 47,
        {zieheAus(L, -5), zieheAus(L, 3), zieheAus(L, -4), zieheAus(L, 5), zieheAus(L, -4),
            zieheAus(L, -5)},
        frageZu("-5/3x²-8/3x-16/15"), "-0,80",
        mitGemeinsamen({{"-0,8", false, U::richtig}, {"-4/5; -0,8", false, U::richtig}}, false)},
};

// Separate from TqGlZufall because a GoogleTest suite has one parameter type: table rows here,
// plain ids there.
class TqGlBeispiel : public Loesungsmengentest, public ::testing::WithParamInterface<Beispiel>
{ };

TEST_P(TqGlBeispiel, PosesAndJudges)
{
    pruefe(GetParam(), "keine Lösungen", true);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, TqGlBeispiel, ::testing::ValuesIn(beispiele),
    [](const auto &info) { return std::string(info.param.name); });

class TqGlZufall : public Loesungsmengentest, public ::testing::WithParamInterface<int>
{ };

// Over many draws: kind 0 never has a real solution, kind 1 always exactly one, kind 2 two
// unless both roots are the same number; the roots drawn solve the posed equation and typed
// exactly (as fractions or decimals) they are right.
TEST_P(TqGlZufall, SolutionsAsTheVariantStates)
{
    const int id = GetParam();
    // Splits the id into its three properties. Id 46 gives 10: art 1 (one solution), fractional
    // since 10 >= 6, and with a drawn factor since 10 % 6 = 4.
    const int variante = id - 36;
    const int art = variante % 3;
    const bool gebrochen = variante >= 6;
    const bool normiert = variante % 6 <= 2;
    for (std::uint32_t keim = 1; keim <= 300; ++keim) {
        // The recording must start before stelle. From here on, the reads have to follow the
        // exercise's order of drawing exactly; one read too many or too few would shift the
        // numbers after it.
        TAufzeichnung z(keim);
        stelle(id);
        int g = 1, h = 1;
        // A drawn factor takes two numbers in whole-number variants too, although h then plays no
        // part: the row GanzzahligerFaktorDoppelt draws -2 and -5 and poses -2x²+16x-32.
        if (!normiert) {
            g = z.aus(L);
            h = std::abs(z.aus(L));
        }
        int r = z.aus(L);
        // The sign of the fraction stays with the numerator, so the denominator is made positive.
        int s = std::abs(z.aus(L));
        int t = r, w = s;
        // With one solution the second root is a copy of the first and costs no draws.
        if (art != 1) {
            t = z.aus(L);
            w = std::abs(z.aus(L));
        }
        // In whole-number variants the fractions read so far are dropped and the roots drawn anew
        // from -20 to 20, with denominator 1. The earlier reads were still needed to keep in step.
        if (!gebrochen) {
            s = w = 1;
            r = z.zufall(-20, 20);
            t = art == 1 ? r : z.zufall(-20, 20);
        } else if (art == 0) {
            // The value itself is not needed, but the draw has to be read for alleGelesen to hold.
            // Its upper limit depends on the denominator: s = 2 gives 4 * 4 - 1 = 15, as in the
            // row BruchfaktorKeineLoesung.
            z.zufall(1, 4 * s * s - 1);
        }
        EXPECT_TRUE(z.alleGelesen());
        SCOPED_TRACE("seed " + std::to_string(keim) + ": " + frage()[1]);

        const TParabel &p = *aufgabe().p;
        // A normalised equation keeps g = h = 1 and so must have the factor 1.
        EXPECT_DOUBLE_EQ(p.a, static_cast<double>(g) / (gebrochen ? h : 1));
        if (art == 0) {
            // The parabola's vertex lies on the far side of the axis from its opening.
            const double xs = -p.b / (2 * p.a);
            // The product covers both openings, and being strictly above 0 it also rules out a
            // parabola that touches the axis. For x²+3x+5 the vertex is at -1.5 with the value
            // 2.75.
            EXPECT_GT(p.a * p.wert(xs), 0);
            pruefeErwartung({}, "keine Lösungen");
            // Without real solutions r/s and t/w are no roots, so the checks below do not apply.
            continue;
        }
        std::vector<double> x = {static_cast<double>(r) / s, static_cast<double>(t) / w};
        std::sort(x.begin(), x.end());
        std::string brueche = std::to_string(t) + "/" + std::to_string(w);
        // Equality is tested by cross-multiplying whole numbers, free of rounding: 1/2 and 2/4
        // give 1 * 4 = 2 * 2. The doubled root is then dropped from x, and brueche keeps a single
        // fraction.
        if (r * w == t * s)
            x.pop_back();
        else
            brueche += "; " + std::to_string(r) + "/" + std::to_string(s);
        if (art == 1) {
            EXPECT_EQ(x.size(), 1u);
        }
        // The coefficients are rounded doubles, so a root does not hit 0 exactly. The margin grows
        // with the constant term, which reaches 2000 for the roots 20 and 20 with the factor 5.
        for (double x0 : x)
            EXPECT_NEAR(p.wert(x0), 0, 1e-9 * (1 + std::abs(p.c)));
        pruefeErwartung(x, "keine Lösungen");
        // Typed as fractions, 3 as "3/1" for example, the roots are given without rounding; their
        // order in the text is the drawn one, not sorted.
        EXPECT_EQ(beurteileMit(brueche, false), Urteil::richtig) << brueche;
    }
}

// Range leaves out its upper end, so the ids run from 36 to 47.
INSTANTIATE_TEST_SUITE_P(Ids, TqGlZufall, ::testing::Range(36, 48));

namespace h = kelvora::hinweis;

// Scripts are taken from beispiele by position, so rows put in before index 5 would change the
// equations tested here. The hint genauer is for a correct rounding that is too coarse: 0,2 typed
// as "0" or 1/3 as "0,3". By contrast "0,34" is no rounding of 1/3 and brings no hint.
const Hinweisfall hinweisfaelle[] = {
    // x²+2x-15 = 0: -5 and 3.
    {"ZweiLoesungen", 38, skriptAus(beispiele[0]),
        {{"5; -3", h::vorzeichen.text}, {"3", h::zweiLoesungen.text}, {"3; -50", h::komma.text},
            {"3; -4", ""}}},
    {"KeineLoesung", 36, skriptAus(beispiele[1]), {{"-1,5", h::keineLoesung.text}, {"", "", true}}},
    // x²-2/5x+1/25 = 0: the one solution 0,2.
    {"EineLoesung", 43, skriptAus(beispiele[4]),
        {{"0,2", ""}, {"0,2; -0,2", h::nurEineLoesung.text}, {"-0,2", h::vorzeichen.text},
            {"2", h::komma.text}, {"0", h::genauer.text}, {"", h::eineLoesung.text, true}}},
    // x²-2/3x+1/9 = 0: 1/3, where one decimal is too coarse.
    {"Drittel", 43, skriptAus(beispiele[5]),
        {{"0,33", ""}, {"0,3", h::genauer.text}, {"0,34", ""}}},
};

TEST_P(Hinweistabelle, TqGlNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Gleichungen, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
