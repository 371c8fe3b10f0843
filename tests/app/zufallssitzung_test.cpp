// A seeded random walk over the main window as a restless student would use it: tests of all
// lengths, the exercise-type dialog with random boxes, answers of any text, "lösen",
// "vorrechnen", "abbrechen", clicks, ticks, the review of the last test, "Fehler üben" there
// with its practice rounds, and closing the window. After every step the window must agree
// with a model kept from the actions alone.
#include "dialogs/taufgabentypen.h"
#include "dialogs/tauswertung.h"
#include "dialogs/tauswertungsliste.h"
#include "dialogs/teingabehinweise.h"
#include "dialogs/tloesungsblatt.h"
#include "exercises/base/zufall.h"
#include "exercises/parabola/tmarkieren.h"
#include "support/fensterfixture.h"
#include "support/parabelpunkte.h"
#include "testrun/katalog.h"
#include "testrun/ttestprotokoll.h"
#include "ui/tdateiwahl.h"
#include "ui/tmeldung.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace kelvora::test {
namespace {

// Seeds and length of the walks; a longer walk needs no change of code:
//   KELVORA_SITZUNG_KEIME=1-200 KELVORA_SITZUNG_SCHRITTE=50000 tests/app/zufallssitzung_test
// (seeds as a list "1,5,9" or a range "1-200"; walks shorter than 5000 steps may miss the states
// the walk must reach).
std::vector<unsigned> keime()
{
    const char *text = std::getenv("KELVORA_SITZUNG_KEIME");
    std::vector<unsigned> k;
    unsigned von = 0, bis = 0;
    char strich = 0;
    if (text && std::sscanf(text, "%u%c%u", &von, &strich, &bis) == 3 && strich == '-') {
        for (unsigned i = von; i <= bis && i >= von; ++i)
            k.push_back(i);
    } else if (text) {
        for (const char *p = text; *p;) {
            char *ende = nullptr;
            const unsigned long keim = std::strtoul(p, &ende, 10);
            if (ende == p)
                break;
            k.push_back(static_cast<unsigned>(keim));
            p = *ende == ',' ? ende + 1 : ende;
        }
    }
    return k.empty() ? std::vector<unsigned> {1, 2, 3} : k;
}

const int schritte = [] {
    const char *text = std::getenv("KELVORA_SITZUNG_SCHRITTE");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 5000;
}();

// What the actions alone say about the window.
struct Modell
{
    bool laufend = false; // a test runs
    bool uhrAn = true; // the clock is enabled from the start
    bool bewertet = false; // the current exercise is scored (or must not be)
    bool aufgabeDa = false;
    int richtig = 0;
    int falsch = 0;
    int sekunden = 0;
    int testdauer = 0;
    int gestellt = 0; // exercises posed in the current or last test
    bool auswertbar = false; // a test has ended with an exercise posed, none runs since
    // "Fehler üben": a round runs; the exercise on screen is one of a round (until a test).
    bool uebt = false;
    bool uebungsaufgabe = false;
    int uRichtig = 0, uBewertet = 0; // the round's own score
    std::map<int, int> arten {}; // the kinds in the round, with their right answers in a row
    int art = 0; // the kind on screen
    std::string testPunkte {}, testZeit {}; // what the window showed when the round began
};

class Zufallssitzung : public FensterTest, public ::testing::WithParamInterface<unsigned>
{
protected:
    Zufallssitzung()
        : gang(GetParam())
    {
        form->Aufgabentypen = &dialog;
        form->Eingabehinweise = &hinweise;
        form->setzeLoesungsblatt(&blatt);
        form->Auswertung = &auswertung;
        form->erzeuger = [this](int id, TAufgabenfenster &f) {
            // At most one exercise: the previous one is gone before the next is made.
            EXPECT_FALSE(form->aufgabe) << "step " << schritt;
            ++erzeugt;
            return erzeugeAufgabe(id, f);
        };
        // The start-up shuffled the default sequence from the clock: again, from the seed.
        zufallsquelleSaeen(GetParam());
        form->folge = std::make_unique<TFolge>(standardmenge());
        // Seconds pass only by the walk's own ticks, so that the walk does not depend on how
        // fast the machine is; the clock stays enabled and disabled as the window says.
        form->Timer1.setInterval(24 * 3600 * 1000);
    }
    ~Zufallssitzung() override { form->setzeLoesungsblatt(nullptr); }

