#include "dialogs/teingabehinweise.h"

#include "exercises/base/sprechtext.h"
#include "ui/schrift.h"

#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>

namespace kelvora {

namespace {

struct Eintrag
{
    const char *ueberschrift;
    const char *beispiel;
};

struct Tafel
{
    int x, y, breite, hoehe;
    const char *kopf;
    std::vector<Eintrag> eintraege;
    const char *hinweis;
};

// The runs of blanks in the notes stand for line breaks; as blanks they would break
// wherever the face's widths put them, and "|" would part from what it explains.
std::string zeilen(const char *hinweis)
{
    std::string text;
    for (const char *c = hinweis; *c; ++c) {
        if (*c == ' ' && c[1] == ' ') {
            while (c[1] == ' ')
                ++c;
            text += '\n';
        } else {
            text += *c;
        }
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n'))
        text.pop_back();
    return text;
}

} // namespace

Teingabehinweise::Teingabehinweise(QWidget *eltern)
    : QDialog(eltern)
    , bt_ok(this)
{
    setObjectName(QStringLiteral("Eingabehinweise"));
    setWindowTitle(QStringLiteral("Eingabehinweise"));
    setFixedSize(517, 344);
    setFont(schrift("MS Sans Serif", 11));

    const Tafel tafeln[] = {
        {8, 8, 153, 281, "Beispiele für Parabelgleichungen",
            {{"Normalform:", "y = -3x² +2x - 8,5"}, {"Scheitelpunktsform:", "y = 4(x-3)² +7/2"},
                {"faktorisierte Form:", "y = 3/2(x-3)(x+8)"}},
            "Keine gemischten Zahlen, keine Malpunkte,      zuerst x² dann x dann Konstante"},
        {176, 8, 153, 281, "Lösungen von Gleichungen",
            {{"zwei Lösungen", "3/2;  4,5"}, {"eine Lösung", "1,23"},
                {"keine Lösung", "entsprechendes Feld ankreuzen"}},
            "nur Werte eingeben, kein x = keine Wurzeln,                 zwei Nachkommastellen "
            "reichen "},
        {344, 8, 145, 217, "Scheitelpunkte und Schnittpunkte",
            {{"ein Punkt", "(-5/2 |  1,5)"}, {"zwei Punkte", "(-1|2); (1/2 | 1/5)"}},
            "( | ) zwischen den x und y-Werten nicht vergessen.    | bekommt man mit AltGr links "
            "unten "},
    };

    auto label = [this](int x, int y, int b, int h, const std::string &text,
                     TLabel::TSprechform sprechform = {}) -> TLabel & {
        texte.push_back(std::make_unique<TLabel>(this));
        TLabel &l = *texte.back();
        l.setBounds(x, y, b, h);
        l.setSprechform(std::move(sprechform));
        l.setCaption(text);
        return l;
    };
    int nummer = 0;
    for (const Tafel &t : tafeln) {
        panels.push_back(std::make_unique<TPanel>(this));
        TPanel &p = *panels.back();
        p.setBounds(t.x, t.y, t.breite, t.hoehe);
        p.setName("Panel" + std::to_string(++nummer));
        if (nummer == 1)
            p.setColor(clSilver);
        TLabel &kopf = label(t.x + 1, t.y + 1, t.breite - 2, 33, t.kopf);
        kopf.setColor(clNavy);
        kopf.setFontColor(clWhite);
        kopf.setBold(true);
        kopf.setCentered(true);
        kopf.setWordWrap(true);
        int y = t.y + 42;
        for (const Eintrag &e : t.eintraege) {
            label(t.x + 8, y, t.breite - 16, 16, e.ueberschrift);
            // The examples are read out in words, every sign and fraction with them.
            TLabel &beispiel = label(t.x + 16, y + 16, t.breite - 20, 22, e.beispiel, sprechText);
            beispiel.setFontPixelSize(16);
            beispiel.setWordWrap(true);
            // An example too long for one line gets a second; the entries below move down.
            const int hoehe
                = std::max(beispiel.height(), beispiel.widget()->heightForWidth(beispiel.width()));
            beispiel.setHeight(hoehe);
            y += 22 + hoehe;
        }
        TLabel &hinweis
            = label(t.x + (t.breite - 130) / 2, t.y + t.hoehe - 60, 130, 52, zeilen(t.hinweis));
        hinweis.setColor(clSilver);
        hinweis.setFontColor(clRed);
        hinweis.setWordWrap(true);
    }

    // Under the panels, with a gap that sets it apart from them: the keys for the graph, for
    // those who work without a mouse.
    TLabel &tasten = label(8, 301, 501, 38,
        "Ohne Maus: Tab wählt die Grafik. Pfeiltasten bewegen das Kreuz (mit Umschalt um 1), "
        "die Leertaste markiert; A–D wählt einen Kasten, Rücktaste: Neue Reihenfolge.");
    tasten.setName("lb_tasten");
    tasten.setWordWrap(true);

    bt_ok.setBounds(344, 232, 145, 57);
    bt_ok.setName("bt_ok");
    bt_ok.setCaption("OK");
    bt_ok.setDefault(true);
    bt_ok.onClick = [this] { accept(); };
}

Teingabehinweise::~Teingabehinweise()
{
    // Labels and panels are children of this dialog: release them while it still exists.
    texte.clear();
    panels.clear();
}

void Teingabehinweise::zeige()
{
    exec();
}

} // namespace kelvora
