/*
 * Checks the exercises 32 to 34, which ask where a parabola in vertex, factor or normal form meets
 * the x-axis. Table rows script three draws and fix question, solution text and judgements for a
 * known parabola. The random test lets the exercise draw, reads the same numbers back from a
 * recording and works out the zeros with its own formulas in nullstellen, so that exercise and
 * test reach them separately. The hint table reuses scripts of the first table.
 */
#include "support/hinweistabelle.h"
#include "support/loesungsmengentest.h"

#include "ui/tmemo.h"

namespace kelvora::test {
namespace {

using U = Urteil;

// Takes the right-hand side alone; "y = " is put in front here.
std::vector<std::string> frageZu(const std::string &parabel)
{
    return {"Gegeben ist die Parabel mit: ", "y = " + parabel, "Wo schneidet sie die x-Achse?"};
}

// The factor is drawn first, then the two numbers. In the factor form these are the zeros with
// opposite sign: 2 and -1 give -(x+2)(x-1), which is zero at -2 and 1. A double zero may be typed
// once or twice, but of two different zeros neither may be missing. The flag passed to
// mitGemeinsamen is true for the row without zeros alone.
const Beispiel beispiele[] = {
    {"OhneNullstellen", 32, {zieheAus(faktoren, 1), zieheAus(zahlen, -1), zieheAus(zahlen, 2)},
        frageZu("(x-1)²+2"), "keine Nullstellen",
        mitGemeinsamen(
            {{"1", false, U::falsch}, {"1; 2", false, U::falsch}, {"0", false, U::falsch}}, true)},
    {"DoppelteNullstelle", 32, {zieheAus(faktoren, 2), zieheAus(zahlen, 1), zieheAus(zahlen, 0)},
        frageZu("2(x+1)²"), "-1,00",
        mitGemeinsamen({{"-1", false, U::richtig}, {"-1; -1", false, U::richtig},
                           {"-1; -1,01", false, U::falsch}, {"1", false, U::falsch}},
            false)},
    {"Faktorform", 33, {zieheAus(faktoren, -1), zieheAus(zahlen, 2), zieheAus(zahlen, -1)},
        frageZu("-(x+2)(x-1)"), "-2,00;   1,00",
        mitGemeinsamen({{"1; -2", false, U::richtig}, {"-2; 1", false, U::richtig},
                           {"-2", false, U::falsch}, {"2; -1", false, U::falsch}},
            false)},
    {"FaktorformMitNull", 33, {zieheAus(faktoren, 1), zieheAus(zahlen, 0), zieheAus(zahlen, -2)},
        frageZu("x(x-2)"), "0,00;   2,00",
        mitGemeinsamen({{"2; 0", false, U::richtig}, {"0,001; 2", false, U::falsch}}, false)},
    {"Normalform", 34, {zieheAus(faktoren, 2), zieheAus(zahlen, 0), zieheAus(zahlen, -2)},
        frageZu("2x²-2"), "-1,00;   1,00",
        mitGemeinsamen(
            {{"1; -1", false, U::richtig}, {"1", false, U::falsch}, {"1; 1", false, U::falsch}},
            false)},
    {"NormalformIrrational", 34, {zieheAus(faktoren, 1), zieheAus(zahlen, 1), zieheAus(zahlen, -1)},
        frageZu("x²+x-1"), "-1,62;   0,62",
        mitGemeinsamen(
            {{"0,62; -1,62", false, U::richtig}, {"0,618034; -1,618034", false, U::richtig},
                {"0,6; -1,62", false, U::falsch}},
            false)},
    // The zero 0.366 lies outside the bare tolerance of its text 0,37, which is still right.
    {"NormalformZweiNachkommastellen", 34,
        {zieheAus(faktoren, -2), zieheAus(zahlen, -2), zieheAus(zahlen, 1)}, frageZu("-2x²-2x+1"),
        "-1,37;   0,37",
        mitGemeinsamen(
            {{"0,37; -1,37", false, U::richtig}, {"0,36; -1,37", false, U::falsch}}, false)},
};

class TNullstellenBeispiel : public Loesungsmengentest,
                             public ::testing::WithParamInterface<Beispiel>
{ };

TEST_P(TNullstellenBeispiel, PosesAndJudges)
{
    pruefe(GetParam(), "keine Nullstellen", true);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, TNullstellenBeispiel, ::testing::ValuesIn(beispiele),
    [](const auto &info) { return std::string(info.param.name); });

// The zeros of the parabola with the drawn numbers, worked out per form, sorted.
std::vector<double> nullstellen(int form, int f, int m, int n)
{
    // Stays empty if no branch below fills it, which stands for a parabola without zeros.
    std::vector<double> x;
    if (form == 0) {
        // f(x+m)² + n = 0  <=>  (x+m)² = -n/f
        const double q = -static_cast<double>(n) / f;
        // The cast above matters: as whole numbers, n = -1 and f = 2 would give 0 instead of 0.5
        // and fake a double zero. The comparison is exact, since q is 0 just when n is 0. A
        // negative q, such as -2 for (x-1)²+2, leaves x empty.
        if (q == 0)
            x = {-static_cast<double>(m)};
        else if (q > 0)
            x = {-m - std::sqrt(q), -m + std::sqrt(q)};
    } else if (form == 1) {
        // The factor f stretches the parabola without moving its zeros, so it is not needed here.
        // Equal numbers mean one double zero, and the second entry goes.
        x = {-static_cast<double>(m), -static_cast<double>(n)};
        if (m == n)
            x.pop_back();
    } else {
        // Kept as int so that the test for 0 is exact. For x²+2x+1 it is 4 - 4 = 0 and the single
        // zero is -2 / 2.0 = -1.
        const int d = m * m - 4 * f * n;
        if (d == 0)
            x = {-m / (2.0 * f)};
        else if (d > 0)
            x = {(-m - std::sqrt(d)) / (2.0 * f), (-m + std::sqrt(d)) / (2.0 * f)};
    }
    // With a negative factor the branch with the minus sign yields the larger zero: -2x²-2x+1
    // gives 0.366 first and -1.366 second.
    std::sort(x.begin(), x.end());
    return x;
}

class TNullstellenZufall : public Loesungsmengentest, public ::testing::WithParamInterface<int>
{ };

TEST_P(TNullstellenZufall, ExpectsExactlyTheZeros)
{
    const int id = GetParam();
    for (std::uint32_t keim = 1; keim <= 300; ++keim) {
        // Has to be created before stelle, so that it records the draws made there.
        TAufzeichnung z(keim);
        stelle(id);
        // Read back in the order of drawing: factor, m, n. Swapped lines would put the numbers
        // into the wrong places of the formula.
        const int f = z.aus(faktoren);
        const int m = z.aus(zahlen);
        const int n = z.aus(zahlen);
        // Guards the reading above: a draw left over would mean that the exercise uses more
        // numbers than this test knows of.
        EXPECT_TRUE(z.alleGelesen());
        SCOPED_TRACE("seed " + std::to_string(keim));
        pruefeErwartung(nullstellen(id - 32, f, m, n), "keine Nullstellen");
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, TNullstellenZufall, ::testing::Values(32, 33, 34));

namespace h = kelvora::hinweis;

// Built from beispiele by index, so that table must stay above this one to be initialised first,
// and its first three rows must keep their places. An empty answer with true claims that there are
// no zeros: it brings no hint for the first row, eineLoesung or zweiLoesungen for the others.
const Hinweisfall hinweisfaelle[] = {
    // y = (x-1)²+2 has no zeros.
    {"KeineNullstellen", 32, skriptAus(beispiele[0]),
        {{"", "", true}, {"1", h::keineLoesung.text}, {"1; 2", h::keineLoesung.text}, {"x", ""}}},
    // y = 2(x+1)² touches the axis at -1.
    {"DoppelteNullstelle", 32, skriptAus(beispiele[1]),
        {{"-1", ""}, {"-1; 1", h::nurEineLoesung.text}, {"1", h::vorzeichen.text},
            {"", h::eineLoesung.text, true}, {"-10", h::komma.text}, {"-2", ""}}},
    // y = -(x+2)(x-1): zeros -2 and 1, read off with the signs of the brackets.
    {"Faktorform", 33, skriptAus(beispiele[2]),
        {{"1; -2", ""}, {"2; -1", h::nullstellenRegel.text}, {"-1; -2", h::nullstellenRegel.text},
            {"1", h::zweiLoesungen.text}, {"", h::zweiLoesungen.text, true}, {"1; -3", ""}}},
};

TEST_P(Hinweistabelle, TNullstellenNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Nullstellen, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
