/*
 * Ties each exercise id to a constructor, a variant and the dialog boxes that select it, and
 * answers questions about ids from that one table. Creating an exercise and naming its type both
 * start with the same row lookup. The sorted box list is derived from the rows too, and a box's
 * index in it is its place in a TKastenstand, so the starting ticks and the selection rely on the
 * same order. Selecting first fills in missing defaults in the caller's ticks and then collects
 * the ids of the rows whose boxes are all ticked.
 */
#include "testrun/katalog.h"

#include "exercises/parabola/tablesen.h"
#include "exercises/parabola/tanordnen.h"
#include "exercises/parabola/tdurch3punkte.h"
#include "exercises/parabola/teinparameter.h"
#include "exercises/parabola/tmarkieren.h"
#include "exercises/parabola/tmaxmin.h"
#include "exercises/parabola/tnullstellen.h"
#include "exercises/parabola/tqgl.h"
#include "exercises/parabola/tscheitelpunkt.h"
#include "exercises/parabola/tschnittpunkte.h"
#include "exercises/parabola/tvieta.h"
#include "exercises/parabola/txwerte.h"
#include "exercises/parabola/tyschnitt.h"
#include "exercises/parabola/tywert.h"
#include "exercises/wordproblems/tbremsen.h"
#include "exercises/wordproblems/tfall.h"
#include "exercises/wordproblems/tgeometrie.h"
#include "exercises/wordproblems/tgeosimpel.h"
#include "exercises/wordproblems/tparabelformen.h"
#include "exercises/wordproblems/ttextaufgabe.h"

#include <algorithm>
#include <utility>

