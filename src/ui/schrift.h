#pragma once

// The faces of the fixed layout, for the layer, app/ and dialogs/ (Qt types).
#include <QFont>

#include <string>
#include <vector>

namespace kelvora {

// A font of a family the layout names, in the face chosen for it on every machine, rather
// than whatever the system would substitute: "Arial" as Liberation Sans (the same widths),
// "MS Sans Serif" as FreeSans (the closest widths at the same pixel sizes). Other families
// are asked for as they are.
QFont schrift(const std::string &familie, int pixel);

// The face that stands in for a family the layout names.
std::string ersatzfamilie(const std::string &familie);

// A point size at the 96 dpi the layout was made for (8 -> 11, 11 -> 15, 12 -> 16 pixels),
// so that sizes given in points do not change with the screen's resolution.
int pixelFuerPunkte(int punkte);

// The window font, "MS Sans Serif" of 11 pixels.
QFont fensterschrift();

// Makes the faces of the font files in `ordner` (*.ttf) known to the application, for a system
// that lacks them. Returns the families loaded, in order, each once.
std::vector<std::string> ladeSchriften(const std::string &ordner);

// Makes the window font the application's, for windows and boxes that set none of their own.
void setzeProgrammschrift();

} // namespace kelvora
