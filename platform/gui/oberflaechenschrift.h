// The programs' interface font. The windows were laid out in twips for an
// 8-point sans serif of narrow metrics (13 pixels high, about 6 pixels a
// letter at 96 dpi); the system's default face is wider and cuts captions.
// The face with the design's metrics is the free replica that the Debian
// package fonts-wine ships outside the font folders the desktop searches;
// the programs load it from there, else take the nearest installed face.
#pragma once

#include <QFont>
#include <QString>

namespace plat {

// The face the windows are drawn in: "MS Sans Serif" at 8 points when the
// replica is there (or the system has the face), else "Tahoma", else
// "Liberation Sans", each at 8 points. Loads the replicas on first call.
QFont interfaceFont();

// Makes interfaceFont() the application's font; programs call it once after
// creating their application object, the tests that look at the windows as
// the user sees them too.
void useInterfaceFont();

} // namespace plat