namespace kelvora {

namespace {

// The usual row: the class's constructor with (window, variant).
template<class T> std::unique_ptr<Taufgabe> neu(TAufgabenfenster &f, int variante)
{
    // The signature matches TKatalogzeile::erzeuge, so an instantiation such as neu<TqGl> can
    // stand in the table as a plain function pointer.
    return std::make_unique<T>(f, variante);
}

// The one class whose constructor takes no variant.
std::unique_ptr<Taufgabe> vietaAufgabe(TAufgabenfenster &f, int)
{
    // The variant is dropped here, so a row with this function must hold a single id: several ids
    // would all build the same exercise.
    return std::make_unique<TVieta>(f);
}

// The boxes of the exercise-type dialog, group by group.
constexpr TKasten ablesen {.name = "cb_GleichungAblesen",
    .text = "Gleichung ablesen",
    .gruppe = 1,
    .zeile = 0,
    .an = true};
// Rows refer to boxes by address, and the searches below compare addresses. Each box must
// therefore exist as one object; a copy with the same name would count as another box.
constexpr TKasten markieren {.name = "cb_ParabelpunkteMarkieren",
    .text = "Parabelpunkte markieren",
    .gruppe = 1,
    .zeile = 1,
    .an = true};
// The form in which the parabola of those two is given; one of them at least.
constexpr TKasten scheitelform {.name = "cb_scheitelform",
    .text = "Scheitelpunktsform",
    .gruppe = 1,
    .zeile = 2,
    .an = true,
    .einzug = 16,
    .wahl = 1,
    .vorgabe = true};
// Shares choice 1 with the vertex and factored forms. It carries no `vorgabe`, so it is not the
// form that gets ticked when all three are empty.
constexpr TKasten normalform {.name = "cb_Normalform",
    .text = "Normalform",
    .gruppe = 1,
    .zeile = 3,
    .einzug = 16,
    .wahl = 1};
constexpr TKasten faktorisiert {.name = "cb_faktorisierteForm",
    .text = "faktorisierte Form",
    .gruppe = 1,
    .zeile = 4,
    .einzug = 16,
    .wahl = 1};
// Indented like the forms but in no choice, so ausgewaehlt() does not tick it by itself. Without
// it the rows 4 to 6 and 10 to 12 drop out and the unstretched ones remain.
constexpr TKasten gestreckt {.name = "cb_auchGestreckteForm",
    .text = "gestreckte Parabeln",
    .gruppe = 1,
    .zeile = 5,
    .an = true,
    .einzug = 16};

constexpr TKasten scheitel {
    .name = "cb_scheitel", .text = "Scheitelpunkt bestimmen", .gruppe = 2, .zeile = 0, .an = true};
// The caption is spread over the box and a label; `ganzerText` repeats it in one piece for
// beschriftung(). The three texts must be changed together.
constexpr TKasten maxmin {.name = "cb_maxmin",
    .text = "Maximum und Minimum",
    .gruppe = 2,
    .zeile = 1,
    .an = true,
    .weiterName = "lb_maxmin2",
    .weiterText = "von Parabeln",
    .ganzerText = "Maximum und Minimum von Parabeln"};
// The word is hyphenated across box and label, so joining the two parts would give a wrong
// caption. That is why the whole one is spelled out.
constexpr TKasten sortieren {.name = "cb_sortieren",
    .text = "Parabeln nach ihrem Scheitel-",
    .gruppe = 2,
    .zeile = 2,
    .an = true,
    .weiterName = "lb_sortieren2",
    .weiterText = "punkt sortieren",
    .ganzerText = "Parabeln nach ihrem Scheitelpunkt sortieren"};

constexpr TKasten ywerte {.name = "cb_ywerte", .text = "y-Werte", .gruppe = 3, .zeile = 0};
constexpr TKasten yschnitt {
    .name = "cb_yschnitt", .text = "Schnitt mit y-Achse", .gruppe = 3, .zeile = 1};
constexpr TKasten xwerte {.name = "cb_xwerte", .text = "x-Werte", .gruppe = 3, .zeile = 2};
constexpr TKasten nullstellen {
    .name = "cb_Nullstellen", .text = "Nullstellen", .gruppe = 3, .zeile = 3};

constexpr TKasten vieta {.name = "cb_Vieta", .text = "nach Vieta", .gruppe = 4, .zeile = 0};
// Selects ids 36 to 38 alone and, together with `brueche`, also 42 to 44.
constexpr TKasten normal {.name = "cb_normal", .text = "in Normalform", .gruppe = 4, .zeile = 1};
constexpr TKasten allgemein {
    .name = "cb_allgemein", .text = "in allgemeiner Form", .gruppe = 4, .zeile = 2};
// Adds the fractional variants of the two equation types, and nothing by itself.
constexpr TKasten brueche {
    .name = "cb_brueche", .text = "auch mit Brüchen", .gruppe = 4, .zeile = 3, .einzug = 16};

constexpr TKasten einParameter {
    .name = "cb_1parameter", .text = "Parabeln mit einem Parameter", .gruppe = 5, .zeile = 0};
// One box may serve rows that are not neighbours: this one selects 48, 50 to 51 and 53, while 49
// and 52 belong to the box for general parabolas.
constexpr TKasten normalsteckbrief {
    .name = "cb_normalsteckbrief", .text = "Normalparabeln", .gruppe = 5, .zeile = 1};
constexpr TKasten allgemeinsteckbrief {
    .name = "cb_allgemeinSteckbrief", .text = "allgemeine Parabeln", .gruppe = 5, .zeile = 2};

constexpr TKasten geraden {
    .name = "cb_PGschnitt", .text = "Parabel - Gerade", .gruppe = 6, .zeile = 0};
constexpr TKasten parabeln {
    .name = "cb_PPschnitt", .text = "Parabel - Parabel", .gruppe = 6, .zeile = 1};

constexpr TKasten physik {
    .name = "cb_physik", .text = "fallen und bremsen", .gruppe = 7, .zeile = 0};
constexpr TKasten geometrie {.name = "cb_geometrie", .text = "Geometrie", .gruppe = 7, .zeile = 1};
constexpr TKasten parabelformen {
    .name = "cb_parabelformen", .text = "Parabelformen", .gruppe = 7, .zeile = 2};
constexpr TKasten optimierung {
    .name = "cb_optimierung", .text = "Optimierung", .gruppe = 7, .zeile = 3};

// The whole catalogue, in id order. The six variants of marking and reading are the form
// (vertex, normal, factored) and, from the fourth, the stretched parabola; each form has its
// box, so each variant is a row.
constexpr TKatalogzeile zeilen[] = {
    {1, 1, neu<Tmarkieren>, 0, &markieren, {&scheitelform}},
    {2, 2, neu<Tmarkieren>, 1, &markieren, {&normalform}},
    {3, 3, neu<Tmarkieren>, 2, &markieren, {&faktorisiert}},
    {4, 4, neu<Tmarkieren>, 3, &markieren, {&scheitelform, &gestreckt}},
    {5, 5, neu<Tmarkieren>, 4, &markieren, {&normalform, &gestreckt}},
    {6, 6, neu<Tmarkieren>, 5, &markieren, {&faktorisiert, &gestreckt}},
    {7, 7, neu<Tablesen>, 0, &ablesen, {&scheitelform}},
    {8, 8, neu<Tablesen>, 1, &ablesen, {&normalform}},
    {9, 9, neu<Tablesen>, 2, &ablesen, {&faktorisiert}},
    {10, 10, neu<Tablesen>, 3, &ablesen, {&scheitelform, &gestreckt}},
    {11, 11, neu<Tablesen>, 4, &ablesen, {&normalform, &gestreckt}},
    {12, 12, neu<Tablesen>, 5, &ablesen, {&faktorisiert, &gestreckt}},
    {13, 18, neu<TScheitelpunkt>, 0, &scheitel},
    {19, 22, neu<Tanordnen>, 0, &sortieren},
    {23, 25, neu<Tywert>, 0, &ywerte},
    {26, 28, neu<Txwerte>, 0, &xwerte},
    {29, 31, neu<Tyschnitt>, 0, &yschnitt},
    {32, 34, neu<TNullstellen>, 0, &nullstellen},
    {35, 35, vietaAufgabe, 0, &vieta},
    {36, 38, neu<TqGl>, 0, &normal},
    {39, 41, neu<TqGl>, 3, &allgemein},
    {42, 44, neu<TqGl>, 6, &normal, {&brueche}},
    {45, 47, neu<TqGl>, 9, &allgemein, {&brueche}},
    {48, 48, neu<Tdurch3Punkte>, 0, &normalsteckbrief},
    {49, 49, neu<Tdurch3Punkte>, 1, &allgemeinsteckbrief},
    {50, 51, neu<Tdurch3Punkte>, 2, &normalsteckbrief},
    {52, 52, neu<Tdurch3Punkte>, 4, &allgemeinsteckbrief},
    {53, 53, neu<Tdurch3Punkte>, 5, &normalsteckbrief},
    {54, 56, neu<TeinParameter>, 0, &einParameter},
    {57, 59, &TSchnittpunkte::CreateGerade, 0, &geraden},
    {60, 62, &TSchnittpunkte::CreateParabel, 0, &parabeln},
    {63, 68, neu<Tmaxmin>, 0, &maxmin},
    {69, 70, neu<Tbremsen>, 0, &physik},
    {71, 75, neu<TFall>, 0, &physik},
    {76, 77, neu<Tgeometrie>, 0, &geometrie},
    {78, 81, neu<Tgeosimpel>, 0, &geometrie},
    {82, 84, &Tparabelformen::CreateParabolantenne, 0, &parabelformen},
    {85, 87, &Tparabelformen::CreateWasserspeier, 0, &parabelformen},
    {88, 91, &Tparabelformen::CreateFontaene, 0, &parabelformen},
    {92, 94, &Ttextaufgabe::CreateKanal, 0, &optimierung},
    {95, 97, &Ttextaufgabe::CreateRechteckgitter, 0, &optimierung},
    {98, 100, &Ttextaufgabe::CreateWasserrinne, 0, &optimierung},
    {101, 103, &Ttextaufgabe::CreateGehege, 0, &optimierung},
};

// Every id in exactly one row, in order, up to the highest.
constexpr bool lueckenlos()
{
    // The id at which the next row has to begin. After the row 13..18 it is 19.
    int naechste = 1;
    for (const TKatalogzeile &z : zeilen) {
        // The first test catches a gap and an overlap alike. The second rejects a reversed row,
        // which would otherwise move `naechste` backwards or leave it standing.
        if (z.von != naechste || z.bis < z.von)
            return false;
        naechste = z.bis + 1;
    }
    // Raising hoechsteId without adding a row for the new ids, or the reverse, stops the build
    // here.
    return naechste == hoechsteId + 1;
}
static_assert(lueckenlos(), "the catalogue's rows must cover 1..hoechsteId, each id once");

// The headings of the exercise-type dialog, which shows them from here.
constexpr const char *ueberschriften[gruppenzahl] = {
    "1. Parabeln und ihre Gleichungen",
    "2. Scheitelpunktuntersuchungen",
    "3. Bestimmung besonderer x und y Werte",
    "4. Quadratische Gleichungen lösen",
    "5. Bestimmung von Parabeln nach ihren Eigenschaften",
    "6. Bestimmung von Schnittpunkten",
    "7. Anwendungen",
};

const TKatalogzeile *zeileVon(int id)
{
    // The rows do not overlap, so the first match is the one match.
    for (const TKatalogzeile &z : zeilen)
        if (id >= z.von && id <= z.bis)
            return &z;
    // Reached for 0, for negative ids and for ids above hoechsteId; callers have to test for null.
    return nullptr;
}

// The place of a box in kaesten().
std::size_t platzVon(const TKasten *k)
{
    // A box that is not in the list would yield alle.size(), one past the last valid index of a
    // TKastenstand. Callers pass boxes taken from the rows or from the list itself.
    const auto &alle = kaesten();
    return static_cast<std::size_t>(std::find(alle.begin(), alle.end(), k) - alle.begin());
}

} // namespace

std::span<const TKatalogzeile> katalog()
{
    // The span points at a constant with static lifetime, so callers may keep it.
    return zeilen;
}

std::unique_ptr<Taufgabe> erzeugeAufgabe(int id, TAufgabenfenster &fenster)
{
    const TKatalogzeile *z = zeileVon(id);
    // The offset within the row is added to the row's first variant: id 40 lies in the row 39..41
    // with variant 3, so TqGl receives 40 - 39 + 3 = 4.
    return z ? z->erzeuge(fenster, id - z->von + z->variante) : nullptr;
}

TAufgabentyp aufgabentyp(int id)
{
    const TKatalogzeile *z = zeileVon(id);
    // The name comes from the main box, not from the refining ones: ids 7 to 12 are all "Gleichung
    // ablesen" in group 1.
    return z ? TAufgabentyp {z->kasten->beschriftung(), z->kasten->gruppe} : TAufgabentyp {"", 0};
}

const char *gruppenueberschrift(int gruppe)
{
    // The range is tested before the index is formed, since group 0 would read element -1. The
    // result is not null in either case, so a std::string can be built from it directly.
    return gruppe >= 1 && gruppe <= gruppenzahl ? ueberschriften[gruppe - 1] : "";
}

const std::vector<const TKasten *> &kaesten()
{
    // Built once, on the first call. Later calls return the same vector, so references to it stay
    // valid.
    static const std::vector<const TKasten *> alle = [] {
        std::vector<const TKasten *> k;
        // Empty `auch` places are null and are skipped. A box named by several rows, as
        // `markieren` is by six, is entered once.
        for (const TKatalogzeile &z : zeilen)
            for (const TKasten *kasten : {z.kasten, z.auch[0], z.auch[1]})
                if (kasten && std::find(k.begin(), k.end(), kasten) == k.end())
                    k.push_back(kasten);
        // std::sort does not keep the order of equal elements, so no two boxes may share group and
        // row. The resulting order also fixes which bit of a test code belongs to which box:
        // moving a box changes what existing codes mean.
        std::sort(k.begin(), k.end(), [](const TKasten *a, const TKasten *b) {
            return std::pair(a->gruppe, a->zeile) < std::pair(b->gruppe, b->zeile);
        });
        return k;
    }();
    return alle;
}

TKastenstand anfangsstand()
{
    TKastenstand stand;
    // Filled in list order, so that index i belongs to box i. The starting ticks select the ids 1,
    // 4, 7, 10, 13 to 22 and 63 to 68.
    for (const TKasten *k : kaesten())
        stand.push_back(k->an);
    return stand;
}

TAufgabenmenge ausgewaehlt(TKastenstand &stand)
{
    const auto &alle = kaesten();
    // A shorter state is padded with unticked boxes and a longer one is cut, so the indices from
    // platzVon() below are in range.
    stand.resize(alle.size());
    // A null box counts as ticked, so an unused `auch` place sets no condition.
    auto an = [&](const TKasten *k) { return !k || stand[platzVon(k)]; };
    // A choice none of whose boxes is ticked, needed by a ticked box: its default is ticked.
    for (const TKatalogzeile &z : zeilen) {
        // An unticked main box makes no demands; without this test a default would be ticked
        // although nothing needs it.
        if (!an(z.kasten))
            continue;
        for (const TKasten *zusatz : z.auch) {
            // Extras outside a choice, such as `gestreckt` and `brueche`, are left as the student
            // set them.
            if (!zusatz || zusatz->wahl == 0)
                continue;
            // With `ablesen` alone ticked, row 7 asks for `scheitelform`, finds no box of choice 1
            // ticked and ticks the default, which is `scheitelform` itself. Row 8 then finds the
            // choice satisfied and changes nothing, so id 7 is the result.
            const auto gleicheWahl = [&](const TKasten *k) { return k->wahl == zusatz->wahl; };
            if (std::none_of(alle.begin(), alle.end(),
                    [&](const TKasten *k) { return gleicheWahl(k) && an(k); }))
                for (const TKasten *k : alle)
                    if (gleicheWahl(k) && k->vorgabe)
                        stand[platzVon(k)] = true;
        }
    }
    // Collected after the defaults are set, so that a form ticked just now already opens its rows.
    // With no main box ticked the set stays empty.
    TAufgabenmenge menge;
    for (const TKatalogzeile &z : zeilen)
        if (an(z.kasten) && an(z.auch[0]) && an(z.auch[1]))
            for (int id = z.von; id <= z.bis; ++id)
                menge.set(id);
    return menge;
}

} // namespace kelvora
