// The database files as the program folder ships them: the front end with its
// links, the two data files with their base tables (no rows, so that a first
// start asks whether to look at the sample data), the holiday and postcode
// source, and the sample file with its sample data. The data files are made
// with the database password of the program folder's configuration; the
// holiday and postcode source has none.
#pragma once

#include "data/katalog.h"

#include <QString>
#include <QStringList>

namespace data {

// Creates a data file (Datei::Zentral, Quelldaten or Beispiel) with the tables
// the shipped files carry before any schema step ran: the base tables and
// what the main program adds at start, in their old form where a step
// converts them (Kürzel as Text 50, the block-booking columns as Integer),
// without rows. Throws VbError: 3204 when the file exists, the engine's errors
// otherwise.
void datendateiAnlegen(const QString &pfad, Datei datei);

// Creates the front end with its shipped links: every table of the two data
// files that no schema step creates (ausgelieferteVerknuepfungen), each linked
// by the bare file name "Zentral.mdb" or "Stavenor.mdb", which the data layer
// resolves against the front end's own folder. Throws VbError.
void frontendAnlegen(const QString &pfad);

// Creates the holiday and postcode source without password: tbPLZ with one
// row per line of plzCsv ("PLZ;Ort", a header line first) and tbFeiertage
// with the holidays of feiertageCsv ("Datum;Feiertag", date dd.mm.yyyy),
// numbered from 1 in file order. Throws VbError, or 3421 for a line that is
// not of that form.
void feiertagsdateiAnlegen(const QString &pfad, const QString &plzCsv, const QString &feiertageCsv);

// Creates the sample file: its base tables, then the schema steps of the
// sample file and the smoker default the live steps give it, then the
// statements of seedSql and the holidays of
// feiertageCsv (as feiertagsdateiAnlegen reads them) into its tbFeiertage.
// Throws VbError, also when a schema step reported a failure.
void beispieldateiAnlegen(const QString &pfad, const QString &seedSql, const QString &feiertageCsv);

// A smaller installation, for fixtures and benchmarks that need only some
// tables: creates the data files Zentral.mdb and Stavenor.mdb in `ordner`
// with those of `tabellen` that belong to each, in their current form, and
// the front end Lokal.mdb linking each of them by the bare file name of its
// file. Throws VbError: 3204 when a file exists, the engine's errors otherwise.
void teilinstallationAnlegen(const QString &ordner, const QStringList &tabellen);

// The statements of an SQL script: split at ";" outside quoted texts, with
// "--" comments (outside quoted texts) removed and blank statements dropped.
QStringList sqlAnweisungen(const QString &skript);

} // namespace data
