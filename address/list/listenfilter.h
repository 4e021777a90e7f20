// The address list's filter machinery on its window: the typed filter row,
// the filter run that every refresh of the list goes through, removing all
// filters, the letter buttons, sorting, the contact-person search and the
// birthday filter.
//
// The typed texts live in the grid's filter row (row 1) and in the window's
// Filterzeile, which is written back after every run that found addresses;
// FilterVorher keeps the texts of that run as they were typed, so that a run
// that finds nothing puts them back unchanged. The extra condition
// (contact persons, birthdays, only the marked addresses) holds for one run.
#pragma once

#include "address/list/filterabfrage.h"

namespace vovizu {

class frmSuchen;

// The texts read from the filter row at the start of the current run.
inline Filtertexte FilterAktuell;
// The texts of the last run that found addresses, as typed.
inline Filtertexte FilterVorher;
// The export statement of the last run (every form, also when it found
// nothing): the marked addresses that pass the run's conditions, one row
// per contact person.
inline Abfrage ExportAbfrage;

// One key typed while the grid has the focus: 34 (the double quote) is
// consumed, 13 (Enter) runs the filter, 8 (Backspace) cuts the current
// column's filter cell, 9 (Tab) goes to the next visible column; other
// characters are appended to the current column's filter cell. Errors are
// shown (the grid's invalid row silently passed over).
void FilterTaste(frmSuchen &f, int taste);
// Writes Filterzeile back into the filter row, makes column `Spalte`
// current, "Filter" into (1, 0) and empties the extra condition.
void FilterEinFügen(frmSuchen &f, int Spalte);
// The one entry point for re-querying the list: offers to store pending
// mark changes, reads the filter row, rebuilds the marks store, runs the
// list statement and stores ExportAbfrage; then writes the texts back, or
// shows "Dieser Filter liefert keine Daten." and puts the texts of the last
// working run back. `Spalte` 0 counts as 6; `ImmerAusfuehren` runs even
// with an empty filter row; `FlexGridAktualisieren` re-queries even without
// any condition; `XAuswahl` lists only the marked addresses (the active
// selection's members, else the rows marked now). Errors reach the caller.
void FilterVorbereiten(frmSuchen &f, int Spalte, bool ImmerAusfuehren, bool FlexGridAktualisieren, bool XAuswahl);
// Builds and runs the statements of one run; true when the list was
// refilled. `FlexGridAktualisieren` becomes true when there is a condition.
bool FilterAufbauen(frmSuchen &f, int &Spalte, bool &FlexGridAktualisieren, bool XAuswahl, bool AlleFilterWeg);
// Empties every filter and the contact-person box and lists all addresses
// (the active selection's members marked).
void AlleFilterEntfernen(frmSuchen &f);
// A letter button (index 0 "A" to 25 "Z"): the letter becomes the last-name
// filter and the filter runs.
void BuchstabenFilter(frmSuchen &f, int index);
// Sorts the address rows by the current column, A - Z or Z - A.
void ListeSortieren(frmSuchen &f, bool absteigend);
// The extra condition of a search: "Ansprech" the contact-person text of
// the window; any other kind nothing.
Abfrage SuchBedingung(frmSuchen &f, const QString &Art);
// The contact-person search of `cmsdAnsprechpartner`.
void AnsprechpartnerSuchen(frmSuchen &f);
// The birthday filter of `mnuGeburtstag`.
void GeburtstageFiltern(frmSuchen &f);

} // namespace vovizu
