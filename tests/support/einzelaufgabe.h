#pragma once

#include "support/fensterfixture.h"
#include "support/skriptquelle.h"

#include "ui/tbutton.h"
#include "ui/tlabel.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kelvora::test {

struct Antwort
{
    std::string text;
    Urteil urteil;
};

// An exercise that expects one typed answer, posed through the main window.
class Einzelaufgabe : public FensterTest
{
protected:
    // Each answer judged in turn on the one exercise; an input error must show its message.
    // The posed exercise shows these lines and this solution, draws nothing, judges the
    // answers as listed and scores the right one.
    void pruefeGestellt(const std::vector<std::string> &zeilen, const std::string &loesung,
        const std::vector<Antwort> &antworten, const std::string &richtig)
    {
        ASSERT_TRUE(form->aufgabe);
        EXPECT_EQ(frage(), zeilen);
        EXPECT_EQ(form->aufgabe->loesung, loesung);
        EXPECT_FALSE(form->Image1.visible());
        EXPECT_FALSE(form->CheckBox1.visible());
        pruefeAntworten(antworten);
        pruefeAblauf(richtig, loesung);
    }

    void pruefeAntworten(const std::vector<Antwort> &antworten)
    {
        for (const Antwort &a : antworten) {
            EXPECT_EQ(beurteile(a.text), a.urteil) << "answer \"" << a.text << "\"";
            if (a.urteil == Urteil::eingabefehler) {
                const bool leer = a.text.find_first_not_of(' ') == std::string::npos;
                EXPECT_EQ(meldung(), leer ? meldungLeer : meldungForm) << a.text;
                EXPECT_TRUE(form->lb_meldung.visible());
            }
        }
    }

    // As the student goes: an empty "ok" scores nothing, the right answer scores one right,
    // "lösen" then shows the solution text without scoring again.
    void pruefeAblauf(const std::string &richtig, const std::string &loesung)
    {
        EXPECT_EQ(antworte(""), Urteil::eingabefehler);
        EXPECT_EQ(meldung(), meldungLeer);
        EXPECT_EQ(form->richtig + form->falsch, 0);
        EXPECT_EQ(antworte(richtig), Urteil::richtig);
        EXPECT_EQ(form->richtig, 1);
        EXPECT_EQ(form->falsch, 0);
        form->bt_ls.click();
        EXPECT_EQ(meldung(), loesung);
        EXPECT_TRUE(form->lb_meldung.visible());
        EXPECT_EQ(form->richtig, 1);
        EXPECT_EQ(form->falsch, 0);
    }

    // A wrong answer scored through the window counts one wrong.
    void pruefeFalsch(const std::string &falsch)
    {
        EXPECT_EQ(antworte(falsch), Urteil::falsch);
        EXPECT_EQ(form->richtig, 0);
        EXPECT_EQ(form->falsch, 1);
    }
};

} // namespace kelvora::test
