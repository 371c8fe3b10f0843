/*
 * Poses an ordering task: four equations in vertex form appear in shuffled boxes, and the
 * student's letters are compared with the expected sequence. The constructor draws the parabolas
 * already in the required order, shuffles just the boxes and derives loesung from that
 * permutation. Clicks and keys both end in md, which keeps rang, anzahl and the answer field in
 * step. bewerten reads the field and stores its letters in reihe, from which fehlerhinweis picks a
 * hint afterwards.
 */
#include "exercises/parabola/tanordnen.h"

#include "exercises/base/zufall.h"
#include "math/tparabel.h"
#include "math/tzahl.h"
#include "ui/tedit.h"
#include "ui/timage.h"
#include "ui/tmemo.h"

#include <algorithm>

namespace kelvora {

namespace {

// Indexed by variante, 0 to 3; the order must match the cases in the constructor that turn c into
// a coordinate.
constexpr const char *richtungen[] = {
    "links nach rechts!",
    "unten nach oben!",
    "oben nach unten!",
    "rechts nach links!",
};

char buchstabe(int box)
{
    return static_cast<char>('A' + box - 1);
}

std::string ohneLeerzeichen(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

} // namespace

Tanordnen::Tanordnen(TAufgabenfenster &f, int variante)
    : Taufgabe(f)
{
    im_zb.setBounds(200, 32, 353, 329);
    TCanvas &cv = im_zb.canvas();
    cv.pen.width = 1;
    cv.pen.style = TPenStyle::psSolid;
    cv.pen.color = clBlack;
    cv.brush.color = clWhite;
    im_zb.show();
    im_zb.onMouseDown = [this](int x, int y) { md(x, y); };
    im_zb.onKeyDown = [this](const TTastendruck &t) { return taste(t); };
    im_zb.setFokussierbar(true);

    // r[j - 1]: the number of the parabola that box j shows.
    std::array<int, 4> r {1, 2, 3, 4};
    mischen(r, 3);

    mo_frage.append(
        std::string("Ordne die Parabeln nach ihrem Scheitelpunkt von ") + richtungen[variante]);
    mo_frage.append("Bitte in der richtigen Reihenfolge anklicken!");

    cv.rectangle(-1, -1, im_zb.width() + 1, im_zb.height() + 1);
    cv.font.size = 12;

    // c rises strictly from parabola to parabola, so the compared coordinates all differ.
    int c = -zufall(0, 11);
    for (int i = 1; i <= 4; ++i) {
        const int faktor = zufallAus({-2, -1, 1, 2});
        int xs = 0;
        int ys = 0;
        // The rising c becomes the coordinate asked for, with its sign set by the direction. xs is
        // the number added to x and so the negated vertex position: in variant 0, c = -4, -1, 0, 5
        // gives xs = 4, 1, 0, -5, with vertices from left to right.
        switch (variante) {
        case 0:
            xs = -c;
            ys = zufallAus({-2, -1, 0, 1, 2});
            break;
        case 1:
            xs = zufallAus({-2, -1, 1, 2});
            ys = c;
            break;
        case 2:
            xs = zufallAus({-2, -1, 1, 2});
            ys = -c;
            break;
        default:
            xs = c;
            ys = zufallAus({-2, -1, 0, 1, 2});
            break;
        }
        c += zufall(0, 11) + 1;
        const TSParabel p(ganzzahl(faktor), ganzzahl(xs), ganzzahl(ys));
        texte[i] = "y=" + p.toStr();
    }

    cv.brush.color = clAqua;
    std::string beschreibung;
    for (int j = 1; j <= 4; ++j) {
        cv.roundRect(30, 40 * j - 5, 230, 40 * j + 30, 15, 15);
        cv.textOut(50, 40 * j, std::string(1, buchstabe(j)) + ":    " + texte[r[j - 1]]);
        // The boxes read as they stand, for those who cannot see them.
        beschreibung += std::string(j > 1 ? "; " : "") + buchstabe(j) + ": " + texte[r[j - 1]];
    }
    im_zb.beschreibe(beschreibung);
    cv.roundRect(30, 235, 230, 270, 15, 15);
    cv.textOut(50, 240, "Neue Reihenfolge");
    cv.brush.color = clWhite;

    // The letters of the boxes showing parabolas 1..4, each followed by a blank.
    loesung = std::string(8, ' ');
    // Parabola n has its letter at index 2n - 2. With r = {3, 1, 4, 2}, box A goes to index 4, B
    // to 0, C to 6 and D to 2, giving "B D A C ".
    for (int k = 1; k <= 4; ++k)
        loesung[2 * r[k - 1] - 2] = buchstabe(k);
}

Tanordnen::~Tanordnen()
{
    im_zb.trenne();
}

TPixelpunkt Tanordnen::boxPixel(int box)
{
    // The boxes span the columns 30..229; "Neue Reihenfolge" counts only from row 240 on.
    return {130, box <= 4 ? 40 * box + 12 : 255};
}

bool Tanordnen::taste(const TTastendruck &t)
{
    int box = 0;
    if (t.taste == TTaste::buchstabe && t.buchstabe >= 'A' && t.buchstabe <= 'D')
        box = t.buchstabe - 'A' + 1;
    else if (t.taste == TTaste::loeschen)
        box = 5;
    else
        return false;
    const TPixelpunkt k = boxPixel(box);
    md(k.x, k.y);
    return true;
}

void Tanordnen::md(int, int y)
{
    // Boxes are hit by their horizontal band of 40 pixel rows, anywhere across the image.
    const int zeile = y / 40;
    // The rank blocks a second click on the same box until the reset; letter and blank follow the
    // pattern of loesung.
    if (zeile >= 1 && zeile <= 4 && rang[zeile] == 0) {
        rang[zeile] = ++anzahl;
        ed_eingabe.setText(ed_eingabe.text() + buchstabe(zeile) + ' ');
    } else if (zeile == 6) {
        rang.fill(0);
        anzahl = 0;
        ed_eingabe.clear();
    }
}

void Tanordnen::bewerten()
{
    // Cleared first, so an answer that leertest turns away leaves no letters of an earlier one.
    reihe.clear();
    if (leertest())
        return;
    reihe = ohneLeerzeichen(ed_eingabe.text());
    korrekt = reihe == ohneLeerzeichen(loesung);
}

TFehlerhinweis Tanordnen::fehlerhinweis() const
{
    if (korrekt || ungueltig)
        return {};
    const std::string soll = ohneLeerzeichen(loesung);
    // Must come before the sorted test, as reversed letters also sort to ABCD and would get no
    // hint.
    if (reihe == std::string(soll.rbegin(), soll.rend()))
        return hinweis::reihenfolge;
    std::string sortiert = reihe;
    std::sort(sortiert.begin(), sortiert.end());
    if (sortiert == "ABCD")
        return {};
    std::transform(sortiert.begin(), sortiert.end(), sortiert.begin(),
        [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    // Capitals sort before small letters, so "aBCD" came out as "BCDa" and is "BCDA" after the
    // conversion; it needs a second sort.
    std::sort(sortiert.begin(), sortiert.end());
    return sortiert == "ABCD" ? hinweis::grossbuchstaben : hinweis::alleVier;
}

} // namespace kelvora
