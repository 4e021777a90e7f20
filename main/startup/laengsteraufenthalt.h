// The longest stay stored in a file's tblBelegung, which bounds the arrival
// of the reservations a period query reads from below: a stay that touches a
// day arrives no earlier than that day less the longest stay. Kept per
// database file and read anew whenever anything was written to the file
// since, by this connection or any other (another workstation, a restore):
// no period query misses a stay that was made longer elsewhere.
#pragma once

#include "platform/db/database.h"

#include <QtGlobal>

namespace stavenor {

// The longest stay of db's tblBelegung in whole days (rounded up, 0 when
// there is none). Throws the engine's errors.
qint64 LängsterAufenthalt(plat::db::Database &db);

// Forgets the longest stays kept for the database files, so that the next
// reading reads them anew.
void LängsteAufenthalteVergessen();

} // namespace stavenor
