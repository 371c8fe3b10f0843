/*
 * Drives the dialog for choosing exercise types through its boxes and buttons and checks which
 * exercise ids reach the main window's sequence. The tests hand an action to waehle(), which opens
 * the dialog from the menu, runs the action inside it, closes it and returns the ids as a set. One
 * dialog object serves a whole test, so its boxes keep their state from one opening to the next; a
 * test that needs a known start clears them first. Warnings are caught in a list instead of being
 * shown.
 */
#include "dialogs/taufgabentypen.h"
#include "support/fensterfixture.h"
#include "ui/tmeldung.h"

#include <QTimer>

#include <functional>
#include <set>

namespace kelvora::test {
namespace {

// Both ends belong to the range: bereich(13, 18) gives six ids. With von above bis the set stays
// empty.
std::set<int> bereich(int von, int bis)
{
    std::set<int> s;
    for (int i = von; i <= bis; ++i)
        s.insert(i);
    return s;
}

std::set<int> vereint(std::initializer_list<std::set<int>> teile)
{
    std::set<int> s;
    for (const auto &t : teile)
        s.insert(t.begin(), t.end());
    return s;
}

// The main window with this dialog put in the place of its own pointer, so that a test can reach
// the boxes before, during and after an opening.
class Auswahl : public FensterTest
{
protected:
    // The members are built before this body runs, so the dialog already exists when the main
    // window gets its address.
    Auswahl() { form->Aufgabentypen = &dialog; }

    // Opens the dialog from the menu, lets `aktion` work in it, then closes it by "OK" or
    // by the close box; the ids of the new sequence.
    std::set<int> waehle(std::function<void(TAufgabentypen &)> aktion, bool schliessfeld = false)
    {
        // Queued before the menu click, because click() does not come back until the dialog is
        // closed. For the same reason the lambda may hold references to the parameters.
        QTimer::singleShot(0, &dialog, [&] {
            EXPECT_TRUE(dialog.isVisible());
            aktion(dialog);
            if (schliessfeld)
                dialog.close();
            else
                QTest::mouseClick(dialog.bt_ok.widget(), Qt::LeftButton);
        });
        form->Aufgabentypen1.click();
        EXPECT_FALSE(dialog.isVisible());
        const TFolge &f = *form->folge;
        // Just the first `anzahl` entries of nummern count. The set drops order and repeats, so
        // these tests say nothing about the order of the sequence.
        return std::set<int>(f.nummern.begin(), f.nummern.begin() + f.anzahl);
    }

    static void nichts(TAufgabentypen &) { }
    static void leeren(TAufgabentypen &d) { QTest::mouseClick(d.Button6.widget(), Qt::LeftButton); }