    int wuerfel(int von, int bis) { return std::uniform_int_distribution(von, bis)(gang); }
    bool chance(double p) { return std::bernoulli_distribution(p)(gang); }

    // Closes whatever modal window the action opens, once it is shown, after `aktion` ran in
    // it; `erwartet` is the window that must be the one.
    void schliesseModal(QWidget *erwartet, std::function<void()> aktion = {})
    {
        QTimer::singleShot(0, [this, erwartet, aktion] {
            QWidget *modal = QApplication::activeModalWidget();
            EXPECT_EQ(modal, erwartet) << "step " << schritt;
            if (aktion)
                aktion();
            if (modal)
                modal->close();
        });
    }

    void klicke(TButton &b) { QTest::mouseClick(b.widget(), Qt::LeftButton); }

    // An answer of any kind: plausible, the solution itself, garbage, huge or broken UTF-8.
    std::string zufallstext()
    {
        switch (wuerfel(0, 15)) {
        case 0:
            return form->aufgabe ? form->aufgabe->loesung : "";
        case 1:
            return std::to_string(wuerfel(-20, 20)) + "," + std::to_string(wuerfel(0, 99));
        case 2:
            return std::to_string(wuerfel(-9, 9)) + "/" + std::to_string(wuerfel(0, 9)) + "; "
                + std::to_string(wuerfel(-9, 9));
        case 3:
            return "(" + std::to_string(wuerfel(-5, 5)) + "|" + std::to_string(wuerfel(-5, 5)) + ")"
                + (chance(0.5) ? "; (1|2)" : "");
        case 4:
            return "y = " + std::to_string(wuerfel(-3, 3)) + "x²" + (chance(0.5) ? "+" : "-")
                + std::to_string(wuerfel(0, 5)) + "x-1";
        case 5:
            return "y = -(x" + std::string(chance(0.5) ? "+" : "-") + "2)²"
                + (chance(0.5) ? "+1/2" : "");
        case 6:
            return "y = 2(x-1)(x+3)";
        case 7: {
            std::string s(static_cast<std::size_t>(wuerfel(0, 40)), ' ');
            for (char &c : s)
                c = static_cast<char>(wuerfel(1, 255));
            return s;
        }
        case 8:
            return std::string(static_cast<std::size_t>(wuerfel(1, 5)), ' ');
        case 9:
            return "²²²";
        case 10:
            return std::string("1\0 2", 4);
        case 11:
            return chance(0.5) ? std::string(10000, '7') : std::string(10000, '(');
        case 12:
            return chance(0.02) ? std::string(1 << 20, 'x') : "x = 3";
        case 13:
            return "äöü €𝄞 \t\r\n\x01";
        case 14:
            return "ABCD";
        default:
            return "";
        }
    }

    // One clock tick as the model sees it.
    void tick()
    {
        ++m.sekunden;
        if (m.sekunden > m.testdauer) {
            uhrEnden += m.laufend;
            m.uhrAn = false;
            ende();
        }
    }

    // A practice exercise was posed: one of the kinds still in, and not the one before while
    // another one is left.
    void gestelltInDerUebung()
    {
        ASSERT_TRUE(form->uebung && !form->uebung->arten().empty()) << "step " << schritt;
        const int id = form->uebung->arten().front();
        EXPECT_TRUE(m.arten.count(id)) << "step " << schritt << ": id " << id;
        if (m.arten.size() > 1) {
            EXPECT_NE(id, m.art) << "step " << schritt << ": twice in a row";
        }
        m.art = id;
        m.aufgabeDa = true;
        m.bewertet = false;
    }

