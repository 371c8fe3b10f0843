#pragma once

namespace kelvora {

// The whole-number scale for a screen's free area: the window with its frame and menu fits.
int massstabFuer(int breite, int hoehe);

// Program start: the four windows in their order, then the event loop.
int starteProgramm(int argc, char **argv);

} // namespace kelvora
