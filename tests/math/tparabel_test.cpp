/*
 * Checks parabolas built from number objects in vertex, normal or factored form, and plain ones
 * whose coefficients are set by hand. Two sets of data live side by side: the shared numbers, from
 * which the text is made, and the doubles a, b and c, from which values, vertex and zeros are
 * computed. Changing one set leaves the other as it was. Random parabolas are tested by scripting
 * the draws, so each case has one known result.
 */
#include "math/tparabel.h"

#include "support/skriptquelle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace kelvora {
namespace {

// A number given by value: whole numbers as TGanzzahl, others as TBruch.
struct Zahl
{
    int z;
    int n = 1;
};

// The default n = 1 makes {2} a whole number, while {4, 4} becomes a fraction, which lets a test
// see it reduced to 1.
std::shared_ptr<TZahl> mache(Zahl zahl)
{
    if (zahl.n == 1)
        return ganzzahl(zahl.z);
    return bruch(zahl.z, zahl.n);
}

enum class Form { Scheitel, Normal, Faktor };

// The form decides what the numbers mean: p(x+q)²+r, px²+qx+r or p(x+q)(x+r). The sign is the one
// after the x, so q = -3 gives (x-3).
std::unique_ptr<TParabel> parabel(Form form, Zahl p, Zahl q, Zahl r)
{
    switch (form) {
    case Form::Scheitel:
        return std::make_unique<TSParabel>(mache(p), mache(q), mache(r));
    case Form::Normal:
        return std::make_unique<TNParabel>(mache(p), mache(q), mache(r));
    case Form::Faktor:
        return std::make_unique<TFParabel>(mache(p), mache(q), mache(r));
    }
    // Reached only with a value outside the cases above. Callers use the result without a null
    // check, so a new form needs its own case.
    return nullptr;
}

struct TextFall
{
    Form form;
    Zahl p, q, r;
    const char *text;
};

class ParabelText : public testing::TestWithParam<TextFall>
{ };

TEST_P(ParabelText, ShowsTheNumbersItWasBuiltFrom)
{
    const auto &f = GetParam();
    EXPECT_EQ(parabel(f.form, f.p, f.q, f.r)->toStr(), f.text);
}

// Ones and zeros are judged after reducing: 4/4 vanishes as a factor, 0/3 leaves a bare x², 3/3
// leaves x and 0/7 no constant. In the factored form two zeros merge to x², but equal factors
// other than x stay apart, as in 2(x-1)(x-1).
INSTANTIATE_TEST_SUITE_P(Formen, ParabelText,
    testing::Values(TextFall {Form::Scheitel, {2}, {-3}, {1}, "2(x-3)²+1"},
        TextFall {Form::Scheitel, {1}, {1}, {0}, "(x+1)²"},
        TextFall {Form::Scheitel, {-1}, {0}, {-2}, "-x²-2"},
        TextFall {Form::Scheitel, {4}, {-3}, {7, 2}, "4(x-3)²+7/2"},
        TextFall {Form::Scheitel, {-3, 2}, {2}, {-1}, "-3/2(x+2)²-1"},
        TextFall {Form::Scheitel, {-1}, {1}, {0}, "-(x+1)²"},
        TextFall {Form::Scheitel, {4, 4}, {0}, {0}, "x²"},
        TextFall {Form::Scheitel, {-2, 2}, {0, 3}, {3}, "-x²+3"},
        TextFall {Form::Normal, {-3}, {2}, {-1}, "-3x²+2x-1"},
        TextFall {Form::Normal, {1}, {-1}, {0}, "x²-x"},
        TextFall {Form::Normal, {2}, {0}, {5}, "2x²+5"},
        TextFall {Form::Normal, {-1}, {1}, {0}, "-x²+x"},
        TextFall {Form::Normal, {1, 2}, {3, 3}, {-6, 4}, "1/2x²+x-3/2"},
        TextFall {Form::Normal, {1}, {-2, 2}, {0, 7}, "x²-x"},
        TextFall {Form::Faktor, {3, 2}, {-3}, {8}, "3/2(x-3)(x+8)"},
        TextFall {Form::Faktor, {1}, {0}, {2}, "x(x+2)"},
        TextFall {Form::Faktor, {1}, {2}, {0}, "(x+2)x"},
        TextFall {Form::Faktor, {-1}, {0}, {0}, "-x²"},
        TextFall {Form::Faktor, {2}, {-1}, {-1}, "2(x-1)(x-1)"},
        TextFall {Form::Faktor, {2}, {0}, {0}, "2x²"}));

TEST(faktorText, StripsOnlyALeadingPlusAndAWrittenOne)
{
    // "+10" makes sure that a leading 1 is dropped only when it is the whole number.
    const struct
    {
        const char *vorher, *nachher;
    } faelle[] = {
        {"+1", ""},
        {"-1", "-"},
        {"+2", "2"},
        {"-3/2", "-3/2"},
        {"+3/2", "3/2"},
        {"-2", "-2"},
        {"+10", "10"},
    };
    for (const auto &f : faelle) {
        std::string s = f.vorher;
        faktorText(s);
        EXPECT_EQ(s, f.nachher) << f.vorher;
    }
}

struct KoeffizientenFall
{
    Form form;
    Zahl p, q, r;
    double a, b, c;
};

TEST(TParabel, FormsComputeTheNormalFormCoefficients)
{
    const KoeffizientenFall faelle[] = {
        // 2(x-3)²+1 = 2x² - 12x + 19
        {Form::Scheitel, {2}, {-3}, {1}, 2, -12, 19},
        {Form::Scheitel, {-3, 2}, {2}, {-1}, -1.5, -6, -7},
        {Form::Normal, {-3}, {2}, {-1}, -3, 2, -1},
        // 3/2(x-3)(x+8) = 1.5x² + 7.5x - 36
        {Form::Faktor, {3, 2}, {-3}, {8}, 1.5, 7.5, -36},
        {Form::Faktor, {-1}, {-1}, {-3}, -1, 4, -3},
    };
    for (const auto &f : faelle) {
        const auto p = parabel(f.form, f.p, f.q, f.r);
        EXPECT_DOUBLE_EQ(p->a, f.a) << p->toStr();
        EXPECT_DOUBLE_EQ(p->b, f.b) << p->toStr();
        EXPECT_DOUBLE_EQ(p->c, f.c) << p->toStr();
    }
}

TEST(TParabel, PlainParabolaStartsAtZeroAndUsesItsCurrentCoefficients)
{
    TParabel p;
    EXPECT_EQ(p.a, 0);
    EXPECT_EQ(p.b, 0);
    EXPECT_EQ(p.c, 0);
    p.a = 1;
    p.b = -2;
    p.c = -3;
    EXPECT_EQ(p.wert(4), 5);
    double x1 = 0, x2 = 0;
    ASSERT_EQ(p.null(x1, x2), 2);
    EXPECT_DOUBLE_EQ(x1, -1);
    EXPECT_DOUBLE_EQ(x2, 3);
}

TEST(TParabel, LoweringCSolvesForAnotherYValueButKeepsTheText)
{
    TNParabel p(ganzzahl(1), ganzzahl(0), ganzzahl(0));
    // Asking where x² equals 4 becomes a search for the zeros of x² - 4, which are -2 and 2.
    p.c -= 4;
    double x1 = 0, x2 = 0;
    ASSERT_EQ(p.null(x1, x2), 2);
    EXPECT_DOUBLE_EQ(x1, -2);
    EXPECT_DOUBLE_EQ(x2, 2);
    EXPECT_EQ(p.toStr(), "x²");
}

TEST(TParabel, ValueAndVertex)
{
    TSParabel p(ganzzahl(2), ganzzahl(-3), ganzzahl(1));
    double sx = 0, sy = 0;
    p.scheitel(sx, sy);
    EXPECT_DOUBLE_EQ(sx, 3);
    EXPECT_DOUBLE_EQ(sy, 1);
    EXPECT_DOUBLE_EQ(p.wert(0), 19);
    EXPECT_DOUBLE_EQ(p.wert(-1), 33);

    // -1/2 * x(x-4) has its zeros at 0 and 4, so the vertex lies midway at 2, with the value -1/2
    // * 2 * -2 = 2.
    TFParabel q(bruch(-1, 2), ganzzahl(0), ganzzahl(-4));
    q.scheitel(sx, sy);
    EXPECT_DOUBLE_EQ(sx, 2);
    EXPECT_DOUBLE_EQ(sy, 2);
}

struct NullFall
{
    const char *name;
    double a, b, c;
    int anzahl;
    double x1, x2; // expected where set; otherwise the untouched start value 99
};

TEST(TParabel, ZerosCountedAndAscending)
{
    // With a negative a, the minus branch of the quadratic formula yields the larger zero: for
    // -x²+4x-3 it is (-4-2)/-2 = 3. The smaller one, 1, is still expected in x1.
    const NullFall faelle[] = {
        {"x²", 1, 0, 0, 1, 0, 99},
        {"x²+1", 1, 0, 1, 0, 99, 99},
        {"-(x-1)(x-3)", -1, 4, -3, 2, 1, 3},
        {"(x-1)(x-3)", 1, -4, 3, 2, 1, 3},
        // Discriminant 4e-6: below 1e-5, a double zero.
        {"x²-0.000001", 1, 0, -0.000001, 1, 0, 99},
        // Discriminant 4e-5: two zeros.
        {"x²-0.00001", 1, 0, -0.00001, 2, -std::sqrt(0.00001), std::sqrt(0.00001)},
        {"-2x²-4x-2", -2, -4, -2, 1, -1, 99},
    };
    for (const auto &f : faelle) {
        TParabel p;
        p.a = f.a;
        p.b = f.b;
        p.c = f.c;
        // null writes as many results as it counts; the 99 shows which variable was left alone.
        double x1 = 99, x2 = 99;
        EXPECT_EQ(p.null(x1, x2), f.anzahl) << f.name;
        EXPECT_DOUBLE_EQ(x1, f.x1) << f.name;
        EXPECT_DOUBLE_EQ(x2, f.x2) << f.name;
    }
}

TEST(TParabel, ZerosOfTheFactoredFormLieAtMinusItsNumbers)
{
    TFParabel p(ganzzahl(-1), ganzzahl(-1), ganzzahl(-3));
    double x1 = 0, x2 = 0;
    ASSERT_EQ(p.null(x1, x2), 2);
    EXPECT_DOUBLE_EQ(x1, 1);
    EXPECT_DOUBLE_EQ(x2, 3);
}

TEST(TParabel, SharesItsNumbersWithTheirCreator)
{
    // Not in lowest terms on purpose: the change to 3/2 proves that parabola and creator hold the
    // same object, not copies.
    auto vf = bruch(6, 4);
    std::weak_ptr<TZahl> beobachter;
    {
        TSParabel p(vf, ganzzahl(0), ganzzahl(0));
        // A weak_ptr does not keep the number alive, so it expires as soon as the parabola, its
        // last owner, is gone.
        beobachter = p.xs;
        EXPECT_EQ(p.vf, vf);
        EXPECT_EQ(p.toStr(), "3/2x²");
        // The parabola's text reduced the creator's fraction.
        EXPECT_EQ(vf->zaehler(), 3);
        EXPECT_FALSE(beobachter.expired());
    }
    EXPECT_TRUE(beobachter.expired());
    EXPECT_EQ(vf.use_count(), 1);
}

TEST(ordne, PutsTheSmallerFirst)
{
    const struct
    {
        double x, y, klein, gross;
    } faelle[] = {{3, 1, 1, 3}, {1, 3, 1, 3}, {-2, -2, -2, -2}, {0.5, -0.5, -0.5, 0.5}};
    for (const auto &f : faelle) {
        double x = f.x, y = f.y;
        ordne(x, y);
        EXPECT_EQ(x, f.klein);
        EXPECT_EQ(y, f.gross);
    }
    double x = 1, y = 2;
    // tausche swaps without comparing, so a pair already in order ends up descending.
    tausche(x, y);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 1);
}