    // The first verdict on a practice exercise: a second right one in a row takes its kind
    // out, and the round ends by itself when none is left.
    void urteilInDerUebung(bool richtig)
    {
        if (m.bewertet || !m.uebt)
            return;
        m.bewertet = true;
        ++m.uBewertet;
        m.uRichtig += richtig;
        int &folge = m.arten[m.art];
        folge = richtig ? folge + 1 : 0;
        if (folge >= 2)
            m.arten.erase(m.art);
        if (m.arten.empty()) {
            ++uebungsEnden;
            m.uebt = false;
        }
    }

    // "Fehler üben" in the review: the kinds the test did not get right, none of them yet
    // right in the round.
    void uebungImModell(const std::string &punkte, const std::string &zeit)
    {
        // A round started afresh ends the one before, which keeps what the test showed.
        if (!m.uebt) {
            m.testPunkte = punkte;
            m.testZeit = zeit;
        }
        m.uebt = m.uebungsaufgabe = true;
        m.uRichtig = m.uBewertet = 0;
        m.arten.clear();
        for (const TProtokollaufgabe &a : form->protokoll.aufgaben())
            if (a.urteil != TUrteil::richtig && a.urteil != TUrteil::nichtBewertet)
                m.arten[a.id] = 0;
        m.art = 0;
    }

    // The next exercise, as "weiter" makes it; `folge` decides whether there is one.
    void weiterImModell()
    {
        if (m.uebt) {
            if (m.aufgabeDa)
                urteilInDerUebung(false);
            return;
        }
        if (!m.bewertet && m.aufgabeDa)
            ++m.falsch;
        m.bewertet = false;
        m.uhrAn = true;
        m.aufgabeDa = form->folge->anzahl > 0;
        m.gestellt += m.aufgabeDa;
    }

    // The end of a running test: its review opens up if it posed anything. A round ends too.
    void ende()
    {
        if (m.laufend)
            m.auswertbar = m.gestellt > 0;
        m.laufend = false;
        m.uebt = false;
    }

    // "lösen" or "vorrechnen": the test's exercise scores wrong once, a practice exercise only
    // in its round while the round runs.
    void werte()
    {
        if (m.uebungsaufgabe)
            urteilInDerUebung(false);
        else if (!m.bewertet)
            ++m.falsch;
        m.bewertet = true;
    }

    std::string weiter()
    {
        const bool an = form->bt_weiter.enabled();
        if (an)
            weiterImModell();
        klicke(form->bt_weiter);
        if (an && m.uebt)
            gestelltInDerUebung();
        return "weiter";
    }

    std::string ok(const std::string &text)
    {
        const bool offen = form->bt_ok.enabled();
        form->Edit1.setText(text);
        klicke(form->bt_ok);
        if (offen && !form->aufgabe->ungueltig) {
            const bool rechts = form->aufgabe->korrekt;
            if (m.uebt) {
                urteilInDerUebung(rechts);
            } else {
                m.richtig += rechts;
                m.falsch += !rechts;
                m.bewertet = true;
            }
            EXPECT_EQ(form->Shape1.brushColor(), rechts ? clLime : clRed);
        }
        return "ok " + text.substr(0, 40);
    }

    // A right answer as the student gives it: the points of a parabola to mark clicked, any
    // other exercise's solution typed.
    std::string okRichtig()
    {
        if (const auto *a = dynamic_cast<const Tmarkieren *>(form->aufgabe.get()))
            for (const TPixelpunkt q : punkteAufDerParabel(*a))
                QTest::mouseClick(form->Image1.widget(), Qt::LeftButton, {}, QPoint(q.x, q.y));
        return ok(form->aufgabe->loesung);
    }

