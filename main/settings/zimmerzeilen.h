// The room rows and the room count (tbZimmernummern and the settings row
// 'Räumlichkeiten' on the main database): the waiting row's designation, the
// rows brought to the count, the reservations of rooms beyond a count, a
// count change and a room move, each in one write transaction.
//
// Positions 1 to n are rooms, n + 1 is the waiting row; reservations refer to
// their room by position only, so every change of a room's position rewrites
// the position of its reservations in the same transaction. Position 99 is
// the parking place of a move. Another workstation may have changed the rooms
// since the dialog read them: the count change and the move read afresh,
// inside their transaction, what they rely on, and refuse when it differs.
#pragma once

#include "platform/db/database.h"

#include <QString>

#include <functional>

namespace stavenor {

// What the dialog says when another workstation changed the rooms since it
// read them, and when something already lies at the parking place.
inline const QString kZimmerAnderswoGeändert = QStringLiteral(
    "Die Zimmer wurden inzwischen an einem anderen Arbeitsplatz geändert. Bitte öffnen Sie die Einstellungen erneut.");
inline const QString kParkpositionBelegt = QStringLiteral("Auf der Position 99 liegen bereits Daten.");
inline const QString kZahlungenAufWegfallendenZimmern = QStringLiteral(
    "Auf Reservierungen der wegfallenden Zimmer sind Zahlungen gebucht. Löschen Sie zuerst diese Zahlungen oder "
    "buchen Sie sie auf andere Reservierungen um; erst dann kann die Zimmerzahl verkleinert werden.");
inline const QString kZimmernummerDoppelt =
    QStringLiteral("Die Zimmernummer existiert bereits. Bitte korrigieren Sie den Eintrag.");
inline const QString kNichtGespeichert = QStringLiteral("Die Änderungen wurden nicht gespeichert.");
inline const QString kKeineDatenGeändert = QStringLiteral("Es wurden keine Daten geändert.");

// The parking place of a room and its reservations during a move.
inline constexpr int kParkposition = 99;

// The designation of the last row by position; "Vorläufig" when the table is
// empty. Throws the engine's errors.
QString WartepositionName(plat::db::Database db);

// Brings the rows to the positions 1 to n + 1: gaps in the positions closed
// first (PositionenNeuOrdnen, reservations along), then missing positions are
// added, rows beyond n + 1 deleted from the top; the former waiting row is
// named by its position and the last row takes the waiting row's
// designation. A room added (the former waiting row among them) is named by
// its position when no room carries that designation, else by the next
// number above it that none carries, so a house whose rooms carry numbers
// of their own can always get more rooms. Only NeueNummer and Zimmernummer
// are written. One write transaction (part of the caller's, when one is
// open). Throws the engine's errors; nothing is changed then.
void ZimmerzeilenAnpassen(plat::db::Database db, int n);

// Deletes the reservations of rooms beyond position n that are not in the
// waiting position. Throws the engine's errors.
void ÜberzähligeReservierungenLöschen(plat::db::Database db, int n);

// What a count change or a move found when it read the rooms afresh.
enum class Zimmerstand {
    Unverändert, // done
    Geändert,    // the count or the rows differ from what the dialog showed: nothing written
    Parkplatz,   // a room row or a reservation lies at the parking place: nothing written
    Zahlungen,   // a reservation the lower count would delete carries a payment: nothing written
};

// The stored count equals `anzahlZimmer` and nothing lies at the parking
// place. Reads inside the caller's transaction.
Zimmerstand ZimmerstandPrüfen(plat::db::Database db, int anzahlZimmer);

// A change of the room count from `anzahlZimmer` (what the dialog read) to
// `neu`, in one write transaction: the test above; when lowered, the
// reservations beyond `neu` deleted (Zahlungen, and nothing written, when
// one of them carries a payment); then `zeilenSchreiben` (the page's rows,
// the count among them) and the row adjustment to `neu`. Anything but
// Unverändert, and an error, which it throws, leave everything as it was.
Zimmerstand ZimmerzahlÄndern(plat::db::Database db, int anzahlZimmer, int neu,
                             const std::function<void()> &zeilenSchreiben);

// Moves the room at position p to position q (both 1 to n) with its
// reservations; the rooms in between move by one towards p, with theirs.
// One write transaction, which first tests that the stored count is n, the
// rows hold exactly the positions 1 to n + 1, position p carries
// `bezeichnungP` and nothing lies at the parking place. Reihenfolge_Hilf
// keeps each row's target. Throws the engine's errors (3022 for a duplicate
// position); nothing is changed then.
Zimmerstand ZimmerVerschieben(plat::db::Database db, int n, int p, int q, const QString &bezeichnungP);

// Test hook: called inside the move's transaction after each room of the
// range has moved with its reservations, with the count of rooms moved so
// far; what it throws ends the move as a failure would.
std::function<void(int)> &ZimmerVerschiebenHaken();

} // namespace stavenor
