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

namespace kelvora {

namespace {

// The usual row: the class's constructor with (window, variant).
template<class T> std::unique_ptr<Taufgabe> neu(TAufgabenfenster &f, int variante)
{
    return std::make_unique<T>(f, variante);
}

// The one class whose constructor takes no variant.
std::unique_ptr<Taufgabe> vieta(TAufgabenfenster &f, int)
{
    return std::make_unique<TVieta>(f);
}

// The whole catalogue, in id order.
constexpr TKatalogzeile zeilen[] = {
    {1, 6, neu<Tmarkieren>},
    {7, 12, neu<Tablesen>},
    {13, 18, neu<TScheitelpunkt>},
    {19, 22, neu<Tanordnen>},
    {23, 25, neu<Tywert>},
    {26, 28, neu<Txwerte>},
    {29, 31, neu<Tyschnitt>},
    {32, 34, neu<TNullstellen>},
    {35, 35, vieta},
    {36, 47, neu<TqGl>},
    {48, 53, neu<Tdurch3Punkte>},
    {54, 56, neu<TeinParameter>},
    {57, 59, &TSchnittpunkte::CreateGerade},
    {60, 62, &TSchnittpunkte::CreateParabel},
    {63, 68, neu<Tmaxmin>},
    {69, 70, neu<Tbremsen>},
    {71, 75, neu<TFall>},
    {76, 77, neu<Tgeometrie>},
    {78, 81, neu<Tgeosimpel>},
    {82, 84, &Tparabelformen::CreateParabolantenne},
    {85, 87, &Tparabelformen::CreateWasserspeier},
    {88, 91, &Tparabelformen::CreateFontaene},
    {92, 94, &Ttextaufgabe::CreateKanal},
    {95, 97, &Ttextaufgabe::CreateRechteckgitter},
    {98, 100, &Ttextaufgabe::CreateWasserrinne},
    {101, 103, &Ttextaufgabe::CreateGehege},
};

// The types by id ranges; where the dialog splits a class (equations, properties), so does this.
struct Typzeile
{
    int von, bis;
    TAufgabentyp typ;
};

constexpr const char *inNormalform = "in Normalform";
constexpr const char *inAllgemeinerForm = "in allgemeiner Form";
constexpr const char *normalparabeln = "Normalparabeln";
constexpr const char *allgemeineParabeln = "allgemeine Parabeln";

constexpr Typzeile typen[] = {
    {1, 6, {"Parabelpunkte markieren", 1}},
    {7, 12, {"Gleichung ablesen", 1}},
    {13, 18, {"Scheitelpunkt bestimmen", 2}},
    {19, 22, {"Parabeln nach ihrem Scheitelpunkt sortieren", 2}},
    {23, 25, {"y-Werte", 3}},
    {26, 28, {"x-Werte", 3}},
    {29, 31, {"Schnitt mit y-Achse", 3}},
    {32, 34, {"Nullstellen", 3}},
    {35, 35, {"nach Vieta", 4}},
    {36, 38, {inNormalform, 4}},
    {39, 41, {inAllgemeinerForm, 4}},
    {42, 44, {inNormalform, 4}},
    {45, 47, {inAllgemeinerForm, 4}},
    {48, 48, {normalparabeln, 5}},
    {49, 49, {allgemeineParabeln, 5}},
    {50, 51, {normalparabeln, 5}},
    {52, 52, {allgemeineParabeln, 5}},
    {53, 53, {normalparabeln, 5}},
    {54, 56, {"Parabeln mit einem Parameter", 5}},
    {57, 59, {"Parabel - Gerade", 6}},
    {60, 62, {"Parabel - Parabel", 6}},
    {63, 68, {"Maximum und Minimum von Parabeln", 2}},
    {69, 75, {"fallen und bremsen", 7}},
    {76, 81, {"Geometrie", 7}},
    {82, 91, {"Parabelformen", 7}},
    {92, 103, {"Optimierung", 7}},
};

// The headings of the exercise-type dialog, which shows them from here.
constexpr const char *ueberschriften[] = {
    "1. Parabeln und ihre Gleichungen",
    "2. Scheitelpunktuntersuchungen",
    "3. Bestimmung besonderer x und y Werte",
    "4. Quadratische Gleichungen lösen",
    "5. Bestimmung von Parabeln nach ihren Eigenschaften",
    "6. Bestimmung von Schnittpunkten",
    "7. Anwendungen",
};

} // namespace

std::span<const TKatalogzeile> katalog()
{
    return zeilen;
}

std::unique_ptr<Taufgabe> erzeugeAufgabe(int id, TAufgabenfenster &fenster)
{
    for (const TKatalogzeile &z : zeilen)
        if (id >= z.von && id <= z.bis)
            return z.erzeuge(fenster, id - z.von);
    return nullptr;
}

TAufgabentyp aufgabentyp(int id)
{
    for (const Typzeile &z : typen)
        if (id >= z.von && id <= z.bis)
            return z.typ;
    return {"", 0};
}

const char *gruppenueberschrift(int gruppe)
{
    return gruppe >= 1 && gruppe <= 7 ? ueberschriften[gruppe - 1] : "";
}

} // namespace kelvora
