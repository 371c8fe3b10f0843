// Poses an exercise of any id from a fuzzed seed in the real main window (Qt's offscreen
// platform) and works on it as a restless student could: typed texts of any kind, clicks into
// the picture, the check box, "ok" and "lösen" in any order. Every evaluation must end in
// right, wrong or an input error, and in an input error exactly when the exercise cannot read
// the answer: an empty field, a text the parser rejects for the form the exercise asks for,
// or too few marks. The verdict the window shows and scores must be the exercise's.
//
// Input: one byte for the id, four for the seed, then up to 24 actions, each one byte
// (mod 5): 0 click at the next two bytes (scaled to the picture), 1 the check box, 2 type the
// text of the next byte's length and press "ok", 3 press "ok" on the field as it is, 4 "lösen".
#include "app/tform1.h"
#include "exercises/base/zufall.h"
#include "exercises/parabola/tablesen.h"
#include "exercises/parabola/tanordnen.h"
#include "exercises/parabola/tdurch3punkte.h"
#include "exercises/parabola/tmarkieren.h"
#include "exercises/parabola/tscheitelpunkt.h"
#include "exercises/parabola/tschnittpunkte.h"
#include "exercises/parabola/txwerte.h"
#include "exercises/wordproblems/tparabelformen.h"
#include "parser/tfunktion.h"
#include "ui/tbild.h"
#include "ui/tmeldung.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace kelvora;

// Reads the input from the front, so that seeds can be written by hand.
class Leser
{
public:
    Leser(const std::uint8_t *daten, std::size_t groesse)
        : daten(daten)
        , rest(groesse)
    { }

    bool leer() const { return rest == 0; }
    std::uint8_t byte()
    {
        if (rest == 0)
            return 0;
        --rest;
        return *daten++;
    }
    std::string text(std::size_t n)
    {
        n = std::min(n, rest);
        std::string s(reinterpret_cast<const char *>(daten), n);
        daten += n;
        rest -= n;
        return s;
    }

private:
    const std::uint8_t *daten;
    std::size_t rest;
};

void verlange(bool bedingung, const char *was, int id, const std::string &text)
{
    if (bedingung)
        return;
    std::fprintf(stderr, "id %d: %s (answer \"%s\")\n", id, was, text.c_str());
    std::abort();
}

enum class Urteil { richtig, falsch, eingabefehler };

// What the exercise must make of the answer field as it is now: the message of the input
// error, or none where the answer can be judged.
const char *erwarteterFehler(const Taufgabe &a, const std::string &text)
{
    if (const auto *m = dynamic_cast<const Tmarkieren *>(&a))
        return m->anzahl < 3 ? meldungZuWenigPunkte : nullptr;
    // A ticked "no solution" box is the whole answer; the field is not read.
    const bool kaestchen
        = dynamic_cast<const Txwerte *>(&a) || dynamic_cast<const TSchnittpunkte *>(&a);
    if (kaestchen && a.cb_ein.checked())
        return nullptr;
    if (text.find_first_not_of(' ') == std::string::npos)
        return meldungLeer;
    if (dynamic_cast<const Tanordnen *>(&a))
        return nullptr; // the letters are compared as they stand
    TFunktion p(text);
    double u = 0, v = 0, w = 0, z = 0;
    int n = 0;
    const auto *ablesen = dynamic_cast<const Tablesen *>(&a);
    const auto *form = dynamic_cast<const Tparabelformen *>(&a);
    if (dynamic_cast<const TScheitelpunkt *>(&a) || dynamic_cast<const TSchnittpunkte *>(&a))
        p.Punkte(n, u, v, w, z);
    else if ((ablesen && ablesen->form == 0))
        p.sform(u, v, w);
    else if ((ablesen && ablesen->form == 1) || dynamic_cast<const Tdurch3Punkte *>(&a)
        || (form && form->gleichungsfrage && form->form != Tparabelformen::Form::fontaene))
        p.nform(u, v, w);
    else if (ablesen || (form && form->gleichungsfrage))
        p.fform(u, v, w);
    else
        p.loesungen(n, u, v);
    return p.fehlerpos != 0 ? meldungForm : nullptr;
}

