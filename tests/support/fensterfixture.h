#pragma once

#include "app/tform1.h"
#include "exercises/base/taufgabe.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kelvora::test {

enum class Urteil { richtig, falsch, eingabefehler };

inline std::ostream &operator<<(std::ostream &os, Urteil u)
{
    return os << (u == Urteil::richtig   ? "richtig"
                   : u == Urteil::falsch ? "falsch"
                                         : "eingabefehler");
}

// A real main window on the offscreen platform. Build it before a scripted draw starts:
// its start-up shuffles the default sequence with the run's generator.
class FensterTest : public ::testing::Test
{
protected:
    FensterTest() { form->show(); }

    // Starts a 5-minute test whose first exercise is `id`, so that it is posed through the
    // catalogue with whatever draws are scripted now. A test still running is ended first,
    // as "abbrechen" would, so that "Neuer Test" does not ask.
    void stelle(int id)
    {
        TAufgabenmenge menge;
        menge.set(id);
        form->folge = std::make_unique<TFolge>(menge);
        if (form->protokoll.laeuft())
            form->bt_abbruchClick();
        form->N5Minuten1.click();
    }

    // Types the answer and presses "ok" as the student would; the verdict as the window saw it.
    Urteil antworte(const std::string &text)
    {
        form->Edit1.setText(text);
        QTest::mouseClick(form->bt_ok.widget(), Qt::LeftButton);
        return urteil();
    }

    // Judges an answer without scoring it, so one exercise can be asked many answers.
    Urteil beurteile(const std::string &text)
    {
        form->Edit1.setText(text);
        Taufgabe &a = *form->aufgabe;
        a.ungueltig = false;
        a.korrekt = false;
        a.bewerten();
        return a.ungueltig ? Urteil::eingabefehler : a.korrekt ? Urteil::richtig : Urteil::falsch;
    }

    Urteil urteil() const
    {
        if (form->aufgabe && form->aufgabe->ungueltig)
            return Urteil::eingabefehler;
        return form->Shape1.brushColor() == clLime ? Urteil::richtig : Urteil::falsch;
    }

    // Makes the window active, so that the keyboard focus can live in it.
    void tastaturBereit()
    {
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Presses a key wherever the keyboard focus is, as the student's keyboard would.
    static void taste(int key, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QWidget *ziel = QApplication::activePopupWidget();
        if (!ziel)
            ziel = QApplication::focusWidget();
        ASSERT_TRUE(ziel);
        QTest::keyClick(ziel, Qt::Key(key), mod);
    }

    std::vector<std::string> frage() const { return form->Memo1.lines(); }
    std::string meldung() const { return form->lb_meldung.caption(); }
    TAufgabenfenster &fenster() { return form->aufgabenfenster(); }

    std::unique_ptr<TForm1> form = std::make_unique<TForm1>();
};

} // namespace kelvora::test
