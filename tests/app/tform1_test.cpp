/*
 * Plays whole tests and practice rounds in the main window and checks the score, bars, clock,
 * messages and buttons, and the record the window keeps of each test. Most fixtures put their own
 * function into form->erzeuger before the first exercise is posed, so questions and right answers
 * are known; two tests near the end leave it alone and work with real exercises. Time passes when
 * a test calls Timer1Timer or sets sekunden, not by waiting. Modal windows block the click that
 * opens them, so whatever must act inside one is queued with a timer before that click.
 */
#include "support/fensterfixture.h"
#include "support/probeaufgabe.h"
#include "support/skriptquelle.h"

#include "dialogs/tauswertung.h"
#include "dialogs/teingabehinweise.h"
#include "ui/tmeldung.h"
#include "ui/tmemo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <functional>

namespace kelvora::test {
namespace {

class Testablauf : public FensterTest
{
protected:
    Testablauf()
    {
        form->erzeuger = [this](int id, TAufgabenfenster &f) -> std::unique_ptr<Taufgabe> {
            // Counted before the id is looked at, so a request that yields no exercise counts as
            // well.
            ++erzeugt;
            if (id == 0)
                return nullptr;
            return std::make_unique<TProbeaufgabe>(
                f, std::vector<std::string> {"Frage"}, "42", id == 2 ? 3 : 0);
        };
    }
    void starte(int id = 1) { stelle(id); }
    // The caption reads right answers first, then all scored exercises: "1:2" is one right out of
    // two.
    std::string punkte() const { return form->lb_punkte.caption(); }
    // Calls the timer's handler directly, so a whole test of 300 seconds runs at once and does not
    // depend on the real clock.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            form->Timer1Timer();
    }
    int erzeugt = 0;

public:
    // Sets the second without running the timer's handler, so neither the clock label nor the
    // check for the end of the test is involved. It is public because the functions in the Verlauf
    // table reach the fixture from outside.
    void um(int sekunde) { form->sekunden = sekunde; }
    using FensterTest::antworte;
    using FensterTest::form;
};

TEST_F(Testablauf, StartShowsEmptyScoreAndFirstExerciseUnscored)
{
    starte();
    EXPECT_EQ(punkte(), "0:0");
    // The starting text has leading zeros; the texts written by the ticks have none.
    EXPECT_EQ(form->lb_zeit.caption(), "00:00");
    EXPECT_EQ(form->lb_richtig.height(), 0);
    EXPECT_EQ(form->lb_falsch.height(), 0);
    EXPECT_EQ(form->lb_leer.height(), 0);
    // Full height of the bar column in pixels. The heights in the Balken table are shares of it.
    EXPECT_EQ(form->balkenhoehe, 319);
    ASSERT_TRUE(form->aufgabe);
    EXPECT_EQ(form->Memo1.lines().back(), "Frage");
    EXPECT_TRUE(form->bt_ok.enabled());
    // The default button decides what Enter does: "ok" while the exercise is open, "weiter" once
    // an answer has been scored.
    EXPECT_TRUE(form->bt_ok.isDefault());
    EXPECT_FALSE(form->bt_weiter.isDefault());
    EXPECT_TRUE(form->bt_ls.enabled());
    EXPECT_FALSE(form->Aufgabentypen1.enabled());
    EXPECT_EQ(form->falsch + form->richtig, 0);
}

// Leaving an exercise that has no verdict yet scores it as wrong, so one click turns 0:0 into 0:1.
TEST_F(Testablauf, WeiterOnOpenExerciseCountsOneWrong)
{
    starte();
    form->bt_weiter.click();
    EXPECT_EQ(punkte(), "0:1");
    EXPECT_EQ(form->falsch, 1);
}

TEST_F(Testablauf, OkRightThenWeiterCountsOnce)
{
    starte();
    EXPECT_EQ(antworte("42"), Urteil::richtig);
    EXPECT_EQ(punkte(), "1:1");
    EXPECT_FALSE(form->bt_ok.enabled());
    EXPECT_TRUE(form->bt_weiter.isDefault());
    EXPECT_EQ(form->Shape1.accessibleDescription(), "richtig");
    // The exercise already has its verdict from "ok", so leaving it must not score it a second
    // time. The colour goes back to white with the next exercise, so no verdict is carried over to
    // it.
    form->bt_weiter.click();
    EXPECT_EQ(punkte(), "1:1");
    EXPECT_EQ(form->Shape1.brushColor(), clWhite);
    EXPECT_EQ(antworte("7"), Urteil::falsch);
    EXPECT_EQ(punkte(), "1:2");
    EXPECT_EQ(form->Shape1.brushColor(), clRed);
}

// Blanks alone count as no input, and "x" as malformed. Neither uses up the exercise: after two
// such inputs the right answer still gives 1:1, not 1:3.
TEST_F(Testablauf, InputErrorScoresNothingAndKeepsOk)
{
    starte();
    EXPECT_EQ(antworte("   "), Urteil::eingabefehler);
    EXPECT_EQ(meldung(), "Es wurde nichts eingegeben");
    EXPECT_TRUE(form->lb_meldung.visible());
    EXPECT_EQ(form->lb_meldung.color(), clRed);
    EXPECT_EQ(antworte("x"), Urteil::eingabefehler);
    EXPECT_EQ(meldung(), "Die Eingabe entspricht nicht der erwarteten Form.");
    EXPECT_TRUE(form->bt_ok.enabled());
    EXPECT_EQ(punkte(), "0:0");
    EXPECT_EQ(antworte("42"), Urteil::richtig);
    EXPECT_EQ(punkte(), "1:1");
}

TEST_F(Testablauf, TypingHidesTheMessage)
{
    starte();
    antworte("");
    ASSERT_TRUE(form->lb_meldung.visible());
    // The key goes to the edit's own widget, so the message disappears through the same path as
    // when a student types.
    QTest::keyClicks(form->Edit1.widget(), "4");
    EXPECT_FALSE(form->lb_meldung.visible());
}

TEST_F(Testablauf, LoesenThenWeiterCountsOnceAndShowsSolution)
{
    starte();
    // Puts a red message into the label first, so the checks below show that the solution replaces
    // the colour as well as the text.
    antworte("");
    form->bt_ls.click();
    EXPECT_EQ(meldung(), "42");
    EXPECT_EQ(form->lb_meldung.color(), clLime);
    EXPECT_EQ(form->lb_meldung.fontSize(), 12);
    EXPECT_FALSE(form->bt_ok.enabled());
    // Asking for the solution of an open exercise scores it as wrong at that moment; the later
    // "weiter" finds it scored and adds nothing.
    EXPECT_EQ(punkte(), "0:1");
    // After "lösen" Enter stays on the disabled "ok".
    EXPECT_TRUE(form->bt_ok.isDefault());
    form->bt_weiter.click();
    EXPECT_EQ(punkte(), "0:1");
}

// The first scoring stands: a solution looked at after a right answer does not take the point
// back.
TEST_F(Testablauf, LoesenAfterOkCountsNothingMore)
{
    starte();
    antworte("42");
    form->bt_ls.click();
    EXPECT_EQ(punkte(), "1:1");
}

TEST_F(Testablauf, VorrechnenIsShownOnlyForExercisesWithLines)
{
    starte(1);
    EXPECT_FALSE(form->bt_vorrechnen.visible());
    starte(2);
    EXPECT_TRUE(form->bt_vorrechnen.visible());
}

// Tick 300 brings the clock to 5:0 and the test still runs, so an answer in that last second
// counts. Tick 301 ends it, and the clock stays at 5:0.
TEST_F(Testablauf, FiveMinuteTestEndsOneTickAfterItsLength)
{
    starte();
    ticks(299);
    EXPECT_EQ(form->lb_zeit.caption(), "4:59");
    ticks(1);
    EXPECT_EQ(form->lb_zeit.caption(), "5:0");
    EXPECT_TRUE(form->bt_weiter.enabled());
    ticks(1);
    EXPECT_FALSE(form->Timer1.enabled());
    for (TButton *b : {&form->bt_ok, &form->bt_weiter, &form->bt_ls, &form->bt_abbruch})
        EXPECT_FALSE(b->enabled()) << b->caption();
    EXPECT_TRUE(form->Aufgabentypen1.enabled());
    EXPECT_EQ(form->lb_zeit.caption(), "5:0");
}

// An exercise left open at the end can still be scored through its worked solution. With 301
// seconds the share would be 319*301/300 = 320, one pixel more than the column, so the height has
// to stop at balkenhoehe.
TEST_F(Testablauf, ScoringAfterTheEndKeepsTheBarsInTheColumn)
{
    starte(2);
    ticks(301);
    ASSERT_FALSE(form->Timer1.enabled());
    form->bt_vorrechnen.click();
    EXPECT_EQ(punkte(), "0:1");
    EXPECT_EQ(form->lb_falsch.height(), form->balkenhoehe);
    EXPECT_EQ(form->lb_falsch.top(), 344 - form->balkenhoehe);
}

TEST_F(Testablauf, ClockTextHasNoLeadingZeros)
{
    starte();
    ticks(7);
    EXPECT_EQ(form->lb_zeit.caption(), "0:7");
    // 7 + 58 = 65 seconds, shown as 1:5 and not 1:05.
    ticks(58);
    EXPECT_EQ(form->lb_zeit.caption(), "1:5");
}

// Unlike "weiter", breaking off does not score the open exercise: the score stays 0:0. The
// exercise object is kept, so its question can stay on screen.
TEST_F(Testablauf, AbbrechenEndsTheTestButKeepsTheExercise)
{
    starte();
    form->bt_abbruch.click();
    EXPECT_FALSE(form->Timer1.enabled());
    EXPECT_FALSE(form->bt_ok.enabled());
    EXPECT_TRUE(form->Aufgabentypen1.enabled());
    EXPECT_TRUE(form->aufgabe);
    EXPECT_EQ(punkte(), "0:0");
}

// "Neuer Test" during a test asks first, as closing does: "Ja" restarts at once with fresh
// counters, "Nein" leaves the test running as it was.
TEST_F(Testablauf, NewTestDuringATestAsksThenRestartsWithoutScoring)
{
    std::vector<std::string> fragen;
    // Captured by reference, so the same catcher answers "Nein" first and "Ja" after the flag is
    // changed.
    bool antwort = false;
    const TFragefang fang([&](const std::string &text, const std::string &titel) {
        fragen.push_back(text);
        EXPECT_EQ(titel, "Kelvora");
        return antwort;
    });
    starte();
    EXPECT_TRUE(fragen.empty()) << "no test ran before";
    antworte("7");
    form->bt_weiter.click();
    ticks(30);
    ASSERT_EQ(punkte(), "0:1");
    // The address is kept to show that "Nein" leaves the very same exercise in place, not merely
    // one that looks alike.
    const Taufgabe *vorher = form->aufgabe.get();

    form->N10Minuten1.click();
    ASSERT_EQ(fragen,
        std::vector<std::string> {"Der Test läuft noch. Trotzdem einen neuen Test beginnen?"});
    EXPECT_EQ(punkte(), "0:1") << "Nein: nothing changes";
    EXPECT_EQ(form->sekunden, 30);
    EXPECT_EQ(form->testdauer, 300);
    EXPECT_EQ(form->aufgabe.get(), vorher);
    EXPECT_TRUE(form->Timer1.enabled());
    EXPECT_TRUE(form->protokoll.laeuft());
    // Two entries: the exercise answered with "7" and the one "weiter" posed after it.
    EXPECT_EQ(form->protokoll.aufgaben().size(), 2u);

    antwort = true;
    form->N10Minuten1.click();
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_EQ(punkte(), "0:0");
    EXPECT_EQ(form->lb_zeit.caption(), "00:00");
    EXPECT_EQ(form->testdauer, 600);
    EXPECT_EQ(form->sekunden, 0);
    EXPECT_EQ(form->richtig + form->falsch, 0);
    EXPECT_EQ(form->lb_falsch.height(), 0);
    // The restart begins a new record, so the two entries of the abandoned test are gone and just
    // the new first exercise is in it.
    EXPECT_EQ(form->protokoll.aufgaben().size(), 1u);

    // After the end nothing is at stake: no question.
    form->bt_abbruch.click();
    form->N5Minuten1.click();
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_TRUE(form->protokoll.laeuft());
}

// The clock ends the test while a question says it runs: the question is closed as "Nein",
// whatever would have been answered; the ended test keeps its review, the window stays.
TEST_F(Testablauf, AQuestionOpenWhenTheClockEndsTheTestIsClosedAsNein)
{
    // Runs the clock to its end while the question is open and then says "Ja". The window has to
    // notice that the test is over and drop that answer.
    const TFragefang fang([&](const std::string &, const std::string &) {
        while (form->Timer1.enabled())
            form->Timer1Timer();
        return true;
    });
    starte();
    antworte("42");
    form->N10Minuten1.click();
    EXPECT_FALSE(form->protokoll.laeuft());
    EXPECT_TRUE(form->protokoll.beendet());
    // The ten minute entry would have set 600, so 300 shows that the late "Ja" started nothing.
    EXPECT_EQ(form->testdauer, 300) << "no new test";
    EXPECT_TRUE(form->Auswertung1.enabled());
    EXPECT_EQ(punkte(), "1:1");

    starte();
    QCloseEvent e;
    QApplication::sendEvent(form.get(), &e);
    EXPECT_FALSE(e.isAccepted()) << "asked to quit a running test, the answer no longer holds";
    EXPECT_TRUE(form->protokoll.beendet());
}

// The same with Qt's real box: it closes itself when the test ends under it.
TEST_F(Testablauf, TheRealQuestionBoxClosesWhenTheClockEndsTheTest)
{
    starte();
    bool gesehen = false, nochOffen = false;
    // Queued before the click below, because the click returns only when the box is closed. The
    // function runs in the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed assertion here leaves just this function, not the test; gesehen then stays
        // false and the check after the click fails too.
        ASSERT_TRUE(box);
        gesehen = box->text() == "Der Test läuft noch. Trotzdem einen neuen Test beginnen?";
        while (form->Timer1.enabled())
            form->Timer1Timer();
        // Gives the event loop one more turn, so the box has a chance to close itself before it is
        // looked for again.
        QTimer::singleShot(0, [&] {
            // Still open would block the test: say so and close it.
            if (auto *offen = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                nochOffen = true;
                offen->button(QMessageBox::Yes)->click();
            }
        });
    });
    form->N10Minuten1.click();
    EXPECT_TRUE(gesehen);
    EXPECT_FALSE(nochOffen);
    EXPECT_TRUE(form->protokoll.beendet());
    EXPECT_EQ(form->testdauer, 300);
}

