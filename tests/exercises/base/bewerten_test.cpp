/*
 * Checks how an answer typed in the main window is judged: right, wrong, or an input error, which
 * brings a message and no score. Two small exercises pass a known solution to bw1 or bwNF, the
 * methods under test. The fixture installs such an exercise through the form's `erzeuger`, poses
 * it, enters the answer and compares verdict and message. Tables of answers feed the two
 * parameterised tests; the tests at the end look at `korrekt`, `ungueltig` and the score
 * themselves.
 */
#include "exercises/base/taufgabe.h"
#include "math/tparabel.h"
#include "support/fensterfixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace kelvora {
namespace {

using test::FensterTest;
using test::Urteil;

// An exercise that expects one number.
class TEineZahl : public Taufgabe
{
public:
    TEineZahl(TAufgabenfenster &f, double x)
        : Taufgabe(f)
        , erwartet(x)
    { }
    // bw1 takes the answer from the form's Edit1, compares it with the number given here and
    // reports through `korrekt` and `ungueltig`.
    void bewerten() override { bw1(erwartet); }
    double erwartet;
};

// An exercise that expects a parabola in normal form.
class TNormalform : public Taufgabe
{
public:
    TNormalform(TAufgabenfenster &f, double a, double b, double c)
        : Taufgabe(f)
    {
        // The solution is given by its coefficients alone: 2, -3 and 1 stand for y = 2x² - 3x + 1.
        p.a = a;
        p.b = b;
        p.c = c;
    }
    void bewerten() override { bwNF(p); }
    TParabel p;
};

// Shared by the number and the parabola tests: first stelleAufgabe, then pruefe, which needs an
// exercise already posed.
class PruefTest : public FensterTest
{
protected:
    // Poses `a` through the main window as the test's only exercise.
    void stelleAufgabe(std::function<std::unique_ptr<Taufgabe>(TAufgabenfenster &)> a)
    {
        // Has to be set before stelle(1), which gets the exercise from it. The lambda keeps its
        // own copy of `a`, because the form still holds it after this function has returned. The
        // int is ignored: the same exercise is built whatever its value.
        form->erzeuger = [a](int, TAufgabenfenster &f) { return a(f); };
        stelle(1);
        ASSERT_TRUE(form->aufgabe);
    }

