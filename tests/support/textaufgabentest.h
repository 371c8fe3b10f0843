#pragma once

#include "support/fensterfixture.h"
#include "support/skriptquelle.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "exercises/wordproblems/ttextaufgabe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kelvora::test {

using Skript = std::vector<std::pair<int, int>>;

// One worked example: the draws, the id, what the student sees and how answers are judged.
// richtig and falsch are judged on one exercise; the first of each is also typed and scored.
struct Textbeispiel
{
    const char *name;
    int id;
    Skript skript;
    std::string angabe;
    std::string frage;
    std::string loesung;
    double ergebnis;
    std::vector<std::string> richtig;
    std::vector<std::string> falsch;
    std::vector<std::string> fehler = {"x = 1", "1,8 m"};
};

inline std::string beispielName(const ::testing::TestParamInfo<Textbeispiel> &info)
{
    return info.param.name;
}

// The value as exactly as the answer field takes it: 15 significant digits, fewer when a run
// of digits would pass the nine that the parser reads.
inline std::string eingabeText(double x)
{
    for (int stellen = 15;; --stellen) {
        const std::string s = allgemeinText(x, stellen);
        const auto komma = s.find(',');
        const std::size_t vorne = komma == std::string::npos ? s.size() : komma;
        const std::size_t hinten = komma == std::string::npos ? 0 : s.size() - komma - 1;
        if (vorne <= 9 && hinten <= 9)
            return s;
    }
}

class Textaufgabentest : public FensterTest
{
protected:
    void stelleMit(const Skript &skript, int id)
    {
        TSkriptquelle q {skript};
        stelle(id);
        ASSERT_NE(form->aufgabe, nullptr) << id;
    }

    const Ttextaufgabe &textaufgabe() const
    {
        const auto *t = dynamic_cast<const Ttextaufgabe *>(form->aufgabe.get());
        EXPECT_NE(t, nullptr);
        return *t;
    }

    // The example posed twice from its draws: once answered right after an empty and a
    // malformed answer that score nothing, then solved; once answered wrong.
    void pruefe(const Textbeispiel &b)
    {
        stelleMit(b.skript, b.id);
        EXPECT_EQ(frage(), (std::vector<std::string> {b.angabe, b.frage}));
        EXPECT_EQ(form->aufgabe->loesung, b.loesung);
        EXPECT_NEAR(textaufgabe().ergebnis, b.ergebnis, 1e-12 * std::abs(b.ergebnis));
        EXPECT_EQ(form->Memo1.width(), 330);
        for (const std::string &s : b.richtig)
            EXPECT_EQ(beurteile(s), Urteil::richtig) << s;
        for (const std::string &s : b.falsch)
            EXPECT_EQ(beurteile(s), Urteil::falsch) << s;
        for (const std::string &s : b.fehler) {
            EXPECT_EQ(beurteile(s), Urteil::eingabefehler) << s;
            EXPECT_EQ(meldung(), meldungForm) << s;
        }

        EXPECT_EQ(antworte(""), Urteil::eingabefehler);
        EXPECT_EQ(meldung(), meldungLeer);
        EXPECT_EQ(antworte(b.fehler.front()), Urteil::eingabefehler);
        // The message stays; the right parabola in another form gets its hint behind it.
        const TFehlerhinweis hinweis = form->aufgabe->fehlerhinweis();
        EXPECT_EQ(meldung(), hinweis ? std::string(meldungForm) + " " + hinweis.text : meldungForm);
        EXPECT_EQ(form->lb_punkte.caption(), "0:0");
        EXPECT_EQ(antworte(b.richtig.front()), Urteil::richtig);
        EXPECT_EQ(form->lb_punkte.caption(), "1:1");
        form->bt_ls.click();
        EXPECT_EQ(meldung(), b.loesung);
        EXPECT_EQ(form->lb_punkte.caption(), "1:1");

        stelleMit(b.skript, b.id);
        EXPECT_EQ(antworte(b.falsch.front()), Urteil::falsch);
        EXPECT_EQ(form->lb_punkte.caption(), "0:1");
    }

    // Many seeds for one id: it poses two filled sentences, a finite positive expectation
    // shown as its text, and that expectation typed with 15 digits is right.
    void pruefeVieleZiehungen(int id)
    {
        for (std::uint32_t keim = 1; keim <= 60; ++keim) {
            zufallsquelleSaeen(keim);
            stelle(id);
            ASSERT_NE(form->aufgabe, nullptr) << id;
            const Ttextaufgabe &a = textaufgabe();
            const auto zeilen = frage();
            ASSERT_EQ(zeilen.size(), 2u) << id;
            for (const std::string &z : zeilen) {
                EXPECT_FALSE(z.empty()) << id;
                EXPECT_EQ(z.find('#'), std::string::npos) << z;
            }
            ASSERT_TRUE(std::isfinite(a.ergebnis) && a.ergebnis > 0) << id << ": " << a.ergebnis;
            EXPECT_EQ(a.loesung, Ttextaufgabe::zahlText(a.ergebnis)) << id;
            const std::string genau = eingabeText(a.ergebnis);
            EXPECT_EQ(beurteile(genau), Urteil::richtig) << id << ": " << genau;
        }
    }
};

} // namespace kelvora::test
