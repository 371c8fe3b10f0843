#include "app/tform1.h"

#include "dialogs/taufgabentypen.h"
#include "dialogs/tauswertung.h"
#include "dialogs/teingabehinweise.h"
#include "dialogs/tloesungsblatt.h"
#include "dialogs/ttestmitcode.h"
#include "exercises/base/sprechtext.h"
#include "exercises/base/zufall.h"
#include "testrun/katalog.h"
#include "ui/qttext.h"
#include "ui/schrift.h"
#include "ui/tmeldung.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>
#include <string>

namespace kelvora {

namespace {

QAction *eintrag(QObject *eltern, const char *text)
{
    return new QAction(QString::fromUtf8(text), eltern);
}

// The message label's place; the stage ends 9 pixels below it.
constexpr int meldungLinks = 16, meldungOben = 360, meldungBreite = 169, meldungHoehe = 41;
constexpr int buehnenHoehe = 410;

} // namespace

TForm1::TForm1()
    : buehne(new QWidget)
    , Memo1(buehne)
    , Edit1(buehne)
    , CheckBox1(buehne)
    , lb_meldung(buehne)
    , Image1(buehne)
    , Panel1(buehne)
    , bt_ok(Panel1.widget())
    , bt_weiter(Panel1.widget())
    , Shape1(Panel1.widget())
    , bt_ls(Panel1.widget())
    , bt_vorrechnen(Panel1.widget())
    , bt_abbruch(Panel1.widget())
    , Panel2(buehne)
    , lb_punkte(Panel2.widget())
    , lb_zeit(Panel2.widget())
    , lb_richtig(Panel2.widget())
    , lb_falsch(Panel2.widget())
    , lb_leer(Panel2.widget())
    , N5Minuten1(eintrag(this, "&5 Minuten"))
    , N10Minuten1(eintrag(this, "&10 Minuten"))
    , N30Minuten1(eintrag(this, "&30 Minuten"))
    , NTestMitCode1(eintrag(this, "Test mit &Code…"))
    , Aufgabentypen1(eintrag(this, "&Aufgabentypen"))
    , Eingabehinweise1(eintrag(this, "&Eingabehinweise"))
    , Auswertung1(eintrag(this, "A&uswertung"))
    , erzeuger(erzeugeAufgabe)
    , fenster {Memo1, Edit1, lb_meldung, Image1, CheckBox1, bt_ls}
{
    setWindowTitle(QStringLiteral("Kelvora"));
    setObjectName(QStringLiteral("Form1"));
    setFont(schrift("MS Sans Serif", 11));

    // The controls keep their fixed pixel places; on a larger window the whole layout
    // stays centred.
    buehne->setObjectName(QStringLiteral("Buehne"));
    buehne->setFixedSize(640, 410);
    auto *mitte = new QWidget;
    auto *zeilen = new QVBoxLayout(mitte);
    auto *spalten = new QHBoxLayout;
    spalten->addStretch();
    spalten->addWidget(buehne);
    spalten->addStretch();
    zeilen->addStretch();
    zeilen->addLayout(spalten);
    zeilen->addStretch();
    setCentralWidget(mitte);

    Memo1.setBounds(16, 32, 169, 241);
    Memo1.setName("Memo1");
    Memo1.setAccessibleName("Aufgabe");
    // Screen readers get the formulas of questions, solutions and graphs in words.
    Memo1.setSprechform(sprechText);
    Memo1.setFont("Arial", 16);
    Memo1.setWordWrap(true);

    Edit1.setBounds(16, 280, 169, 28);
    Edit1.setName("Edit1");
    Edit1.setAccessibleName("Antwort");
    Edit1.setFontPixelSize(16);
    Edit1.onChange = [this] { Edit1Enter(); };
    Edit1.onEnter = [this] { Edit1Enter(); };

    CheckBox1.setBounds(16, 320, 169, 33);
    CheckBox1.setName("CheckBox1");
    CheckBox1.setAccessibleDescription("Zusatzantwort");
    CheckBox1.setFontPixelSize(16);
    CheckBox1.hide();

    lb_meldung.setBounds(meldungLinks, meldungOben, meldungBreite, meldungHoehe);
    lb_meldung.setName("lb_meldung");
    lb_meldung.setAccessibleDescription("Meldung");
    lb_meldung.setSprechform(sprechText);
    lb_meldung.setCentered(true);
    lb_meldung.setWordWrap(true);
    lb_meldung.setColor(clRed);
    lb_meldung.hide();

    Image1.setBounds(200, 32, 353, 329);
    Image1.setName("Image1");
    Image1.setAccessibleName("Grafik");
    Image1.setSprechform(sprechText);

    Panel1.setBounds(200, 360, 353, 41);
    Panel1.setName("Panel1");

    struct Knopf
    {
        TButton &knopf;
        const char *name;
        const char *text;
        int links, breite;
    };
    for (const Knopf &k :
        {Knopf {bt_ok, "bt_ok", "ok", 8, 41}, Knopf {bt_weiter, "bt_weiter", "weiter", 56, 49},
            Knopf {bt_ls, "bt_ls", "lösen", 152, 49},
            Knopf {bt_vorrechnen, "bt_vorrechnen", "vorrechnen", 208, 65},
            Knopf {bt_abbruch, "bt_abbruch", "abbrechen", 280, 65}}) {
        k.knopf.setBounds(k.links, 8, k.breite, 25);
        k.knopf.setName(k.name);
        k.knopf.setCaption(k.text);
        k.knopf.setEnabled(false);
        // Enter goes to the default button through the window; keyboard focus never
        // moves away from the answer field by clicking.
        k.knopf.widget()->setFocusPolicy(Qt::TabFocus);
    }
    bt_vorrechnen.setEnabled(true);
    bt_vorrechnen.hide();
    bt_weiter.setDefault(true);
    bt_ok.onClick = [this] { bt_okClick(); };
    bt_weiter.onClick = [this] { bt_weiterClick(); };
    bt_ls.onClick = [this] { bt_lsClick(); };
    bt_vorrechnen.onClick = [this] { bt_vorrechnenClick(); };
    bt_abbruch.onClick = [this] { bt_abbruchClick(); };

    Shape1.setBounds(112, 8, 33, 25);
    Shape1.setName("Shape1");
    Shape1.setAccessibleName("Ergebnis");
    setzeErgebnis(clWhite, "");

    Panel2.setBounds(568, 32, 57, 369);
    Panel2.setName("Panel2");
    struct Balken
    {
        TLabel &label;
        const char *name;
        const char *beschreibung;
        int oben, hoehe;
        TColor farbe;
    };
    for (const Balken &b : {Balken {lb_punkte, "lb_punkte", "Punktestand", 0, 25, clWhite},
             Balken {lb_zeit, "lb_zeit", "Zeit", 344, 25, clWhite},
             Balken {lb_richtig, "lb_richtig", "Balken richtig", 344, 1, clLime},
             Balken {lb_falsch, "lb_falsch", "Balken falsch", 344, 1, clRed},
             Balken {lb_leer, "lb_leer", "Balken Zeit", 344, 1, clGray}}) {
        b.label.setBounds(0, b.oben, 57, b.hoehe);
        b.label.setName(b.name);
        b.label.setAccessibleDescription(b.beschreibung);
        b.label.setColor(b.farbe);
    }
    for (TLabel *l : {&lb_punkte, &lb_zeit}) {
        l->setCentered(true);
        l->setFontPixelSize(16);
    }
    lb_punkte.setCaption("0:0");
    lb_zeit.setCaption("00:00");

    // Menu: "Neuer Test" with the three lengths (Tag = seconds), then two direct entries.
    QMenu *neu = menuBar()->addMenu(QStringLiteral("&Neuer Test"));
    neu->setObjectName(QStringLiteral("Neu1"));
    struct Laenge
    {
        TMenuItem &eintrag;
        const char *name;
        int sekunden;
    };
    for (const Laenge &l : {Laenge {N5Minuten1, "N5Minuten1", 300},
             Laenge {N10Minuten1, "N10Minuten1", 600}, Laenge {N30Minuten1, "N30Minuten1", 1800}}) {
        l.eintrag.Tag = l.sekunden;
        l.eintrag.action()->setObjectName(QString::fromUtf8(l.name));
        l.eintrag.onClick = [this, &e = l.eintrag] { N5Minuten1Click(e); };
        neu->addAction(l.eintrag.action());
    }
    NTestMitCode1.action()->setObjectName(QStringLiteral("NTestMitCode1"));
    NTestMitCode1.onClick = [this] { TestMitCode1Click(); };
    neu->addAction(NTestMitCode1.action());
    Aufgabentypen1.action()->setObjectName(QStringLiteral("Aufgabentypen1"));
    Aufgabentypen1.onClick = [this] { Aufgabentypen1Click(); };
    menuBar()->addAction(Aufgabentypen1.action());
    Eingabehinweise1.action()->setObjectName(QStringLiteral("Eingabehinweise1"));
    Eingabehinweise1.onClick = [this] { Eingabehinweise1Click(); };
    menuBar()->addAction(Eingabehinweise1.action());
    // The review of the last test: there is none before a test has ended.
    Auswertung1.action()->setObjectName(QStringLiteral("Auswertung1"));
    Auswertung1.onClick = [this] { Auswertung1Click(); };
    Auswertung1.setEnabled(false);
    menuBar()->addAction(Auswertung1.action());

    Timer1.setInterval(1000);
    Timer1.onTimer = [this] { Timer1Timer(); };
    // The graph follows the answer field; it takes the focus only while an exercise wants keys.
    setTabOrder(Edit1.widget(), Image1.widget());
    setTabOrder(Image1.widget(), bt_ok.widget());
    setTabOrder(bt_ok.widget(), bt_weiter.widget());
    setTabOrder(bt_weiter.widget(), bt_ls.widget());
    setTabOrder(bt_ls.widget(), bt_vorrechnen.widget());
    setTabOrder(bt_vorrechnen.widget(), bt_abbruch.widget());
    setTabOrder(bt_abbruch.widget(), CheckBox1.widget());

    resize(648, 460);
    FormCreate();
}

TForm1::~TForm1()
{
    // The exercise borrows controls: it goes first.
    aufgabe.reset();
}

void TForm1::keyPressEvent(QKeyEvent *e)
{
    // Enter presses whichever of "ok" and "weiter" is the default button; the answer field
    // and the other controls pass it on to the window.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (bt_ok.isDefault())
            bt_ok.click();
        else if (bt_weiter.isDefault())
            bt_weiter.click();
        e->accept();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TForm1::closeEvent(QCloseEvent *e)
{
    if (protokoll.laeuft()
        && !frageJaNein(this, "Der Test läuft noch. Kelvora trotzdem beenden?", "Kelvora")) {
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

void TForm1::setzeLoesungsblatt(Tloesungsblatt *blatt)
{
    Loesungsblatt = blatt;
    fenster.loesungsblatt = blatt ? &blatt->Image1 : nullptr;
}

void TForm1::setzeErgebnis(TColor farbe, const char *inWorten)
{
    Shape1.setBrushColor(farbe);
    // The light's colour in words, for screen readers.
    Shape1.setAccessibleDescription(inWorten);
}

std::pair<TBild, std::string> TForm1::bildDerAufgabe()
{
    if (!Image1.visible())
        return {};
    std::string beschreibung = Image1.beschreibung();
    if (!aufgabe || !aufgabe->hatAuswertungsbild())
        return {Image1.schnappschuss(), std::move(beschreibung)};
    TBild bild = Image1.schnappschussMit([&] {
        if (const auto anders = aufgabe->zeichneFuerAuswertung())
            beschreibung = *anders;
    });
    return {std::move(bild), std::move(beschreibung)};
}

void TForm1::FormCreate()
{
    zufallsquelleSaeenAusUhr();
    folge = std::make_unique<TFolge>(standardmenge());
    Timer1.setEnabled(true);
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm1::N5Minuten1Click(const TMenuItem &sender)
{
    if (!neuerTestErlaubt())
        return;
    // A plain test deals from the user's own selection again.
    codetest.reset();
    beginne(sender.Tag);
}

bool TForm1::neuerTestErlaubt()
{
    // The clock keeps running while the question is open; if it ends the test meanwhile, the
    // question is closed as "Nein" and the ended test keeps its review.
    return !protokoll.laeuft()
        || frageJaNein(this, "Der Test läuft noch. Trotzdem einen neuen Test beginnen?", "Kelvora");
}

void TForm1::TestMitCode1Click()
{
    if (!neuerTestErlaubt())
        return;
    if (!TestMitCode) {
        eigenerTestMitCode = std::make_unique<TTestMitCode>(this);
        TestMitCode = eigenerTestMitCode.get();
    }
    const TKastenstand stand = Aufgabentypen ? Aufgabentypen->stand() : anfangsstand();
    if (const std::optional<TTestcode> code = TestMitCode->zeige(stand))
        starteCodetest(*code);
}

void TForm1::starteCodetest(const TTestcode &code)
{
    codetest = std::make_unique<TCodetest>(code);
    beginne(code.testdauer);
}

void TForm1::beginne(int dauer)
{
    // A new test ends a practice round; the exercise it left on screen is not the test's.
    if (uebt())
        beendeUebung();
    uebung.reset();
    richtig = 0;
    falsch = 0;
    for (TLabel *l : {&lb_falsch, &lb_richtig, &lb_leer})
        l->setHeight(0);
    lb_punkte.setCaption("0:0");
    balkenhoehe = Panel2.height() - lb_punkte.height() - lb_zeit.height();
    sekunden = 0;
    testdauer = dauer;
    lb_zeit.setCaption("00:00");
    bt_weiter.setEnabled(true);
    bt_abbruch.setEnabled(true);
    Aufgabentypen1.setEnabled(false);
    Auswertung1.setEnabled(false);
    // The code stays in sight, for a teacher who reads it off a student's screen.
    const std::string code = codetest ? codeText(codetest->code()) : "";
    setWindowTitle(qs(code.empty() ? "Kelvora" : "Kelvora – Test " + code));
    protokoll.beginne(testdauer, uhr(), code, fehlerhinweise);
    beantwortet = true;
    bt_weiterClick();
}

void TForm1::bt_weiterClick()
{
    // A practice round has no time limit.
    if (!uebung)
        Timer1.setEnabled(true);
    // Only an exercise that was posed can be counted wrong (an empty selection poses none).
    if (aufgabe) {
        bewerte(TUrteil::uebersprungen);
        if (!uebung) {
            auto [bild, beschreibung] = bildDerAufgabe();
            protokoll.verlassen(std::move(bild), std::move(beschreibung));
        }
    }
    beantwortet = false;
    verbergeMeldung();
    aufgabe.reset();
    if (uebung) {
        stelleUebungsaufgabe();
    } else {
        // Exercise k of a coded test comes from the code and k alone.
        const int id = codetest ? codetest->naechstes() : folge->naechstes();
        aufgabe = codetest ? codetest->erzeuge(id, fenster, erzeuger) : erzeuger(id, fenster);
        if (aufgabe) {
            const TAufgabentyp typ = aufgabentyp(id);
            protokoll.gestellt(id, typ.name, typ.gruppe, Memo1.lines(), aufgabe->loesung,
                Image1.accessibleDescription());
        }
    }
    // A snapshot taken in advance serves only a picture the review keeps as it is on the screen;
    // one that the exercise draws on for the review is taken when it is left.
    if (protokoll.laeuft())
        Image1.setzeVorhalten(!aufgabe || !aufgabe->hatAuswertungsbild());
    bt_ok.setEnabled(aufgabe != nullptr);
    bt_vorrechnen.setVisible(aufgabe && aufgabe->zeilenzahl > 0);
    setzeErgebnis(clWhite, "");
    bt_weiter.setDefault(false);
    bt_ok.setDefault(true);
}

void TForm1::bt_okClick()
{
    if (!aufgabe)
        return;
    verbergeMeldung();
    aufgabe->ungueltig = false;
    aufgabe->bewerten();
    // Only after a wrong answer or an input error; a right one never gets a hint.
    TFehlerhinweis hinweis;
    if (fehlerhinweise && (aufgabe->ungueltig || !aufgabe->korrekt))
        hinweis = aufgabe->fehlerhinweis();
    // A practice round keeps no record: the test's stays as the test left it.
    if (!uebung)
        protokoll.eingegeben(aufgabe->eingabe(), aufgabe->ungueltig, lb_meldung.caption(), hinweis);
    if (hinweis)
        zeigeFehlerhinweis(hinweis, aufgabe->ungueltig);
    if (aufgabe->ungueltig)
        return;
    if (aufgabe->korrekt)
        setzeErgebnis(clLime, "richtig");
    else
        setzeErgebnis(clRed, "falsch");
    bewerte(aufgabe->korrekt ? TUrteil::richtig : TUrteil::falsch);
    bt_ok.setEnabled(false);
    bt_ok.setDefault(false);
    bt_weiter.setDefault(true);
}

void TForm1::bt_lsClick()
{
    if (!aufgabe)
        return;
    // The solution takes the label as it always has, whatever grew it.
    verbergeMeldung();
    aufgabe->loesen();
    bt_ok.setEnabled(false);
    bewerte(TUrteil::loesungAngezeigt);
}

void TForm1::bt_vorrechnenClick()
{
    if (!aufgabe)
        return;
    aufgabe->loesungschreiben();
    if (Loesungsblatt)
        Loesungsblatt->zeige();
    // The test may have ended while the sheet was open; the exercise is still the same.
    bt_ok.setEnabled(false);
    bewerte(TUrteil::loesungswegAngezeigt);
}

void TForm1::bt_abbruchClick()
{
    verbergeMeldung();
    Timer1.setEnabled(false);
    for (TButton *b : {&bt_weiter, &bt_ls, &bt_ok, &bt_abbruch})
        b->setEnabled(false);
    Aufgabentypen1.setEnabled(true);
    if (protokoll.laeuft()) {
        auto [bild, beschreibung] = aufgabe ? bildDerAufgabe() : std::pair<TBild, std::string> {};
        protokoll.beende(sekunden, std::move(bild), std::move(beschreibung));
        // A question that calls the test running ("Neuer Test", closing) no longer holds.
        schliesseFragen();
    }
    Image1.setzeVorhalten(false);
    Auswertung1.setEnabled(protokoll.beendet() && !protokoll.aufgaben().empty());
    if (uebt())
        beendeUebung();
}

void TForm1::Timer1Timer()
{
    ++sekunden;
    if (sekunden > testdauer) {
        Timer1.setEnabled(false);
        bt_abbruchClick();
        return;
    }
    wertung(0);
    lb_zeit.setCaption(std::to_string(sekunden / 60) + ":" + std::to_string(sekunden % 60));
}

void TForm1::Edit1Enter()
{
    verbergeMeldung();
}

void TForm1::verbergeMeldung()
{
    lb_meldung.hide();
    lb_meldung.setBounds(meldungLinks, meldungOben, meldungBreite, meldungHoehe);
}

void TForm1::zeigeFehlerhinweis(const TFehlerhinweis &hinweis, bool nachEingabefehler)
{
    const std::string text
        = nachEingabefehler ? lb_meldung.caption() + " " + hinweis.text : hinweis.text;
    lb_meldung.setFontSize(8);
    lb_meldung.setColor(clRed);
    lb_meldung.setCaption(text);
    const QRect noetig = lb_meldung.widget()->fontMetrics().boundingRect(
        QRect(0, 0, meldungBreite, 1 << 20), Qt::AlignHCenter | Qt::TextWordWrap, qs(text));
    // Down to the stage's edge first, then up to the box or the answer field above.
    const int unten = std::min(buehnenHoehe, meldungOben + std::max(noetig.height(), meldungHoehe));
    const QWidget &darueber = CheckBox1.visible() ? *CheckBox1.widget() : *Edit1.widget();
    const int oben
        = std::clamp(unten - noetig.height(), darueber.geometry().bottom() + 2, meldungOben);
    lb_meldung.setBounds(meldungLinks, oben, meldungBreite, unten - oben);
    lb_meldung.show();
}

void TForm1::Aufgabentypen1Click()
{
    if (!Aufgabentypen)
        return;
    TAufgabentypen &d = *Aufgabentypen;
    // However the dialog was closed, its boxes are read; the selection may tick a box.
    d.zeige();
    fehlerhinweise = d.cb_hinweise.checked();
    TKastenstand stand = d.stand();
    const TAufgabenmenge menge = ausgewaehlt(stand);
    d.setzeStand(stand);
    if (menge.none())
        zeigeWarnung(this, "Es wurde nichts ausgewählt!", "Aufgabentypen");
    folge = std::make_unique<TFolge>(menge);
}

void TForm1::Eingabehinweise1Click()
{
    // Made when first asked for, as the review window is: it is not needed to start.
    if (!Eingabehinweise) {
        eigeneEingabehinweise = std::make_unique<Teingabehinweise>(this);
        Eingabehinweise = eigeneEingabehinweise.get();
    }
    Eingabehinweise->zeige();
}

void TForm1::Auswertung1Click()
{
    if (!protokoll.beendet())
        return;
    // Only a finished test needs the window: making it at start would slow every start.
    if (!Auswertung) {
        eigeneAuswertung = std::make_unique<TAuswertung>(this);
        Auswertung = eigeneAuswertung.get();
    }
    Auswertung->zeige(protokoll);
    if (Auswertung->uebenGewaehlt())
        starteUebung();
}

void TForm1::starteUebung()
{
    auto neu = std::make_unique<TUebung>(protokoll);
    if (!protokoll.beendet() || neu->fertig())
        return;
    if (uebt())
        beendeUebung();
    uebung = std::move(neu);
    // The test's score and time come back when the round ends; the bars stay the test's.
    punkteDesTests = lb_punkte.caption();
    zeitDesTests = lb_zeit.caption();
    lb_punkte.setCaption("0:0");
    lb_punkte.setAccessibleDescription("Punktestand der Übung");
    lb_zeit.setCaption("Übung");
    Timer1.setEnabled(false);
    bt_weiter.setEnabled(true);
    bt_abbruch.setEnabled(true);
    Aufgabentypen1.setEnabled(false);
    // The exercise on screen is the test's or an earlier round's: it is not scored.
    beantwortet = true;
    bt_weiterClick();
}

void TForm1::stelleUebungsaufgabe()
{
    const int id = uebung->naechste();
    if (id == 0)
        return;
    // A new exercise of the kind, never one the student has already seen of it.
    uebung->stelle([&] {
        aufgabe.reset();
        aufgabe = erzeuger(id, fenster);
        return aufgabe ? kennungVon(*aufgabe) : TKennung {};
    });
}

void TForm1::beendeUebung()
{
    uebung->beende();
    lb_punkte.setCaption(punkteDesTests);
    lb_punkte.setAccessibleDescription("Punktestand");
    lb_zeit.setCaption(zeitDesTests);
}

void TForm1::bewerte(TUrteil urteil)
{
    // A practice exercise counts for its round alone, and only while the round runs.
    if (uebung) {
        if (beantwortet || !uebung->laeuft())
            return;
        beantwortet = true;
        uebung->bewertet(urteil == TUrteil::richtig);
        lb_punkte.setCaption(punktestandText(uebung->richtige(), uebung->bewertete()));
        if (uebung->fertig()) {
            // The window is as after a test before the student reads why.
            bt_abbruchClick();
            zeigeMitteilung(this, "Alle Aufgabenarten zweimal hintereinander richtig. Gut gemacht!",
                "Fehler üben");
        }
        return;
    }
    // The first scoring counts: an exercise is scored once, by the first valid "ok", "lösen",
    // "vorrechnen" or "weiter"; a solution looked at after an answer is only noted.
    if (beantwortet) {
        if (urteil == TUrteil::loesungAngezeigt || urteil == TUrteil::loesungswegAngezeigt)
            protokoll.loesungAngesehen();
        return;
    }
    beantwortet = true;
    wertung(urteil == TUrteil::richtig ? +1 : -1);
    protokoll.bewertet(urteil, sekunden);
}

void TForm1::wertung(int d)
{
    if (d > 0)
        richtig += d;
    if (d < 0)
        falsch -= d;
    const int gesamt = richtig + falsch;
    // After the end the clock stands one tick past the test length; a result scored then
    // ("vorrechnen") must not push the bars above the column.
    const int zeit = std::min(sekunden, testdauer);
    if (gesamt == 0) {
        // Before the first answer the grey bar shows the time alone.
        const int h = testdauer > 0
            ? static_cast<int>(static_cast<long long>(balkenhoehe) * zeit / testdauer)
            : 0;
        lb_leer.setTop(lb_zeit.top() - h);
        lb_leer.setHeight(h);
        return;
    }
    lb_leer.setHeight(0);
    if (testdauer > 0) {
        // Products in 64 bits: a long test with many answers would overflow 32.
        const long long zeitanteil = static_cast<long long>(balkenhoehe) * zeit;
        hoeheRichtig = static_cast<int>(zeitanteil * richtig / gesamt / testdauer);
        hoeheFalsch = static_cast<int>(zeitanteil * falsch / gesamt / testdauer);
    } else {
        hoeheRichtig = hoeheFalsch = 0;
    }
    lb_punkte.setCaption(punktestandText(richtig, gesamt));
    lb_falsch.setTop(lb_zeit.top() - hoeheFalsch);
    lb_falsch.setHeight(hoeheFalsch);
    lb_richtig.setTop(lb_falsch.top() - hoeheRichtig);
    lb_richtig.setHeight(hoeheRichtig);
}

} // namespace kelvora
