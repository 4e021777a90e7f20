// Stavenor's links of the front end: whether the links reach both data files,
// whether the front end holds a table, creating one link or pointing it at
// another file, and re-pointing every link at once when the data files moved.
// The front end is the installation's DateiLokal in the program folder,
// opened with the database password; its own tables (no connect text) are
// never touched here.
#pragma once

#include "platform/db/database.h"

#include <QString>

namespace stavenor {

// The query that needs both data files: tblBelegung of the shared-data file
// joined with tbZimmernummern of the source-data file.
inline const QString kVerknüpfungsTest = QStringLiteral(
    "SELECT tblBelegung.ID, tblBelegung.Zimmernummer, tbZimmernummern.NeueNummer FROM tblBelegung INNER JOIN "
    "tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer; ");

// True when the test query runs through the front end's links. Every failure
// (front end missing, a link's file missing, a table missing) gives false
// without a message.
bool VerknüpfungTesten();

// True when the front end holds a table definition of exactly this name
// (letter case counts). A missing front end leads into PfadeEinrichten and
// gives false; any other error shows its description (information icon,
// FensterTitel) and gives false.
bool TabelleVorhanden(const QString &name);

// Creates the link of table `name` to the data file `pfad` (neu true), or
// points the existing link(s) of exactly that name at it (neu false). An
// empty `pfad` does nothing. `Address` of an installation 1 or 2 that shares
// installation 0's addresses goes to installation 0's shared-data file (the
// settings value "Zentral") instead. Errors are shown (description,
// information icon, FensterTitel) and end the call.
void TabelleVerknüpfen(const QString &name, bool neu, const QString &pfad);

// Appends a new linked table `name` for table `quelle` of the file in
// `connect` (";DATABASE=" + path). Errors are shown as above.
void VerknüpfungAnlegen(plat::db::Database &frontend, const QString &name, const QString &connect,
                        const QString &quelle);

// Points every link named exactly `quelle` at the file in `connect` and
// refreshes it (the file must hold the table). Errors are shown as above and
// end the walk.
void VerknüpfungErneuern(plat::db::Database &frontend, const QString &name, const QString &connect,
                         const QString &quelle);

// Re-points every link of the front end, in stored order, at the source-data
// or the shared-data path: the data model's file of the table decides, and
// for a table outside the data model the file its link names now, compared
// with the two paths stored in the settings (see data/verknuepfungsziel.h).
// A failing link shows its message and the walk goes on with the next; an
// error in opening the front end is shown and ends the call.
void AlleVerknüpfungenErneuern(const QString &pfadQuelldaten, const QString &pfadZentral);

} // namespace stavenor