// With id 0 the exercise function returns nothing. "weiter" stays enabled and asks again each
// time: once at the start and twice by click makes three requests, and none of them touches the
// score.
TEST_F(Testablauf, EmptySequenceCreatesNoExercise)
{
    starte(0);
    EXPECT_FALSE(form->aufgabe);
    EXPECT_FALSE(form->bt_ok.enabled());
    EXPECT_FALSE(form->bt_vorrechnen.visible());
    EXPECT_TRUE(form->bt_weiter.enabled());
    form->bt_weiter.click();
    form->bt_weiter.click();
    EXPECT_FALSE(form->aufgabe);
    EXPECT_EQ(erzeugt, 3);
    EXPECT_EQ(punkte(), "0:0") << "no exercise, nothing counted wrong";
}

// Both keys go to the answer field. The first Return scores and makes "weiter" the default button,
// so the second one moves on without a second point.
TEST_F(Testablauf, EnterMeansOkThenWeiter)
{
    starte();
    form->Edit1.setText("42");
    QTest::keyClick(form->Edit1.widget(), Qt::Key_Return);
    EXPECT_EQ(punkte(), "1:1");
    EXPECT_FALSE(form->bt_ok.enabled());
    QTest::keyClick(form->Edit1.widget(), Qt::Key_Return);
    EXPECT_TRUE(form->bt_ok.enabled()) << "Enter after ok means weiter";
    EXPECT_EQ(punkte(), "1:1");
}

