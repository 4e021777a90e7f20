// Which data file holds a table, answered from the catalogue, and the rule by
// which a link of the front end finds its file.
#pragma once

#include "platform/db/tableroles.h"

#include <QString>

namespace data {

// The file role of a table of the data model: SharedData for the tables of
// Zentral.mdb, SourceData for those of Stavenor.mdb (the four tables whose file
// the programs never name among them), Unknown for every other name (the
// sample file's own tables, the holiday and postcode source, names outside the
// data model). Names are compared without regard to case.
plat::db::FileRole dateiRolle(const QString &tabelle);

// Registers dateiRolle as the data layer's table look-up (used when the front
// end's links are re-pointed). Each program calls it once at start; calling it
// again does no harm.
void dateiRollenRegistrieren();

// The role of the file a link of `tabelle` belongs to: the catalogue's file for
// a table of the data model; for any other table the old rule, by which a
// connect text holding "Zentra" (any case) names the shared-data file and
// every other one the source-data file.
plat::db::FileRole verknuepfungsRolle(const QString &tabelle, const QString &connect);

// The path a link of `tabelle` should point to: pfadZentral for the shared-data
// role, pfadQuelldaten otherwise (see verknuepfungsRolle).
QString verknuepfungsZiel(const QString &tabelle, const QString &connect, const QString &pfadZentral,
                          const QString &pfadQuelldaten);

} // namespace data
