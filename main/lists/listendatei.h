// The list data file "allgdat.doc", from which a list's template produces
// the printout, and the header lines of its kinds. It is a working file of
// this workstation (plat::ipc::workingFolder), so that two workstations
// running from one program folder never print or export each other's list.
//
// A list collects its rows in one text, each row ended by "~", and puts the
// two header lines (each ended by "~") in front. Writing cuts that text at
// every "~" into the file's lines, so "~" is never written and a "~" inside a
// value ends the line there. The file is Windows-1252 with CR LF (a character
// the code page lacks becomes "?"); ";" separates the fields and nothing is
// escaped.
#pragma once

#include "platform/db/recordset.h"

#include <QString>

#include <initializer_list>

namespace stavenor {

// The full path of the data file: the working folder + "allgdat.doc".
// Throws VbError 76 when there is no working folder.
QString ListenDateiPfad();

// Replaces the data file by the collected text: line 0 (the field names)
// always, every further line unless it is empty or holds only blanks. The
// whole content is built before it is written under a temporary name that
// then replaces the file (plat::replaceTextFile, whose VbError it throws).
void ListenDateiSchreiben(const QString &gesammelt);

// The line of one reservation: the values of the first `spalten` columns of
// the current row of rs (all when -1) as texts (Null gives an empty field)
// by the data files' quoting rule, the columns in `inAnführungszeichen`
// always between double quotes, separated by ";", ended by "~".
QString ListenZeile(const plat::db::Recordset &rs, std::initializer_list<int> inAnführungszeichen, int spalten = -1);

// The two header lines of the kinds A to D, each ended by "~", chosen by
// Titel: "Frühstücksliste" A, "Tagesliste" B, "Abendessen" and
// "Mittagessen" C, every other title D. Titel, Zeitraum and Zusatz stand in
// the fields WasDrucken, VonWann and BisWann of the caption record; the room
// and occupant captions are the plan window's.
QString ListenKopfzeilen(const QString &Titel, const QString &Zeitraum, const QString &Zusatz);

// The two header lines of the laundry list (kind E), each ended by "~", with
// the laundry item names WäscheText1 and WäscheText2 in the caption record.
QString WäscheKopfzeilen(const QString &Titel, const QString &Zeitraum, const QString &Zusatz);

} // namespace stavenor
