/*
 * Tests the task that asks for which x a parabola takes a given y-value; ids 26, 27 and 28 stand
 * for the vertex, factored and expanded form. The task draws one solution, x0, and shows the
 * y-value there, so the other solution is the mirror image of x0. A table with scripted draws
 * checks question and verdicts, a seeded test works out y-value and mirror image itself, and a
 * second table checks the hints.
 */
#include "support/hinweistabelle.h"
#include "support/loesungsmengentest.h"

#include "ui/tmemo.h"

namespace kelvora::test {
namespace {

using U = Urteil;

// The last draw is x0. In the first row (-10+2)²-1 = 63 is the y-value asked for, and the axis at
// x = -2 mirrors -10 to 6. That row is also used by the hint table, so it has to stay first.
const Beispiel beispiele[] = {
    {"ScheitelformXNullMinusZehn", 26,
        {zieheAus(faktoren, 1), zieheAus(zahlen, 2), zieheAus(zahlen, -1),
            zieheZufall(-14, -7, -10)},
        {"Für welche x-Werte bekommt die Parabel mit: ", "y = (x+2)²-1", "den y-Wert 63,00?"},
        "-10,00;   6,00",
        mitGemeinsamen({{"6; -10", false, U::richtig}, {"-10;6", false, U::richtig},
                           {"-10; 6,02", false, U::richtig}, {"6", false, U::falsch},
                           {"-10", false, U::falsch}, {"6; 6", false, U::falsch},
                           {"-10; 6,1", false, U::falsch}, {"6 -10", false, U::richtig},
                           {"10; -6", false, U::falsch}},
            false)},
    {"FaktorformXNullMinusSieben", 27,
        {zieheAus(faktoren, 2), zieheAus(zahlen, 1), zieheAus(zahlen, -2),
            zieheZufall(-14, -7, -7)},
        {"Für welche x-Werte bekommt die Parabel mit: ", "y = 2(x+1)(x-2)", "den y-Wert 108,00?"},
        "-7,00;   8,00",
        mitGemeinsamen(
            {{"8; -7", false, U::richtig}, {"-7; 8", false, U::richtig}, {"-7", false, U::falsch}},
            false)},
    {"NormalformXNullMinusVierzehn", 28,
        {zieheAus(faktoren, -1), zieheAus(zahlen, 1), zieheAus(zahlen, 0),
            zieheZufall(-14, -7, -14)},
        {"Für welche x-Werte bekommt die Parabel mit: ", "y = -x²+x", "den y-Wert -210,00?"},
        "-14,00;   15,00",
        mitGemeinsamen({{"15;-14", false, U::richtig}, {"-14; 30/2", false, U::richtig},
                           {"-14; -14", false, U::falsch}},
            false)},
};

class TxwerteBeispiel : public Loesungsmengentest, public ::testing::WithParamInterface<Beispiel>
{ };

TEST_P(TxwerteBeispiel, PosesAndJudges)
{
    pruefe(GetParam(), "für keinen x-Wert", true);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, TxwerteBeispiel, ::testing::ValuesIn(beispiele),
    [](const auto &info) { return std::string(info.param.name); });

// The value of the parabola with the drawn numbers, written out per form.
double wertNachForm(int form, int f, int m, int n, double x)
{
    // m and n change their meaning with the form: shift and height here, two shifts in the
    // factored form, plain coefficients in the expanded one.
    if (form == 0)
        return f * (x + m) * (x + m) + n;
    if (form == 1)
        return f * (x + m) * (x + n);
    return f * x * x + m * x + n;
}

// The x of the vertex, written out per form.
double scheitelNachForm(int form, int f, int m, int n)
{
    if (form == 0)
        return -m;
    // Halfway between the zeros -m and -n; dividing by 2.0 keeps the half, as in 0.5 for
    // (x+1)(x-2).
    if (form == 1)
        return -(m + n) / 2.0;
    return -m / (2.0 * f);
}

class TxwerteZufall : public Loesungsmengentest, public ::testing::WithParamInterface<int>
{ };

// Over many draws: always two solutions, x0 and its mirror image at the axis of symmetry,
// the question shows the y-value at x0, and the exact solutions are judged right.
TEST_P(TxwerteZufall, TwoSolutionsOneOfThemX0)
{
    const int id = GetParam();
    // Turns the ids 26 to 28 into the forms 0 to 2 used by the two helpers above.
    const int form = id - 26;
    for (std::uint32_t keim = 1; keim <= 300; ++keim) {
        TAufzeichnung z(keim);
        stelle(id);
        // Read back in the order of the draws: factor, both numbers, then x0.
        const int f = z.aus(faktoren);
        const int m = z.aus(zahlen);
        const int n = z.aus(zahlen);
        const int x0 = z.zufall(-14, -7);
        EXPECT_TRUE(z.alleGelesen());
        SCOPED_TRACE("seed " + std::to_string(keim));

        ASSERT_EQ(frage().size(), 3u);
        EXPECT_EQ(frage()[2], "den y-Wert " + festText(wertNachForm(form, f, m, n, x0)) + "?");
        // The axis lies midway between both solutions: 2 * 0.5 + 7 = 8 for x0 = -7.
        const double spiegel = 2 * scheitelNachForm(form, f, m, n) - x0;
        // x0 lies left of the axis, so the solutions differ and x0 comes first. Even an axis at -2
        // with x0 = -7 gives 3.
        EXPECT_GT(spiegel, x0);
        pruefeErwartung({static_cast<double>(x0), spiegel}, "für keinen x-Wert");
        // x1 has to hold the drawn solution, not its mirror image.
        EXPECT_DOUBLE_EQ(aufgabe().x1, x0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, TxwerteZufall, ::testing::Values(26, 27, 28));

namespace h = kelvora::hinweis;

// An empty hint goes with the right answer and with errors that fit no pattern, such as 7 for 6 or
// three values. "-100" and "0,6" are the solutions with the comma moved by one place.
const Hinweisfall hinweisfaelle[] = {
    // The x-values -10 and 6.
    {"ZweiLoesungen", 26, skriptAus(beispiele[0]),
        {{"6; -10", ""}, {"6", h::zweiLoesungen.text}, {"-10", h::zweiLoesungen.text},
            {"", h::zweiLoesungen.text, true}, {"x = 3", h::zweiLoesungen.text, true},
            {"10; -6", h::vorzeichen.text}, {"-10; -6", h::vorzeichen.text},
            {"-100; 6", h::komma.text}, {"-10; 0,6", h::komma.text}, {"-10; 7", ""}, {"1; 2", ""},
            {"1;2;3", ""}}},
};

TEST_P(Hinweistabelle, TxwerteNamesTheTypicalMistake)
{
    pruefeHinweise(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    XWerte, Hinweistabelle, ::testing::ValuesIn(hinweisfaelle), hinweisfallName);

} // namespace
} // namespace kelvora::test