struct ZufallsFall
{
    // 0 is the vertex form, 1 the factored form and 2 the normal form, which is not the order of
    // the enum Form.
    int form;
    int erste, zweite, dritte; // positions drawn from the three lists
    const char *text;
    double a, b, c;
};

class Zufallsparabel : public testing::TestWithParam<ZufallsFall>
{ };

TEST_P(Zufallsparabel, ThreeDrawsInOrderMakeTheNamedForm)
{
    const auto &f = GetParam();
    // Each pair holds the length of a list and the position drawn from it: {4, 3} picks 2 from the
    // first list. zufallsParabel takes no source as an argument, so the script has to exist before
    // the call. The first list has no zero, which keeps the x² term.
    test::TSkriptquelle quelle {{4, f.erste}, {5, f.zweite}, {5, f.dritte}};
    const auto p = zufallsParabel(f.form);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->toStr(), f.text);
    EXPECT_EQ(p->a, f.a);
    EXPECT_EQ(p->b, f.b);
    EXPECT_EQ(p->c, f.c);
}

// Lists: first {-2, -1, 1, 2}, second and third {-2, -1, 0, 1, 2}.
INSTANTIATE_TEST_SUITE_P(Formen, Zufallsparabel,
    testing::Values(ZufallsFall {0, 3, 0, 3, "2(x-2)²+1", 2, -8, 9},
        ZufallsFall {0, 1, 2, 2, "-x²", -1, 0, 0}, ZufallsFall {1, 2, 4, 0, "(x+2)(x-2)", 1, 0, -4},
        ZufallsFall {1, 0, 2, 1, "-2x(x-1)", -2, 2, 0},
        ZufallsFall {2, 0, 3, 1, "-2x²+x-1", -2, 1, -1}, ZufallsFall {2, 2, 2, 2, "x²", 1, 0, 0}));

} // namespace
} // namespace kelvora
