// The caption of the plan's room-column heading (lbZimmerÜberschrift), as
// the documents print it. Stand-in until the main window's interface offers
// a reader of its caption: the window sets the label from the settings row
// "Beschriftungen" (F2) at every load, and renaming it stores it there, so
// the row gives the caption the window shows.
#pragma once

#include <QString>

namespace stavenor {

// The caption; "Bezeichnung" without a stored one. A database failure is
// shown (information icon, FensterTitel) and gives an empty text.
QString ZimmerÜberschrift();

} // namespace stavenor
