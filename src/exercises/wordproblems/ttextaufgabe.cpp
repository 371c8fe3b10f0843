/*
 * Supplies word problems whose answer is one number, together with four tasks on the largest area
 * under a limit on money or material. Such a task method draws random givens, works out ergebnis,
 * records typical wrong answers in fehlwerte, and then has zeigen put up the texts, illu draw the
 * sketch, and al and we write the worked solution. The givens, ergebnis and the texts are shared
 * fields, so they must be in place before zeigen fills the placeholders. Subclasses reuse zeigen,
 * andereWerte and illu for their own texts and pictures.
 */
#include "exercises/wordproblems/ttextaufgabe.h"

#include "exercises/base/zahltext.h"
#include "exercises/base/zufall.h"
#include "math/runden.h"
#include "ui/timage.h"
#include "ui/tmemo.h"

#include <cassert>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kelvora {

namespace {

using Punkt = std::pair<int, int>;

// Leaves the canvas pen cleared, so shapes get no outline; stift has to run before the next line
// is drawn.
void fuelle(TCanvas &c, int x1, int y1, int x2, int y2, TColor farbe)
{
    c.pen.style = TPenStyle::psClear;
    c.brush.style = TBrushStyle::bsSolid;
    c.brush.color = farbe;
    c.rectangle(x1, y1, x2, y2);
}

void fuelle(TCanvas &c, const std::vector<Punkt> &ecken, TColor farbe)
{
    c.pen.style = TPenStyle::psClear;
    c.brush.style = TBrushStyle::bsSolid;
    c.brush.color = farbe;
    c.polygon(ecken);
}

// Sets the style as well as width and colour, because a preceding fuelle has left the pen at
// psClear.
void stift(TCanvas &c, TColor farbe)
{
    c.pen.style = TPenStyle::psSolid;
    c.pen.width = 3;
    c.pen.color = farbe;
}

// Needs at least one point, since the first is read unchecked. The line is not closed, which keeps
// channels open at the top and the fence open at the river.
void strich(TCanvas &c, std::initializer_list<Punkt> punkte, TColor farbe)
{
    stift(c, farbe);
    auto p = punkte.begin();
    c.moveTo(p->first, p->second);
    for (++p; p != punkte.end(); ++p)
        c.lineTo(p->first, p->second);
}

} // namespace

Ttextaufgabe::Ttextaufgabe(TAufgabenfenster &f)
    : Taufgabe(f)
{ }

// Compares with the ergebnis the task method stored; a subclass with another kind of answer
// overrides this.
void Ttextaufgabe::bewerten()
{
    bw1(ergebnis);
}

std::string Ttextaufgabe::zahlText(double x)
{
    return sachaufgabenText(x);
}

// Replaces every occurrence in place, so the placeholder is gone from the text afterwards. An
// empty placeholder trips the assert too, because find reports it at position 0.
void Ttextaufgabe::ersetze(
    std::string &text, const std::string &platzhalter, const std::string &wert)
{
    // A value holding the placeholder would be replaced forever.
    assert(wert.find(platzhalter) == std::string::npos);
    for (auto pos = text.find(platzhalter); pos != std::string::npos; pos = text.find(platzhalter))
        text.replace(pos, platzhalter.size(), wert);
}

// Call this once x1, y1, z, ergebnis and both texts are final: the numbers are written into angabe
// and frage themselves, and later changes to the fields no longer reach them.
void Ttextaufgabe::zeigen()
{
    // The pane reaches over the left part of the graph area; the next exercise narrows it.
    mo_frage.setWidth(330);
    ersetze(angabe, "#x1", zahlText(x1));
    ersetze(angabe, "#y1", zahlText(y1));
    ersetze(angabe, "#z", zahlText(z));
    // The question gets z alone; #x1 or #y1 written into frage would stay there as raw text.
    ersetze(frage, "#z", zahlText(z));
    mo_frage.append(angabe);
    mo_frage.append(frage);
    // A caller whose solution is not a number has to overwrite loesung after this point.
    loesung = zahlText(ergebnis);
}

// Needs ergebnis to be set already. Callers may then pass the whole set of results of a task, and
// the one that is asked for drops out here instead of being stored as a mistake.
void Ttextaufgabe::andereWerte(std::initializer_list<double> werte)
{
    for (double w : werte)
        if (!ungefaehrGleich(w, ergebnis))
            fehlwerte.push_back({w, hinweis::andererWert});
}

