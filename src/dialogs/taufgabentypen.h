#pragma once

#include "ui/tbutton.h"
#include "ui/tcheckbox.h"
#include "ui/tlabel.h"
#include "ui/tpanel.h"

#include <QDialog>

#include <array>
#include <vector>

namespace kelvora {

// "Aufgabentypen": seven numbered groups of boxes saying which exercise types the next
// tests may contain. The boxes keep their state for the whole run.
class TAufgabentypen : public QDialog
{
public:
    explicit TAufgabentypen(QWidget *eltern = nullptr);
    ~TAufgabentypen() override;

    // Shown modally; returns however it was closed.
    void zeige();

    void Button1Click(const TButton &sender);
    // Ticks every box of group g (1..7), or clears every box of every group (0).
    void gruppeAnkreuzen(int g);

    // The group frames and their headings; created first, so that the boxes lie on top.
    std::array<TPanel, 7> panels;
    std::array<TLabel, 7> ueberschriften;

    TCheckBox cb_GleichungAblesen, cb_ParabelpunkteMarkieren, cb_scheitelform, cb_Normalform,
        cb_faktorisierteForm, cb_auchGestreckteForm;
    TCheckBox cb_scheitel, cb_maxmin, cb_sortieren;
    TLabel lb_sortieren2; // "punkt sortieren", the second line of cb_sortieren
    TLabel lb_maxmin2; // "von Parabeln", the second line of cb_maxmin
    TCheckBox cb_ywerte, cb_yschnitt, cb_xwerte, cb_Nullstellen;
    TCheckBox cb_Vieta, cb_normal, cb_allgemein, cb_brueche;
    TCheckBox cb_1parameter, cb_normalsteckbrief, cb_allgemeinSteckbrief;
    TCheckBox cb_PGschnitt, cb_PPschnitt;
    TCheckBox cb_physik, cb_geometrie, cb_parabelformen, cb_optimierung;
    TButton Button1, Button2, Button3, Button4, Button5, Button7, Button8, Button6;
    TButton bt_ok;

    // The boxes of groups 1..7 ([0] unused).
    std::array<std::vector<TCheckBox *>, 8> gruppen;
};

} // namespace kelvora
