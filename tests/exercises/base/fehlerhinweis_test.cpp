/*
 * Pins down which hint a wrong answer earns, kind by kind: a number, a point, a set, a count of
 * solutions, the coefficients of an equation, or the right parabola in another form. The tables
 * pair what was typed with what was expected and name the hint by its text; "" stands for an
 * answer that matches no typical mistake or needs no hint. Since hints are compared by text, two
 * hints with equal wording could not be told apart, so a later test demands distinct texts. The
 * last tests examine the hint catalogue itself and pass its texts through sprechText.
 */
#include "exercises/base/fehlerhinweis.h"
#include "exercises/base/sprechtext.h"
#include "math/tparabel.h"
#include "math/tzahl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace kelvora {
namespace {

namespace h = hinweis;

struct Zahlfall
{
    // The order matters when adding rows: 0 typed for 0.04 is a rounding mistake, but nothing
    // typed for an expected 0 is one.
    double getippt, erwartet;
    std::string hinweis;
};

TEST(Fehlerhinweis, OneNumberSignFactorOrRounding)
{
    // The factor hint covers powers of ten up to a thousand in these rows: 12.5 and 0.125 for 1.25
    // are a factor of 10 either way and 3000 for 3 is 1000, while 30000 is too far off. -30 for 3
    // mixes sign and factor and gets nothing. The rounding hint needs a value that a coarser
    // rounding could produce: 0.3 for 1/3 does, 0.34 does not.
    const Zahlfall faelle[] = {
        {3, -3, h::vorzeichen.text},
        {-2.48, 2.48, h::vorzeichen.text},
        // The student rounds too: the sign of the two-decimal value.
        {-0.13, 0.125, h::vorzeichen.text},
        {12.5, 1.25, h::komma.text},
        {0.125, 1.25, h::komma.text},
        {1250, 1.25, h::komma.text},
        {3000, 3, h::komma.text},
        {0.3, 1.0 / 3, h::genauer.text},
        {4, 4.2426, h::genauer.text},
        {4.2, 4.2426, h::genauer.text},
        {2.3, 2.25, h::genauer.text},
        {0, 0.04, h::genauer.text},
        {5, 3, ""},
        {-30, 3, ""},
        {30000, 3, ""},
        {0.34, 1.0 / 3, ""},
        // An expected 0 has no sign, no factor and no rounding to miss.
        {1, 0, ""},
        {-0.001, 0, ""},
    };
    for (const Zahlfall &f : faelle)
        EXPECT_EQ(zahlHinweis(f.getippt, f.erwartet).text, f.hinweis)
            << f.getippt << " for " << f.erwartet;
}

TEST(Fehlerhinweis, RegisteredWrongValuesComeFirst)
{
    // Both wrong values belong to the expected 3. -3 is registered on purpose, because it would
    // also pass as a plain sign mistake and so shows which check wins.
    const TFehlwert fehlwerte[] = {{6, h::andererWert}, {-3, h::scheitelRegel}};
    EXPECT_EQ(zahlHinweis(6, 3, fehlwerte).text, h::andererWert.text);
    // 0.01 away from the registered 6 still counts, so the match has a tolerance and is not ==.
    EXPECT_EQ(zahlHinweis(6.01, 3, fehlwerte).text, h::andererWert.text);
    // Before the general sign.
    EXPECT_EQ(zahlHinweis(-3, 3, fehlwerte).text, h::scheitelRegel.text);
    // A value that matches no registered one falls through to the general checks: 30 is ten times
    // 3, while 7 fits nothing.
    EXPECT_EQ(zahlHinweis(30, 3, fehlwerte).text, h::komma.text);
    EXPECT_EQ(zahlHinweis(7, 3, fehlwerte).text, "");
}

struct Punktfall
{
    TPunkt getippt, erwartet;
    std::string hinweis;
};

TEST(Fehlerhinweis, OnePointSwappedSignsFactorOrRounding)
{
    // A mistake in one coordinate needs the other to be right or wrong in the same way. (30|2) and
    // (30|20) for (3|2) both give the factor hint. A coordinate of 0 has no sign to miss, so (0|2)
    // for (0|-2) blames y alone. 0.2 for 0.25 is cut off rather than rounded half up and still
    // earns the rounding hint. The last row is the right point.
    const Punktfall faelle[] = {
        {{2, 3}, {3, 2}, h::vertauscht.text},
        {{-3, 2}, {3, 2}, h::vorzeichenX.text},
        {{3, -2}, {3, 2}, h::vorzeichenY.text},
        {{-3, -2}, {3, 2}, h::vorzeichen.text},
        {{0, 2}, {0, -2}, h::vorzeichenY.text},
        {{30, 2}, {3, 2}, h::komma.text},
        {{30, 20}, {3, 2}, h::komma.text},
        {{0.3, 0.2}, {0.33, 0.25}, h::genauer.text},
        // Two different mistakes in one point are not one typical mistake.
        {{-3, 20}, {3, 2}, ""},
        {{30, 2.2}, {3, 2.25}, ""},
        {{5, 5}, {3, 2}, ""},
        {{3, 2}, {3, 2}, ""},
    };
    for (const Punktfall &f : faelle)
        EXPECT_EQ(punktHinweis(f.getippt, f.erwartet).text, f.hinweis)
            << "(" << f.getippt.x << "|" << f.getippt.y << ")";
}

TEST(Fehlerhinweis, SetsInEitherOrder)
{
    const std::vector<double> erwartet {2, 5};
    // Takes the vector by value so that the calls can pass plain brace lists.
    const auto zahlen = [&](std::vector<double> g) { return mengenHinweis(g, erwartet).text; };
    EXPECT_EQ(zahlen({-5, -2}), h::vorzeichen.text);
    EXPECT_EQ(zahlen({-2, 5}), h::vorzeichen.text);
    EXPECT_EQ(zahlen({2, 50}), h::komma.text);
    // The 5 pairs with the expected 5 although it comes first, which leaves 20 against 2, a factor
    // of ten.
    EXPECT_EQ(zahlen({5, 20}), h::komma.text);
    EXPECT_EQ(zahlen({3, 5}), "");
    // Unlike in a single point, two different mistakes in a set still give a hint: here the sign
    // of -2 wins over the factor in 50.
    EXPECT_EQ(zahlen({-2, 50}), h::vorzeichen.text);
    // A set of the wrong size gets no hint here; differing counts are the business of
    // anzahlHinweis.
    EXPECT_EQ(zahlen({2}), "");

    const std::vector<TPunkt> punkte {{-1, -1}, {2, 3}};
    const auto zwei = [&](std::vector<TPunkt> g) { return punkteHinweis(g, punkte).text; };
    EXPECT_EQ(zwei({{-1, -1}, {3, 2}}), h::vertauscht.text);
    EXPECT_EQ(zwei({{-2, 3}, {-1, -1}}), h::vorzeichenX.text);
    EXPECT_EQ(zwei({{-1, -1}, {2, 4}}), "");
}

struct Anzahlfall
{
    TMengenwort wort;
    // Whether the box is ticked. The rows that set it have getippt 0, since the box then is the
    // answer.
    bool kaestchen;
    int getippt, anzahl;
    std::string hinweis;
};

TEST(Fehlerhinweis, SolutionsMissingOrExtra)
{
    const auto L = TMengenwort::loesungen, S = TMengenwort::schnittpunkte;
    // The hint follows from the right count and the direction of the miss. With one solution, a
    // ticked box gives eineLoesung but two typed values give nurEineLoesung; with none, one or two
    // typed values give the same hint.
    const Anzahlfall faelle[] = {
        {L, false, 1, 2, h::zweiLoesungen.text},
        {L, true, 0, 2, h::zweiLoesungen.text},
        {L, true, 0, 1, h::eineLoesung.text},
        {L, false, 2, 1, h::nurEineLoesung.text},
        {L, false, 1, 0, h::keineLoesung.text},
        {L, false, 2, 0, h::keineLoesung.text},
        {S, false, 1, 2, h::zweiSchnittpunkte.text},
        {S, true, 0, 2, h::zweiSchnittpunkte.text},
        {S, true, 0, 1, h::einSchnittpunkt.text},
        {S, false, 2, 1, h::nurEinSchnittpunkt.text},
        {S, false, 1, 0, h::keinSchnittpunkt.text},
        // The right count leaves it to the values.
        {L, true, 0, 0, ""},
        {L, false, 2, 2, ""},
        {S, false, 1, 1, ""},
    };
    for (const Anzahlfall &f : faelle)
        EXPECT_EQ(anzahlHinweis(f.wort, f.kaestchen, f.getippt, f.anzahl).text, f.hinweis)
            << f.getippt << " of " << f.anzahl << (f.kaestchen ? " with the box" : "");
}

struct Gleichungsfall
{
    // Picks how the three numbers are read: 0 as a, d, e, 1 as a, b, c and 2 as a, k1, k2. The
    // first is the factor a in each form.
    int form;
    // In form 2 both triples list k1 <= k2, so a sign mistake can also swap places: -3, 2 with
    // both signs turned is 3, -2 and is written -2, 3.
    std::array<double, 3> getippt, erwartet;
    std::string hinweis;
};

TEST(Fehlerhinweis, EquationsInTheirForms)
{
    // A typed factor of 1 for -2 counts as forgotten, but 1 for -1 as the wrong opening, because
    // the size is right. 5 for 0.5 is a factor of ten before it is a wrong factor. In the row with
    // metres, a is 100 times too large (-0.125 for -0.00125) and c 100 times too small (0.5 for
    // 50), yet together they are one mistake of units.
    const Gleichungsfall faelle[] = {
        // y = a(x+d)²+e, vertex (-d|e).
        {0, {-1, -3, 2}, {1, -3, 2}, h::oeffnung.text},
        {0, {1, -3, 2}, {2, -3, 2}, h::streckVergessen.text},
        {0, {-1, -3, 2}, {-2, -3, 2}, h::streckVergessen.text},
        {0, {1, -3, 2}, {-2, -3, 2}, h::streckVergessen.text},
        {0, {1, -3, 2}, {-1, -3, 2}, h::oeffnung.text},
        {0, {3, -3, 2}, {2, -3, 2}, h::streckfaktor.text},
        {0, {5, -3, 2}, {0.5, -3, 2}, h::komma.text},
        {0, {2, 3, 2}, {2, -3, 2}, h::scheitelRegel.text},
        {0, {2, -3, -2}, {2, -3, 2}, h::vorzeichenE.text},
        {0, {2, 3, -2}, {2, -3, 2}, h::vorzeichenDE.text},
        {0, {2, -1, 3}, {2, -3, 1}, h::vertauscht.text},
        {0, {2, -3, 20}, {2, -3, 2}, h::komma.text},
        {0, {1, 2, 3}, {2, 5, 3}, ""},
        {0, {2, -4, 2}, {2, -3, 2}, ""},
        // y = ax²+bx+c.
        {1, {2, -3, 1}, {2, 3, 1}, h::vorzeichenB.text},
        {1, {2, 3, -1}, {2, 3, 1}, h::vorzeichenC.text},
        {1, {2, -3, -1}, {2, 3, 1}, h::vorzeichenBC.text},
        {1, {-2, 3, 1}, {2, 3, 1}, h::oeffnung.text},
        {1, {1, 3, 1}, {2, 3, 1}, h::streckVergessen.text},
        // Metres for centimetres: y/100 = a(x/100)² + c/100.
        {1, {-0.125, 0, 0.5}, {-0.00125, 0, 50}, h::komma.text},
        {1, {0.32, 0, 0}, {0.0032, 0, 0}, h::komma.text},
        {1, {5, 7, 9}, {2, 3, 1}, ""},
        // y = a(x+k1)(x+k2), k1 <= k2: the zeros are -k1 and -k2.
        {2, {1, -2, 3}, {1, -3, 2}, h::nullstellenRegel.text},
        {2, {1, -3, -2}, {1, -3, 2}, h::nullstellenRegel.text},
        {2, {1, 0, 300}, {1, -300, 0}, h::nullstellenRegel.text},
        {2, {1, -30, 2}, {1, -3, 2}, h::komma.text},
        {2, {-0.8, -3, 0}, {-0.008, -300, 0}, h::komma.text},
        {2, {1, -3, 2}, {2, -3, 2}, h::streckVergessen.text},
        {2, {1, -4, 2}, {1, -3, 2}, ""},
        {2, {1, -3, 2}, {1, -3, 2}, ""},
    };
    for (const Gleichungsfall &f : faelle)
        EXPECT_EQ(gleichungHinweis(f.form, f.getippt, f.erwartet).text, f.hinweis)
            << "form " << f.form << ": " << f.getippt[0] << ", " << f.getippt[1] << ", "
            << f.getippt[2];
}

struct Formfall
{
    std::string text;
    int gefragt;
    // True only if the text is the right parabola and its form differs from gefragt; the right
    // equation in the form asked for gives false.
    bool andere;
};

TEST(Fehlerhinweis, TheRightParabolaInAnotherForm)
{
    // y = x²-4x+3 = (x-2)²-1 = (x-1)(x-3).
    TParabel p;
    p.a = 1;
    p.b = -4;
    p.c = 3;
    // (x-2)²+1 has its vertex at (2|1) and (x-1)(x-4) is x²-5x+4, so both are other parabolas.
    // (2|-1) is the right vertex but no equation.
    const Formfall faelle[] = {
        {"y = (x-2)²-1", 1, true},
        {"y = (x-1)(x-3)", 1, true},
        {"y = (x-1)(x-3)", 0, true},
        {"y = x²-4x+3", 0, true},
        {"y = x²-4x+3", 2, true},
        {"y = (x-2)²-1", 2, true},
        {"y = (x-2)²+1", 1, false},
        {"y = (x-1)(x-4)", 0, false},
        {"y = x²-4x+3", 1, false},
        {"(2|-1)", 1, false},
        {"", 0, false},
    };
    for (const Formfall &f : faelle)
        EXPECT_EQ(inAndererForm(f.text, f.gefragt, p), f.andere) << f.text << " for " << f.gefragt;
    EXPECT_EQ(formHinweis(0).text, std::string(h::scheitelform.text));
    EXPECT_EQ(formHinweis(1).text, std::string(h::normalform.text));
    EXPECT_EQ(formHinweis(2).text, std::string(h::faktorform.text));
}

TEST(Fehlerhinweis, TheParabolaWithoutItsFactorKeepsTheShownNumbers)
{
    TParabel ohne;
    // ohne receives the normal form of the parabola with factor 1: (x-3)²+1 is x²-6x+10. It is
    // reused from call to call, so ASSERT stops the test before values left by an earlier call are
    // compared.
    ASSERT_TRUE(ohneStreckfaktor(TSParabel(ganzzahl(2), ganzzahl(-3), ganzzahl(1)), ohne));
    EXPECT_EQ((std::array {ohne.a, ohne.b, ohne.c}), (std::array<double, 3> {1, -6, 10}));
    // The factor is replaced by 1, not divided out: b and c stay 3 and 1 instead of becoming 1.5
    // and 0.5.
    ASSERT_TRUE(ohneStreckfaktor(TNParabel(ganzzahl(2), ganzzahl(3), ganzzahl(1)), ohne));
    EXPECT_EQ((std::array {ohne.a, ohne.b, ohne.c}), (std::array<double, 3> {1, 3, 1}));
    // The factor form is multiplied out after dropping the -2: (x+1)(x-3) is x²-2x-3.
    ASSERT_TRUE(ohneStreckfaktor(TFParabel(ganzzahl(-2), ganzzahl(1), ganzzahl(-3)), ohne));
    EXPECT_EQ((std::array {ohne.a, ohne.b, ohne.c}), (std::array<double, 3> {1, -2, -3}));
    EXPECT_FALSE(ohneStreckfaktor(TParabel(), ohne));
}

TEST(Fehlerhinweis, ThePointHintQuotesThePointAsTheStudentSeesIt)
{
    EXPECT_EQ(h::punktDaneben(1, 3).text, "Der Punkt (1|3) liegt nicht auf der Parabel.");
    EXPECT_EQ(h::punktDaneben(-0.5, 2.5).text, "Der Punkt (-0,5|2,5) liegt nicht auf der Parabel.");
    EXPECT_EQ(h::punktDaneben(1, 3).art, TFehlerart::punktDaneben);
}

// No fixed hint holds a digit, so none can give away a number; each has a kind, and the kinds
// have names of their own for the review's count.
TEST(Fehlerhinweis, FixedHintsHoldNoDigitAndNameTheirKind)
{
    std::set<std::string> texte;
    for (const THinweis &t : h::alle()) {
        const std::string s = t.text;
        // Only digit characters are refused; a number written as a word passes. Bytes of umlauts
        // and other multi-byte characters never fall between '0' and '9' in UTF-8.
        EXPECT_TRUE(std::none_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
            << s;
        EXPECT_NE(t.art, TFehlerart::keiner) << s;
        EXPECT_TRUE(texte.insert(s).second) << "twice: " << s;
    }
    std::set<std::string> namen;
    // Walks the numeric values, so the kinds must stay contiguous and bezugspunkt the last one; a
    // kind added behind it would go unchecked. keiner has to lie outside this range, as its name
    // is empty.
    for (int i = static_cast<int>(TFehlerart::vorzeichen);
         i <= static_cast<int>(TFehlerart::bezugspunkt); ++i) {
        const std::string name = fehlerartName(static_cast<TFehlerart>(i));
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_TRUE(namen.insert(name).second) << "twice: " << name;
    }
    EXPECT_STREQ(fehlerartName(TFehlerart::keiner), "");
}

// A screen reader hears every hint in words: no sign, square or bar of its formulas is left
// to the speech chain, and every minus sign is said.
TEST(Fehlerhinweis, EveryHintIsSpokenInWords)
{
    // Counts occurrences, searching on from one byte after each hit, so overlapping ones count
    // too: "Punkt Punkt Punkt" holds "Punkt Punkt" twice.
    const auto zaehle = [](const std::string &s, const std::string &teil) {
        int n = 0;
        for (auto p = s.find(teil); p != std::string::npos; p = s.find(teil, p + 1))
            ++n;
        return n;
    };
    // The point hint is built from its numbers and therefore added by hand; -4.5 gives it a minus
    // right behind the bracket.
    std::vector<std::string> texte {h::punktDaneben(-4.5, 2).text};
    for (const THinweis &t : h::alle())
        texte.push_back(t.text);
    for (const std::string &text : texte) {
        const std::string gesprochen = sprechText(text);
        // The signs are strings, not chars, because "−" and "²" take several bytes in UTF-8.
        for (const char *zeichen : {"−", "²", "|", "(", ")"})
            EXPECT_EQ(gesprochen.find(zeichen), std::string::npos) << gesprochen;
        // A plain hyphen counts as a minus only right after a bracket, since elsewhere it may join
        // a word such as "x-Wert". A hint that writes a minus as a hyphen in another place, or
        // uses the word "minus" itself, would upset this balance.
        EXPECT_EQ(zaehle(gesprochen, "minus"), zaehle(text, "−") + zaehle(text, "(-"))
            << gesprochen;
        EXPECT_EQ(zaehle(gesprochen, "Punkt Punkt"), 0) << gesprochen;
    }
}

} // namespace
} // namespace kelvora