// The grid sketch reads x1 and y1, so the givens must be drawn before this is called. Later fills
// cover earlier ones, so the order of the drawing steps within a case matters.
void Ttextaufgabe::illu(int art)
{
    TCanvas &c = im_zb.canvas();
    im_zb.setLeft(350);
    im_zb.setWidth(200);
    im_zb.setHeight(mo_frage.height());
    im_zb.show();
    // The gutter, enclosure, grid and canal are placed around the middle M, while the other
    // sketches use fixed coordinates with the ground near y = 180.
    const int H = im_zb.height() + 1;
    const int M = H / 2;

    switch (art) {
    case bildRinne:
        fuelle(c, -1, -1, H, H, clGreen);
        // Sky above the hillside, which falls from left to right.
        fuelle(c, {{0, 0}, {200, 0}, {200, M + 35}, {0, M - 35}}, clAqua);
        // Cuts the channel out of the hillside between x = 85 and 115, before the water is filled
        // in.
        fuelle(c, {{85, 0}, {85, M + 20}, {115, M + 20}, {115, 0}}, clAqua);
        // Water up to the rim of the lower, valley-side wall.
        fuelle(c, 85, M + 6, 116, M + 21, clBlue);
        // The wall tops follow the slope: the hillside edge runs from M - 35 to M + 35 over 200
        // pixels, so it lies near M - 5 at x = 85 and near M + 5 at x = 115.
        strich(c, {{85, M - 4}, {85, M + 21}, {115, M + 21}, {115, M + 6}}, clRed);
        im_zb.beschreibe("Skizze: Querschnitt einer Wasserrinne an einem Berghang, ein Boden "
                         "zwischen der höheren bergseitigen und der niedrigeren talseitigen Wand, "
                         "Wasser bis zum Rand der talseitigen Wand");
        break;
    case bildGehege:
        fuelle(c, -1, -1, H, H, clGreen);
        fuelle(c, 0, M - 75, H, M - 25, clBlue);
        // The fence on three sides, open towards the river.
        strich(c, {{25, M - 25}, {25, M + 50}, {175, M + 50}, {175, M - 25}}, clRed);
        im_zb.beschreibe("Skizze: ein rechteckiges Gehege an einem Fluss, an drei Seiten "
                         "eingezäunt, die vierte Seite bildet der Fluss");
        break;
    case bildGitter: {
        fuelle(c, -1, -1, H, H, clWhite);
        // Both fields are doubles holding whole counts; the loops below need them as integers.
        const int s = rundeGerade(x1), r = rundeGerade(y1);
        // Upright cells when there are more rows than columns.
        const int w = r > s ? 19 : 15, h = r > s ? 15 : 19;
        // Centres the grid. The widest case, 9 columns of 19 pixels, takes 171 of the 200; 10
        // columns get width 15 and take 150.
        const int X0 = (200 - s * w) / 2, Y0 = (H - r * h) / 2;
        stift(c, clRed);
        // Runs up to and including s, because s cells side by side have s + 1 upright wires, the
        // same count the task's formula uses.
        for (int i = 0; i <= s; ++i) {
            c.moveTo(X0 + i * w, Y0);
            c.lineTo(X0 + i * w, Y0 + r * h);
        }
        for (int j = 0; j <= r; ++j) {
            c.moveTo(X0, Y0 + j * h);
            c.lineTo(X0 + s * w, Y0 + j * h);
        }
        im_zb.beschreibe("Skizze: ein Rechteckgitter aus gleich großen Feldern, "
            + std::to_string(r) + " Zeilen mit je " + std::to_string(s) + " Rechtecken");
        break;
    }
    case bildKanal:
        fuelle(c, -1, -1, H, H, clMaroon);
        // Sky covers the upper half of the earth, then the water and the red outline go on top.
        fuelle(c, -1, -1, H, M, clAqua);
        fuelle(c, 50, M, 150, M + 40, clBlue);
        strich(c, {{50, M}, {50, M + 40}, {150, M + 40}, {150, M}}, clRed);
        im_zb.beschreibe("Skizze: Querschnitt eines offenen Kanals im Erdreich, rechteckig mit "
                         "zwei Wänden und dem Boden, mit Wasser gefüllt");
        break;
    case bildWasserspeier:
        fuelle(c, -1, -1, H, H, clAqua);
        fuelle(c, -1, -1, 40, H, clGray);
        // The ground covers the foot of the wall.
        fuelle(c, -1, 180, 170, H, clMaroon);
        // The basin covers the last 10 pixels of the ground, so the jet's end at x = 180 lies 20
        // pixels inside the water.
        fuelle(c, 160, 180, H, H, clBlue);
        // The jet leaves the wall horizontally at height 60 and lands at (180, 180).
        stift(c, clBlue);
        // The wall ends at x = 40, so the first stretch runs level from there to x = 61 before the
        // drop begins; i = 60 then gives (120, 90).
        c.moveTo(39, 60);
        for (int i = 1; i <= 120; ++i)
            c.lineTo(60 + i, 60 + rundeGerade(i * i / 120.0));
        im_zb.beschreibe("Skizze: ein Wasserspeier an einer Mauer, der Strahl tritt waagerecht "
                         "aus und fällt in einem Parabelbogen auf den Boden");
        break;
    case bildFontaene:
        fuelle(c, -1, -1, H, H, clAqua);
        fuelle(c, -1, 179, 120, H, clGray);
        fuelle(c, 119, 179, H, H, clBlue);
        // The arc from the nozzle (19, 180) over its top (99, 20) down to (179, 180).
        stift(c, clBlue);
        c.moveTo(19, 180);
        for (int i = 1; i <= 160; ++i)
            c.lineTo(19 + i, 20 + rundeGerade((i - 80) * (i - 80) / 40.0));
        // A distance along the ground and the jet's height above its end.
        c.pen.color = clRed;
        c.moveTo(19, 180);
        c.lineTo(30, 180);
        // At x = 30 the arc is at 20 + 119 = 139, so the mark ends just below the jet.
        c.lineTo(30, 142);
        im_zb.beschreibe("Skizze: eine Fontäne, der Strahl steigt von der Düse am Boden in einem "
                         "Parabelbogen auf und fällt in ein Becken; rot markiert sind ein Abstand "
                         "von der Düse und die Höhe des Strahls dort");
        break;
    case bildAntenne:
        fuelle(c, -1, -1, H, H, clAqua);
        fuelle(c, 80, 180, 120, H, clGray);
        // The dish, lowest at (100, 180), rim at (20, 140) and (180, 140).
        stift(c, clGray);
        c.moveTo(20, 140);
        for (int i = 1; i <= 160; ++i)
            c.lineTo(20 + i, 180 - rundeGerade((i - 80) * (i - 80) / 160.0));
        // Vertical rays reflected by the dish into the focus (100, 140).
        c.pen.color = clRed;
        // The dish has the factor 1/160, which puts the focus 160/4 = 40 pixels above its lowest
        // point, at y = 140. The rays come down at x = 40, 70, 100, 130 and 160; the middle one
        // returns on itself.
        for (int k = -2; k <= 2; ++k) {
            const int X = 100 + 30 * k;
            c.moveTo(X, 0);
            c.lineTo(X, 180 - rundeGerade((X - 100) * (X - 100) / 160.0));
            c.lineTo(100, 140);
        }
        im_zb.beschreibe("Skizze: Querschnitt einer Parabolantenne auf einem Mast, senkrecht "
                         "einfallende Strahlen werden in den Brennpunkt gespiegelt");
        break;
    // An unknown art still leaves the image shown, but with nothing drawn or described here.
    default:
        break;
    }
}

