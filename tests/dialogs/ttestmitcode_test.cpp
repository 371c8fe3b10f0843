/*
 * Drives the dialog for a test with a code by mouse clicks, Enter and text in the code field, and
 * checks what it leaves behind. The fixture hands it a set of boxes and shows it; a test then
 * makes a code, starts with one or cancels. Results are read from the field's text, from
 * `ergebnis`, which is set once a valid code has started, and from the warnings caught in
 * `warnungen`. codeText and liesCode supply the expected codes and messages.
 */
#include "dialogs/ttestmitcode.h"

#include "support/kastenstand.h"
#include "support/skriptquelle.h"
#include "ui/tmeldung.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kelvora::test {
namespace {

// Each test gets its own dialog, already shown with the starting boxes, and an empty list of
// warnings.
class CodeDialog : public ::testing::Test
{
protected:
    CodeDialog()
    {
        // The boxes go in before the dialog is shown; a test that needs others calls vorbereiten
        // again on the open dialog.
        dialog.vorbereiten(anfangsstand());
        dialog.show();
    }

    static void klick(const TSteuerelement &c) { QTest::mouseClick(c.widget(), Qt::LeftButton); }

    TTestMitCode dialog;
    std::vector<std::pair<std::string, std::string>> warnungen;
    // Declared after `warnungen` because its callback writes there: members are destroyed in
    // reverse order, so the catcher goes before the list does.
    TWarnungsfang fang {[this](const std::string &text, const std::string &titel) {
        warnungen.emplace_back(text, titel);
    }};
};

TEST_F(CodeDialog, OffersTheLengthsTheFieldAndTheButtons)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Test mit Code"));
    EXPECT_EQ(dialog.rb_5Minuten.caption(), "5 Minuten");
    EXPECT_EQ(dialog.rb_10Minuten.caption(), "10 Minuten");
    EXPECT_EQ(dialog.rb_30Minuten.caption(), "30 Minuten");
    EXPECT_FALSE(dialog.rb_5Minuten.checked());
    EXPECT_TRUE(dialog.rb_10Minuten.checked()) << "10 minutes preselected";
    EXPECT_FALSE(dialog.rb_30Minuten.checked());
    EXPECT_EQ(dialog.ed_code.widget()->accessibleName(), QStringLiteral("Code"));
    EXPECT_EQ(dialog.ed_code.widget()->objectName(), QStringLiteral("ed_code"));
    EXPECT_EQ(dialog.bt_erzeugen.caption(), "Neuen Code erzeugen");
    EXPECT_EQ(dialog.bt_starten.caption(), "Starten");
    EXPECT_EQ(dialog.bt_abbrechen.caption(), "Abbrechen");
    EXPECT_TRUE(dialog.bt_starten.isDefault()) << "Enter starts";
    klick(dialog.rb_30Minuten);
    EXPECT_TRUE(dialog.rb_30Minuten.checked());
    EXPECT_FALSE(dialog.rb_10Minuten.checked()) << "one length at a time";
}

// The chosen length, the boxes as the exercise-type dialog has them now, one draw for the seed.
TEST_F(CodeDialog, ANewCodeCarriesTheLengthTheBoxesAndAFreshSeed)
{
    // `stand` is what the boxes show, `imCode` what the code must carry; they differ only in the
    // last case, where cb_scheitelform is added. The seeds include both ends of the range, 0 and
    // keimanzahl() - 1.
    const struct
    {
        const TRadioButton &laenge;
        int testdauer;
        TKastenstand stand;
        TKastenstand imCode;
        int keim;
    } faelle[] = {
        {dialog.rb_30Minuten, 1800, anfangsstand(), anfangsstand(), 1234567},
        {dialog.rb_5Minuten, 300, mitKaesten({"cb_Vieta", "cb_optimierung"}),
            mitKaesten({"cb_Vieta", "cb_optimierung"}), 0},
        // Reading equations with no form ticked: the code gets the vertex form, as the
        // selection would tick it.
        {dialog.rb_10Minuten, 600, mitKaesten({"cb_GleichungAblesen"}),
            mitKaesten({"cb_GleichungAblesen", "cb_scheitelform"}),
            static_cast<int>(keimanzahl()) - 1},
    };
    for (const auto &f : faelle) {
        dialog.vorbereiten(f.stand);
        klick(f.laenge);
        {
            // Scripts a single draw: out of keimanzahl() values it gives f.keim. The block ends
            // this script before the next case sets up its own.
            TSkriptquelle quelle {{static_cast<int>(keimanzahl()), f.keim}};
            klick(dialog.bt_erzeugen);
        }
        const TTestcode erwartet {f.testdauer, f.imCode, static_cast<std::uint32_t>(f.keim)};
        EXPECT_EQ(dialog.ed_code.text(), codeText(erwartet));
        EXPECT_TRUE(dialog.isVisible()) << "the code is shown, nothing starts yet";
        EXPECT_FALSE(dialog.ergebnis);
    }
    EXPECT_TRUE(warnungen.empty());
}

