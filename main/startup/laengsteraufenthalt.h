// The longest stay stored in a file's tblBelegung, which bounds the arrival
// of the reservations a period query reads from below: a stay that touches a
// day arrives no earlier than that day less the longest stay. Kept per
// database file and read anew whenever anything was written to the file
// since, by this connection or any other (another workstation, a restore):
// no period query misses a stay that was made longer elsewhere.
#pragma once

#include "platform/db/database.h"

#include <QtGlobal>

#include <vector>

namespace stavenor {

// A stay of at most this many days is found through the arrival index from
// that many days before the day it must touch; a longer one is found through
// its row (LangeAufenthalte), so that one long stay does not widen every
// period query by its length.
constexpr int kKurzerAufenthalt = 14;

// A stay that may be longer than kKurzerAufenthalt: its row and its arrival
// and departure as Julian days (NaN for a date that is not plainly one, so
// that such a stay is always looked at).
struct LangerAufenthalt {
    qint64 Zeile = 0;
    double Von = 0;
    double Bis = 0;
};

// The longest stay of db's tblBelegung in whole days (rounded up, 0 when
// there is none). Throws the engine's errors.
qint64 LängsterAufenthalt(plat::db::Database &db);
// The same, given db's change stamp as the caller just took it.
qint64 LängsterAufenthalt(plat::db::Database &db, const QString &stand);

// The stays of db's tblBelegung with both dates filled that may last longer
// than kKurzerAufenthalt (a margin of three days for times and zones; every
// stay whose dates are not plainly dates), read when first asked for and
// kept as the longest stay is. Throws the engine's errors.
const std::vector<LangerAufenthalt> &LangeAufenthalte(plat::db::Database &db);
const std::vector<LangerAufenthalt> &LangeAufenthalte(plat::db::Database &db, const QString &stand);

// Forgets the longest stays kept for the database files, so that the next
// reading reads them anew.
void LängsteAufenthalteVergessen();

} // namespace stavenor
