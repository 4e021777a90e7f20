// The write of a reservation row, without a window: the values the save took
// from the dialog, and one write transaction that tests the room once more
// against what other workstations wrote meanwhile, keeps the short info and
// the running reservation number unique, and inserts or updates the row.
// Nothing in it asks or shows anything, so no message stands open while the
// write lock is held.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "platform/core/error.h"

#include <optional>

namespace stavenor {

// One row of tblBelegung as the save writes it.
struct Belegungszeile {
    // Insert (true) or update of the row ID (false).
    bool neu = true;
    qint32 ID = 0;
    // The room position; an update with no room keeps the stored one, an
    // insert with none writes 1.
    std::optional<qint32> Zimmernummer;
    // The room text the position was taken from; unless the row goes to the
    // waiting position, the write tests that the position still holds it.
    QString Zimmertext;
    QDateTime Von;
    QDateTime Bis;
    QVariant GastID;
    QVariant IDAdressRechnung;
    qint32 Belegungsart = 0;
    int VerpflegungAusweisen = 0;
    // Texts of number fields go in as typed; the data layer converts them
    // (3421 when a text is no number).
    QVariant Wäsche1;
    QVariant Wäsche2;
    bool Frühstück = false;
    bool Mittag = false;
    bool Abendessen = false;
    QString Alter_Kinder;
    // The running number and the own reservation number; the write gives
    // the reservation a new pair when another reservation carries the
    // running number meanwhile.
    QVariant Belegnummer;
    QString BelegNummer_eigen;
    QVariant AnzahlGäste = 1;
    // An update without a date keeps the stored one.
    std::optional<QDateTime> WannErstellt;
    qint32 Anz_Kinder = 0;
    bool Fix = false;
    QString WerErstellt;
    QString WerGeändert;
    QString Info;
    QString Kürzel;
    double PreisProNacht = 0;
    double Preis = 0;
    QVariant AnzahlÜbernachtungen = 0;
    bool Checked = false;
    bool Gelöscht = false;
};

// The numbering of the own reservation number at the time of the write.
struct Nummernmuster {
    QString Modus;
    QString Präfix;
    QString Datumsformat;
};

enum class Schreibergebnis {
    Geschrieben,    // the row is stored (zeile.ID names it)
    Überschneidung, // another reservation of the room overlaps: nothing written
    KürzelVorhanden,// an insert whose short info another reservation carries
    NichtGefunden,  // the row to update no longer exists
    ZimmerGeändert, // the position no longer holds the room chosen: nothing written
};

// Writes the row on Hauptdatenbank in one write transaction (the front end
// and every linked file locked at once, with the busy timeout): unless the
// row goes to the waiting position, the test that its position still holds
// the room of zeile.Zimmertext and the overlap test of its room
// (`prüfZimmer`) is repeated; an insert tests its short info; a running
// number another reservation carries is drawn anew by `muster` (the new
// number and text are written back into `zeile`); then the row is inserted
// (its new key read back into zeile.ID) or updated, and an update gives every
// reservation of the same block booking the row's Fix. Rolls back and writes
// nothing on every result but Geschrieben, and on an error, which it throws.
// An error of the block's Fix update does not stop the write: it is handed
// back in `fixFehler`, to be shown once the lock is released.
Schreibergebnis BelegungSchreiben(Belegungszeile &zeile, qint32 prüfZimmer, const Nummernmuster &muster,
                                  std::optional<plat::VbError> &fixFehler);

// Deletes the row of a new reservation the re-check after writing found in
// conflict. Throws the engine's errors.
void BelegungEntfernen(qint32 id);

// Deletes reservation `id` for good, in one transaction on Hauptdatenbank:
// its row, its items and its document lines, but not what a stored document
// needs (its lines on a stored invoice and the items these lines name).
// While a payment is booked on it (read inside the transaction) nothing is
// deleted and false is returned: the payment would be out of every list.
// Throws the engine's errors; the transaction is then rolled back.
bool BelegungLöschen(qint32 id);

// The SQL conditions of what a stored document needs: a document line whose
// document (column `rechnungSpalte`, IDRechnung) is a stored invoice of
// tbRechnungen, and an item (column `postenSpalte`, IDRePosten) named by
// such a line. Every deletion of lines and items leaves these alone.
QString GespeichertesDokument(const QString &rechnungSpalte);
QString PostenEinesGespeichertenDokuments(const QString &postenSpalte);

// The block booking's reservations all take `fix`: one bound update across
// the two data files. Throws the engine's errors.
void FixFürBlockSetzen(qint32 id, bool fix);

// The condition on tblBelegung of every reservation of the block that the
// reservation of the bound ID belongs to (none for a reservation in no block).
QString BlockmitgliederBedingung();

} // namespace stavenor