// Two boxes are ticked, but neither counts as an exercise type, so the selection is still one of
// nothing.
TEST_F(CodeDialog, NoCodeForASelectionOfNothing)
{
    dialog.vorbereiten(mitKaesten({"cb_brueche", "cb_Normalform"}));
    dialog.ed_code.setText("");
    // No draw is scripted, for the refusal has to come before a seed is drawn.
    TSkriptquelle keinZug {};
    klick(dialog.bt_erzeugen);
    ASSERT_EQ(warnungen.size(), 1u);
    EXPECT_EQ(warnungen[0].first,
        "In den Aufgabentypen ist nichts ausgewählt. Ein Code braucht mindestens einen "
        "Aufgabentyp.");
    EXPECT_EQ(warnungen[0].second, "Test mit Code");
    EXPECT_EQ(dialog.ed_code.text(), "");
}

// "Starten" takes the code however it was typed and writes it back in its own form.
TEST_F(CodeDialog, StartsWithAValidCodeInAnySpelling)
{
    const TTestcode code {300, mitKaesten({"cb_scheitel", "cb_PGschnitt"}), 424242};
    const std::string text = codeText(code);
    std::string getippt = " ";
    // Hyphens become blanks and letters lower case. The cast to unsigned char is needed because
    // std::tolower is undefined for negative values.
    for (char c : text)
        getippt += c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    dialog.ed_code.setText(getippt);
    klick(dialog.bt_starten);
    EXPECT_TRUE(warnungen.empty());
    ASSERT_TRUE(dialog.ergebnis);
    EXPECT_EQ(*dialog.ergebnis, code);
    EXPECT_EQ(dialog.ed_code.text(), text);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// A bad code gets its message, by the button or by Enter, and the dialog stays open.
TEST_F(CodeDialog, ABadCodeIsExplainedAndTheDialogStaysOpen)
{
    const std::string gut = codeText({600, anfangsstand(), 99});
    std::string falschesPruefzeichen = gut;
    // Putting 'Z', or 'Y' where 'Z' stands already, makes sure that the last character really
    // changes.
    falschesPruefzeichen.back() = falschesPruefzeichen.back() == 'Z' ? 'Y' : 'Z';
    const std::string falsch[] = {
        "",
        falschesPruefzeichen,
        gut.substr(0, 13),
        gut + "2",
        "O" + gut.substr(1),
        // Another code version, its check fitting.
        "4222-KGGX-G2FG",
    };
    for (const std::string &code : falsch) {
        for (bool enter : {false, true}) {
            // Emptied for each attempt, so the count of 1 below is this attempt's warning alone.
            warnungen.clear();
            dialog.ed_code.setText(code);
            if (enter)
                QTest::keyClick(dialog.ed_code.widget(), Qt::Key_Return);
            else
                klick(dialog.bt_starten);
            ASSERT_EQ(warnungen.size(), 1u) << code;
            EXPECT_EQ(warnungen[0].first, liesCode(code).fehler);
            EXPECT_EQ(warnungen[0].second, "Test mit Code");
            if (!code.empty()) {
                EXPECT_NE(warnungen[0].first.find("„" + code + "“"), std::string::npos)
                    << "names the code: " << warnungen[0].first;
            }
            EXPECT_TRUE(dialog.isVisible()) << code;
            EXPECT_FALSE(dialog.ergebnis) << code;
            EXPECT_EQ(dialog.ed_code.text(), code) << "the code stays to be corrected";
        }
    }
}

// A whole code in the field shows its length, which is the length its test will have.
TEST_F(CodeDialog, AValidCodeShowsItsLength)
{
    // 600 is preselected and comes last here, so every round has to change the length. The half
    // code below then has to leave it at 600.
    for (int dauer : {300, 1800, 600}) {
        dialog.ed_code.setText(codeText({dauer, anfangsstand(), 7}));
        EXPECT_EQ(dialog.testdauer(), dauer);
    }
    dialog.ed_code.setText("322G-UTNZ");
    EXPECT_EQ(dialog.testdauer(), 600) << "half a code changes nothing";
}

TEST_F(CodeDialog, AbbrechenStartsNothing)
{
    // The code is valid, so it is the button alone that keeps the test from starting.
    dialog.ed_code.setText(codeText({600, anfangsstand(), 5}));
    klick(dialog.bt_abbrechen);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.ergebnis);
    EXPECT_TRUE(warnungen.empty());
}

} // namespace
} // namespace kelvora::test