// What a screen reader gets: the question pane describes the whole question in words, once
// its lines are written; the message names a solution in words and leaves plain messages to
// be read as they are, with no name left over from an exercise before.
class Vorgelesen : public FensterTest
{
protected:
    Vorgelesen()
    {
        // Id 1 gives an equation with two solutions, whose signs have to be put into words. Any
        // other id gives a plain number, which needs none.
        form->erzeuger = [](int id, TAufgabenfenster &f) -> std::unique_ptr<Taufgabe> {
            if (id == 1)
                return std::make_unique<TProbeaufgabe>(f,
                    std::vector<std::string> {"Welche Lösungen hat die Gleichung:", "x²-1/4 = 0"},
                    "-0,50;   0,50");
            return std::make_unique<TProbeaufgabe>(f, std::vector<std::string> {"Frage"}, "42");
        };
        stelle(1);
        // The description of the question is set when the event loop next runs, so without this
        // call the tests would start before it is there.
        QCoreApplication::processEvents();
    }
    // An empty name means that the label's visible text is read out as it is.
    std::string name() const { return form->lb_meldung.accessibleName(); }
};

TEST_F(Vorgelesen, TheQuestionPaneDescribesTheQuestionInWords)
{
    EXPECT_EQ(form->Memo1.text(), "Welche Lösungen hat die Gleichung:\nx²-1/4 = 0");
    // The visible text keeps its signs while the description spells them out: "²" becomes
    // "Quadrat", "1/4" becomes "ein Viertel" and "=" becomes "gleich".
    EXPECT_EQ(form->Memo1.accessibleDescription(),
        "Welche Lösungen hat die Gleichung:\nx Quadrat minus ein Viertel gleich 0");
    EXPECT_EQ(form->Memo1.accessibleName(), "Aufgabe");
    // The pane is written line by line; its description follows when that is done.
    form->Memo1.append("y = -x²");
    EXPECT_EQ(form->Memo1.accessibleDescription(),
        "Welche Lösungen hat die Gleichung:\nx Quadrat minus ein Viertel gleich 0");
    // Lets the postponed update run. The description then covers all three lines, not just the one
    // appended.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->Memo1.accessibleDescription(),
        "Welche Lösungen hat die Gleichung:\nx Quadrat minus ein Viertel gleich 0\ny gleich "
        "minus x Quadrat");
}

TEST_F(Vorgelesen, TheSolutionIsNamedInWordsAPlainMessageIsNot)
{
    EXPECT_EQ(antworte(""), Urteil::eingabefehler);
    EXPECT_EQ(meldung(), "Es wurde nichts eingegeben");
    EXPECT_EQ(name(), "") << "a plain message is read as it stands";
    form->bt_ls.click();
    EXPECT_EQ(meldung(), "-0,50;   0,50");
    // The minus sign is read as a word, and the semicolon between the two solutions as "und".
    EXPECT_EQ(name(), "minus 0,50 und 0,50");
    EXPECT_EQ(form->lb_meldung.accessibleDescription(), "Meldung");

    // The next exercise's input error and its plain number carry no name of the one before.
    stelle(2);
    EXPECT_EQ(antworte(""), Urteil::eingabefehler);
    EXPECT_EQ(name(), "");
    form->bt_ls.click();
    EXPECT_EQ(meldung(), "42");
    // "42" reads the same in words, so the name stays empty and does not keep the pair of
    // solutions from the exercise before.
    EXPECT_EQ(name(), "");
    EXPECT_EQ(form->lb_meldung.accessibleDescription(), "Meldung");
}

// Bar heights: balkenhoehe 319 in a 300 s test.
// Closing the window during a test asks first; "Nein" keeps it, and with no test it just closes.
// The program hands in no hints window: the menu entry makes one and keeps it for the next
// time.
TEST_F(Testablauf, HintsWindowIsMadeWhenFirstOpenedAndKept)
{
    // The precondition of this test: with a window already handed in, the menu entry would have
    // nothing to make.
    ASSERT_EQ(form->Eingabehinweise, nullptr);
    std::vector<QWidget *> gezeigt;
    auto oeffne = [&] {
        // Queued first, because the menu entry's click returns only once the modal window is
        // closed. The pointer is stored even when it is null, so a window that did not open shows
        // up in the checks below.
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            gezeigt.push_back(w);
            if (w)
                w->close();
        });
        form->Eingabehinweise1.click();
    };
    oeffne();
    oeffne();
    ASSERT_EQ(gezeigt.size(), 2u);
    ASSERT_NE(gezeigt[0], nullptr);
    EXPECT_EQ(gezeigt[0]->windowTitle(), QStringLiteral("Eingabehinweise"));
    // As a child of the main window the hints window is deleted together with it, so nobody else
    // has to free it.
    EXPECT_EQ(gezeigt[0]->parentWidget(), form.get());
    // The second click shows the same object again; a new window at each opening would give two
    // addresses.
    EXPECT_EQ(gezeigt[1], gezeigt[0]);
    EXPECT_EQ(static_cast<QWidget *>(form->Eingabehinweise), gezeigt[0]);
}

