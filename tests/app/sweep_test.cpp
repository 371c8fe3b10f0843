// Every exercise id over many seeds, posed through the catalogue in the real main window: the
// question is complete, the expectation finite, the exact answer right, a clearly wrong one
// wrong, an empty one an input error, "lösen" shows the solution and the mouse handler goes
// with its exercise. The shown solution, typed back, and the expected numbers rounded to two
// decimals are right as well; the table of what failed goes to the output.
#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "exercises/parabola/tablesen.h"
#include "exercises/parabola/tanordnen.h"
#include "exercises/parabola/tdurch3punkte.h"
#include "exercises/parabola/tmarkieren.h"
#include "exercises/parabola/tmaxmin.h"
#include "exercises/parabola/tscheitelpunkt.h"
#include "exercises/parabola/tschnittpunkte.h"
#include "exercises/parabola/txwerte.h"
#include "exercises/parabola/tywert.h"
#include "exercises/wordproblems/tparabelformen.h"
#include "exercises/wordproblems/ttextaufgabe.h"
#include "graph/tksys.h"
#include "math/tparabel.h"
#include "math/tzahl.h"
#include "parser/tfunktion.h"
#include "support/antworttexte.h"
#include "support/fensterfixture.h"
#include "support/genau.h"
#include "support/keime.h"
#include "support/parabelpunkte.h"
#include "support/schuelerantwort.h"
#include "testrun/katalog.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace kelvora::test {
namespace {

// Enough seeds to meet every branch of the draws; the drawing exercises have fewer
// combinations.
unsigned keime(int id)
{
    return TKeimzahl {1000, 250, 2, 5}.fuer(id);
}

constexpr int letzteId = hoechsteId;

// What a typist reads off an exercise.
struct Erwartung
{
    Schuelerantwort richtig;
    Schuelerantwort falsch;
    std::string leerMeldung = meldungLeer;
    std::vector<double> werte; // the expectation; all must be finite
    bool loesungTippbar = true; // loesung is an answer, not words for "none" or a drawing
    std::string gerundet; // the computed numbers to two decimals; empty where none are asked
};

Erwartung zahlAntwort(double x)
{
    return {getippt(genau(x)), getippt(genau(daneben(x))), meldungLeer, {x}, true, zweiStellen(x)};
}

// The solution set of a quadratic equation: numbers, or the box for none.
Erwartung loesungsmenge(const Txwerte &a)
{
    Erwartung e;
    e.werte = {static_cast<double>(a.anzahl)};
    if (a.anzahl == 0) {
        e.richtig.kaestchen = true;
        e.falsch.text = "1";
        e.loesungTippbar = false;
    } else if (a.anzahl == 1) {
        e.richtig.text = genau(a.x1);
        e.falsch.text = genau(daneben(a.x1));
        e.werte.push_back(a.x1);
        e.gerundet = zweiStellen(a.x1);
    } else {
        // In reverse order: any order is right.
        e.richtig.text = genau(a.x2) + "; " + genau(a.x1);
        e.falsch.text = genau(daneben(a.x1)) + "; " + genau(daneben(a.x2));
        e.werte.insert(e.werte.end(), {a.x1, a.x2});
        e.gerundet = zweiStellen(a.x2) + "; " + zweiStellen(a.x1);
    }
    return e;
}

Erwartung gemeinsamePunkte(const TSchnittpunkte &a)
{
    Erwartung e;
    e.werte = {static_cast<double>(a.anzahl)};
    if (a.anzahl == 0) {
        e.richtig.kaestchen = true;
        e.falsch.text = "(1|1)";
        e.loesungTippbar = false;
    } else if (a.anzahl == 1) {
        e.richtig.text = punkt(a.x1, a.y1);
        e.falsch.text = punkt(daneben(a.x1), daneben(a.y1));
        e.werte.insert(e.werte.end(), {a.x1, a.y1});
        e.gerundet = zweiStellenPunkt(a.x1, a.y1);
    } else {
        e.richtig.text = punkt(a.x2, a.y2) + "; " + punkt(a.x1, a.y1);
        e.falsch.text = punkt(a.x1, daneben(a.y1)) + "; " + punkt(a.x2, a.y2);
        e.werte.insert(e.werte.end(), {a.x1, a.y1, a.x2, a.y2});
        e.gerundet = zweiStellenPunkt(a.x2, a.y2) + "; " + zweiStellenPunkt(a.x1, a.y1);
    }
    return e;
}

// Three grid points within the image lying on the parabola by the exercise's own tolerance,
// and the same with the first one moved a unit off the curve.
Erwartung markieren(const Tmarkieren &a)
{
    Erwartung e;
    e.leerMeldung = meldungZuWenigPunkte;
    e.loesungTippbar = false;
    const Tksys &ks = *a.ks;
    e.werte = {a.p->a, a.p->b, a.p->c};
    auto imBild = [&](TPixelpunkt q) {
        return q.x >= 0 && q.y >= 0 && q.x < a.im_zb.width() && q.y < a.im_zb.height();
    };
    e.richtig.klicks = punkteAufDerParabel(a);
    e.falsch.klicks = e.richtig.klicks;
    if (!e.falsch.klicks.empty()) {
        TPixelpunkt &q = e.falsch.klicks[0];
        const TPixelpunkt hoch {q.x, q.y - ks.dy};
        q = imBild(hoch) ? hoch : TPixelpunkt {q.x, q.y + ks.dy};
    }
    return e;
}

// Clicks on the boxes in the order of the solution letters; the reverse order is wrong.
Erwartung anordnen(const Tanordnen &a)
{
    Erwartung e;
    for (char c : a.loesung)
        if (c != ' ')
            e.richtig.klicks.push_back({100, 40 * (c - 'A' + 1) + 10});
    e.falsch.klicks.assign(e.richtig.klicks.rbegin(), e.richtig.klicks.rend());
    return e;
}

Erwartung gleichung(
    const std::string &richtig, const std::string &falsch, std::vector<double> werte)
{
    return {getippt(richtig), getippt(falsch), meldungLeer, std::move(werte), true, {}};
}

// The typist for the class of the exercise, from its public fields.
Erwartung typist(const Taufgabe &t)
{
    if (auto *a = dynamic_cast<const Tmarkieren *>(&t))
        return markieren(*a);
    if (auto *a = dynamic_cast<const Tablesen *>(&t)) {
        const double u = a->a->wert(), v = a->b->wert(), w = a->c->wert();
        switch (a->form) {
        case 0:
            return gleichung(scheitelform(u, v, w), scheitelform(daneben(u), v, w), {u, v, w});
        case 1:
            return gleichung(normalform(u, v, w), normalform(daneben(u), v, w), {u, v, w});
        default:
            return gleichung(faktorform(u, v, w), faktorform(daneben(u), v, w), {u, v, w});
        }
    }
    if (auto *a = dynamic_cast<const TScheitelpunkt *>(&t)) {
        Erwartung e
            = gleichung(punkt(a->sx, a->sy), punkt(daneben(a->sx), daneben(a->sy)), {a->sx, a->sy});
        e.gerundet = zweiStellenPunkt(a->sx, a->sy);
        return e;
    }
    if (auto *a = dynamic_cast<const Tanordnen *>(&t))
        return anordnen(*a);
    if (auto *a = dynamic_cast<const Tywert *>(&t))
        return zahlAntwort(a->ergebnis);
    if (auto *a = dynamic_cast<const Txwerte *>(&t))
        return loesungsmenge(*a);
    if (auto *a = dynamic_cast<const Tdurch3Punkte *>(&t)) {
        const TParabel &p = *a->p;
        return gleichung(
            normalform(p.a, p.b, p.c), normalform(p.a, daneben(p.b), p.c), {p.a, p.b, p.c});
    }
    if (auto *a = dynamic_cast<const TSchnittpunkte *>(&t))
        return gemeinsamePunkte(*a);
    if (auto *a = dynamic_cast<const Tmaxmin *>(&t))
        return zahlAntwort(a->ergebnis);
    if (auto *a = dynamic_cast<const Tparabelformen *>(&t)) {
        if (!a->gleichungsfrage)
            return zahlAntwort(a->ergebnis);
        if (auto *f = dynamic_cast<const TFParabel *>(a->p.get())) {
            const double u = f->vf->wert(), v = f->n1->wert(), w = f->n2->wert();
            return gleichung(faktorform(u, v, w), faktorform(daneben(u), v, w), {u, v, w});
        }
        const TParabel &p = *a->p;
        return gleichung(
            normalform(p.a, p.b, p.c), normalform(daneben(p.a), p.b, p.c), {p.a, p.b, p.c});
    }
    if (auto *a = dynamic_cast<const Ttextaufgabe *>(&t))
        return zahlAntwort(a->ergebnis);
    ADD_FAILURE() << "no typist for this exercise class";
    return {};
}

bool nimmtKlicks(int id)
{
    return (id >= 1 && id <= 6) || (id >= 19 && id <= 22);
}

// How often an answer that must be right was judged wrong or an input error, with the first
// such case.
struct Fehlschlaege
{
    int falsch = 0;
    int fehler = 0;
    std::string beispiel;

