// The season periods of tbSaisonzeiten as the seasons window stores them:
// the overlap test and the write of a period in one write transaction, so
// that two workstations saving at the same moment cannot store periods that
// share a night, and the latest end day that a new period is proposed to
// start on.
//
// A period covers the nights from its Start up to the night before its Ende,
// so two periods may touch (the end day of one is the first day of the next)
// but not share a night. A period with the same days as a stored one shares
// all its nights and is refused like any other overlap; the period being
// changed never counts against itself. Dates are bound, never put into the
// statement's text.
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// True when no stored period other than the one of key lnID (0 for a new
// period) shares a night with the period from von to bis. No error trap of
// its own.
bool SaisonzeitenPruefen(plat::db::Database db, const QDate &von, const QDate &bis, qint32 lnID);

// Stores the period under key lnID (a new row when there is none of that
// key, 0 for a new period) with its name and days, the overlap test and the
// write in one write transaction. The key of the row written, read back; 0
// when the period overlaps another (nothing is written, and the transaction
// has ended). Errors are thrown after the rollback.
qint32 SaisonzeitSpeichern(plat::db::Database db, qint32 lnID, const QString &name, const QDate &von, const QDate &bis);

// The latest Ende of all periods; today (the program clock) when none is
// stored. No error trap of its own.
QDate LetztesSaisonende(plat::db::Database db);

// Runs inside the save's transaction after a passed overlap test, before the
// write (tests: the moment another workstation saves).
std::function<void()> &NachDemÜberschneidungstest();

} // namespace stavenor