TEST_F(Testablauf, ClosingDuringATestAsksFirst)
{
    std::vector<std::string> fragen;
    bool antwort = false;
    const TFragefang fang([&](const std::string &text, const std::string &titel) {
        fragen.push_back(text);
        EXPECT_EQ(titel, "Kelvora");
        return antwort;
    });
    // Sends the close event by hand, so its accepted flag can be read afterwards. Qt creates the
    // event accepted, so a refusal has to be set by the window.
    auto schliessen = [this] {
        QCloseEvent e;
        QApplication::sendEvent(form.get(), &e);
        return e.isAccepted();
    };
    EXPECT_TRUE(schliessen()) << "no test yet";
    starte();
    EXPECT_FALSE(schliessen());
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], "Der Test läuft noch. Kelvora trotzdem beenden?");
    EXPECT_TRUE(form->Timer1.enabled()) << "the test goes on";
    antwort = true;
    EXPECT_TRUE(schliessen());
    // Broken off so that the last close meets an ended test. The answer is back at "Nein", so the
    // close can be accepted only if no question is asked.
    form->bt_abbruch.click();
    antwort = false;
    EXPECT_TRUE(schliessen()) << "the test is over";
    EXPECT_EQ(fragen.size(), 2u);
}

// One state of the score and the clock, with the bar heights it must give in a test of 300
// seconds.
struct Balkenfall
{
    int sekunden, richtig, falsch;
    // leer is the grey bar, which stands for the time passed while nothing is scored. With at
    // least one scored exercise it is 0, and the other two bars share the height.
    int leer, hoeheRichtig, hoeheFalsch;
};

class Balken : public Testablauf, public ::testing::WithParamInterface<Balkenfall>
{ };

TEST_P(Balken, HeightsFollowTheIntegerFormulas)
{
    const Balkenfall f = GetParam();
    starte();
    form->richtig = f.richtig;
    form->falsch = f.falsch;
    form->sekunden = f.sekunden;
    // Called with 0, wertung must redraw from the counters just set. If it also scored a right
    // answer, the case with 1 right and 2 wrong at 150 s would give 79 for the right bar, not 53.
    form->wertung(0);
    EXPECT_EQ(form->lb_leer.height(), f.leer);
    if (f.richtig + f.falsch == 0) {
        // The column's lower edge is at 344, and a bar's top is that edge minus its height: at 150
        // s, 344 - 159 = 185.
        EXPECT_EQ(form->lb_leer.top(), 344 - f.leer) << "grey bar grows up from the clock";
    } else {
        EXPECT_EQ(form->hoeheRichtig, f.hoeheRichtig);
        EXPECT_EQ(form->hoeheFalsch, f.hoeheFalsch);
        EXPECT_EQ(form->lb_falsch.top(), 344 - f.hoeheFalsch);
        // The right bar stands on the wrong one. With heights 53 and 106 the wrong bar starts at
        // 344 - 106 = 238 and the right bar at 238 - 53 = 185.
        EXPECT_EQ(form->lb_richtig.top(), 344 - f.hoeheFalsch - f.hoeheRichtig);
        EXPECT_EQ(form->lb_richtig.height(), f.hoeheRichtig);
    }
}

// Each height is cut to a whole number by itself, so the two need not fill the column: 3 right and
// 2 wrong at 300 s give 319*3/5 = 191 and 319*2/5 = 127, together 318 of 319. For the grey bar,
// 319*150/300 = 159.5 becomes 159.
INSTANTIATE_TEST_SUITE_P(Tabelle, Balken,
    ::testing::Values(Balkenfall {0, 0, 0, 0, 0, 0}, Balkenfall {1, 0, 0, 1, 0, 0},
        Balkenfall {150, 0, 0, 159, 0, 0}, Balkenfall {300, 0, 0, 319, 0, 0},
        // 319*150*1/3/300 = 53.16 -> 53; 319*150*2/3/300 = 106.33 -> 106
        Balkenfall {150, 1, 2, 0, 53, 106}, Balkenfall {300, 3, 2, 0, 191, 127},
        Balkenfall {7, 1, 0, 0, 7, 0}, Balkenfall {299, 0, 5, 0, 0, 317}));

// One exercise's events in the window, posed at second 0 and left at 90 before the test ends
// at 100, and what the record of the test makes of them.
struct Verlauf
{
    // Becomes part of the test's name, so it has to be unique in the table and made of letters,
    // digits and underscores.
    const char *name;
    // Takes the fixture as a parameter, because the table is built before any fixture object
    // exists.
    std::function<void(Testablauf &)> ereignisse;
    TUrteil urteil;
    // True only for a solution opened after the verdict. Where opening it is what decided the
    // verdict, this stays false.
    bool angesehen;
    // The second of the first scoring. Later events do not move it; an exercise left open gets the
    // second of "weiter", here 90.
    int sekunde;
    // Counts every input confirmed with "ok", malformed and empty ones included.
    std::size_t eingaben;
};

class Urteile : public Testablauf, public ::testing::WithParamInterface<Verlauf>
{ };

void ok(Testablauf &t, const char *text, int s)
{
    // The second is set before the answer, since the record stamps the verdict with the time it
    // finds.
    t.um(s);
    t.antworte(text);
}
void loesen(Testablauf &t, int s)
{
    t.um(s);
    t.form->bt_ls.click();
}
void vorrechnen(Testablauf &t, int s)
{
    t.um(s);
    t.form->bt_vorrechnen.click();
}

TEST_P(Urteile, TheFirstScoringDecidesLaterSolutionsAddTheNote)
{
    // Id 2 is needed because some of the sequences click "vorrechnen", which is shown for
    // exercises with lines.
    starte(2);
    GetParam().ereignisse(*this);
    um(90);
    form->bt_weiter.click();
    um(100);
    form->bt_abbruch.click();
    const TTestprotokoll &p = form->protokoll;
    // "weiter" at 90 poses a second exercise, which is still open when the test is broken off. It
    // is in the record but unscored, so the counts below come from the first one alone.
    ASSERT_EQ(p.aufgaben().size(), 2u);
    const TProtokollaufgabe &a = p.aufgaben()[0];
    EXPECT_EQ(a.urteil, GetParam().urteil);
    EXPECT_EQ(a.loesungAngesehen, GetParam().angesehen);
    EXPECT_EQ(a.sekunde, GetParam().sekunde);
    EXPECT_EQ(a.eingaben.size(), GetParam().eingaben);
    // A skipped exercise counts as scored too: the total goes up by one and the number of right
    // answers does not.
    EXPECT_EQ(p.bewertet(), a.urteil == TUrteil::nichtBewertet ? 0 : 1);
    EXPECT_EQ(p.richtig(), a.urteil == TUrteil::richtig ? 1 : 0);
    EXPECT_EQ(form->richtig + form->falsch, p.bewertet()) << "the record agrees with the score";
}

