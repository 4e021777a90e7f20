// The design of the reservation dialog: every control with its name, kind,
// caption, place in twips, tab index and tag, as one table. Positions inside
// a frame are relative to the frame. The window builds its controls from it
// (plat::buildForm); the two forms of the dialog then move and switch them.
#pragma once

#include "platform/gui/formbuilder.h"

#include <QList>

namespace stavenor {

// The controls of frmReservierung in the order they are built (a frame
// before the controls inside it; of two overlapping controls the later one
// lies in front).
QList<plat::ControlSpec> ReservierungsFormular();

// The height of the window when it opens, in twips, and the part of it taken
// by the title bar and the borders (the rest is the client area).
inline constexpr qint32 kReservierungHöhe = 9135;
inline constexpr qint32 kReservierungRahmen = 405;
// The width of the small form.
inline constexpr qint32 kReservierungBreiteKlein = 8280;
// The help line's width in the small form.
inline constexpr qint32 kHilfeBreiteKlein = 7995;

} // namespace stavenor