    std::string schritt1()
    {
        // In a round the student mostly practises, so that a round ends by itself now and then.
        if (m.uebt && chance(0.6)) {
            if (form->bt_ok.enabled())
                return "practice: " + okRichtig();
            if (form->bt_weiter.enabled())
                return "practice: " + weiter();
        }
        const int wahl = wuerfel(0, 999);
        if (wahl < 10) {
            TMenuItem *eintraege[] = {&form->N5Minuten1, &form->N10Minuten1, &form->N30Minuten1};
            TMenuItem &e = *eintraege[wuerfel(0, 2)];
            // During a test it asks; now and then the clock ends the test while it asks.
            const bool lief = m.laufend;
            const bool ja = chance(0.5);
            const bool uhrEndet = lief && chance(0.2);
            int gefragt = 0;
            {
                const TFragefang fang([&](const std::string &text, const std::string &) {
                    ++gefragt;
                    EXPECT_EQ(text, "Der Test läuft noch. Trotzdem einen neuen Test beginnen?");
                    while (uhrEndet && form->Timer1.enabled()) {
                        tick();
                        form->Timer1Timer();
                    }
                    return ja;
                });
                e.click();
            }
            EXPECT_EQ(gefragt, lief ? 1 : 0);
            neueTestFragen += gefragt;
            const std::string was = "test " + std::to_string(e.Tag);
            if (lief && (!ja || uhrEndet))
                return was + (uhrEndet ? ", ended while asked" : ", Nein");
            m = Modell {true, true, true, m.aufgabeDa, 0, 0, 0, e.Tag};
            weiterImModell();
            return was;
        }
        if (wahl < 40) {
            EXPECT_EQ(form->Aufgabentypen1.enabled(), !m.laufend && !m.uebt);
            if (!form->Aufgabentypen1.enabled())
                return "types (disabled)";
            schliesseModal(&dialog, [this] { kreuzeAn(); });
            const std::size_t vorher = warnungen.size();
            form->Aufgabentypen1.click();
            EXPECT_FALSE(dialog.isVisible());
            const int anzahl = form->folge->anzahl;
            EXPECT_EQ(warnungen.size() - vorher, anzahl == 0 ? 1u : 0u);
            for (int i = 0; i < anzahl; ++i)
                EXPECT_TRUE(form->folge->nummern[i] >= 1 && form->folge->nummern[i] <= hoechsteId);
            return "types: " + std::to_string(anzahl) + " ids";
        }
        if (wahl < 50) {
            schliesseModal(&hinweise);
            form->Eingabehinweise1.click();
            return "hints";
        }
        if (wahl < 200)
            return weiter();
        if (wahl < 450)
            return ok(zufallstext());
        if (wahl < 500) {
            if (form->bt_ls.enabled())
                werte();
            klicke(form->bt_ls);
            return "loesen";
        }
        if (wahl < 540) {
            if (!form->bt_vorrechnen.visible())
                return "vorrechnen (hidden)";
            EXPECT_TRUE(form->aufgabe && form->aufgabe->zeilenzahl > 0);
            schliesseModal(&blatt);
            klicke(form->bt_vorrechnen);
            werte();
            return "vorrechnen";
        }
        if (wahl < 545) {
            if (form->bt_abbruch.enabled()) {
                ende();
                m.uhrAn = false;
            }
            klicke(form->bt_abbruch);
            return "abbrechen";
        }
        if (wahl < 555) {
            EXPECT_EQ(form->Auswertung1.enabled(), m.auswertbar);
            if (!form->Auswertung1.enabled())
                return "review (disabled)";
            bool ueben = false;
            schliesseModal(&auswertung, [this, &ueben] {
                EXPECT_EQ(static_cast<int>(auswertung.modell().alle()), m.gestellt);
                if (!auswertung.cb_nurFalsche->isChecked()) {
                    EXPECT_EQ(auswertung.Liste->model()->rowCount(), m.gestellt);
                }
                // The test's score, also during a round.
                EXPECT_EQ(auswertung.lb_punkte->text().toStdString(),
                    punktestandText(m.richtig, m.richtig + m.falsch));
                EXPECT_EQ(auswertung.bt_ueben->isEnabled(), m.falsch > 0);
                if (chance(0.5))
                    QTest::mouseClick(auswertung.cb_nurFalsche, Qt::LeftButton);
                if (chance(0.2))
                    QTest::mouseClick(auswertung.bt_pdf, Qt::LeftButton);
                if (auswertung.bt_ueben->isEnabled() && chance(0.8)) {
                    ueben = true;
                    QTest::mouseClick(auswertung.bt_ueben, Qt::LeftButton);
                }
            });
            const std::string punkte = form->lb_punkte.caption(), zeit = form->lb_zeit.caption();
            form->Auswertung1.click();
            EXPECT_FALSE(auswertung.isVisible());
            ++auswertungen;
            if (!ueben)
                return "review";
            uebungImModell(punkte, zeit);
            ++uebungen;
            gestelltInDerUebung();
            return "review, Fehler üben";
        }
        if (wahl < 560) {
            // Closing the window: asked only during a test, and "Nein" keeps it open.
            const bool ja = chance(0.5);
            int gefragt = 0;
            QCloseEvent e;
            {
                const TFragefang fang([&](const std::string &, const std::string &) {
                    ++gefragt;
                    return ja;
                });
                QApplication::sendEvent(form.get(), &e);
            }
            EXPECT_EQ(gefragt, m.laufend ? 1 : 0);
            fragen += gefragt;
            EXPECT_EQ(e.isAccepted(), !m.laufend || ja);
            return std::string("close, ") + (ja ? "Ja" : "Nein");
        }
        if (wahl < 725) {
            if (!form->Image1.visible())
                return "image (hidden)";
            // Half of the clicks in the left column, where boxes and the grid are.
            const int x = chance(0.5) ? wuerfel(30, 230) : wuerfel(0, form->Image1.width() - 1);
            const int y = wuerfel(0, form->Image1.height() - 1);
            QTest::mouseClick(form->Image1.widget(), Qt::LeftButton, {}, QPoint(x, y));
            return "image " + std::to_string(x) + "," + std::to_string(y);
        }
        if (wahl < 785) {
            if (!form->CheckBox1.visible())
                return "box (hidden)";
            QTest::mouseClick(form->CheckBox1.widget(), Qt::LeftButton);
            return "box";
        }
        // Mostly a few seconds, sometimes long enough to end a test.
        const int n = chance(0.1) ? wuerfel(50, 150) : wuerfel(1, 5);
        for (int i = 0; i < n && form->Timer1.enabled(); ++i) {
            tick();
            form->Timer1Timer();
        }
        return "ticks " + std::to_string(n);
    }

