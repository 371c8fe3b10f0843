#include "exercises/parabola/tywert.h"
#include "support/fensterfixture.h"

#include "dialogs/tauswertung.h"
#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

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

// The review by keyboard: Alt+U opens it with the list in hand; Tab walks filter, list and
// buttons; Space ticks the filter; Esc closes it.
TEST_F(Tastatur, ReviewWithoutMouse)
{
    TAuswertung fenster(form.get());
    form->Auswertung = &fenster;
    // A wrong answer, so that "Fehler üben" is enabled and in the tab chain.
    zufallsquelleSaeen(25);
    stelle(23);
    QTest::keyClicks(form->Edit1.widget(), "1000");
    taste(Qt::Key_Return);
    ASSERT_EQ(urteil(), Urteil::falsch);
    form->bt_abbruch.click();
    ASSERT_TRUE(form->Auswertung1.enabled());
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &fenster);
        gesehen = true;
        // A window manager activates the new window; offscreen there is none.
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fenster; }));
        EXPECT_EQ(QApplication::focusWidget(), fenster.Liste) << "the list has the keyboard";
        const std::vector<QWidget *> reihe {fenster.bt_ueben, fenster.bt_pdf, fenster.bt_schliessen,
            fenster.ed_name, fenster.cb_nurFalsche, fenster.Liste};
        for (QWidget *w : reihe) {
            taste(Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), w) << w->objectName().toStdString();
        }
        taste(Qt::Key_Tab, Qt::ShiftModifier);
        taste(Qt::Key_Space);
        EXPECT_TRUE(fenster.cb_nurFalsche->isChecked());
        taste(Qt::Key_Escape);
    });
    taste(Qt::Key_U, Qt::AltModifier);
    EXPECT_TRUE(gesehen) << "Alt+U opens the review";
    EXPECT_FALSE(fenster.isVisible());
}

// "Fehler üben" by keyboard: Alt+U opens the review, Alt+F starts the round, each exercise is
// typed and sent with Enter, Enter again for the next; the message at the end goes with Enter.
TEST_F(Tastatur, PracticeRoundWithoutMouse)
{
    TAuswertung fenster(form.get());
    form->Auswertung = &fenster;
    zufallsquelleSaeen(25);
    stelle(23);
    const std::vector<std::string> verfehlt = frage();
    QTest::keyClicks(form->Edit1.widget(), "1000");
    taste(Qt::Key_Return);
    ASSERT_EQ(urteil(), Urteil::falsch);
    form->bt_abbruch.click();
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &fenster);
        fenster.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &fenster; }));
        taste(Qt::Key_F, Qt::AltModifier);
    });
    taste(Qt::Key_U, Qt::AltModifier);
    ASSERT_FALSE(fenster.isVisible());
    ASSERT_TRUE(form->uebt()) << "Alt+F is \"Fehler üben\"";
    tastaturBereit();
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1.widget()) << "the answer field has focus";
    EXPECT_EQ(form->lb_zeit.caption(), "Übung");

    bool gesehen = false;
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(frage(), verfehlt) << "exercise " << i;
        const auto &aufgabe = dynamic_cast<const Tywert &>(*form->aufgabe);
        QTest::keyClicks(form->Edit1.widget(), QString::fromStdString(festText(aufgabe.ergebnis)));
        if (i == 1) {
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_TRUE(box);
                box->activateWindow();
                ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
                EXPECT_EQ(
                    box->text(), "Alle Aufgabenarten zweimal hintereinander richtig. Gut gemacht!");
                gesehen = true;
                taste(Qt::Key_Return);
            });
        }
        taste(Qt::Key_Return);
        EXPECT_EQ(urteil(), Urteil::richtig);
        if (i == 0) {
            EXPECT_EQ(form->lb_punkte.caption(), "1:1");
            taste(Qt::Key_Return);
            EXPECT_TRUE(form->bt_ok.enabled()) << "the second Enter means weiter";
        }
    }
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(form->uebt());
    EXPECT_EQ(form->lb_punkte.caption(), "0:1") << "the test's score again";
}

// The question on closing during a test: Esc and Enter both keep the window, Shift+Tab and
// Space on "Ja" close it.
TEST_F(Tastatur, CloseQuestionWithoutMouse)
{
    stelle(23);
    auto schliessen = [this](std::vector<std::pair<int, Qt::KeyboardModifiers>> tasten) {
        QTimer::singleShot(0, [tasten] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            box->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
            EXPECT_EQ(box->text(), "Der Test läuft noch. Kelvora trotzdem beenden?");
            for (const auto &[k, mod] : tasten)
                taste(k, mod);
        });
        QCloseEvent e;
        QApplication::sendEvent(form.get(), &e);
        return e.isAccepted();
    };
    EXPECT_FALSE(schliessen({{Qt::Key_Escape, Qt::NoModifier}}));
    EXPECT_FALSE(schliessen({{Qt::Key_Return, Qt::NoModifier}}));
    EXPECT_TRUE(schliessen({{Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier}}));
}

// "Neuer Test" during a test by keyboard: Esc and Enter both keep the test, Shift+Tab and Space
// on "Ja" start a new one.
TEST_F(Tastatur, NewTestQuestionWithoutMouse)
{
    stelle(23);
    // A tick first: a new test sets the clock back to 0.
    auto neu = [this](std::vector<std::pair<int, Qt::KeyboardModifiers>> tasten) {
        form->Timer1Timer();
        QTimer::singleShot(0, [tasten] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            box->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }));
            EXPECT_EQ(box->text(), "Der Test läuft noch. Trotzdem einen neuen Test beginnen?");
            for (const auto &[k, mod] : tasten)
                taste(k, mod);
        });
        form->N10Minuten1.click();
        return form->sekunden == 0;
    };
    EXPECT_FALSE(neu({{Qt::Key_Escape, Qt::NoModifier}}));
    EXPECT_FALSE(neu({{Qt::Key_Return, Qt::NoModifier}}));
    EXPECT_EQ(form->testdauer, 300);
    EXPECT_TRUE(neu({{Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier}}));
    EXPECT_EQ(form->testdauer, 600);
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
