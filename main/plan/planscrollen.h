// Scrolling the room rows of the plan. The plan shows ZimmerSichtbar of its
// AnzahlZimmer + 1 rows (the rooms, then the waiting row); the room scroll
// bar moves the room labels, the boxes of the extra columns and the divider
// lines by whole rows, hides what leaves the visible band and shows what
// enters it. The day boxes stay: they are screen rows, and the painting maps
// the rooms onto them from the first shown row txtZimmer1.
#pragma once

#include "main/plan/planzellen.h"

namespace stavenor {

// Takes over what the window's layout decided after the grid was built: the
// room scroll bar's place (the upper limit of the visible band) and the
// plan's lines; and, while no row was scrolled yet, the divider lines below
// every fifth visible row (AnzahlTrennlinien of them shown, one more
// hidden). The hidden field txtLetztesZimmer is left to the caller.
void PlanGeometrieÜbernehmen(PlanAnsicht &a, const HauptfensterGeometrie &g);

// ZeilenHochSchieben: moves every row head up by `n` rows (the view goes
// down the list), shows the room labels and extra-column boxes that lie in
// the visible band (from the first row's label place, whatever the box
// height, down to the last visible row) and hides the others, puts a divider under every shown
// room row whose number is a multiple of 5 (shown only with six or more
// visible rows), and adds n to txtZimmer1 and txtLetztesZimmer.
void ZeilenHochSchieben(PlanAnsicht &a, int n);

// ZeilenRunterSchieben: the same downwards, with the dividers shown
// whatever the number of visible rows; nothing when every row fits or the
// first row is already at the top. Subtracts n from txtZimmer1 and
// txtLetztesZimmer.
void ZeilenRunterSchieben(PlanAnsicht &a, int n);

// The scroll handling for the new value `wert` of the room scroll bar (range
// 0 to ScrollMaximum): the rows scrolled past the top become 0 at 0, the
// last count AnzahlZimmer - ZimmerSichtbar + 1 at ScrollMaximum, otherwise
// the step interval that holds the value (one step: ScrollMaximum divided by
// that count, rounded); the rows move by the change and the period is shown
// again (subZeigeDatum). A value equal to the last one handled, or one
// within the same step, changes nothing. Returns whether rows moved.
bool VScrollÄndern(PlanAnsicht &a, int wert);

} // namespace stavenor
