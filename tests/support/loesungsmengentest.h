#pragma once

// Shared by the tests of the exercises whose answer is a set of up to two solutions (or the
// "no solution" box): posing scripted examples and judging answers through the window, and
// recording the draws of a seeded run so a test can recompute the expected solutions.

#include "support/fensterfixture.h"
#include "support/genau.h"
#include "support/skriptquelle.h"

#include "exercises/base/zahltext.h"
#include "exercises/parabola/txwerte.h"
#include "parser/tfunktion.h"
#include "ui/tbutton.h"
#include "ui/tcheckbox.h"
#include "ui/tlabel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kelvora::test {

// The list the random parabola draws its leading factor from, and the one for the other two.
inline constexpr std::initializer_list<int> faktoren = {-2, -1, 1, 2};
inline constexpr std::initializer_list<int> zahlen = {-2, -1, 0, 1, 2};

// One answer: the typed text, whether the box is ticked, and the verdict.
struct Antwort
{
    std::string text;
    bool kaestchen = false;
    Urteil urteil = Urteil::falsch;
};

// A worked example: the id, its draws, the question lines, the solution and answers to it.
struct Beispiel
{
    const char *name;
    int id;
    std::initializer_list<std::pair<int, int>> skript;
    std::vector<std::string> frage;
    std::string loesung;
    std::vector<Antwort> antworten;
};

inline std::ostream &operator<<(std::ostream &os, const Beispiel &b)
{
    return os << b.name;
}

// The answers every example must treat alike: empty or malformed text is an input error, and
// with the box ticked the field is never read, so garbage there changes nothing.
inline std::vector<Antwort> fehlerhafteAntworten()
{
    return {
        {"", false, Urteil::eingabefehler},
        {"   ", false, Urteil::eingabefehler},
        {"x = 3", false, Urteil::eingabefehler},
        {"1;2;3", false, Urteil::eingabefehler},
        {"3/0", false, Urteil::eingabefehler},
    };
}
inline std::vector<Antwort> gemeinsameAntworten(bool keineLoesung)
{
    const Urteil kaestchen = keineLoesung ? Urteil::richtig : Urteil::falsch;
    std::vector<Antwort> antworten = fehlerhafteAntworten();
    antworten.push_back({"", true, kaestchen});
    antworten.push_back({"x = 3", true, kaestchen});
    antworten.push_back({"1; 2", true, kaestchen});
    return antworten;
}

// An example's own answers followed by the shared ones.
inline std::vector<Antwort> mitGemeinsamen(std::vector<Antwort> eigene, bool keineLoesung)
{
    for (Antwort &a : gemeinsameAntworten(keineLoesung))
        eigene.push_back(std::move(a));
    return eigene;
}

// The expected solution text for sorted solutions.
inline std::string loesungstext(const std::vector<double> &x, const std::string &keine)
{
    if (x.empty())
        return keine;
    if (x.size() == 1)
        return festText(x[0]);
    return festText(x[0]) + ";   " + festText(x[1]);
}

// Forwards to a seeded generator of its own and records every draw, so a test can read back
// the numbers an exercise drew.
class TAufzeichnung : public TZufallsquelle
{
public:
    explicit TAufzeichnung(std::uint32_t keim)
        : generator(keim)
        , umleitung(*this)
    { }

    int ziehe(int n) override
    {
        const int wert = std::uniform_int_distribution<int>(0, n - 1)(generator);
        zuege.push_back({n, wert});
        return wert;
    }

    // The next recorded draw; it must have asked for range n.
    int naechster(int n)
    {
        if (gelesen >= zuege.size()) {
            ADD_FAILURE() << "fewer draws than expected";
            return 0;
        }
        const auto [bereich, wert] = zuege[gelesen++];
        EXPECT_EQ(bereich, n) << "draw " << gelesen - 1;
        return wert;
    }
    // zufall(a, b) and zufallAus(liste) as the exercise saw them.
    int zufall(int a, int b) { return a + naechster(b - a + 1); }
    int aus(std::initializer_list<int> liste)
    {
        return liste.begin()[naechster(static_cast<int>(liste.size()))];
    }
    bool alleGelesen() const { return gelesen == zuege.size(); }

private:
    std::mt19937 generator;
    std::vector<std::pair<int, int>> zuege;
    std::size_t gelesen = 0;
    TZufallsumleitung umleitung;
};