    void zaehle(Urteil u, unsigned keim, const std::string &antwort, const std::string &aufgabe)
    {
        if (u == Urteil::richtig)
            return;
        (u == Urteil::falsch ? falsch : fehler) += 1;
        if (beispiel.empty())
            beispiel = "seed " + std::to_string(keim) + ": " + aufgabe + " / " + antwort;
    }
    int alle() const { return falsch + fehler; }
};

// Per id: exercises posed; the shown solution text typed back exactly; the computed numbers
// typed to two decimals.
struct Zaehler
{
    int gestellt = 0;
    Fehlschlaege loesung;
    Fehlschlaege gerundet;
};

std::map<int, Zaehler> &tabelle()
{
    static std::map<int, Zaehler> t;
    return t;
}

class Durchlauf : public FensterTest, public ::testing::WithParamInterface<int>
{
protected:
    static void TearDownTestSuite()
    {
        std::printf("\nAnswers that must be right, judged wrong / input error:\n");
        std::printf("  id  posed  solution typed back  two decimals\n");
        int alle = 0;
        for (const auto &[id, z] : tabelle()) {
            alle += z.loesung.alle() + z.gerundet.alle();
            if (z.loesung.alle() || z.gerundet.alle())
                std::printf("%4d %6d %12d / %5d %7d / %4d\n", id, z.gestellt, z.loesung.falsch,
                    z.loesung.fehler, z.gerundet.falsch, z.gerundet.fehler);
        }
        std::printf("  ids not listed: none; in all %d\n", alle);
    }

