/*
 * A modal dialog that returns a test code, or nothing if it is cancelled. A code is typed in or
 * generated from the chosen length and the boxes passed to zeige, but generating only fills the
 * text field. Starting reads that field in either case, and bt_startenClick alone sets ergebnis.
 * While the field changes, codeGeaendert moves the length buttons to match a readable code.
 */
#include "dialogs/ttestmitcode.h"

#include "exercises/base/zufall.h"
#include "ui/schrift.h"
#include "ui/tmeldung.h"

namespace kelvora {

namespace {
constexpr const char *titel = "Test mit Code";
}

TTestMitCode::TTestMitCode(QWidget *eltern)
    : QDialog(eltern)
    , lb_hinweis(this)
    , lb_laenge(this)
    , rb_5Minuten(this)
    , rb_10Minuten(this)
    , rb_30Minuten(this)
    , bt_erzeugen(this)
    , lb_code(this)
    , ed_code(this)
    , bt_starten(this)
    , bt_abbrechen(this)
{
    setObjectName(QStringLiteral("TestMitCode"));
    setWindowTitle(QString::fromUtf8(titel));
    setFixedSize(417, 225);
    setFont(schrift("MS Sans Serif", 11));

    lb_hinweis.setBounds(16, 12, 385, 30);
    lb_hinweis.setName("lb_hinweis");
    lb_hinweis.setWordWrap(true);
    lb_hinweis.setCaption("Wer denselben Code eingibt, bekommt denselben Test: Aufgabe für "
                          "Aufgabe, auf jedem Rechner.");

    lb_laenge.setBounds(16, 52, 209, 16);
    lb_laenge.setName("lb_laenge");
    lb_laenge.setCaption("Testlänge für einen neuen Code:");
    struct Laenge
    {
        TRadioButton &knopf;
        const char *name;
        const char *text;
    };
    // The rows lie at 72, 94 and 116, the middle one level with bt_erzeugen. The list copies each
    // Laenge, but its reference still leads to the member button.
    int oben = 72;
    for (const Laenge &l : {Laenge {rb_5Minuten, "rb_5Minuten", "5 Minuten"},
             Laenge {rb_10Minuten, "rb_10Minuten", "10 Minuten"},
             Laenge {rb_30Minuten, "rb_30Minuten", "30 Minuten"}}) {
        l.knopf.setBounds(24, oben, 112, 20);
        l.knopf.setName(l.name);
        l.knopf.setCaption(l.text);
        oben += 22;
    }
    rb_10Minuten.setChecked(true);

    bt_erzeugen.setBounds(232, 94, 169, 25);
    bt_erzeugen.setName("bt_erzeugen");
    bt_erzeugen.setCaption("Neuen Code erzeugen");
    bt_erzeugen.onClick = [this] { bt_erzeugenClick(); };

    lb_code.setBounds(16, 150, 40, 20);
    lb_code.setName("lb_code");
    lb_code.setCaption("Code:");
    ed_code.setBounds(56, 146, 217, 28);
    ed_code.setName("ed_code");
    ed_code.setAccessibleName("Code");
    // Wide enough for the widest code: it is read off and compared character by character.
    ed_code.setFontPixelSize(16);
    ed_code.onChange = [this] { codeGeaendert(); };

    bt_starten.setBounds(232, 188, 81, 25);
    bt_starten.setName("bt_starten");
    bt_starten.setCaption("Starten");
    bt_starten.setDefault(true);
    bt_starten.onClick = [this] { bt_startenClick(); };
    bt_abbrechen.setBounds(320, 188, 81, 25);
    bt_abbrechen.setName("bt_abbrechen");
    bt_abbrechen.setCaption("Abbrechen");
    bt_abbrechen.onClick = [this] { reject(); };

    // Each call puts its second widget directly behind the first, so the chain has to be built
    // from front to back. It runs from the field to the two closing buttons and then to the
    // widgets for a new code.
    setTabOrder(ed_code.widget(), bt_starten.widget());
    setTabOrder(bt_starten.widget(), bt_abbrechen.widget());
    setTabOrder(bt_abbrechen.widget(), rb_5Minuten.widget());
    setTabOrder(rb_5Minuten.widget(), rb_10Minuten.widget());
    setTabOrder(rb_10Minuten.widget(), rb_30Minuten.widget());
    setTabOrder(rb_30Minuten.widget(), bt_erzeugen.widget());
}

void TTestMitCode::vorbereiten(const TKastenstand &stand)
{
    // Dropping the last result matters when the dialog is shown again: otherwise cancelling would
    // return the code started before. The text in the field is left as it was.
    kastenstand = stand;
    ergebnis.reset();
    ed_code.setFocus();
}

std::optional<TTestcode> TTestMitCode::zeige(const TKastenstand &stand)
{
    vorbereiten(stand);
    exec();
    return ergebnis;
}

int TTestMitCode::testdauer() const
{
    // In seconds: 5 minutes are 300. Ten minutes is also the answer if no button is checked. The
    // same three values stand in codeGeaendert and must change together with these.
    return rb_5Minuten.checked() ? 300 : rb_30Minuten.checked() ? 1800 : 600;
}

void TTestMitCode::bt_erzeugenClick()
{
    TTestcode code;
    code.testdauer = testdauer();
    code.kaesten = kastenstand;
    // As the selection reads the boxes: a box that needs a form gets the default form.
    if (ausgewaehlt(code.kaesten).none()) {
        // Leaves before a seed is drawn, so the field keeps its text.
        zeigeWarnung(this,
            "In den Aufgabentypen ist nichts ausgewählt. Ein Code braucht mindestens einen "
            "Aufgabentyp.",
            titel);
        return;
    }
    // The seed is drawn anew on each click, so the same length and boxes can give different codes.
    code.keim = static_cast<std::uint32_t>(zufallsquelle().ziehe(static_cast<int>(keimanzahl())));
    ed_code.setText(codeText(code));
    ed_code.setFocus();
}

void TTestMitCode::bt_startenClick()
{
    const TCodelesung lesung = liesCode(ed_code.text());
    // An unreadable code keeps the dialog open with ergebnis still empty, and the focus returns to
    // the field for correction.
    if (!lesung.code) {
        zeigeWarnung(this, lesung.fehler, titel);
        ed_code.setFocus();
        return;
    }
    // Must be set before accept, which ends exec in zeige and lets it return this value. The field
    // is rewritten in the spelling of codeText, and that text is still there at the next showing.
    ergebnis = lesung.code;
    ed_code.setText(codeText(*lesung.code));
    accept();
}

void TTestMitCode::codeGeaendert()
{
    const TCodelesung lesung = liesCode(ed_code.text());
    // A half-typed code is normal here, so it passes silently; the warning comes only from
    // bt_startenClick.
    if (!lesung.code)
        return;
    // Pointers, because the list copies its elements. A code with 1800 checks the 30-minute
    // button; a length matching none of the three leaves the choice unchanged.
    for (auto [knopf, dauer] : {std::pair {&rb_5Minuten, 300}, std::pair {&rb_10Minuten, 600},
             std::pair {&rb_30Minuten, 1800}})
        if (dauer == lesung.code->testdauer)
            knopf->setChecked(true);
}

} // namespace kelvora
