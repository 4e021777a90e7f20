// Selecting the row of a record in a list grid whose first column holds the
// records' keys, as the list windows do after filling, saving and loading.
#pragma once

#include <QString>
#include <QtGlobal>

namespace plat {
class FlexGrid;
}

namespace stavenor {

// The whole-number value of a key text as VB's Val reads it; 0 for an empty
// or non-numeric text and for one beyond 32 bits.
qint32 Schlüsselwert(const QString &text);

// Makes the row whose column 0 holds ID (as a number) current with column 0
// and marks it up to column `bisSpalte`; the last row when none does. With 13
// rows or more the row above it becomes the first visible one, unless it is
// row 1. ID 0 selects row 1 without scrolling, or, without data rows, sets
// the end of the marked range to row 0, column 0.
void GitterzeileMarkieren(plat::FlexGrid &g, qint32 ID, int bisSpalte);

// The same with the current column `spalte` (the marked range runs from it to
// `bisSpalte`) and the scrolling from `abZeilen` rows on. Returns the chosen
// row; 0 when the grid has no data rows.
int GitterzeileWählen(plat::FlexGrid &g, qint32 ID, int spalte, int bisSpalte, int abZeilen);

} // namespace stavenor