    // Gives the answer as the student would and judges it without scoring.
    Urteil gib(const Schuelerantwort &antwort)
    {
        Taufgabe &a = *form->aufgabe;
        gibEin(*form, antwort);
        a.ungueltig = false;
        a.korrekt = false;
        a.bewerten();
        const Urteil u = a.ungueltig ? Urteil::eingabefehler
            : a.korrekt              ? Urteil::richtig
                                     : Urteil::falsch;
        nimmZurueck(*form, antwort, GetParam());
        return u;
    }

    void pruefeFrage(unsigned keim)
    {
        const std::vector<std::string> zeilen = frage();
        EXPECT_TRUE(std::any_of(
            zeilen.begin(), zeilen.end(), [](const std::string &z) { return !z.empty(); }))
            << "seed " << keim;
        for (const std::string &z : zeilen)
            EXPECT_EQ(z.find('#'), std::string::npos) << "seed " << keim << ": " << z;
        const Taufgabe &a = *form->aufgabe;
        for (int i = 1; i <= a.zeilenzahl; ++i)
            EXPECT_EQ(a.zeilen[i].find('#'), std::string::npos)
                << "seed " << keim << ", worked line " << i << ": " << a.zeilen[i];
    }
};

TEST_P(Durchlauf, EveryDrawIsAnswerableAndJudgedAsExpected)
{
    const int id = GetParam();
    Zaehler &z = tabelle()[id];
    // A clicking exercise first, so that the first of these replaces one with a handler.
    if (!nimmtKlicks(id))
        stelle(id % 2 ? 1 : 19);
    stelle(id);
    if (!form->aufgabe) {
        GTEST_SKIP() << "id " << id << " has no class in the catalogue yet";
    }
    for (unsigned keim = 1; keim <= keime(id); ++keim) {
        zufallsquelleSaeen(keim * 7919u + static_cast<unsigned>(id));
        form->bt_weiter.click();
        ASSERT_TRUE(form->aufgabe) << "seed " << keim;
        ++z.gestellt;
        Taufgabe &a = *form->aufgabe;
        // The previous exercise took its handler with it; only clicking exercises attach one.
        EXPECT_EQ(static_cast<bool>(form->Image1.onMouseDown), nimmtKlicks(id)) << "seed " << keim;
        pruefeFrage(keim);
        const Erwartung e = typist(a);
        for (double w : e.werte)
            EXPECT_TRUE(std::isfinite(w)) << "seed " << keim;
        if (id <= 6) {
            ASSERT_EQ(e.richtig.klicks.size(), 3u) << "seed " << keim << ": " << frage()[1];
        }

        EXPECT_EQ(gib(Schuelerantwort {}), Urteil::eingabefehler) << "seed " << keim;
        EXPECT_EQ(meldung(), e.leerMeldung) << "seed " << keim;
        EXPECT_EQ(gib(e.falsch), Urteil::falsch) << "seed " << keim << ": " << e.falsch.text;
        if (e.loesungTippbar)
            z.loesung.zaehle(gib(getippt(a.loesung)), keim, a.loesung, frage().back());
        if (!e.gerundet.empty())
            z.gerundet.zaehle(gib(getippt(e.gerundet)), keim, e.gerundet, frage().back());

        // "lösen": the solution text, or for marking the parabola drawn.
        const QImage vorher = id <= 6 ? form->Image1.backing().copy() : QImage();
        QTest::mouseClick(form->bt_ls.widget(), Qt::LeftButton);
        if (id <= 6) {
            EXPECT_NE(form->Image1.backing(), vorher) << "seed " << keim;
        } else {
            EXPECT_TRUE(form->lb_meldung.visible()) << "seed " << keim;
            EXPECT_EQ(form->lb_meldung.caption(), a.loesung) << "seed " << keim;
            EXPECT_FALSE(a.loesung.empty()) << "seed " << keim;
        }
        EXPECT_FALSE(form->bt_ok.enabled());

        const Urteil u = gib(e.richtig);
        EXPECT_EQ(u, Urteil::richtig) << "seed " << keim << ": " << frage().back() << " / "
                                      << e.richtig.text << " / " << a.loesung;
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_EQ(z.loesung.alle(), 0)
        << "shown solution judged wrong, first at " << z.loesung.beispiel;
    EXPECT_EQ(z.gerundet.alle(), 0)
        << "two decimals judged wrong, first at " << z.gerundet.beispiel;
    // The handler goes with the last of them too.
    stelle(23);
    EXPECT_FALSE(form->Image1.onMouseDown);
}

INSTANTIATE_TEST_SUITE_P(AlleIds, Durchlauf, ::testing::Range(1, letzteId + 1),
    [](const ::testing::TestParamInfo<int> &info) { return "Id" + std::to_string(info.param); });

} // namespace
} // namespace kelvora::test
