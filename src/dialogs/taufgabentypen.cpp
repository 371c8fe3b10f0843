/*
 * Builds the dialog in which the student ticks the exercise types, and hands the ticks on as a
 * list of booleans. The constructor goes through the catalogue from kaesten() once to create the
 * boxes and once more to sort them by group, so position i means the same entry in the catalogue,
 * in boxen and in a TKastenstand. The number buttons reach the boxes through that grouping, while
 * kasten, stand and setzeStand go by position. Groups count from 1, with 0 standing for all of
 * them on the clear button.
 */
#include "dialogs/taufgabentypen.h"

#include "ui/schrift.h"

#include <cassert>

namespace kelvora {

namespace {

struct Gruppe
{
    // kopf is the height kept for the heading. hoehe sizes only the panel and does not limit the
    // boxes, so a group that gains rows needs a larger value here: group 1 has 150 - 20 - 6 = 124
    // pixels for boxes, enough for six rows of 20.
    int x, y, hoehe, kopf;
};
// Left column 1-3, middle 4-6, group 7 at the top of the right column; the headings of
// groups 3 and 5 take two lines.
constexpr Gruppe gruppenplatz[gruppenzahl] = {
    {8, 8, 150, 20},
    {8, 166, 124, 20},
    {8, 298, 124, 34},
    {220, 8, 110, 20},
    {220, 126, 104, 34},
    {220, 238, 70, 20},
    {432, 8, 110, 20},
};

// The catalogue's boxes in their groups, one row below the other; a caption too long for one
// row runs on in a label below the box.
std::vector<TAufgabentypen::TKastenzeile> baueBoxen(QWidget *dialog)
{
    std::vector<TAufgabentypen::TKastenzeile> boxen;
    std::array<int, gruppenzahl + 1> unten {}; // per group: where the next box goes
    for (const TKasten *k : kaesten()) {
        const Gruppe &p = gruppenplatz[k->gruppe - 1];
        // In group 1 the first box lands at 8 + 20 + 6 + 0 = 34 and the second at 54, or at 70 if
        // the first one has a continuation label.
        const int y = p.y + p.kopf + 6 + unten[k->gruppe];
        TAufgabentypen::TKastenzeile z {std::make_unique<TCheckBox>(dialog), nullptr};
        // The indent is taken off the width too, so indented boxes end at the same right edge as
        // the others.
        z.box->setBounds(p.x + 8 + k->einzug, y, 190 - k->einzug, 18);
        z.box->setName(k->name);
        z.box->setCaption(k->text);
        z.box->setChecked(k->an);
        unten[k->gruppe] += 20;
        if (k->weiterText) {
            z.weiter = std::make_unique<TLabel>(dialog);
            z.weiter->setBounds(z.box->left() + 20, y + 18, 160, 16);
            z.weiter->setName(k->weiterName);
            z.weiter->setCaption(k->weiterText);
            // Screen readers read the whole caption.
            z.box->setAccessibleName(k->beschriftung());
            unten[k->gruppe] += 16;
        }
        boxen.push_back(std::move(z));
    }
    return boxen;
}

} // namespace

TAufgabentypen::TAufgabentypen(QWidget *eltern)
    : QDialog(eltern)
    , panels {TPanel(this), TPanel(this), TPanel(this), TPanel(this), TPanel(this), TPanel(this),
          TPanel(this)}
    , ueberschriften {TLabel(this), TLabel(this), TLabel(this), TLabel(this), TLabel(this),
          TLabel(this), TLabel(this)}
    , boxen(baueBoxen(this))
    , Button1(this)
    , Button2(this)
    , Button3(this)
    , Button4(this)
    , Button5(this)
    , Button7(this)
    , Button8(this)
    , Button6(this)
    , bt_ok(this)
    , cb_hinweise(this)
{
    setObjectName(QStringLiteral("Aufgabentypen"));
    setWindowTitle(QStringLiteral("Aufgabentypen"));
    setFixedSize(644, 449);
    setFont(schrift("MS Sans Serif", 11));

    for (int g = 0; g < gruppenzahl; ++g) {
        const Gruppe &p = gruppenplatz[g];
        panels[g].setBounds(p.x, p.y, 204, p.hoehe);
        panels[g].setName("Panel" + std::to_string(g + 1));
        ueberschriften[g].setBounds(p.x + 4, p.y + 3, 196, p.kopf);
        ueberschriften[g].setCaption(gruppenueberschrift(g + 1));
        ueberschriften[g].setBold(true);
        ueberschriften[g].setWordWrap(true);
    }
    // Relies on boxen having the catalogue's order. The pointers do not own the boxes; they stay
    // valid because each box lives on the heap behind its unique_ptr.
    for (std::size_t i = 0; i < boxen.size(); ++i)
        gruppen[kaesten()[i]->gruppe].push_back(boxen[i].box.get());

    struct Knopf
    {
        TButton &knopf;
        const char *name;
        const char *text;
        int tag, spalte, zeile;
    };
    // From the fifth button on, member names and captions part ways: Button7 shows 6, Button8
    // shows 7 and Button6 clears. The tag, not the name, decides the group.
    for (const Knopf &k :
        {Knopf {Button1, "Button1", "1", 1, 0, 0}, Knopf {Button2, "Button2", "2", 2, 1, 0},
            Knopf {Button3, "Button3", "3", 3, 2, 0}, Knopf {Button4, "Button4", "4", 4, 3, 0},
            Knopf {Button5, "Button5", "5", 5, 0, 1}, Knopf {Button7, "Button7", "6", 6, 1, 1},
            Knopf {Button8, "Button8", "7", 7, 2, 1}, Knopf {Button6, "Button6", "C", 0, 3, 1}}) {
        k.knopf.setBounds(440 + 48 * k.spalte, 134 + 48 * k.zeile, 40, 40);
        k.knopf.setName(k.name);
        k.knopf.setCaption(k.text);
        k.knopf.Tag = k.tag;
        // Binds the button itself, not k, because the Knopf entries are gone after the loop while
        // the handler lives on.
        k.knopf.onClick = [this, &b = k.knopf] { Button1Click(b); };
        k.knopf.widget()->setAccessibleDescription(k.tag == 0
                ? QStringLiteral("alle Felder leeren")
                : QStringLiteral("Gruppe %1 ankreuzen").arg(k.tag));
    }
    bt_ok.setBounds(440, 240, 184, 80);
    bt_ok.setName("bt_ok");
    bt_ok.setCaption("OK");
    bt_ok.setDefault(true);
    bt_ok.onClick = [this] { accept(); };
    cb_hinweise.setBounds(440, 338, 184, 18);
    cb_hinweise.setName("cb_hinweise");
    cb_hinweise.setCaption("Fehlerhinweise zeigen");
    cb_hinweise.setChecked(true);
}

TAufgabentypen::~TAufgabentypen() = default;

// Blocks until the dialog is closed. The result of exec is dropped, so the ticks stay as they are
// however it closes. The focus is set first so that every opening starts on OK.
void TAufgabentypen::zeige()
{
    bt_ok.widget()->setFocus();
    exec();
}

void TAufgabentypen::Button1Click(const TButton &sender)
{
    gruppeAnkreuzen(sender.Tag);
}

// A group number only adds ticks: pressing it again changes nothing, and the other groups keep
// theirs. 0 clears every group, and a number outside the range matches none.
void TAufgabentypen::gruppeAnkreuzen(int g)
{
    const bool an = g != 0;
    for (int k = 1; k <= gruppenzahl; ++k)
        if (g == 0 || g == k)
            for (TCheckBox *box : gruppen[k])
                box->setChecked(an);
}

} // namespace kelvora

namespace kelvora {

// The name must be one from the catalogue; the assert checks this only in builds that keep
// asserts.
TCheckBox &TAufgabentypen::kasten(std::string_view name)
{
    const auto &alle = kaesten();
    const auto k = std::find_if(
        alle.begin(), alle.end(), [name](const TKasten *k) { return k->name == name; });
    assert(k != alle.end());
    return *boxen[static_cast<std::size_t>(k - alle.begin())].box;
}

TKastenstand TAufgabentypen::stand() const
{
    TKastenstand s;
    for (const TKastenzeile &z : boxen)
        s.push_back(z.box->checked());
    return s;
}

// A shorter list leaves the remaining boxes untouched, and surplus entries are ignored.
void TAufgabentypen::setzeStand(const TKastenstand &s)
{
    for (std::size_t i = 0; i < boxen.size() && i < s.size(); ++i)
        boxen[i].box->setChecked(s[i]);
}

} // namespace kelvora