struct Fenster
{
    Fenster()
    {
        // The window poses every exercise the way the program does, at scale 1.
        form.show();
    }
    // Warnings are caught, not shown.
    TWarnungsfang warnungen {[](const std::string &, const std::string &) {}};
    TForm1 form;
};

Fenster *fenster = nullptr;

void klicke(TButton &b)
{
    QTest::mouseClick(b.widget(), Qt::LeftButton);
}

// "ok" as the student presses it, or, once the exercise is scored and "ok" is off, the
// exercise asked again directly (it may evaluate any number of times).
void bewerte(TForm1 &f, int id)
{
    Taufgabe &a = *f.aufgabe;
    const std::string text = f.Edit1.text();
    const char *fehler = erwarteterFehler(a, text);
    Urteil urteil;
    if (f.bt_ok.enabled()) {
        const int vorher = f.richtig + f.falsch;
        klicke(f.bt_ok);
        const bool gezaehlt = f.richtig + f.falsch == vorher + 1;
        if (a.ungueltig) {
            urteil = Urteil::eingabefehler;
            verlange(!gezaehlt && f.bt_ok.enabled(), "an input error was scored", id, text);
        } else {
            const TColor licht = f.Shape1.brushColor();
            verlange(gezaehlt && !f.bt_ok.enabled(), "a verdict was not scored", id, text);
            verlange(licht == (a.korrekt ? clLime : clRed), "the light disagrees", id, text);
            urteil = a.korrekt ? Urteil::richtig : Urteil::falsch;
        }
    } else {
        a.ungueltig = false;
        a.bewerten();
        urteil = a.ungueltig ? Urteil::eingabefehler : a.korrekt ? Urteil::richtig : Urteil::falsch;
    }
    verlange((urteil == Urteil::eingabefehler) == (fehler != nullptr),
        fehler ? "a malformed answer was judged" : "a readable answer was an input error", id,
        text);
    if (fehler)
        verlange(f.lb_meldung.visible() && f.lb_meldung.caption() == fehler, "the wrong message",
            id, text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "1");
    // Both live until the process ends: destroyed at exit, after Qt's own globals, they would
    // reach into freed memory.
    new QApplication(*argc, *argv);
    fenster = new Fenster;
    // So the pictures still being packed at the end are done before exit takes Qt apart. One
    // picture packed now sets up what packing uses in Qt first, so that this handler, registered
    // after it, runs before Qt's own.
    TBild::von(QImage(8, 8, QImage::Format_RGB32)).png();
    std::atexit([] { TBild::warteAufPacker(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    Leser l(daten, groesse);
    TForm1 &f = fenster->form;
    const int id = l.byte() % hoechsteId + 1;
    std::uint32_t keim = 0;
    for (int i = 0; i < 4; ++i)
        keim = keim << 8 | l.byte();
    zufallsquelleSaeen(keim);
    TAufgabenmenge menge;
    menge.set(id);
    f.folge = std::make_unique<TFolge>(menge);
    // The last input's test is ended first: "Neuer Test" during a test asks, modally.
    if (f.protokoll.laeuft())
        f.bt_abbruchClick();
    f.N5Minuten1.click();
    verlange(f.aufgabe != nullptr, "no exercise posed", id, "");

    for (int schritt = 0; schritt < 24 && !l.leer(); ++schritt) {
        switch (l.byte() % 5) {
        case 0: {
            const int x = l.byte() * f.Image1.width() / 256;
            const int y = l.byte() * f.Image1.height() / 256;
            if (f.Image1.visible())
                QTest::mouseClick(f.Image1.widget(), Qt::LeftButton, {}, QPoint(x, y));
            break;
        }
        case 1:
            if (f.CheckBox1.visible())
                QTest::mouseClick(f.CheckBox1.widget(), Qt::LeftButton);
            break;
        case 2:
            f.Edit1.setText(l.text(l.byte()));
            bewerte(f, id);
            break;
        case 3:
            bewerte(f, id);
            break;
        default:
            if (f.bt_ls.enabled())
                klicke(f.bt_ls);
            break;
        }
    }
    // The repaints the actions queued, through the real paint path.
    QCoreApplication::processEvents();
    return 0;
}