    TAufgabentypen dialog {form.get()};
    std::vector<std::string> warnungen;
    TWarnungsfang warnungsfang {[this](const std::string &text, const std::string &titel) {
        warnungen.push_back(titel + ": " + text);
    }};
};

TEST_F(Auswahl, UntouchedDialogGivesItsInitialTicks)
{
    EXPECT_EQ(waehle(nichts),
        vereint({{1, 4, 7, 10}, bereich(13, 18), bereich(19, 22), bereich(63, 68)}));
    EXPECT_TRUE(warnungen.empty());
}

TEST_F(Auswahl, CloseBoxAppliesLikeOk)
{
    // Without cb_maxmin the ids 63 to 68 fall out of the initial choice; 13 to 18 and 19 to 22 are
    // written here as one range.
    EXPECT_EQ(waehle([](TAufgabentypen &d) { d.kasten("cb_maxmin").setChecked(false); }, true),
        vereint({{1, 4, 7, 10}, bereich(13, 22)}));
}

TEST_F(Auswahl, ReadingWithoutFormTicksVertexForm)
{
    const auto ids = waehle([](TAufgabentypen &d) {
        leeren(d);
        d.kasten("cb_GleichungAblesen").setChecked(true);
    });
    EXPECT_EQ(ids, std::set<int> {7});
    EXPECT_TRUE(dialog.kasten("cb_scheitelform").checked());
}

TEST_F(Auswahl, FormBoxesSelectVariants)
{
    const auto ids = waehle([](TAufgabentypen &d) {
        leeren(d);
        for (TCheckBox *b : {&d.kasten("cb_GleichungAblesen"), &d.kasten("cb_Normalform"),
                 &d.kasten("cb_faktorisierteForm"), &d.kasten("cb_auchGestreckteForm")})
            b->setChecked(true);
    });
    // With two other forms ticked the vertex form is not filled in: 7, the id of the test above,
    // stays out.
    EXPECT_EQ(ids, (std::set<int> {8, 9, 11, 12}));
    EXPECT_FALSE(dialog.kasten("cb_scheitelform").checked());
}

TEST_F(Auswahl, FractionsCountOnlyWithAnEquationType)
{
    auto nurBrueche = [](TAufgabentypen &d) {
        leeren(d);
        d.kasten("cb_brueche").setChecked(true);
    };
    EXPECT_TRUE(waehle(nurBrueche).empty());
    // Clears again first, since the same dialog still has the fraction box ticked from the opening
    // before.
    EXPECT_EQ(waehle([](TAufgabentypen &d) {
        leeren(d);
        d.kasten("cb_brueche").setChecked(true);
        d.kasten("cb_allgemein").setChecked(true);
    }),
        vereint({bereich(39, 41), bereich(45, 47)}));
}

TEST_F(Auswahl, ClearThenOkWarnsAndInstallsAnEmptySequence)
{
    EXPECT_TRUE(waehle(leeren).empty());
    EXPECT_EQ(warnungen, std::vector<std::string> {"Aufgabentypen: Es wurde nichts ausgewählt!"});
    form->N5Minuten1.click();
    EXPECT_FALSE(form->aufgabe);
    EXPECT_FALSE(form->bt_ok.enabled());
}

TEST_F(Auswahl, GroupButtonTicksOnlyItsGroup)
{
    const auto ids
        = waehle([](TAufgabentypen &d) { QTest::mouseClick(d.Button8.widget(), Qt::LeftButton); });
    // The group is added to the initial ticks, it does not replace them: the first four parts are
    // those of the untouched dialog, and the last is group 7.
    EXPECT_EQ(ids,
        vereint({{1, 4, 7, 10}, bereich(13, 18), bereich(19, 22), bereich(63, 68),
            bereich(69, hoechsteId)}));
    for (TCheckBox *b : dialog.gruppen[7])
        EXPECT_TRUE(b->checked());
    EXPECT_FALSE(dialog.kasten("cb_ywerte").checked());
}

TEST_F(Auswahl, EveryGroupButtonTicksItsBoxesAndTheSelectionStays)
{
    for (int g = 1; g <= 7; ++g) {
        // Group 0 unticks the boxes of all seven groups; without it the ticks of the previous
        // round would still be there and k == g would fail.
        dialog.gruppeAnkreuzen(0);
        dialog.gruppeAnkreuzen(g);
        for (int k = 1; k <= 7; ++k)
            for (TCheckBox *b : dialog.gruppen[k])
                EXPECT_EQ(b->checked(), k == g) << b->caption();
    }
    dialog.gruppeAnkreuzen(0);
    dialog.gruppeAnkreuzen(3);
    EXPECT_EQ(waehle(nichts), bereich(23, 34));
    // The boxes keep their state for the next opening.
    EXPECT_TRUE(dialog.kasten("cb_Nullstellen").checked());
    EXPECT_EQ(waehle(nichts), bereich(23, 34));
}

TEST_F(Auswahl, AllBoxesGiveAllIds)
{
    const auto ids = waehle([](TAufgabentypen &d) {
        for (int g = 1; g <= 7; ++g)
            d.gruppeAnkreuzen(g);
    });
    EXPECT_EQ(ids, bereich(1, hoechsteId));
}

// "Fehlerhinweise zeigen" is a setting of the tests, not an exercise type: on at first, it
// reaches the main window when the dialog closes and holds until changed, the group buttons
// and "C" leave it alone, and it selects no id.
TEST_F(Auswahl, HintBoxIsASettingNotAnExerciseType)
{
    const std::set<int> anfangs = waehle(nichts);
    EXPECT_TRUE(dialog.cb_hinweise.checked());
    EXPECT_TRUE(form->fehlerhinweise);
    const auto umschalten
        = [](TAufgabentypen &d) { QTest::mouseClick(d.cb_hinweise.widget(), Qt::LeftButton); };
    EXPECT_EQ(waehle(umschalten), anfangs);
    EXPECT_FALSE(form->fehlerhinweise);
    EXPECT_EQ(waehle(nichts), anfangs);
    EXPECT_FALSE(form->fehlerhinweise);
    // Button6, the one that clears, comes last, so the ticks set by the other buttons are gone
    // when the dialog closes.
    waehle([](TAufgabentypen &d) {
        for (TButton *b : {&d.Button1, &d.Button2, &d.Button3, &d.Button4, &d.Button5, &d.Button7,
                 &d.Button8, &d.Button6})
            QTest::mouseClick(b->widget(), Qt::LeftButton);
    });
    EXPECT_FALSE(dialog.cb_hinweise.checked());
    // The hint box is switched back on first and the buttons follow, which shows that neither
    // ticking a group nor clearing resets it.
    EXPECT_EQ(waehle([&](TAufgabentypen &d) {
        umschalten(d);
        QTest::mouseClick(d.Button1.widget(), Qt::LeftButton);
        QTest::mouseClick(d.Button6.widget(), Qt::LeftButton);
    }),
        std::set<int> {});
    EXPECT_TRUE(dialog.cb_hinweise.checked());
    EXPECT_TRUE(form->fehlerhinweise);
    // The next test records how it is taken.
    form->N5Minuten1.click();
    EXPECT_TRUE(form->protokoll.mitHinweisen());
}

} // namespace
} // namespace kelvora::test
