// The payment days of a reservation, as the invoice object lists them for
// the documents. Stand-in until the invoicing core provides
// ZahlungenAuflisten_Belegung on its invoice object.
#pragma once

#include <QDateTime>
#include <QList>
#include <QtGlobal>

namespace stavenor {

struct ZahlungEintrag {
    QDateTime ZahlDatum;
    double Betrag = 0;
};

// Filled by ZahlungenAuflisten_Belegung.
inline QList<ZahlungEintrag> ZahlungsListe;

// Refills ZahlungsListe with one entry per payment day of the reservation
// (tbZahlung.IdBelegung), in date order, with the day's sum; days whose
// payments add up to 0 are left out; without payments the list holds one
// entry with Betrag 0. Reads Hauptdatenbank; throws its errors.
void ZahlungenAuflisten_Belegung(qint32 IDBelegung);

} // namespace stavenor
