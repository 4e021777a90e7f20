// The reading of the reservations the plan shows: the query of a period on
// the main database and the repaint of the grid with its result.
//
// The query is bounded on both sides, so that its cost grows with the days
// and rooms shown and not with the reservations stored before or after the
// period: a stay is read when it arrives on or before the period's end, leaves
// on or after five days before its start, and arrives no earlier than that
// day less the longest stay stored (main/startup/laengsteraufenthalt.h).
// When a stay longer than kKurzerAufenthalt is stored, the arrival index is
// searched only from kKurzerAufenthalt days before that day, and the long
// stays that may touch the period are added by their rows, under the same
// bounds: the same rows, without a search as wide as the longest stay.
//
// The rows that arrive within the bounds come from the arrival index alone.
// What a row holds is read once and kept per file while nothing is written
// to it (its change stamp, as the longest stay is kept), so that a period
// shown again or moved by a few days reads only the rows it did not show
// before; of a kept row only its departure is compared anew. Inside a
// transaction every period reads all of its rows.
//
// Every reservation of the period is read: one without guest address, with a
// booking type that tbBelegArten lacks, or with a room that the room table
// lacks; empty flags count as False, empty names and short infos as empty
// texts, an empty number of guests or guest difference as 0. The room
// designations, the rooms' default numbers of guests and the booking types'
// names come from the two small tables, read with the rows and looked up by
// number. The rows come in ID order, so that of two reservations sharing a
// box the later one shows.
#pragma once

#include "main/plan/planzellen.h"
#include "main/startup/laengsteraufenthalt.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace stavenor {

// The rows of tblBelegung arriving from the first to the second parameter,
// through the arrival index alone.
const QString &PlanAnreisezeilen();

// Of the rows of a JSON array (the first parameter), those arriving from the
// second to the third parameter but not from the fourth to the fifth.
const QString &PlanLangeZeilen();

// The reservations that the plan paints for the period of `tage` days from
// the date of `anfang`, in ID order, from `db` (the front end or the sample
// file). `fehler`, when given, receives the description of the first row
// that could not be read (the other rows are returned). Throws the engine's
// errors when the query fails.
std::vector<PlanReservierung> PlanBelegungenLesen(plat::db::Database &db, const QDateTime &anfang, int tage,
                                                  QString *fehler = nullptr);

// subReservierungen: reads the reservations of the period of `inttage` days
// from the date text `Anfang` on Hauptdatenbank, runs the clearing pass and
// paints each of them (subMarkieren), then shows the pending marking again
// (MarkierungZeigen). A failed query shows its description (information
// icon, FensterTitel) before the clearing pass, so the boxes keep their last
// picture; a row that cannot be read is shown the same way after all the
// others are painted.
void subReservierungen(PlanAnsicht &a, const QString &Anfang, int inttage);

} // namespace stavenor