// The constructor sets no task, so each of the four factories calls its task method before handing
// the object to the caller, who owns it. The variante must be 0, 1 or 2: the switches have no
// default, and another value would leave ergebnis and frage unset by the task.
std::unique_ptr<Taufgabe> Ttextaufgabe::CreateKanal(TAufgabenfenster &f, int variante)
{
    auto a = std::make_unique<Ttextaufgabe>(f);
    a->kanal(variante);
    return a;
}

std::unique_ptr<Taufgabe> Ttextaufgabe::CreateRechteckgitter(TAufgabenfenster &f, int variante)
{
    auto a = std::make_unique<Ttextaufgabe>(f);
    a->rechteckgitter(variante);
    return a;
}

std::unique_ptr<Taufgabe> Ttextaufgabe::CreateWasserrinne(TAufgabenfenster &f, int variante)
{
    auto a = std::make_unique<Ttextaufgabe>(f);
    a->wasserrinne(variante);
    return a;
}

std::unique_ptr<Taufgabe> Ttextaufgabe::CreateGehege(TAufgabenfenster &f, int variante)
{
    auto a = std::make_unique<Ttextaufgabe>(f);
    a->gehege(variante);
    return a;
}

// An open canal: walls at kw €/m², floor at kb €/m², L €/m in all. The cost line
// L = 2·kw·t + kb·b makes the area t·b a parabola in the depth t.
void Ttextaufgabe::kanal(int variante)
{
    x1 = 100 * zufall(4, 8);
    y1 = 100 * zufall(2, 5);
    z = 200 * zufall(6, 12);
    angabe = "Ein offener Kanal mit rechteckigem Querschnitt soll gebaut werden. Insgesamt stehen "
             "#z €/m zur Verfügung, die Wände kosten #x1 €/m² und der Boden #y1 €/m².";
    switch (variante) {
    case 0:
        frage = "Wie muss die Höhe (in m) gewählt werden, um einen möglichst großen Querschnitt "
                "zu erzielen? ";
        // The area t·(L - 2·kw·t)/kb is zero at t = 0 and t = L/(2·kw), and its top lies halfway.
        // Half the money thus goes into the walls and half into the floor: walls at 400, floor at
        // 200 and 1600 in all give depth 1, width 4 and area 4.
        ergebnis = z / (4 * x1);
        break;
    case 1:
        frage = "Wie muss die Breite (in m) gewählt werden, um einen möglichst großen Querschnitt "
                "zu erzielen? ";
        ergebnis = z / (2 * y1);
        break;
    case 2:
        frage = "Welcher maximale Querschnitt (in m²) lässt sich erzielen? ";
        ergebnis = z * z / (8 * x1 * y1);
        break;
    }
    // Two results can coincide, as width and area do for 400, 200 and 1600; andereWerte then drops
    // both when one of them is asked.
    andereWerte({z / (4 * x1), z / (2 * y1), z * z / (8 * x1 * y1)});
    zeigen();
    illu(bildKanal);

    // The lines hold #names, and the we calls below supply their numbers. A name used here needs
    // its we call there.
    al("Sei t die Tiefe und b die Breite des Kanals. Für die Kosten pro m gilt:");
    al("#Lg = 2·#kw·t + #kb·b");
    al("Auflösen nach b ergibt:");
    al("b = (#Lg - 2·#kw·t)/#kb = (#Lr - #rh·t)/#rb");
    al("Die Querschnittsfläche ist:");
    al("A = t·b.");
    al("Einsetzen für b ergibt:");
    al("A = t·(#Lr - #rh·t)/#rb = -(#rh/#rb)·t·( t - #Lr/#rh)");
    al("Das Maximum der Parabel liegt in der Mitte zwischen 0 und #Lr/#rh, also:");
    al("t = #Lr/#rh/2 = #t");
    al("Die Breite ist dann: ");
    al("b = (#Lr - 2·#rw·t)/#rb = #b");
    al("Schließlich ist die maximale Querschnittsfläche:");
    al("A = t·b = #A");

    // From line 4 on the costs are divided by 100, which keeps the numbers small.
    const double Lg = we("Lg", z);
    // With 1600, 400 and 200 the shortened line reads b = (16 - 8·t)/2, which has the same
    // solution.
    we("Lr", Lg * 0.01);
    const double kw = we("kw", x1);
    const double kb = we("kb", y1);
    const double rw = we("rw", kw * 0.01);
    we("rh", rw * 2);
    we("rb", kb * 0.01);
    // The solution works out its values afresh and does not read ergebnis, so it fits all three
    // variants; a changed formula has to be changed in both places.
    const double t = we("t", (Lg * 0.25) / kw);
    const double b = we("b", (Lg - kw * 2 * t) / kb);
    we("A", t * b);
}