INSTANTIATE_TEST_SUITE_P(Verlaeufe, Urteile,
    ::testing::Values(
        Verlauf {"right", [](Testablauf &t) { ok(t, "42", 20); }, TUrteil::richtig, false, 20, 1},
        Verlauf {"wrong", [](Testablauf &t) { ok(t, "7", 21); }, TUrteil::falsch, false, 21, 1},
        Verlauf {"errorThenRight",
            [](Testablauf &t) {
                // Two inputs but one verdict: the error at 15 is recorded without scoring, and the
                // right answer at 22 sets the verdict and its second.
                ok(t, "x", 15);
                ok(t, "42", 22);
            },
            TUrteil::richtig, false, 22, 2},
        Verlauf {"loesen", [](Testablauf &t) { loesen(t, 30); }, TUrteil::loesungAngezeigt, false,
            30, 0},
        Verlauf {"errorThenLoesen",
            [](Testablauf &t) {
                ok(t, "", 15);
                loesen(t, 31);
            },
            TUrteil::loesungAngezeigt, false, 31, 1},
        Verlauf {"vorrechnen", [](Testablauf &t) { vorrechnen(t, 32); },
            TUrteil::loesungswegAngezeigt, false, 32, 0},
        Verlauf {"loesenThenVorrechnen",
            [](Testablauf &t) {
                // The solution at 33 scores the exercise. The worked solution at 40 changes
                // neither verdict nor second, and the note stays false because the verdict itself
                // already says that the solution was shown.
                loesen(t, 33);
                vorrechnen(t, 40);
            },
            TUrteil::loesungAngezeigt, false, 33, 0},
        Verlauf {"rightThenLoesen",
            [](Testablauf &t) {
                // Here the answer decides at 20, so the solution opened at 25 adds the note to a
                // verdict that stays right.
                ok(t, "42", 20);
                loesen(t, 25);
            },
            TUrteil::richtig, true, 20, 1},
        Verlauf {"wrongThenVorrechnen",
            [](Testablauf &t) {
                ok(t, "7", 20);
                vorrechnen(t, 25);
            },
            TUrteil::falsch, true, 20, 1},
        Verlauf {"skipped", [](Testablauf &) {}, TUrteil::uebersprungen, false, 90, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// A stand-in exercise with hints: "-42" shows the sign, "x" is the right parabola written in
// another form, and it would even name a mistake after the right answer, which the window
// must not show.
class TMitHinweis : public TProbeaufgabe
{
public:
    using TProbeaufgabe::TProbeaufgabe;
    TFehlerhinweis fehlerhinweis() const override
    {
        // Malformed input is handled first, since it has no verdict to explain: it gets a form
        // hint or none. After that come the right answer and "-42"; any other wrong answer, such
        // as "7", gets the empty hint, which tests as false.
        if (ungueltig)
            return ed_eingabe.text() == "x" ? TFehlerhinweis(formHinweis(0)) : TFehlerhinweis();
        if (korrekt || ed_eingabe.text() == "-42")
            return hinweis::vorzeichen;
        return {};
    }
};

class Hinweise : public Testablauf
{
protected:
    Hinweise()
    {
        // Replaces the function set by Testablauf, and has to do so before starte() poses the
        // first exercise.
        form->erzeuger = [](int, TAufgabenfenster &f) -> std::unique_ptr<Taufgabe> {
            return std::make_unique<TMitHinweis>(f, std::vector<std::string> {"Frage"}, "42");
        };
        starte();
    }
    // Refers to the newest input of the newest exercise, so at least one input must have been
    // confirmed since the last "weiter". Otherwise back() would be called on an empty list.
    const TEingabe &letzteEingabe() const
    {
        return form->protokoll.aufgaben().back().eingaben.back();
    }
    QRect meldungsplatz() const { return form->lb_meldung.widget()->geometry(); }
};

TEST_F(Hinweise, AWrongAnswerShowsItsHintInTheRedOfTheMessages)
{
    EXPECT_EQ(antworte("-42"), Urteil::falsch);
    EXPECT_TRUE(form->lb_meldung.visible());
    EXPECT_EQ(meldung(), "Vorzeichen prüfen.");
    EXPECT_EQ(form->lb_meldung.color(), clRed);
    EXPECT_EQ(form->lb_meldung.fontSize(), 8);
    // The label's usual place. A longer text may enlarge it, and the next short message must bring
    // it back to this rectangle.
    EXPECT_EQ(meldungsplatz(), QRect(16, 360, 169, 41));
    EXPECT_EQ(punkte(), "0:1");
    EXPECT_EQ(letzteEingabe().hinweis.text, "Vorzeichen prüfen.");
    // Typing hides it like any message; "lösen" shows the solution in its place.
    QTest::keyClicks(form->Edit1.widget(), "4");
    EXPECT_FALSE(form->lb_meldung.visible());
    form->bt_ls.click();
    EXPECT_EQ(meldung(), "42");
    // The wrong answer has already scored the exercise, so the solution shown after it adds
    // nothing.
    EXPECT_EQ(punkte(), "0:1");
}

TEST_F(Hinweise, NoHintForARightAnswerNorWhereNoMistakeIsRecognised)
{
    EXPECT_EQ(antworte("7"), Urteil::falsch);
    EXPECT_FALSE(form->lb_meldung.visible());
    EXPECT_FALSE(letzteEingabe().hinweis);
    form->bt_weiter.click();
    // This exercise does offer a hint for a right answer, so an empty message shows that the
    // window holds it back.
    EXPECT_EQ(antworte("42"), Urteil::richtig);
    EXPECT_FALSE(form->lb_meldung.visible());
    EXPECT_FALSE(letzteEingabe().hinweis);
    EXPECT_EQ(punkte(), "1:2");
}

TEST_F(Hinweise, TheRightParabolaInAnotherFormKeepsTheMessageAndTheHintFollows)
{
    EXPECT_EQ(antworte("x"), Urteil::eingabefehler);
    // On screen the message and the hint are joined by a space; the record keeps them apart, as
    // the checks on letzteEingabe() show.
    EXPECT_EQ(meldung(), std::string(meldungForm) + " " + formHinweis(0).text);
    // Four lines: the label grows into the free room on the stage, clear of the answer field.
    const QRect platz = meldungsplatz();
    EXPECT_GT(platz.height(), 41);
    EXPECT_TRUE(QRect(QPoint(0, 0), form->buehne->size()).contains(platz));
    EXPECT_GT(platz.top(), form->Edit1.widget()->geometry().bottom());
    EXPECT_EQ(letzteEingabe().meldung, meldungForm);
    EXPECT_EQ(letzteEingabe().hinweis.text, formHinweis(0).text);
    // A right parabola in the wrong form is still an input error: nothing is scored, and the
    // student can go on trying.
    EXPECT_EQ(punkte(), "0:0");
    EXPECT_TRUE(form->bt_ok.enabled());
    // The next message takes the label in its own place again.
    EXPECT_EQ(antworte(""), Urteil::eingabefehler);
    EXPECT_EQ(meldung(), meldungLeer);
    EXPECT_EQ(meldungsplatz(), QRect(16, 360, 169, 41));
}

TEST_F(Hinweise, SwitchedOffNothingIsShownOrKeptAndTheVerdictStays)
{
    // The constructor has already started a test with hints. It is ended and the switch changed
    // before the next one starts, whose record then says that it ran without them.
    form->bt_abbruch.click();
    form->fehlerhinweise = false;
    starte();
    EXPECT_FALSE(form->protokoll.mitHinweisen());
    EXPECT_EQ(antworte("x"), Urteil::eingabefehler);
    EXPECT_EQ(meldung(), meldungForm);
    EXPECT_FALSE(letzteEingabe().hinweis);
    EXPECT_EQ(antworte("-42"), Urteil::falsch);
    EXPECT_FALSE(form->lb_meldung.visible());
    EXPECT_FALSE(letzteEingabe().hinweis);
    EXPECT_EQ(punkte(), "0:1");
}

// "Fehler üben" after a test: stand-in exercises whose question names the id and a running
// number (or, where a test says, the next of its own numbers); "42" is right, "7" wrong.
class Uebungsrunde : public FensterTest
{
protected:
    Uebungsrunde()
    {
        form->erzeuger = [this](int id, TAufgabenfenster &f) -> std::unique_ptr<Taufgabe> {
            // Logs each exercise asked for, including those the round throws away because their
            // question has been seen before.
            gestellt.push_back(id);
            // The running number makes every question different. With a fixed text, a second
            // exercise of the same id would look like a repeat and be refused by the round.
            std::string n = std::to_string(++nummer);
            if (!naechsteFragen.empty()) {
                n = naechsteFragen.front();
                naechsteFragen.erase(naechsteFragen.begin());
            }
            return std::make_unique<TProbeaufgabe>(
                f, std::vector<std::string> {"Frage " + std::to_string(id), n}, "42", 1);
        };
    }

    // A test posing these ids in this order, each answered right or wrong, then broken off.
    void spieleTest(std::initializer_list<std::pair<int, bool>> aufgaben)
    {
        // Starts from an empty selection and fills in the ids by hand, which fixes their order.
        // anzahl is both the count and the next free index.
        form->folge = std::make_unique<TFolge>(TAufgabenmenge {});
        for (const auto &[id, richtig] : aufgaben)
            form->folge->nummern[form->folge->anzahl++] = id;
        form->N5Minuten1.click();
        bool erste = true;
        for (const auto &[id, richtig] : aufgaben) {
            // Starting the test poses the first exercise, so "weiter" is needed from the second
            // one on; a click before the first answer would score it as wrong.
            if (!erste)
                form->bt_weiter.click();
            erste = false;
            // Seven seconds for each exercise give the test a known length: two exercises end at
            // 0:14.
            for (int i = 0; i < 7; ++i)
                form->Timer1Timer();
            antworte(richtig ? "42" : "7");
        }
        form->bt_abbruch.click();
        // Cleared at the end, so that the log holds just what is asked for after the test.
        gestellt.clear();
    }

    // The id of the exercise on screen, as its question names it.
    int aufgabeVon() const { return std::stoi(frage().at(0).substr(6)); }

    // What the test left in the window and its record, to hold against later.
    struct Teststand
    {
        std::string punkte, zeit;
        int richtig, falsch, sekunden;
        // Top and height of the right, wrong and grey bars in this order, six numbers in all.
        std::vector<int> balken;
        // Verdict and number of inputs for each exercise, enough to notice if the round writes
        // into the test's record.
        std::vector<std::pair<TUrteil, std::size_t>> aufgaben;
        bool operator==(const Teststand &) const = default;
        // GoogleTest finds this function by the type of its argument and uses it when a comparison
        // fails, so the message shows values and not raw bytes.
        friend void PrintTo(const Teststand &t, std::ostream *os)
        {
            *os << t.punkte << ", " << t.zeit << ", " << t.richtig << " right, " << t.falsch
                << " wrong, " << t.sekunden << " s, bars";
            for (int b : t.balken)
                *os << " " << b;
            *os << ", record";
            for (const auto &[urteil, eingaben] : t.aufgaben)
                *os << " " << inWorten(urteil) << " (" << eingaben << ")";
        }
    };
    Teststand teststand() const
    {
        // The values are assigned by position, so their order must follow the members of
        // Teststand. The two empty lists are filled below.
        Teststand t {form->lb_punkte.caption(), form->lb_zeit.caption(), form->richtig,
            form->falsch, form->sekunden, {}, {}};
        for (const TLabel *b : {&form->lb_richtig, &form->lb_falsch, &form->lb_leer})
            t.balken.insert(t.balken.end(), {b->top(), b->height()});
        for (const TProtokollaufgabe &a : form->protokoll.aufgaben())
            t.aufgaben.push_back({a.urteil, a.eingaben.size()});
        return t;
    }

    // The window as after a test: nothing to do but look, the test's menus back.
    void pruefeNachDemTest()
    {
        for (TButton *b : {&form->bt_ok, &form->bt_weiter, &form->bt_ls, &form->bt_abbruch})
            EXPECT_FALSE(b->enabled()) << b->caption();
        EXPECT_FALSE(form->Timer1.enabled());
        EXPECT_TRUE(form->Aufgabentypen1.enabled());
        EXPECT_TRUE(form->Auswertung1.enabled());
        // During a round the description is "Punktestand der Übung"; it has to change back
        // together with the score.
        EXPECT_EQ(form->lb_punkte.accessibleDescription(), "Punktestand");
        EXPECT_FALSE(form->uebt());
    }

    std::vector<int> gestellt;
    std::vector<std::string> naechsteFragen;
    int nummer = 0;
    std::vector<std::string> mitteilungen;
    // Declared after mitteilungen, which it writes to, so it is created later and destroyed
    // earlier than that list.
    TMitteilungsfang mitteilungsfang {[this](const std::string &text, const std::string &titel) {
        mitteilungen.push_back(text);
        EXPECT_EQ(titel, "Fehler üben");
    }};
};

constexpr const char *gutGemacht
    = "Alle Aufgabenarten zweimal hintereinander richtig. Gut gemacht!";

// The vertex and the zeros wrong: they take turns, each until it is right twice in a row, and
// the round ends by itself; the test's score, bars, time and record are as the test left them.
TEST_F(Uebungsrunde, TwoMissedKindsAlternateUntilEachIsRightTwiceInARow)
{
    // Two of the three are missed, so ids 13 and 32 go into the round and 23 stays out of it.
    spieleTest({{13, false}, {23, true}, {32, false}});
    const Teststand vorher = teststand();
    ASSERT_EQ(vorher.punkte, "1:3");
    TSkriptquelle keineZiehung {};
    form->starteUebung();
    ASSERT_TRUE(form->uebt());
    EXPECT_EQ(form->lb_zeit.caption(), "Übung");
    EXPECT_EQ(form->lb_punkte.caption(), "0:0");
    EXPECT_EQ(form->lb_punkte.accessibleDescription(), "Punktestand der Übung");
    EXPECT_FALSE(form->Timer1.enabled()) << "no time limit";
    EXPECT_FALSE(form->Aufgabentypen1.enabled());
    EXPECT_TRUE(form->Auswertung1.enabled()) << "the review still shows the test";
    // Id 13 is done after its third exercise (wrong, right, right). Id 32 is right, then wrong,
    // which sets it back, and so needs two more. Once 13 is done, 32 comes twice running.
    const std::pair<int, bool> gang[]
        = {{13, false}, {32, true}, {13, true}, {32, false}, {13, true}, {32, true}, {32, true}};
    const char *punkte[] = {"0:1", "1:2", "2:3", "2:4", "3:5", "4:6"};
    for (std::size_t i = 0; i < std::size(gang); ++i) {
        const auto [id, richtig] = gang[i];
        ASSERT_EQ(aufgabeVon(), id) << "exercise " << i;
        EXPECT_TRUE(form->bt_ok.enabled());
        EXPECT_TRUE(form->bt_ls.enabled());
        EXPECT_EQ(antworte(richtig ? "42" : "7"), richtig ? Urteil::richtig : Urteil::falsch);
        // The last answer ends the round and the label shows the test's score again, so 5:7 is
        // never seen there. punkte has no seventh entry for it.
        if (i + 1 == std::size(gang))
            break;
        EXPECT_EQ(form->lb_punkte.caption(), punkte[i]);
        EXPECT_TRUE(mitteilungen.empty());
        form->bt_weiter.click();
    }
    EXPECT_EQ(gestellt, (std::vector<int> {13, 32, 13, 32, 13, 32, 32}));
    EXPECT_EQ(mitteilungen, std::vector<std::string> {gutGemacht});
    pruefeNachDemTest();
    EXPECT_TRUE(form->aufgabe) << "the last exercise stays on screen";
    // The colour still shows the verdict on the last practice answer, although the score is the
    // test's again.
    EXPECT_EQ(form->Shape1.brushColor(), clLime);
    EXPECT_EQ(teststand(), vorher);
    // A worked solution asked for now counts for nothing.
    form->bt_vorrechnen.click();
    EXPECT_EQ(teststand(), vorher);
}

// A kind stays in until two rights in a row: whatever else scores it first resets its count.
TEST_F(Uebungsrunde, WrongLoesenVorrechnenAndWeiterKeepAKindIn)
{
    // Each entry spoils the second exercise of the round in its own way. "weiter" has nothing to
    // do itself, because the click after verfehle() already leaves the exercise open and
    // unanswered.
    const std::pair<const char *, std::function<void()>> faelle[] = {
        {"wrong", [this] { antworte("7"); }},
        {"loesen", [this] { form->bt_ls.click(); }},
        {"vorrechnen", [this] { form->bt_vorrechnen.click(); }},
        {"weiter", [] {}},
        {"input error, then loesen",
            [this] {
                antworte("x");
                form->bt_ls.click();
            }},
    };
    for (const auto &[name, verfehle] : faelle) {
        spieleTest({{23, false}});
        const Teststand vorher = teststand();
        form->starteUebung();
        antworte("42");
        form->bt_weiter.click();
        verfehle();
        form->bt_weiter.click();
        // The first right answer had brought the count to 1, and the miss puts it back to 0. The
        // right answer that follows makes it 1 again, so a fourth exercise is needed to reach two
        // in a row.
        EXPECT_EQ(form->uebung->inFolge(23), 0) << name;
        antworte("42");
        form->bt_weiter.click();
        ASSERT_TRUE(form->uebt()) << name << ": right, missed, right is not twice in a row";
        // Right, missed, right: two of three. The fourth answer ends the round.
        EXPECT_EQ(form->lb_punkte.caption(), "2:3") << name;
        EXPECT_TRUE(mitteilungen.empty()) << name;
        antworte("42");
        EXPECT_FALSE(form->uebt()) << name;
        EXPECT_EQ(mitteilungen.size(), 1u) << name;
        EXPECT_EQ(gestellt, (std::vector<int> {23, 23, 23, 23})) << name;
        EXPECT_EQ(teststand(), vorher) << name;
        mitteilungen.clear();
    }
}

// The question the student missed, or one posed before in the round, is made again: the next
// one is made instead.
TEST_F(Uebungsrunde, TheMissedQuestionIsNeverPosedAgain)
{
    naechsteFragen = {"missed"};
    spieleTest({{13, false}});
    // The first two are turned down as the question missed in the test and the third is posed,
    // which makes three requests for one exercise.
    naechsteFragen = {"missed", "missed", "neu"};
    form->starteUebung();
    EXPECT_EQ(frage(), (std::vector<std::string> {"Frage 13", "neu"}));
    EXPECT_EQ(gestellt.size(), 3u);
    ASSERT_EQ(form->protokoll.aufgaben().size(), 1u);
    EXPECT_EQ(form->protokoll.aufgaben()[0].frage[1], "missed") << "the record keeps the test's";
    // "neu" was posed earlier in this round and "missed" in the test, so both are passed over.
    naechsteFragen = {"neu", "missed", "neuer"};
    antworte("7");
    form->bt_weiter.click();
    EXPECT_EQ(frage(), (std::vector<std::string> {"Frage 13", "neuer"}));
}

TEST_F(Uebungsrunde, AbbrechenEndsTheRoundAndLaterSolutionsCountForNothing)
{
    // Two missed kinds, so that one right answer cannot finish the round before it is broken off.
    spieleTest({{13, false}, {32, false}});
    const Teststand vorher = teststand();
    form->starteUebung();
    antworte("42");
    form->bt_weiter.click();
    form->bt_abbruch.click();
    pruefeNachDemTest();
    EXPECT_TRUE(mitteilungen.empty()) << "broken off, not done";
    EXPECT_EQ(teststand(), vorher);
    form->bt_ls.click();
    // After a test this button can still score the exercise left open. After a round the exercise
    // on screen belongs to the round, so neither the score nor the record may change.
    form->bt_vorrechnen.click();
    EXPECT_EQ(teststand(), vorher) << "the exercise on screen is no longer the test's";
    EXPECT_EQ(form->protokoll.aufgaben().size(), 2u);
}

TEST_F(Uebungsrunde, ANewTestEndsTheRoundWithoutScoringItsExercise)
{
    spieleTest({{13, false}});
    form->starteUebung();
    form->N10Minuten1.click();
    // The round object itself is gone, not just finished, so the answer below is scored in the new
    // test.
    EXPECT_FALSE(form->uebung);
    EXPECT_EQ(form->lb_punkte.caption(), "0:0");
    EXPECT_EQ(form->lb_punkte.accessibleDescription(), "Punktestand");
    EXPECT_EQ(form->lb_zeit.caption(), "00:00");
    EXPECT_TRUE(form->Timer1.enabled());
    EXPECT_EQ(form->richtig + form->falsch, 0);
    EXPECT_TRUE(form->protokoll.laeuft());
    EXPECT_EQ(form->protokoll.aufgaben().size(), 1u) << "only the new test's first exercise";
    antworte("7");
    EXPECT_EQ(form->lb_punkte.caption(), "0:1") << "scored in the test again";
}

// Closing the window during a round asks nothing: the round keeps nothing that could be lost
// that closing after the test would not lose as well.
TEST_F(Uebungsrunde, ClosingDuringARoundAsksNothing)
{
    spieleTest({{13, false}});
    form->starteUebung();
    int gefragt = 0;
    const TFragefang fang([&](const std::string &, const std::string &) {
        ++gefragt;
        // "Nein" would keep the window open, so a question asked by mistake would fail both
        // checks.
        return false;
    });
    QCloseEvent e;
    QApplication::sendEvent(form.get(), &e);
    EXPECT_TRUE(e.isAccepted());
    EXPECT_EQ(gefragt, 0);
}

TEST_F(Uebungsrunde, NothingToPractiseAfterATestWithoutMistakes)
{
    spieleTest({{13, true}, {32, true}});
    const Teststand vorher = teststand();
    // With nothing missed, the call creates no round and leaves the window in the state after the
    // test.
    form->starteUebung();
    EXPECT_FALSE(form->uebung);
    EXPECT_EQ(teststand(), vorher);
    EXPECT_FALSE(form->bt_weiter.enabled());
}

// The button of the review closes it and starts the round; the review opened during the round
// still shows the test, and its button starts the round afresh.
TEST_F(Uebungsrunde, TheReviewsButtonStartsTheRound)
{
    TAuswertung fenster(form.get());
    form->Auswertung = &fenster;
    spieleTest({{13, false}, {32, true}});
    auto oeffne = [&](bool ueben) {
        bool gesehen = false;
        // Queued before the menu entry is clicked, since that click returns only when the review
        // is closed. gesehen shows that the function really ran inside it.
        QTimer::singleShot(0, [&, ueben] {
            ASSERT_EQ(QApplication::activeModalWidget(), &fenster);
            gesehen = true;
            EXPECT_TRUE(fenster.bt_ueben->isEnabled());
            // Holds during a round as well: the review reads the test's record and not the
            // practice score in the main window.
            EXPECT_EQ(fenster.lb_punkte->text(), "1:2") << "the test's score";
            EXPECT_EQ(fenster.Liste->model()->rowCount(), 2);
            if (ueben)
                QTest::mouseClick(fenster.bt_ueben, Qt::LeftButton);
            else
                fenster.close();
        });
        form->Auswertung1.click();
        EXPECT_TRUE(gesehen);
        EXPECT_FALSE(fenster.isVisible());
    };
    oeffne(false);
    EXPECT_FALSE(form->uebung) << "closed without the button";
    oeffne(true);
    ASSERT_TRUE(form->uebt());
    EXPECT_EQ(gestellt, std::vector<int> {13});
    antworte("42");
    form->bt_weiter.click();
    ASSERT_EQ(form->lb_punkte.caption(), "1:1");
    // Id 13 has one right answer by now. Starting again drops the old round, so both the score and
    // the count for 13 begin at 0.
    oeffne(true);
    EXPECT_EQ(form->lb_punkte.caption(), "0:0") << "a fresh round";
    EXPECT_EQ(form->uebung->inFolge(13), 0);
    form->bt_abbruch.click();
    EXPECT_EQ(form->lb_punkte.caption(), "1:2");
    EXPECT_EQ(form->lb_zeit.caption(), "0:14");
}

// The parabolas to put in order are only in the picture: the record keeps what a screen reader
// reads of it, so that the practice round can tell two such exercises apart.
TEST_F(FensterTest, TheRecordKeepsWhatAScreenReaderReadsOfThePicture)
{
    stelle(19);
    ASSERT_EQ(form->protokoll.aufgaben().size(), 1u);
    const std::string &text = form->protokoll.aufgaben()[0].bildtext;
    // Only the beginning is compared, as the numbers of the parabolas are drawn at random.
    EXPECT_TRUE(text.starts_with("A: y gleich ")) << text;
    EXPECT_EQ(text, form->Image1.accessibleDescription());
}

// The same with the real exercises and scripted draws: the vertex and the zeros wrong, then
// vertices and zeros with new numbers in turn; a draw that gives the missed vertex again is
// made anew.
TEST_F(FensterTest, PractisingTheVertexAndTheZerosWithNewNumbers)
{
    std::vector<std::string> mitteilungen;
    const TMitteilungsfang fang(
        [&](const std::string &text, const std::string &) { mitteilungen.push_back(text); });
    const std::initializer_list<int> faktoren {-2, -1, 1, 2}, zahlen {-2, -1, 0, 1, 2};
    // The two draws are b and c in y = (x+b)²+c, so 3 and -2 give y = (x+3)²-2.
    auto scheitel = [](int b, int c) {
        return std::vector {zieheZufall(-20, 20, b), zieheZufall(-20, 20, c)};
    };
    // The three draws are f, s and d in y = f(x+s)²+d: -1, 2 and 1 give y = -(x+2)²+1.
    auto parabel = [&](int f, int s, int d) {
        return std::vector {zieheAus(faktoren, f), zieheAus(zahlen, s), zieheAus(zahlen, d)};
    };
    form->folge = std::make_unique<TFolge>(TAufgabenmenge {});
    form->folge->nummern[form->folge->anzahl++] = 13;
    form->folge->nummern[form->folge->anzahl++] = 32;
    {
        // The scripted draws are in force just for the block around the click that poses the
        // exercise.
        TSkriptquelle q(scheitel(3, -2));
        form->N5Minuten1.click();
    }
    EXPECT_EQ(frage().at(1), "y = (x+3)²-2");
    // A well-formed point, so it is scored as wrong and not refused as an input error; the vertex
    // is at (-3|-2).
    antworte("(0|0)");
    {
        TSkriptquelle q(parabel(1, -1, -1));
        form->bt_weiter.click();
    }
    const std::vector<std::string> nullstellen = frage();
    // Wrong as well: y = (x-1)²-1 has its zeros at 0 and 2.
    antworte("7");
    form->bt_abbruch.click();
    ASSERT_EQ(form->lb_punkte.caption(), "0:2");

    const struct
    {
        // The draws used up by one step. The first step has two sets: 3, -2 repeats the missed
        // vertex and is discarded, and -1, 4 then gives y = (x-1)²+4.
        std::vector<std::pair<int, int>> ziehungen;
        std::string gleichung;
    } runde[] = {
        {verbinde(scheitel(3, -2), scheitel(-1, 4)), "y = (x-1)²+4"},
        {parabel(-1, 2, 1), "y = -(x+2)²+1"},
        {scheitel(0, 5), "y = x²+5"},
        {parabel(2, 0, -2), "y = 2x²-2"},
    };
    // Vertex and zeros take turns, so after four right answers each kind has been right twice in a
    // row and the round ends.
    for (std::size_t i = 0; i < std::size(runde); ++i) {
        {
            TSkriptquelle q(runde[i].ziehungen);
            if (i == 0)
                form->starteUebung();
            else
                form->bt_weiter.click();
        }
        ASSERT_TRUE(form->aufgabe);
        EXPECT_EQ(frage().at(1), runde[i].gleichung) << "exercise " << i;
        EXPECT_NE(frage(), nullstellen);
        // Types the exercise's own solution back, so the round also shows that the solutions are
        // accepted as answers.
        EXPECT_EQ(antworte(form->aufgabe->loesung), Urteil::richtig) << form->aufgabe->loesung;
    }
    EXPECT_EQ(mitteilungen, std::vector<std::string> {gutGemacht});
    // The score of the test, in which both were wrong; the four right answers of the round leave
    // no trace in it.
    EXPECT_EQ(form->lb_punkte.caption(), "0:2");
    EXPECT_EQ(form->protokoll.aufgaben().size(), 2u);
}

} // namespace
} // namespace kelvora::test
