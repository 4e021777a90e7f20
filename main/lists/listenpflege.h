// The bulk changes of the reservation list's menu "Bearbeiten": old
// reservations and their items marked billed, past guests checked out, and
// billed marks that no document backs set back. Each is single statements
// on Hauptdatenbank, run one after the other without a transaction; the
// counts are the rows each changed. Errors reach the caller.
#pragma once

#include <QDate>

namespace stavenor {

struct Pflegeanzahl {
    int reservierungen = 0;
    int posten = 0;
};

// Open reservations (Abgerechnet 0) departing before `grenze` become billed
// (1), and the items "Nein" of reservations arriving before it "Ja".
Pflegeanzahl AlteAbrechnen(const QDate &grenze);

// Checked-in reservations departing before `grenze` are checked out; the
// number changed.
int Auschecken(const QDate &grenze);

// Items "Ja" that no document line names become "Nein"; billed reservations
// (1) that are not split (IST_Geteilt not "Y") and that no allocation names,
// or one names without a document, become open (0). Items and reservations
// changed together.
int StatusKorrigieren();

} // namespace stavenor