// An enclosure fenced on three sides along a river: L = 2·t + b.
void Ttextaufgabe::gehege(int variante)
{
    // A multiple of 4 keeps the results whole: 400 m gives sides of 100 and 200 and an area of
    // 20000.
    x1 = 4 * zufall(100, 300);
    angabe
        = "Ein Fluss bildet die eine Seite eines anzulegenden rechteckigen Geheges. Für die drei "
          "anderen Seiten steht Material für einen Zaun von #x1 m Länge zur Verfügung.";
    switch (variante) {
    case 0:
        frage = "Wie lang müssen die Seiten quer zum Fluss gewählt werden, um ein möglichst großes "
                "Gelände abzutrennen? (in m)";
        ergebnis = x1 * 0.25;
        break;
    case 1:
        frage = "Wie lang muss die Seite parallel zum Fluss gewählt werden, um ein möglichst "
                "großes Gelände abzutrennen? (in m)";
        ergebnis = x1 * 0.5;
        break;
    case 2:
        frage = "Wie groß ist das Gelände, das man maximal abtrennen kann (in m²)? ";
        ergebnis = x1 * x1 * 0.125;
        break;
    }
    andereWerte({x1 * 0.25, x1 * 0.5, x1 * x1 * 0.125});
    zeigen();
    illu(bildGehege);

    al("Sei t die Tiefe und b die Breite des Geheges. Für die Zaunlänge gilt:");
    al("#Lg = 2·t + b");
    al("Auflösen nach b ergibt:");
    al("b = #Lg - 2·t");
    al("Die Gesamtfläche ist:");
    al("A = t·b.");
    al("Einsetzen für b ergibt:");
    al("A = t·( #Lg - 2·t) = -2·t·( t - #Lg/2)");
    al("Das Maximum der Parabel liegt in der Mitte zwischen 0 und #Lg/2, also:");
    al("t = #Lg/2/2 = #t");
    al("Die Breite ist dann: ");
    al("b = #Lg - 2·t = #b");
    al("Schließlich ist die maximale Fläche:");
    al("A = t·b = #A");

    const double Lg = we("Lg", x1);
    // Halved twice to match the text: once for the zero at L/2, once for the middle between the
    // zeros.
    const double t = we("t", Lg * 0.5 * 0.5);
    const double b = we("b", Lg - t * 2);
    we("A", t * b);
}