    // Random boxes and group buttons inside the open dialog.
    void kreuzeAn()
    {
        for (int g = 1; g <= 7; ++g)
            for (TCheckBox *b : dialog.gruppen[g])
                if (chance(0.3))
                    QTest::mouseClick(b->widget(), Qt::LeftButton);
        TButton *knoepfe[] = {&dialog.Button1, &dialog.Button2, &dialog.Button3, &dialog.Button4,
            &dialog.Button5, &dialog.Button7, &dialog.Button8};
        if (chance(0.3))
            klicke(*knoepfe[wuerfel(0, 6)]);
        if (chance(0.05))
            klicke(dialog.Button6);
    }

    void pruefe(const std::string &aktion)
    {
        EXPECT_EQ(form->sekunden, m.sekunden) << aktion;

        EXPECT_EQ(form->richtig, m.richtig) << aktion;
        EXPECT_EQ(form->falsch, m.falsch) << aktion;
        EXPECT_EQ(static_cast<bool>(form->aufgabe), m.aufgabeDa) << aktion;
        const bool aktiv = m.laufend || m.uebt;
        EXPECT_EQ(form->bt_ok.enabled(), aktiv && m.aufgabeDa && !m.bewertet) << aktion;
        EXPECT_EQ(form->bt_ls.enabled(), aktiv && m.aufgabeDa) << aktion;
        EXPECT_EQ(form->bt_weiter.enabled(), aktiv) << aktion;
        EXPECT_EQ(form->bt_abbruch.enabled(), aktiv) << aktion;
        EXPECT_EQ(form->Aufgabentypen1.enabled(), !aktiv) << aktion;
        EXPECT_EQ(form->uebt(), m.uebt) << aktion;
        EXPECT_EQ(static_cast<int>(mitteilungen.size()), uebungsEnden) << aktion;
        if (m.uebt) {
            EXPECT_EQ(form->lb_zeit.caption(), "Übung") << aktion;
            EXPECT_EQ(form->lb_punkte.caption(), punktestandText(m.uRichtig, m.uBewertet))
                << aktion;
        } else if (m.uebungsaufgabe) {
            EXPECT_EQ(form->lb_zeit.caption(), m.testZeit) << aktion;
            EXPECT_EQ(form->lb_punkte.caption(), m.testPunkte) << aktion;
        }
        EXPECT_EQ(form->Auswertung1.enabled(), m.auswertbar) << aktion;
        EXPECT_EQ(form->Timer1.enabled(), m.uhrAn) << aktion;
        EXPECT_EQ(form->bt_vorrechnen.visible(), form->aufgabe && form->aufgabe->zeilenzahl > 0)
            << aktion;
        if (m.testdauer == 0)
            return;
        // The record counts as the window does, and holds every exercise posed.
        EXPECT_EQ(form->protokoll.richtig(), form->richtig) << aktion;
        EXPECT_EQ(form->protokoll.bewertet(), form->richtig + form->falsch) << aktion;
        EXPECT_EQ(static_cast<int>(form->protokoll.aufgaben().size()), m.gestellt) << aktion;
        const int gesamt = m.richtig + m.falsch;
        if (gesamt > 0 && !m.uebt) {
            EXPECT_EQ(
                form->lb_punkte.caption(), std::to_string(m.richtig) + ":" + std::to_string(gesamt))
                << aktion;
        }
        EXPECT_EQ(form->balkenhoehe, 319);
        for (TLabel *balken : {&form->lb_richtig, &form->lb_falsch, &form->lb_leer}) {
            EXPECT_GE(balken->height(), 0) << aktion;
            EXPECT_LE(balken->height(), form->balkenhoehe) << aktion;
        }
        EXPECT_LE(form->lb_richtig.height() + form->lb_falsch.height() + form->lb_leer.height(),
            form->balkenhoehe)
            << aktion;
        EXPECT_LE(form->sekunden, form->testdauer + 1) << aktion;
    }

