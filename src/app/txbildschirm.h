#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvora {

// A rectangle in the X server's pixels.
struct TRechteck
{
    int x = 0;
    int y = 0;
    int breite = 0;
    int hoehe = 0;
};

// What the X server says about the X screen that Qt will open, as far as the scale of the
// program depends on it. Read before the application exists, so that the program starts once
// at the right scale.
struct TXBildschirm
{
    struct TMonitor
    {
        TRechteck flaeche;
        bool primaer = false; // marked primary, or showing the primary output
    };

    int breite = 0; // the whole X screen
    int hoehe = 0;
    bool monitorliste = false; // the server lists monitors (RandR 1.5), even if none
    std::vector<TMonitor> monitore {}; // the active RandR monitors, in the server's order
    std::optional<TRechteck> arbeitsflaeche {}; // _NET_WORKAREA of the first desktop
    int xftDpi = 0; // Xft.dpi of the X resources; 0 = not set

    // The free area of the screen the main window appears on, in Qt's logical pixels, as Qt's
    // xcb platform computes it: the primary monitor (else the first one; without a monitor list
    // the whole X screen), cut to the work area unless there are several monitors (or always
    // when `arbeitsflaecheErzwingen`), divided by Xft.dpi / 96 where that is above 1.
    void freieFlaeche(bool arbeitsflaecheErzwingen, int &w, int &h) const;
};

enum class TXAntwort {
    gelesen, // the X screen is read
    unerreichbar, // no X server answers on the display, or it refuses the connection
    unvollstaendig, // it answers, but too little to know the free area as Qt will
};

// Connects to the display that DISPLAY names (as Qt's xcb platform does) and reads the screen.
TXAntwort frageXServer(TXBildschirm &b);

// The first rectangle of _NET_WORKAREA from its four numbers (x, y, width, height). Qt reads them
// as signed; edges beyond X's coordinate space are cut to it, a negative size is empty.
TRechteck arbeitsflaecheAus(const std::array<std::uint32_t, 4> &werte);

// The value of "Xft.dpi" in the text of the RESOURCE_MANAGER property; 0 if it has none.
int xftDpiAus(std::string_view ressourcen);

} // namespace kelvora
