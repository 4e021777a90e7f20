// Dragging a new reservation across the days of a room's row: how far the
// pointer has moved from the pressed day box, in whole boxes.
#pragma once

#include <QtGlobal>

namespace stavenor {

// The number of day boxes the pointer lies away from the pressed box, for a
// pointer `xTwips` twips right of that box's left edge (negative: left of
// it): xTwips / 270 rounded to two decimals, then the fraction dropped
// towards zero. So 268 gives 0, 269 gives 1 (0.996 rounds to 1.00), -268
// gives 0 and -269 gives -1.
int Ziehversatz(qint32 xTwips);

// The box the drag is over: `gedrückt` + Ziehversatz(xTwips), kept within
// the pressed box's row of `anzahlTage` boxes, so that a drag past the first
// or last shown day stays on that day of the pressed row.
int GezogeneZelle(int gedrückt, qint32 xTwips, int anzahlTage);

} // namespace stavenor
