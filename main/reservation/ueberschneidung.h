// Overlaps of reservations, without a window: two reservations of one room
// conflict when they share a night; a departure on the day another
// reservation arrives is no conflict, and reservations in the waiting
// position (Gelöscht) never take part. One condition serves the overlap test
// before a save, the check inside the save's write transaction, the re-check
// after writing and the dialog's live warning.
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// One conflicting reservation, as the conflict dialog shows and changes it.
struct KollisionEintrag {
    qint32 ID = 0;
    QString Kürzel;
    qint16 Zimmernummer = 0;
    QDateTime Von;
    QDateTime Bis;
    // Set by the conflict dialog when the reservation is to go to the
    // waiting position.
    bool Warteposition = false;
};

// The conflicts the last test found, in places 1 to n; place 0 stays empty.
// A test that finds none leaves the list as it was.
inline QList<KollisionEintrag> Kollisionen;
// The conflict dialog's outcome: the save may go on (true) or the new
// reservation is to be changed (false); and whether the user chose to change
// it (read and cleared by the dialog's save-and-close button).
inline bool KollisionGelöst = false;
inline bool KollisionÄndern = false;

// The IDs of the reservations of room `zimmer` that overlap the tested
// period from `von` to `bis`, leaving out reservation `ohne` (0: none), in
// ID order. Another reservation overlaps when it arrives inside the period
// (von + 1 ≤ Von ≤ bis − 1), departs inside it (von + 1 ≤ Bis ≤ bis − 1),
// holds the tested arrival (Von ≤ von < Bis) or the tested departure
// (Von < bis < Bis); for reversed dates, which only the live warning meets
// while the user types, these four terms are kept as they stand. Every value
// is bound; the search runs over the index of room and departure, so its
// cost does not grow with the stays stored before the period. Throws the
// engine's errors.
QList<qint32> ÜberschneidendeBelegungen(plat::db::Database db, qint32 zimmer, const QDate &von, const QDate &bis,
                                        qint32 ohne = 0);

// The statement behind ÜberschneidendeBelegungen with its bound values (for
// the look at its query plan).
QString Überschneidungsabfrage();
QVariantList Überschneidungswerte(qint32 zimmer, const QDate &von, const QDate &bis, qint32 ohne);

// Recreates Kollisionen with places 0 to n from the reservations `ids`
// (ID, Kürzel, Zimmernummer, Von, Bis; Warteposition false), in ID order;
// returns n. Throws the engine's errors.
int KollisionenFüllen(plat::db::Database db, const QList<qint32> &ids);

// Runs between the save's overlap test and its write transaction (a seam for
// the tests of two workstations); empty in the program.
std::function<void()> &ZwischenTestUndSchreiben();

} // namespace stavenor
