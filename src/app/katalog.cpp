#include "app/katalog.h"

namespace kelvora {

namespace {

// The usual row: the class's constructor with (window, variant).
template<class T> std::unique_ptr<Taufgabe> neu(TAufgabenfenster &f, int variante)
{
    return std::make_unique<T>(f, variante);
}

// The whole catalogue, in id order.
constexpr TKatalogzeile zeilen[] = {
    {1, 6, nullptr}, // Tmarkieren
    {7, 12, nullptr}, // Tablesen
    {13, 18, nullptr}, // TScheitelpunkt
    {19, 22, nullptr}, // Tanordnen
    {23, 25, nullptr}, // Tywert
    {26, 28, nullptr}, // Txwerte
    {29, 31, nullptr}, // Tyschnitt
    {32, 34, nullptr}, // TNullstellen
    {35, 35, nullptr}, // TVieta (no variant)
    {36, 47, nullptr}, // TqGl
    {48, 53, nullptr}, // Tdurch3Punkte
    {54, 56, nullptr}, // TeinParameter
    {57, 59, nullptr}, // TSchnittpunkte::CreateGerade
    {60, 62, nullptr}, // TSchnittpunkte::CreateParabel
    {63, 68, nullptr}, // Tmaxmin
    {69, 70, nullptr}, // Tbremsen
    {71, 75, nullptr}, // TFall
    {76, 77, nullptr}, // Tgeometrie
    {78, 81, nullptr}, // Tgeosimpel
    {82, 84, nullptr}, // Tparabelformen::CreateParabolantenne
    {85, 87, nullptr}, // Tparabelformen::CreateWasserspeier
    {88, 91, nullptr}, // Tparabelformen::CreateFontaene
    {92, 94, nullptr}, // Ttextaufgabe::CreateKanal
    {95, 97, nullptr}, // Ttextaufgabe::CreateRechteckgitter
    {98, 100, nullptr}, // Ttextaufgabe::CreateWasserrinne
    {101, 103, nullptr}, // Ttextaufgabe::CreateGehege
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
            return z.erzeuge ? z.erzeuge(fenster, id - z.von) : nullptr;
    return nullptr;
}

} // namespace kelvora
