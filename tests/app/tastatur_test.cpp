#include "exercises/parabola/tywert.h"
#include "support/fensterfixture.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace kelvora::test {
namespace {

// The whole test without a mouse: the menu by Alt and its accelerator, the answer typed,
// Enter for "ok" and again for "weiter".
class Tastatur : public FensterTest
{
protected:
    Tastatur()
    {
        TAufgabenmenge nurYwerte;
        nurYwerte.set(23);
        form->folge = std::make_unique<TFolge>(nurYwerte);
        tastaturBereit();
    }
};

TEST_F(Tastatur, WholeExerciseWithoutMouse)
{
    zufallsquelleSaeen(42);
    taste(Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(QApplication::activePopupWidget()) << "Alt+N opens \"Neuer Test\"";
    taste(Qt::Key_5);
    ASSERT_TRUE(form->aufgabe) << "the accelerator 5 starts a 5-minute test";
    EXPECT_EQ(form->testdauer, 300);
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1.widget()) << "the answer field has focus";

    const auto &aufgabe = dynamic_cast<const Tywert &>(*form->aufgabe);
    // Digits, comma and minus sign as typed on the keyboard.
    std::string antwort = festText(aufgabe.ergebnis);
    QTest::keyClicks(form->Edit1.widget(), QString::fromStdString(antwort));
    EXPECT_EQ(form->Edit1.text(), antwort);
    taste(Qt::Key_Return);
    EXPECT_EQ(urteil(), Urteil::richtig);
    EXPECT_EQ(form->lb_punkte.caption(), "1:1");
    taste(Qt::Key_Return);
    EXPECT_TRUE(form->bt_ok.enabled()) << "the second Enter means weiter";
    EXPECT_EQ(form->Edit1.text(), "");
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1.widget());
}

TEST_F(Tastatur, TabOrderFollowsTheButtons)
{
    stelle(23);
    form->bt_vorrechnen.show();
    form->CheckBox1.show();
    QWidget *w = form->Edit1.widget();
    std::vector<QWidget *> erwartet {form->bt_ok.widget(), form->bt_weiter.widget(),
        form->bt_ls.widget(), form->bt_vorrechnen.widget(), form->bt_abbruch.widget(),
        form->CheckBox1.widget()};
    for (QWidget *e : erwartet) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(form.get()))
            w = w->nextInFocusChain();
        EXPECT_EQ(w, e) << w->objectName().toStdString();
    }
}

// The graph comes between the answer field and "ok", but only for exercises that take clicks.
TEST_F(Tastatur, TabReachesTheGraphOnlyWhereItTakesClicks)
{
    for (const auto &[id, mitGrafik] :
        {std::pair {1, true}, {4, true}, {19, true}, {22, true}, {7, false}, {23, false}}) {
        stelle(id);
        ASSERT_EQ(QApplication::focusWidget(), form->Edit1.widget()) << id;
        taste(Qt::Key_Tab);
        if (mitGrafik) {
            EXPECT_EQ(QApplication::focusWidget(), form->Image1.widget()) << id;
            taste(Qt::Key_Tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), form->bt_ok.widget()) << id;
        form->Edit1.setFocus();
    }
}

TEST_F(Tastatur, CtrlTwoTypesTheSquare)
{
    stelle(23);
    form->Edit1.setFocus();
    QTest::keyClicks(form->Edit1.widget(), "y = x");
    taste(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1.text(), "y = x²");
}

} // namespace
} // namespace kelvora::test