// A gutter bent from a sheet of width L on a slope p: valley-side wall h, bottom b,
// hill-side wall h + p·b, so L = 2·h + (1 + p)·b; the water fills b·h.
void Ttextaufgabe::wasserrinne(int variante)
{
    x1 = 10 * zufall(8, 20);
    y1 = 5 * zufall(1, 5);
    // Half the sheet goes into bottom plus extra wall, (1 + p)·b, and half into the two heights h.
    // For 120 cm at 20% that is b = 60/1.2 = 50 and h = 30, so the hill-side wall is 30 + 10 = 40,
    // and 40 + 50 + 30 uses up the 120.
    const double bopt = (x1 * 0.5) / (y1 * 0.01 + 1);
    const double hq = x1 * 0.25;
    angabe = "An einem Berghang mit #y1% Steigung soll eine trapezförmige Wasserrinne angelegt "
             "werden. Die bergseitige Höhe der Rinne muss entsprechend höher sein als die "
             "talseitige. Die Metallbleche, aus denen die Rinne gefertigt wird, sind #x1 cm breit.";
    switch (variante) {
    case 0:
        frage = "Wie muss die bergseitige Höhe (in cm) gewählt werden, um eine möglichst große "
                "Querschnittsfläche für das Wasser zu erzielen? ";
        ergebnis = hq + bopt * y1 * 0.01;
        break;
    case 1:
        frage = "Wie muss die Breite (in cm) gewählt werden, um eine möglichst große "
                "Querschnittsfläche für das Wasser zu erzielen? ";
        ergebnis = bopt;
        break;
    case 2:
        frage = "Welche maximale Querschnittsfläche (in cm²) für das Wasser lässt sich erzielen? ";
        // The water stands no higher than the valley-side wall, so the area takes hq and not the
        // higher hill-side wall: 30·50 = 1500.
        ergebnis = hq * bopt;
        break;
    }
    // The valley-side height too, which the question on the hill side does not ask.
    andereWerte({hq + bopt * y1 * 0.01, bopt, hq * bopt, hq});
    zeigen();
    illu(bildRinne);

    al("Sei b die Breite und h die talseitige Höhe. Dann ist die Gesamtlänge:");
    al("#Lg = h + b + h + #pb");
    al("Nach h aufgelöst also:");
    al("h = ( #Lg - #fa b)/2");
    al("Die Querschnittsfläche ist:");
    al("A = b h.");
    al("Einsetzen für h ergibt:");
    al("A = b( #Lg - #fab)/2 = #Lhb - #fhb² = -#fh(b² - (#Lh/#fh)b)");
    al("Das Maximum der Parabel liegt daher bei");
    al("b = (#Lh/#fh)/2 = #b.");
    al("Für die talseitige Höhe ergibt sich dann: ");
    al("h = ( #Lg - #fab)/2 = #ht");
    al("Daher ist die bergseitige Höhe: ");
    al("H = h + #pb = #hb");
    al("Schließlich ist die maximale Fläche:");
    al("A = b h = #A");

    // A placeholder directly followed by a letter writes a product: "#pb" is p times b.
    const double Lg = we("Lg", x1);
    const double p = we("p", y1 * 0.01);
    // For the same sheet Lh = 60, fa = 1.2 and fh = 0.6, so b = (60/0.6)/2 = 50, in agreement with
    // bopt.
    const double Lh = we("Lh", Lg * 0.5);
    const double fa = we("fa", p + 1);
    const double fh = we("fh", fa * 0.5);
    const double b = we("b", (Lh / fh) * 0.5);
    const double ht = we("ht", (Lg - fa * b) * 0.5);
    we("hb", ht + b * p);
    we("A", ht * b);
}