class Loesungsmengentest : public FensterTest
{
protected:
    Txwerte &aufgabe()
    {
        auto *a = dynamic_cast<Txwerte *>(form->aufgabe.get());
        EXPECT_NE(a, nullptr) << "no exercise with a solution set posed";
        return *a;
    }

    Urteil beurteileMit(const std::string &text, bool kaestchen)
    {
        form->CheckBox1.setChecked(kaestchen);
        const Urteil u = beurteile(text);
        form->CheckBox1.setChecked(false);
        return u;
    }

    // Poses the example once: question, solution, box; then each answer on a fresh posing,
    // typed and scored through the window as the student would.
    void pruefe(const Beispiel &b, const std::string &kaestchen, bool sichtbar)
    {
        {
            // A tick left from an earlier exercise must be gone.
            form->CheckBox1.setChecked(true);
            TSkriptquelle q(b.skript);
            stelle(b.id);
        }
        ASSERT_TRUE(form->aufgabe);
        EXPECT_EQ(frage(), b.frage);
        EXPECT_EQ(form->aufgabe->loesung, b.loesung);
        EXPECT_EQ(form->CheckBox1.visible(), sichtbar);
        EXPECT_FALSE(form->CheckBox1.checked());
        if (sichtbar) {
            EXPECT_EQ(form->CheckBox1.caption(), kaestchen);
        }
        EXPECT_FALSE(form->Image1.visible());
        form->bt_ls.click();
        EXPECT_EQ(meldung(), b.loesung);

        for (const Antwort &a : b.antworten) {
            {
                TSkriptquelle q(b.skript);
                stelle(b.id);
            }
            form->CheckBox1.setChecked(a.kaestchen);
            EXPECT_EQ(antworte(a.text), a.urteil)
                << "answer \"" << a.text << "\"" << (a.kaestchen ? " with the box" : "");
            if (a.urteil == Urteil::eingabefehler) {
                const bool leer = a.text.find_first_not_of(' ') == std::string::npos;
                EXPECT_EQ(meldung(), leer ? meldungLeer : meldungForm) << a.text;
                EXPECT_EQ(form->lb_punkte.caption(), "0:0");
            } else {
                EXPECT_EQ(form->lb_punkte.caption(), a.urteil == Urteil::richtig ? "1:1" : "0:1")
                    << a.text;
            }
        }
    }

    // The posed exercise expects exactly the sorted solutions x: typed with full precision in
    // reverse order they are right, the box only when there are none, one solution typed
    // twice counts once, and a missing solution is wrong.
    void pruefeErwartung(const std::vector<double> &x, const std::string &keine)
    {
        Txwerte &a = aufgabe();
        ASSERT_EQ(a.anzahl, static_cast<int>(x.size()));
        EXPECT_EQ(a.loesung, loesungstext(x, keine));
        EXPECT_EQ(beurteileMit("", true), x.empty() ? Urteil::richtig : Urteil::falsch);
        if (x.empty()) {
            EXPECT_EQ(beurteileMit("0", false), Urteil::falsch);
        } else if (x.size() == 1) {
            EXPECT_EQ(beurteileMit(genau(x[0]), false), Urteil::richtig) << genau(x[0]);
            EXPECT_EQ(beurteileMit(genau(x[0]) + "; " + genau(x[0]), false), Urteil::richtig);
        } else {
            const std::string zwei = genau(x[1]) + "; " + genau(x[0]);
            EXPECT_EQ(beurteileMit(zwei, false), Urteil::richtig) << zwei;
            EXPECT_EQ(beurteileMit(genau(x[1]), false), Urteil::falsch);
        }
    }
};

} // namespace kelvora::test
