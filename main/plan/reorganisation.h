// The reorganisation of the plan's menu: deletes the reservations whose stay
// ended a chosen number of calendar months ago (after offering a backup),
// then removes what no longer belongs to any reservation and leaves every
// reservation in at most one block booking. The clean-up runs every time,
// also when the deletion is cancelled.
//
// What a stored document still needs is never removed: its lines in
// tbRechnungen_zu_Posten, the items those lines name and the payments made on
// it stay, even when the reservation they came from is gone. The write lock
// is held only for the deletion itself: the reservations are counted first,
// the question asked, and then, in one short transaction, exactly the ones
// still matching are deleted; when their number changed meanwhile the
// transaction is undone and the question asked again with the new number.
#pragma once

#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// What the reorganisation needs of the program around it.
struct ReorganisationDienste {
    // The database backup ("Datenbank", messages on) with the main database
    // opened again afterwards; returns the backup folder, "" or "Zugriff".
    std::function<QString()> sichern;
    // Presses the plan's refresh button.
    std::function<void()> aktualisieren;
    // Clears the usage marks of addresses without reservations.
    std::function<void()> adressenOhneBelegung;
    // The current moment (the months are counted back from its month).
    std::function<QDateTime()> jetzt;
};

// The program's services: DatenSichern("Datenbank", false) followed by
// HauptdatenbankOeffnen(true), the loaded main window's refresh,
// AdressenOhneBelegung and the clock.
ReorganisationDienste ProgrammReorganisationDienste();

// The number of months of the answer to the input box: the numeric value at
// its start, rounded half to even; 0 for an empty or cancelled answer.
int ReorganisationMonate(const QString &antwort);

// The IDs of the reservations (waiting position included) whose departure
// month lies at least `monate` calendar months before the month of `jetzt`,
// in ID order; reservations without a departure stay out.
QList<qint32> AlteReservierungen(plat::db::Database &db, int monate, const QDateTime &jetzt);

// The clean-up: tbBlockbuchung rows, document lines (not those with
// reservation 0), payments, further guests and items whose reservation no
// longer exists, each but what a stored document needs; rows with an empty
// reservation stay. Then the exact block-booking duplicates, then every
// reservation's older block-booking assignments, so that only its newest
// remains. Throws the engine's errors.
void VerwaisteDatenEntfernen(plat::db::Database &db);

// The menu entry "Re&organisation" on Hauptdatenbank, with its questions and
// messages. Every failure is shown (no icon, FensterTitel); a transaction
// still open is rolled back and the run ends there. Never throws.
void Reorganisation(const ReorganisationDienste &dienste);

} // namespace stavenor