// A grid of y1 rows of x1 equal cells: x1 + 1 wires of height h, y1 + 1 wires of width b.
void Ttextaufgabe::rechteckgitter(int variante)
{
    x1 = zufall(2, 10);
    // With equal counts, height and width would come out the same and the two questions would have
    // one answer.
    do
        y1 = zufall(2, 10);
    while (y1 == x1);
    // The wire length is a multiple of the number of cells. The casts lose nothing, as both counts
    // are whole.
    const int L = zufall(5, 15) * int(x1) * int(y1);
    z = L;
    angabe
        = "Ein Rechteckgitter aus gleich großen Feldern wird hergestellt. Es soll aus #y1 Zeilen "
          "mit je #x1 Rechtecken bestehen, wobei #z cm Draht verwendet werden darf. ";
    switch (variante) {
    case 0:
        frage = "Wie muss die Höhe (in cm) gewählt werden, um eine möglichst große Gesamtfläche zu "
                "erzielen? ";
        // The x1 + 1 upright wires take half of L. With 4 columns, 3 rows and 120 cm the height is
        // 60/5 = 12 and the width 60/4 = 15, which uses 5·12 + 4·15 = 120 and encloses 180 cm².
        ergebnis = (L * 0.5) / (x1 + 1);
        break;
    case 1:
        frage = "Wie muss die Breite (in cm) gewählt werden, um eine möglichst große Gesamtfläche "
                "zu erzielen? ";
        ergebnis = (L * 0.5) / (y1 + 1);
        break;
    case 2:
        frage = "Welche maximale Gesamtfläche (in cm²) lässt sich erzielen? ";
        ergebnis = (double(L) * L * 0.25) / (x1 + 1) / (y1 + 1);
        break;
    }
    andereWerte(
        {(L * 0.5) / (x1 + 1), (L * 0.5) / (y1 + 1), (double(L) * L * 0.25) / (x1 + 1) / (y1 + 1)});
    zeigen();
    illu(bildGitter);

    al("Sei b die Breite und h die Höhe des Gesamtgitters. Dann ist die gesamte Drahtlänge:");
    al("#Lg = #dh·b + #dv·h");
    al("Auflösen nach b ergibt:");
    al("b = ( #Lg - #dv·h)/#dh");
    al("Die Gesamtfläche ist:");
    al("A = b·h.");
    al("Einsetzen für b ergibt:");
    al("A = ( #Lg - #dv·h)/#dh·h = -(#dv/#dh)·h·( h - #Lg/#dv)");
    al("Das Maximum der Parabel liegt in der Mitte zwischen 0 und #Lg/#dv, also:");
    al("h = #Lg/#dv/2 = #h");
    al("Die Breite ist dann: ");
    al("b = ( #Lg - #dv·h)/#dh = #b");
    al("Schließlich ist die maximale Fläche:");
    al("A = b·h = #A");

    // "#dh" before "#h": the shorter placeholder must not eat the longer one.
    const double Lg = we("Lg", L);
    // The number of upright wires depends on the columns and that of the level wires on the rows;
    // swapping x1 and y1 here would exchange height and width in the solution.
    const double dv = we("dv", x1 + 1);
    const double dh = we("dh", y1 + 1);
    const double h = we("h", (Lg / dv) * 0.5);
    const double b = we("b", (Lg - dv * h) / dh);
    we("A", h * b);
}

} // namespace kelvora