    // The verdict, and for an input error the message it showed.
    void pruefe(const std::string &antwort, Urteil urteil, const char *meldung)
    {
        EXPECT_EQ(beurteile(antwort), urteil) << '"' << antwort << '"';
        if (urteil == Urteil::eingabefehler) {
            // `this->` is needed because the parameter hides the method of the same name. The
            // comparison is made for input errors only, so other cases can leave the message null.
            EXPECT_EQ(this->meldung(), meldung) << '"' << antwort << '"';
        }
    }
};

struct TZahlAntwort
{
    double erwartet;
    std::string antwort;
    Urteil urteil;
    const char *meldung = nullptr;
};

// GoogleTest prints a failing case with this operator, for example 12.5 <- "25/2"; without it the
// struct would appear as raw bytes. It has to stand in the struct's namespace to be found.
std::ostream &operator<<(std::ostream &os, const TZahlAntwort &f)
{
    return os << f.erwartet << " <- \"" << f.antwort << '"';
}

class Bw1 : public PruefTest, public testing::WithParamInterface<TZahlAntwort>
{ };

TEST_P(Bw1, urteilt)
{
    const TZahlAntwort &f = GetParam();
    // Capturing `f` by reference is enough, as the parameter outlives the test that uses it.
    stelleAufgabe([&f](TAufgabenfenster &w) { return std::make_unique<TEineZahl>(w, f.erwartet); });
    pruefe(f.antwort, f.urteil, f.meldung);
}

// Around 12.5 an answer 0.12 away is right and one 0.13 away is wrong, on both sides. Around 0
// nothing but zero itself will do, in whatever spelling: "-0/7" is right, "0,001" is wrong.
INSTANTIATE_TEST_SUITE_P(Toleranz, Bw1,
    testing::Values(TZahlAntwort {12.5, "12,5", Urteil::richtig},
        TZahlAntwort {12.5, "25/2", Urteil::richtig}, TZahlAntwort {12.5, "12.38", Urteil::richtig},
        TZahlAntwort {12.5, "12.62", Urteil::richtig}, TZahlAntwort {12.5, "12.37", Urteil::falsch},
        TZahlAntwort {12.5, "12.63", Urteil::falsch}, TZahlAntwort {12.5, "-12,5", Urteil::falsch},
        TZahlAntwort {0, "0", Urteil::richtig}, TZahlAntwort {0, "0,0", Urteil::richtig},
        TZahlAntwort {0, "-0/7", Urteil::richtig}, TZahlAntwort {0, "0,001", Urteil::falsch},
        TZahlAntwort {0, "0,00", Urteil::richtig}));

// Two decimals, rounded as the solution texts round, are always enough, however they are
// written; a wrong last digit stays wrong where the tolerance does not cover it.
INSTANTIATE_TEST_SUITE_P(ZweiNachkommastellen, Bw1,
    testing::Values(TZahlAntwort {1.0 / 3, "0,33", Urteil::richtig},
        TZahlAntwort {1.0 / 3, "0.33", Urteil::richtig},
        TZahlAntwort {1.0 / 3, "0,330", Urteil::richtig},
        TZahlAntwort {1.0 / 3, "33/100", Urteil::richtig},
        TZahlAntwort {1.0 / 3, "0,333", Urteil::richtig},
        TZahlAntwort {1.0 / 3, "1/3", Urteil::richtig},
        TZahlAntwort {1.0 / 3, "0,34", Urteil::falsch},
        TZahlAntwort {1.0 / 3, "0,32", Urteil::falsch},
        TZahlAntwort {1.0 / 3, "0,3", Urteil::falsch},
        TZahlAntwort {2.0 / 3, "0,67", Urteil::richtig},
        TZahlAntwort {2.0 / 3, "0,66", Urteil::falsch},
        TZahlAntwort {-0.125, "-0,13", Urteil::richtig},
        TZahlAntwort {-0.125, "-0,125", Urteil::richtig},
        TZahlAntwort {-0.125, "-0,12", Urteil::falsch},
        TZahlAntwort {-0.125, "0,13", Urteil::falsch},
        TZahlAntwort {0.072, "0,07", Urteil::richtig}, TZahlAntwort {0.072, "0,08", Urteil::falsch},
        TZahlAntwort {0.366025, "0,37", Urteil::richtig},
        TZahlAntwort {0.366025, "0,36", Urteil::falsch},
        TZahlAntwort {1234.567, "1234,6", Urteil::richtig},
        TZahlAntwort {122018, "122018", Urteil::richtig},
        TZahlAntwort {122018.4, "122018", Urteil::richtig},
        TZahlAntwort {122018, "1,2202E5", Urteil::eingabefehler, meldungForm}));

// Separates wrong from malformed. "3;3" can be read as two numbers and "3 +3" can be read too, so
// they are wrong and would count as an answer. An equation, a point, three values, a zero
// denominator or ten digits are input errors, and blanks alone are treated like an empty field.
INSTANTIATE_TEST_SUITE_P(Form, Bw1,
    testing::Values(TZahlAntwort {3, "3", Urteil::richtig}, TZahlAntwort {3, "3;3", Urteil::falsch},
        TZahlAntwort {3, "3; 3", Urteil::falsch}, TZahlAntwort {3, "3 +3", Urteil::falsch},
        TZahlAntwort {3, "", Urteil::eingabefehler, meldungLeer},
        TZahlAntwort {3, "   ", Urteil::eingabefehler, meldungLeer},
        TZahlAntwort {3, "x = 3", Urteil::eingabefehler, meldungForm},
        TZahlAntwort {3, "3/0", Urteil::eingabefehler, meldungForm},
        TZahlAntwort {3, "1;2;3", Urteil::eingabefehler, meldungForm},
        TZahlAntwort {3, "(3|0)", Urteil::eingabefehler, meldungForm},
        TZahlAntwort {3, "3333333333", Urteil::eingabefehler, meldungForm}));

struct TParabelAntwort
{
    // The coefficients of the expected y = ax² + bx + c.
    double a, b, c;
    std::string antwort;
    Urteil urteil;
    const char *meldung = nullptr;
};

std::ostream &operator<<(std::ostream &os, const TParabelAntwort &f)
{
    return os << f.a << ' ' << f.b << ' ' << f.c << " <- \"" << f.antwort << '"';
}

class BwNF : public PruefTest, public testing::WithParamInterface<TParabelAntwort>
{ };

TEST_P(BwNF, urteilt)
{
    const TParabelAntwort &f = GetParam();
    stelleAufgabe(
        [&f](TAufgabenfenster &w) { return std::make_unique<TNormalform>(w, f.a, f.b, f.c); });
    pruefe(f.antwort, f.urteil, f.meldung);
}

// The form matters as much as the value: 2(x-0,75)² - 0,125 and 2(x-1)(x-1/2) both multiply out to
// 2x² - 3x + 1, yet they are input errors, as are the same terms in another order. A missing term
// counts as 0, so "y = 2x² - 3x" is right for c = 0 and wrong for c = 1.
INSTANTIATE_TEST_SUITE_P(Normalform, BwNF,
    testing::Values(TParabelAntwort {2, -3, 1, "y = 2x² - 3x + 1", Urteil::richtig},
        TParabelAntwort {2, -3, 1, "y=2x²-3x+1", Urteil::richtig},
        TParabelAntwort {2, -3, 1, "y = 2,005x² - 2,99x + 1", Urteil::richtig},
        TParabelAntwort {2, -3, 1, "y = 3x² - 3x + 1", Urteil::falsch},
        TParabelAntwort {2, -3, 1, "y = 2x² + 3x + 1", Urteil::falsch},
        TParabelAntwort {2, -3, 1, "y = 2x² - 3x + 2", Urteil::falsch},
        TParabelAntwort {2, -3, 1, "y = 2x² - 3x", Urteil::falsch},
        TParabelAntwort {2, -3, 0, "y = 2x² - 3x", Urteil::richtig},
        TParabelAntwort {2, 0, -8, "y = 2x² - 8", Urteil::richtig},
        TParabelAntwort {-0.5, 1.0 / 3, 0, "y = -1/2x² + 0,333x", Urteil::richtig},
        // Coefficients keep the bare tolerance: two decimals are not a rounding of them.
        TParabelAntwort {-0.5, 1.0 / 3, 0, "y = -1/2x² + 0,33x", Urteil::falsch},
        TParabelAntwort {-1.0 / 800, 0, 5, "y = -0,00x² + 5", Urteil::falsch},
        TParabelAntwort {2, -3, 1, "y = 2(x-0,75)² - 0,125", Urteil::eingabefehler, meldungForm},
        TParabelAntwort {2, -3, 1, "y = 2(x-1)(x-1/2)", Urteil::eingabefehler, meldungForm},
        TParabelAntwort {2, -3, 1, "y = 1 - 3x + 2x²", Urteil::eingabefehler, meldungForm},
        TParabelAntwort {2, -3, 1, "2x² - 3x + 1", Urteil::eingabefehler, meldungForm},
        TParabelAntwort {2, -3, 1, "y = 2x^2 - 3x + 1", Urteil::eingabefehler, meldungForm},
        TParabelAntwort {2, -3, 1, " ", Urteil::eingabefehler, meldungLeer}));

// An input error leaves korrekt as it was; a well-formed answer sets it either way.
TEST_F(PruefTest, eingabefehlerLaesstKorrektStehen)
{
    stelleAufgabe([](TAufgabenfenster &w) { return std::make_unique<TEineZahl>(w, 3); });
    Taufgabe &a = *form->aufgabe;
    for (const bool vorher : {false, true}) {
        for (const char *antwort : {"", "x = 3"}) {
            form->Edit1.setText(antwort);
            // Both flags are set by hand, since bw1 is called directly here and not through "ok".
            // Trying `korrekt` with false and true shows that it is left alone and not merely set
            // to one fixed value.
            a.korrekt = vorher;
            a.ungueltig = false;
            a.bw1(3);
            EXPECT_TRUE(a.ungueltig) << antwort;
            EXPECT_EQ(a.korrekt, vorher) << antwort;
        }
    }
    form->Edit1.setText("4");
    // Starts from true, so that the false expected below must come from bw1: "4" is well formed
    // but wrong for 3.
    a.korrekt = true;
    a.ungueltig = false;
    a.bw1(3);
    EXPECT_FALSE(a.ungueltig);
    EXPECT_FALSE(a.korrekt);
}

// Through "ok": a malformed answer scores nothing and leaves "ok" enabled; the corrected
// answer then scores once.
TEST_F(PruefTest, okWertetNurGueltigeAntworten)
{
    stelleAufgabe([](TAufgabenfenster &w) { return std::make_unique<TEineZahl>(w, 12.5); });
    EXPECT_EQ(antworte("12,5;"), Urteil::richtig); // a trailing ";" is allowed
    EXPECT_EQ(form->richtig, 1);

    // Posing a new exercise also starts the score again: it stood at 1 right, and further down the
    // sum is expected to be 0.
    stelleAufgabe([](TAufgabenfenster &w) { return std::make_unique<TNormalform>(w, 1, 0, 0); });
    // The right parabola in vertex form: the message, and behind it the form asked.
    EXPECT_EQ(antworte("y = (x-0)²"), Urteil::eingabefehler);
    EXPECT_EQ(meldung(), std::string(meldungForm) + " " + hinweis::normalform.text);
    // With the hints off, the same answer brings the bare message without the form asked.
    form->fehlerhinweise = false;
    EXPECT_EQ(antworte("y = (x-0)²"), Urteil::eingabefehler);
    EXPECT_EQ(meldung(), meldungForm);
    // Two malformed answers have been given by now, and neither has counted as right or wrong.
    EXPECT_EQ(form->richtig + form->falsch, 0);
    EXPECT_TRUE(form->bt_ok.enabled());
    EXPECT_EQ(antworte("y = x²"), Urteil::richtig);
    EXPECT_EQ(form->richtig, 1);
    // A valid answer closes the exercise, so it can't be scored a second time.
    EXPECT_FALSE(form->bt_ok.enabled());
}

} // namespace
} // namespace kelvora
