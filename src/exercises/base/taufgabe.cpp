#include "exercises/base/taufgabe.h"

#include "exercises/base/zahltext.h"
#include "ui/tbutton.h"
#include "ui/tcheckbox.h"
#include "ui/tedit.h"
#include "ui/timage.h"
#include "ui/tlabel.h"
#include "ui/tmemo.h"

#include <cassert>
#include <cmath>

namespace kelvora {

bool ungefaehrGleich(double u, double v)
{
    return std::abs(u - v) <= 0.005 * (std::abs(u) + std::abs(v));
}

bool zahlStimmt(double getippt, double erwartet)
{
    if (ungefaehrGleich(getippt, erwartet))
        return true;
    // The parser adds "0,33" up from its digit runs and may miss the nearest double of 0.33 by
    // a unit in the last place; 1e-12 relative is far finer than any decimal the field takes.
    const double gerundet = festWert(erwartet);
    return std::abs(getippt - gerundet) <= 1e-12 * std::abs(gerundet);
}

Taufgabe::Taufgabe(TAufgabenfenster &f)
    : fenster(f)
    , mo_frage(f.Memo1)
    , ed_eingabe(f.Edit1)
    , lb_antw(f.lb_meldung)
    , im_zb(f.Image1)
    , cb_ein(f.CheckBox1)
    , bt_loesung(f.bt_ls)
{
    ed_eingabe.clear();
    ed_eingabe.setFocus();
    mo_frage.clear();
    lb_antw.hide();
    bt_loesung.setEnabled(true);
    cb_ein.hide();
    im_zb.hide();
    im_zb.beschreibe("");
    // Undo the wider question pane of a word problem.
    mo_frage.setWidth(lb_antw.width());
}

Taufgabe::~Taufgabe()
{
    bt_loesung.setEnabled(false);
    lb_antw.hide();
}

void Taufgabe::loesen()
{
    lb_antw.setFontSize(12);
    lb_antw.setColor(clLime);
    lb_antw.setCaption(loesung);
    lb_antw.show();
}

std::string Taufgabe::eingabe() const
{
    // A ticked box (no solution, no common points) is the answer; the field is not read then.
    if (cb_ein.visible() && cb_ein.checked())
        return "„" + cb_ein.caption() + "“ angekreuzt";
    return ed_eingabe.text();
}

void Taufgabe::eingabefehler(const std::string &meldung)
{
    ungueltig = true;
    lb_antw.setFontSize(8);
    lb_antw.setColor(clRed);
    lb_antw.setCaption(meldung);
    lb_antw.show();
}

bool Taufgabe::leertest()
{
    const std::string text = ed_eingabe.text();
    const bool leer = text.find_first_not_of(' ') == std::string::npos;
    if (leer)
        eingabefehler(meldungLeer);
    return leer;
}

void Taufgabe::al(const std::string &zeile)
{
    assert(zeilenzahl < maxZeilen);
    if (zeilenzahl < maxZeilen)
        zeilen[++zeilenzahl] = zeile;
}

double Taufgabe::we(const std::string &name, double wert)
{
    const std::string platzhalter = "#" + name;
    const std::string text = sachaufgabenText(wert);
    for (int i = 1; i <= zeilenzahl; ++i) {
        std::string &z = zeilen[i];
        // Search again from the line's start after each replacement.
        for (auto pos = z.find(platzhalter); pos != std::string::npos; pos = z.find(platzhalter))
            z.replace(pos, platzhalter.size(), text);
    }
    return wert;
}

void Taufgabe::loesungschreiben()
{
    if (!fenster.loesungsblatt)
        return;
    TImage &blatt = *fenster.loesungsblatt;
    TCanvas &c = blatt.canvas();
    c.pen = TPen {};
    c.brush = TBrush {};
    c.rectangle(-1, -1, blatt.width() + 1, blatt.height() + 1);
    int y = 5;
    for (int i = 1; i <= 16; ++i) {
        const std::string &z = i <= zeilenzahl ? zeilen[i] : std::string {};
        if (z.find('=') != std::string::npos) {
            c.font.size = 11;
            c.textOut(30, y, z);
            y += 23;
        } else {
            c.font.size = 8;
            if (!z.empty())
                c.textOut(5, y, z);
            y += 18;
        }
    }
}

} // namespace kelvora