    TAufgabentypen dialog {form.get()};
    Teingabehinweise hinweise {form.get()};
    Tloesungsblatt blatt {form.get()};
    TAuswertung auswertung {form.get()};
    std::vector<std::string> warnungen;
    TWarnungsfang warnungsfang {
        [this](const std::string &text, const std::string &) { warnungen.push_back(text); }};
    // Saving is asked for and cancelled: the walk writes no files.
    TDateiwahlfang dateiwahlfang {
        [](const std::string &, const std::string &) { return std::nullopt; }};
    std::mt19937 gang; // the walk's own draws, apart from the exercises'
    Modell m;
    int schritt = 0;
    int erzeugt = 0;
    int uhrEnden = 0; // tests ended by the clock
    int auswertungen = 0; // reviews opened
    int fragen = 0; // close questions asked
    int neueTestFragen = 0; // "Neuer Test" asked during a test
    int uebungen = 0; // practice rounds started
    int uebungsEnden = 0; // rounds ended by themselves
    std::vector<std::string> mitteilungen;
    TMitteilungsfang mitteilungsfang {[this](const std::string &text, const std::string &) {
        EXPECT_EQ(text, "Alle Aufgabenarten zweimal hintereinander richtig. Gut gemacht!");
        mitteilungen.push_back(text);
    }};
};

TEST_P(Zufallssitzung, WindowAgreesWithTheActionsAfterEveryStep)
{
    std::vector<std::string> verlauf;
    int bewertungen = 0;
    for (schritt = 1; schritt <= schritte; ++schritt) {
        const int vorher = m.richtig + m.falsch;
        const std::string aktion = "step " + std::to_string(schritt) + ": " + schritt1();
        verlauf.push_back(aktion);
        pruefe(aktion);
        bewertungen += m.richtig + m.falsch > vorher;
        if (HasFailure()) {
            for (std::size_t i = verlauf.size() > 12 ? verlauf.size() - 12 : 0; i < verlauf.size();
                 ++i)
                ADD_FAILURE() << verlauf[i];
            return;
        }
    }
    // The walk reached the states worth reaching.
    EXPECT_GT(bewertungen, schritte / 20);
    EXPECT_GT(uhrEnden, 0);
    EXPECT_GT(auswertungen, 0);
    EXPECT_GT(fragen, 0);
    EXPECT_GT(neueTestFragen, 0);
    EXPECT_GT(uebungen, 0);
    EXPECT_GT(uebungsEnden, 0);
    std::printf("%d exercises, %d scorings, %d tests ended by the clock, %zu empty selections, "
                "%d reviews, %d close questions, %d new-test questions, %d practice rounds (%d "
                "ended by themselves)\n",
        erzeugt, bewertungen, uhrEnden, warnungen.size(), auswertungen, fragen, neueTestFragen,
        uebungen, uebungsEnden);
}

INSTANTIATE_TEST_SUITE_P(Keime, Zufallssitzung, ::testing::ValuesIn(keime()));

// Single paths the walk found, as fixed cases.
class Sitzungsfall : public FensterTest
{
protected:
    Sitzungsfall() { form->setzeLoesungsblatt(&blatt); }
    ~Sitzungsfall() override { form->setzeLoesungsblatt(nullptr); }
    Tloesungsblatt blatt {form.get()};
};

// An empty selection deals out id 0 for ever, however many passes "weiter" asks for.
TEST_F(Sitzungsfall, EmptySelectionPosesNothingHoweverOftenWeiterIsPressed)
{
    form->folge = std::make_unique<TFolge>(TAufgabenmenge {});
    form->N5Minuten1.click();
    for (int i = 0; i < 300; ++i) {
        form->bt_weiter.click();
        ASSERT_FALSE(form->aufgabe) << "weiter " << i;
        EXPECT_FALSE(form->bt_ok.enabled());
    }
    EXPECT_EQ(form->falsch, 0) << "no exercise, nothing counted";
    EXPECT_EQ(form->lb_punkte.caption(), "0:0");
}

// "vorrechnen" may still score after the clock ended the test, one second past its length;
// the bars must still fit.
TEST_F(Sitzungsfall, WorkedSolutionAfterTheEndKeepsTheBarsWithinTheirHeight)
{
    stelle(92);
    ASSERT_GT(form->aufgabe->zeilenzahl, 0);
    for (int i = 0; i <= form->testdauer; ++i)
        form->Timer1Timer();
    ASSERT_FALSE(form->bt_weiter.enabled());
    QTimer::singleShot(0, &blatt, [this] { blatt.close(); });
    QTest::mouseClick(form->bt_vorrechnen.widget(), Qt::LeftButton);
    EXPECT_EQ(form->falsch, 1);
    EXPECT_LE(form->lb_falsch.height(), form->balkenhoehe);
}

} // namespace
} // namespace kelvora::test
