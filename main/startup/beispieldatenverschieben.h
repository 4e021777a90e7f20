// The date shift of the sample data: before Stavenor shows the sample file,
// its reservation, document and payment dates are moved so that they lie
// around the chosen day.
#pragma once

#include <QDate>

namespace stavenor {

// Moves the dates of the sample file (program folder + DateiBeispiel) by n
// days, n being the days from the arrival of its reservation with the lowest
// ID to `Zieldatum`: Von and Bis of tblBelegung, ZahlDatum of tbZahlung,
// DatumPo and DatumPoBis of tbRePosten, DatumRe of tbRechnungen. Empty dates
// stay empty; no other column changes. An empty tblBelegung changes nothing.
// All of it happens in one transaction: an error (the file missing or
// locked, the first arrival empty, a date moved out of the calendar) leaves
// the file as it was and is shown with the information icon and the title
// FensterTitel.
void BeispieldatenVerschieben(const QDate &Zieldatum);

} // namespace stavenor
