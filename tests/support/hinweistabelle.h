#pragma once

// The hints after wrong answers, as tables: an exercise posed from scripted draws, then each
// answer judged and the hint it gets compared with the expected one.

#include "support/fensterfixture.h"
#include "support/skriptquelle.h"

#include "exercises/base/fehlerhinweis.h"
#include "ui/tcheckbox.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelvora::test {

// An answer, whether the box is ticked, and the hint it must get: empty for none.
struct Hinweisantwort
{
    std::string text;
    std::string hinweis;
    bool kaestchen = false;
};

// One posed exercise and its answers.
struct Hinweisfall
{
    const char *name;
    int id;
    std::vector<std::pair<int, int>> skript;
    std::vector<Hinweisantwort> antworten;
};

inline std::ostream &operator<<(std::ostream &os, const Hinweisfall &f)
{
    return os << f.name;
}

// The draws of a worked example of another table, for a row of this one.
template<class Fall> std::vector<std::pair<int, int>> skriptAus(const Fall &fall)
{
    return {fall.skript.begin(), fall.skript.end()};
}

inline std::string hinweisfallName(const ::testing::TestParamInfo<Hinweisfall> &info)
{
    return info.param.name;
}

class Hinweistest : public FensterTest
{
protected:
    // The hint after judging `text`; asking for it leaves verdict and flags as they were, and
    // a right answer never gets one.
    std::string hinweisNach(const std::string &text, bool mitKaestchen = false)
    {
        form->CheckBox1.setChecked(mitKaestchen);
        const Urteil u = beurteile(text);
        form->CheckBox1.setChecked(false);
        Taufgabe &a = *form->aufgabe;
        const bool korrekt = a.korrekt, ungueltig = a.ungueltig;
        const TFehlerhinweis h = a.fehlerhinweis();
        EXPECT_EQ(a.korrekt, korrekt) << text;
        EXPECT_EQ(a.ungueltig, ungueltig) << text;
        EXPECT_EQ(bool(h), !h.text.empty()) << text;
        if (u == Urteil::richtig) {
            EXPECT_FALSE(h) << "a right answer got \"" << h.text << "\": " << text;
        }
        return h.text;
    }

    void pruefeHinweise(const Hinweisfall &f)
    {
        {
            TSkriptquelle q(f.skript);
            stelle(f.id);
        }
        ASSERT_TRUE(form->aufgabe);
        for (const Hinweisantwort &a : f.antworten)
            EXPECT_EQ(hinweisNach(a.text, a.kaestchen), a.hinweis)
                << "answer \"" << a.text << "\"" << (a.kaestchen ? " with the box" : "");
    }
};

class Hinweistabelle : public Hinweistest, public ::testing::WithParamInterface<Hinweisfall>
{ };

} // namespace kelvora::test
