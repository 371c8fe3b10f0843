#include "dialogs/taufgabentypen.h"

#include "testrun/katalog.h"
#include "ui/schrift.h"

namespace kelvora {

TAufgabentypen::TAufgabentypen(QWidget *eltern)
    : QDialog(eltern)
    , panels {TPanel(this), TPanel(this), TPanel(this), TPanel(this), TPanel(this), TPanel(this),
          TPanel(this)}
    , ueberschriften {TLabel(this), TLabel(this), TLabel(this), TLabel(this), TLabel(this),
          TLabel(this), TLabel(this)}
    , cb_GleichungAblesen(this)
    , cb_ParabelpunkteMarkieren(this)
    , cb_scheitelform(this)
    , cb_Normalform(this)
    , cb_faktorisierteForm(this)
    , cb_auchGestreckteForm(this)
    , cb_scheitel(this)
    , cb_maxmin(this)
    , cb_sortieren(this)
    , lb_sortieren2(this)
    , lb_maxmin2(this)
    , cb_ywerte(this)
    , cb_yschnitt(this)
    , cb_xwerte(this)
    , cb_Nullstellen(this)
    , cb_Vieta(this)
    , cb_normal(this)
    , cb_allgemein(this)
    , cb_brueche(this)
    , cb_1parameter(this)
    , cb_normalsteckbrief(this)
    , cb_allgemeinSteckbrief(this)
    , cb_PGschnitt(this)
    , cb_PPschnitt(this)
    , cb_physik(this)
    , cb_geometrie(this)
    , cb_parabelformen(this)
    , cb_optimierung(this)
    , Button1(this)
    , Button2(this)
    , Button3(this)
    , Button4(this)
    , Button5(this)
    , Button7(this)
    , Button8(this)
    , Button6(this)
    , bt_ok(this)
{
    setObjectName(QStringLiteral("Aufgabentypen"));
    setWindowTitle(QStringLiteral("Aufgabentypen"));
    setFixedSize(644, 449);
    setFont(schrift("MS Sans Serif", 11));

    struct Gruppe
    {
        int x, y, hoehe, kopf;
    };
    // Left column 1-3, middle 4-6, group 7 at the top of the right column; the headings of
    // groups 3 and 5 take two lines.
    const Gruppe gruppenplatz[7] = {
        {8, 8, 150, 20},
        {8, 166, 124, 20},
        {8, 298, 124, 34},
        {220, 8, 110, 20},
        {220, 126, 104, 34},
        {220, 238, 70, 20},
        {432, 8, 110, 20},
    };
    for (int g = 0; g < 7; ++g) {
        const Gruppe &p = gruppenplatz[g];
        panels[g].setBounds(p.x, p.y, 204, p.hoehe);
        panels[g].setName("Panel" + std::to_string(g + 1));
        ueberschriften[g].setBounds(p.x + 4, p.y + 3, 196, p.kopf);
        ueberschriften[g].setCaption(gruppenueberschrift(g + 1));
        ueberschriften[g].setBold(true);
        ueberschriften[g].setWordWrap(true);
    }

    // A caption too long for one row runs on in a label below the box.
    struct Box
    {
        TCheckBox &box;
        const char *name;
        const char *text;
        int gruppe;
        bool an;
        int einzug;
        TLabel *weiter = nullptr;
        const char *weiterName = nullptr;
        const char *weiterText = nullptr;
    };
    const Box boxen[] = {
        {cb_GleichungAblesen, "cb_GleichungAblesen", "Gleichung ablesen", 1, true, 0},
        {cb_ParabelpunkteMarkieren, "cb_ParabelpunkteMarkieren", "Parabelpunkte markieren", 1, true,
            0},
        {cb_scheitelform, "cb_scheitelform", "Scheitelpunktsform", 1, true, 16},
        {cb_Normalform, "cb_Normalform", "Normalform", 1, false, 16},
        {cb_faktorisierteForm, "cb_faktorisierteForm", "faktorisierte Form", 1, false, 16},
        {cb_auchGestreckteForm, "cb_auchGestreckteForm", "gestreckte Parabeln", 1, true, 16},
        {cb_scheitel, "cb_scheitel", "Scheitelpunkt bestimmen", 2, true, 0},
        {cb_maxmin, "cb_maxmin", "Maximum und Minimum", 2, true, 0, &lb_maxmin2, "lb_maxmin2",
            "von Parabeln"},
        {cb_sortieren, "cb_sortieren", "Parabeln nach ihrem Scheitel-", 2, true, 0, &lb_sortieren2,
            "lb_sortieren2", "punkt sortieren"},
        {cb_ywerte, "cb_ywerte", "y-Werte", 3, false, 0},
        {cb_yschnitt, "cb_yschnitt", "Schnitt mit y-Achse", 3, false, 0},
        {cb_xwerte, "cb_xwerte", "x-Werte", 3, false, 0},
        {cb_Nullstellen, "cb_Nullstellen", "Nullstellen", 3, false, 0},
        {cb_Vieta, "cb_Vieta", "nach Vieta", 4, false, 0},
        {cb_normal, "cb_normal", "in Normalform", 4, false, 0},
        {cb_allgemein, "cb_allgemein", "in allgemeiner Form", 4, false, 0},
        {cb_brueche, "cb_brueche", "auch mit Brüchen", 4, false, 16},
        {cb_1parameter, "cb_1parameter", "Parabeln mit einem Parameter", 5, false, 0},
        {cb_normalsteckbrief, "cb_normalsteckbrief", "Normalparabeln", 5, false, 0},
        {cb_allgemeinSteckbrief, "cb_allgemeinSteckbrief", "allgemeine Parabeln", 5, false, 0},
        {cb_PGschnitt, "cb_PGschnitt", "Parabel - Gerade", 6, false, 0},
        {cb_PPschnitt, "cb_PPschnitt", "Parabel - Parabel", 6, false, 0},
        {cb_physik, "cb_physik", "fallen und bremsen", 7, false, 0},
        {cb_geometrie, "cb_geometrie", "Geometrie", 7, false, 0},
        {cb_parabelformen, "cb_parabelformen", "Parabelformen", 7, false, 0},
        {cb_optimierung, "cb_optimierung", "Optimierung", 7, false, 0},
    };
    std::array<int, 8> unten {}; // per group: where the next box goes below the heading
    for (const Box &b : boxen) {
        const Gruppe &p = gruppenplatz[b.gruppe - 1];
        const int y = p.y + p.kopf + 6 + unten[b.gruppe];
        b.box.setBounds(p.x + 8 + b.einzug, y, 190 - b.einzug, 18);
        b.box.setName(b.name);
        b.box.setCaption(b.text);
        b.box.setChecked(b.an);
        gruppen[b.gruppe].push_back(&b.box);
        unten[b.gruppe] += 20;
        if (b.weiter) {
            b.weiter->setBounds(b.box.left() + 20, y + 18, 160, 16);
            b.weiter->setName(b.weiterName);
            b.weiter->setCaption(b.weiterText);
            unten[b.gruppe] += 16;
        }
    }
    // Screen readers read the whole caption.
    cb_maxmin.setAccessibleName("Maximum und Minimum von Parabeln");
    cb_sortieren.setAccessibleName("Parabeln nach ihrem Scheitelpunkt sortieren");

    struct Knopf
    {
        TButton &knopf;
        const char *name;
        const char *text;
        int tag, spalte, zeile;
    };
    for (const Knopf &k :
        {Knopf {Button1, "Button1", "1", 1, 0, 0}, Knopf {Button2, "Button2", "2", 2, 1, 0},
            Knopf {Button3, "Button3", "3", 3, 2, 0}, Knopf {Button4, "Button4", "4", 4, 3, 0},
            Knopf {Button5, "Button5", "5", 5, 0, 1}, Knopf {Button7, "Button7", "6", 6, 1, 1},
            Knopf {Button8, "Button8", "7", 7, 2, 1}, Knopf {Button6, "Button6", "C", 0, 3, 1}}) {
        k.knopf.setBounds(440 + 48 * k.spalte, 134 + 48 * k.zeile, 40, 40);
        k.knopf.setName(k.name);
        k.knopf.setCaption(k.text);
        k.knopf.Tag = k.tag;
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
}

TAufgabentypen::~TAufgabentypen() = default;

void TAufgabentypen::zeige()
{
    bt_ok.widget()->setFocus();
    exec();
}

void TAufgabentypen::Button1Click(const TButton &sender)
{
    gruppeAnkreuzen(sender.Tag);
}

void TAufgabentypen::gruppeAnkreuzen(int g)
{
    const bool an = g != 0;
    for (int k = 1; k <= 7; ++k)
        if (g == 0 || g == k)
            for (TCheckBox *box : gruppen[k])
                box->setChecked(an);
}

} // namespace kelvora
