#pragma once

#include <string>

namespace kelvora {

#ifndef _WIN32
// On X11 and Wayland the program chooses its own scale and says why it cannot open a display;
// on Windows Qt's platform always has a screen and scales by the user's setting.

// The whole-number scale for a screen's free area: the window with its frame and menu fits.
int massstabFuer(int breite, int hoehe);

// The environment the start reads, as far as it decides how the scale is learnt.
struct TStartumgebung
{
    std::string plattform {}; // QT_QPA_PLATFORM
    std::string anzeige {}; // DISPLAY
    std::string waylandAnzeige {}; // WAYLAND_DISPLAY
    std::string sitzungsart {}; // XDG_SESSION_TYPE
    bool massstabGesetzt = false; // the user set QT_SCALE_FACTOR
    bool abbildungGesetzt = false; // another variable changes Qt's pixel mapping
    bool plattformArgument = false; // -platform or -display on the command line
    bool waylandModul = false; // Qt's Wayland platform plugin is installed
};

// How the scale is found before the window is built.
enum class TMassstabWeg {
    vorgegeben, // the user's own scale holds
    xServer, // asked from the X server before the application exists: one start
    probestart, // Qt's screen is asked; on a large screen the application starts again
};

TMassstabWeg massstabWeg(const TStartumgebung &u);

// The messages for a display that is set but cannot be opened: no X server answers on it, or
// Qt's platform does not start at all.
std::string xServerFehlt(const TStartumgebung &u);
std::string plattformFehlt(const TStartumgebung &u);
// The message for a platform that starts but finds no screen.
std::string bildschirmFehlt(const TStartumgebung &u);
#endif

// Program start: the main window with the exercise-type dialog and the solution sheet (the hints
// and the review window are made when first opened), then the event loop. Returns 2 when there
// is no display to show the window on (X11 and Wayland).
int starteProgramm(int argc, char **argv);

} // namespace kelvora
