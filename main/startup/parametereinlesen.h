// The settings loader: at every load of the plan window it decides between
// the real data and the sample file, tests the front end's links, opens
// Hauptdatenbank and DBBeispiel, reads every settings row into the settings
// in memory (creating the rows that are missing with their defaults),
// converts payments kept on invoices into payment rows, and on a database
// without room settings asks whether to look at the sample data first.
#pragma once

#include "main/startup/loaderdienste.h"
#include "main/startup/loaderfenster.h"

namespace stavenor {

// Runs the loader. Returns true when the settings are read and the plan
// window may be built, or when a rebuild on the sample data was requested
// (the answer Yes to the sample-data question); false when the plan window is
// not to be built: the link test failed (the plan window was unloaded and the
// database-paths dialog shown), the user cancelled the sample-data question
// (the program is ended), or an error before the link test was shown with
// the information icon and the title FensterTitel (error 364, a window
// unloaded meanwhile, only sets HauptfensterAbbrechen).
//
// A settings field that its rule cannot convert (empty where a value is
// needed, no number, too large) does not stop the loader: the value the
// reader gives a missing row is used instead, and where a missing row leads
// to a window (the settings dialog for "ZeitDarstellung" and "Farben", the
// sample-data question for "Räumlichkeiten") the unusable field leads there
// too. After the answer No the missing standard data are filled in
// (FehlendeStandardwerteAnlegen) and AnzahlZimmer is read from the
// "Räumlichkeiten" row then present. Before the print count is read, the
// standard text blocks the database lacks are filled in
// (StandardtexteErgänzen), on the real and the sample data alike.
//
// From the opening of Hauptdatenbank on, other errors (a file that cannot be
// opened, a missing table) are thrown as VbError to the caller's error trap;
// the values read and the rows created so far remain.
bool ParameterEinlesen(LoaderWindows &fenster, LoaderServices &dienste = programmServices());

// Puts the values the loader fills (the settings in memory, the invoice
// object's settings properties, AktuellerMwStSatz, FensterTitel,
// AnzahlZimmer, the paths) and the start flags it reads or sets
// (Beispieldaten, BeispieldatenAktiv, MaskeGeladen, HauptfensterNeuLaden,
// HauptfensterAbbrechen) back to their values at program start, and closes
// Hauptdatenbank and DBBeispiel.
void EinstellungswerteZuruecksetzen();

} // namespace stavenor
