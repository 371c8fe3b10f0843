#pragma once

#include "testrun/katalog.h"
#include "ui/tbutton.h"
#include "ui/tcheckbox.h"
#include "ui/tlabel.h"
#include "ui/tpanel.h"

#include <QDialog>

#include <array>
#include <memory>
#include <string_view>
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
    std::array<TPanel, gruppenzahl> panels;
    std::array<TLabel, gruppenzahl> ueberschriften;

    // The boxes, as the catalogue lists them (kaesten()): each box with the label that
    // continues its caption, where it has one.
    struct TKastenzeile
    {
        std::unique_ptr<TCheckBox> box;
        std::unique_ptr<TLabel> weiter;
    };
    std::vector<TKastenzeile> boxen;
    // The box of that name ("cb_scheitel"); there must be one.
    TCheckBox &kasten(std::string_view name);

    // The ticked boxes, in the catalogue's order, and back.
    TKastenstand stand() const;
    void setzeStand(const TKastenstand &stand);

    TButton Button1, Button2, Button3, Button4, Button5, Button7, Button8, Button6;
    TButton bt_ok;
    // "Fehlerhinweise zeigen": a setting of the tests, not an exercise type; the group
    // buttons leave it alone. On at the start; off for a class test.
    TCheckBox cb_hinweise;

    // The boxes of groups 1..7 ([0] unused).
    std::array<std::vector<TCheckBox *>, gruppenzahl + 1> gruppen;
};

} // namespace kelvora
