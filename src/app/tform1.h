#pragma once

#include "exercises/base/taufgabe.h"
#include "testrun/tcodetest.h"
#include "testrun/tfolge.h"
#include "testrun/ttestprotokoll.h"
#include "testrun/tuebung.h"
#include "ui/tbutton.h"
#include "ui/tcheckbox.h"
#include "ui/tedit.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tmemo.h"
#include "ui/tmenuitem.h"
#include "ui/tpanel.h"
#include "ui/tshape.h"
#include "ui/ttimer.h"

#include <QMainWindow>

#include <functional>
#include <memory>

namespace kelvora {

class TAufgabentypen;
class TAuswertung;
class Teingabehinweise;
class Tloesungsblatt;
class TTestMitCode;

// The main window: question pane, answer field, graph, buttons, score column and menu.
// It runs the timed test and talks to the current exercise only through Taufgabe.
class TForm1 : public QMainWindow
{
public:
    TForm1();
    ~TForm1() override;

    // The fixed 648 x 460 layout, centred in the (maximised) window.
    QWidget *buehne;

    TMemo Memo1;
    TEdit Edit1;
    TCheckBox CheckBox1;
    TLabel lb_meldung;
    TImage Image1;
    TPanel Panel1;
    TButton bt_ok;
    TButton bt_weiter;
    TShape Shape1;
    TButton bt_ls;
    TButton bt_vorrechnen;
    TButton bt_abbruch;
    TPanel Panel2;
    TLabel lb_punkte;
    TLabel lb_zeit;
    TLabel lb_richtig;
    TLabel lb_falsch;
    TLabel lb_leer;
    TTimer Timer1;
    TMenuItem N5Minuten1;
    TMenuItem N10Minuten1;
    TMenuItem N30Minuten1;
    TMenuItem NTestMitCode1;
    TMenuItem Aufgabentypen1;
    TMenuItem Eingabehinweise1;
    TMenuItem Auswertung1;

    std::unique_ptr<Taufgabe> aufgabe;
    std::unique_ptr<TFolge> folge;
    // The exercises of a coded test while one runs (and after it, until the next test);
    // none in a plain test, which deals from folge.
    std::unique_ptr<TCodetest> codetest;
    bool beantwortet = false;
    int richtig = 0;
    int falsch = 0;
    int sekunden = 0;
    int testdauer = 0;
    int hoeheRichtig = 0;
    int hoeheFalsch = 0;
    int balkenhoehe = 0;

    // What happened in the current or last test, for its review.
    TTestprotokoll protokoll;
    // Whether a wrong answer is told its typical mistake: "Fehlerhinweise zeigen" of the
    // exercise-type dialog, read when it closes.
    bool fehlerhinweise = true;
    // "Fehler üben" after a test: the round while it runs, and after it while its last
    // exercise is on screen; none from the start of a test on. What it poses is never the test's.
    std::unique_ptr<TUebung> uebung;
    // The time a test begins at, for its record; tests and the screenshots pin it.
    std::function<TZeitpunkt()> uhr = jetzt;

    // Makes the exercise an id names; the catalogue, unless a test puts its own exercises in.
    std::function<std::unique_ptr<Taufgabe>(int id, TAufgabenfenster &fenster)> erzeuger;

    // The other windows of the run, created after this one and not owned here.
    TAufgabentypen *Aufgabentypen = nullptr;
    // The hints window; made when it is first opened, unless one is handed in.
    Teingabehinweise *Eingabehinweise = nullptr;
    Tloesungsblatt *Loesungsblatt = nullptr;
    // The review window; made when it is first opened, unless one is handed in.
    TAuswertung *Auswertung = nullptr;
    // The dialog for a test with a code; made when it is first opened, unless one is handed in.
    TTestMitCode *TestMitCode = nullptr;
    void setzeLoesungsblatt(Tloesungsblatt *blatt);

    // The controls an exercise borrows.
    TAufgabenfenster &aufgabenfenster() { return fenster; }

    void FormCreate();
    // During a test both ask first: the running test and its review would be lost.
    void N5Minuten1Click(const TMenuItem &sender);
    void TestMitCode1Click();
    // Starts the test a code names: its length, its types (for this test only) and its
    // exercises.
    void starteCodetest(const TTestcode &code);
    void bt_weiterClick();
    void bt_okClick();
    void bt_lsClick();
    void bt_vorrechnenClick();
    void bt_abbruchClick();
    void Timer1Timer();
    void Edit1Enter();
    void Aufgabentypen1Click();
    void Eingabehinweise1Click();
    void Auswertung1Click();
    void wertung(int d);
    // The hint after a wrong answer in the message label, in the red of its messages; after an
    // input error behind the message. Where the two need more room than the label's three
    // lines, it grows into the free room below and above it.
    void zeigeFehlerhinweis(const TFehlerhinweis &hinweis, bool nachEingabefehler);
    // Starts a practice round over the kinds the last test went wrong on; a running round
    // starts afresh. Nothing happens when the test missed nothing.
    void starteUebung();
    bool uebt() const { return uebung && uebung->laeuft(); }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Closing while a test runs asks first: a stray click must not throw the test away.
    void closeEvent(QCloseEvent *e) override;

private:
    // True when no test runs, or the student wants a new one all the same.
    bool neuerTestErlaubt();
    // The start of every test: counters, clock and record anew, then the first exercise.
    void beginne(int dauer);
    void setzeErgebnis(TColor farbe, const char *inWorten);
    // Hides the message label and puts it back in its place.
    void verbergeMeldung();
    // Scores the current exercise with its first verdict; later ones change nothing.
    void bewerte(TUrteil urteil);
    // The graph or picture of the current exercise for the record, if it shows one, with
    // what the review adds to it, and that picture in words.
    std::pair<TBild, std::string> bildDerAufgabe();
    void stelleUebungsaufgabe();
    // The window goes back to the test's score and time.
    void beendeUebung();
    std::string punkteDesTests, zeitDesTests;
    TAufgabenfenster fenster;
    std::unique_ptr<TAuswertung> eigeneAuswertung;
    std::unique_ptr<Teingabehinweise> eigeneEingabehinweise;
    std::unique_ptr<TTestMitCode> eigenerTestMitCode;
};

} // namespace kelvora
