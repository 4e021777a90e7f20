// The settlement service of one document: whether its lines are billed, its
// payment type and paid date, the payments so far on a reservation or a
// document, the booking of the whole open amount as one payment, and the
// reservations a document covers with its block master. Every user holds an
// instance of its own; there is no shared one. Nothing is trapped: database
// errors reach the caller.
//
// Beside it, the clean-up clsDatenpflege removes documents without lines.
#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

namespace stavenor {

class clsRechnungAbrechnen {
public:
    // The sum of the payments found by the last history call; 0 when none.
    double dblSumme = 0;
    // The block master among the reservations of the document last passed to
    // AlleIDBelegungenEinerRechnung; 0 when it found none.
    qint32 MasterID = 0;

    // True when the document's first line (in Reihenfolge order) is a billed
    // reservation (Abgerechnet 1) or else a billed item ("Ja"); false without
    // lines.
    bool RechnungIstAbgerechnet(qint32 idRechnung);
    // The document's payment type; "" when none or there is no document.
    QString RechnungZahlart(qint32 idRechnung);
    // True when the document has a paid date.
    bool RechnungBezahlt(qint32 idRechnung);

    // Books the payment of the whole document (Storno is always false; with
    // true nothing happens). With BezahlSumme 0 the amount is the gross amount
    // less the payments so far, written back into BezahlSumme; the amount is
    // rounded to cents, and one that is not 0 is stored as a payment
    // "Gesamtzahlung" of reDatum, Zahlart, the document and IDBelegung, in
    // one write transaction that reads the document again: a document gone
    // (cancelled at another workstation meanwhile) throws VbError with its
    // message and nothing is booked. Then the invoice window's payment type
    // and objRechnung's RechZahlart are set to Zahlart (not after a failed
    // insert, which throws).
    void Bezahlen(bool Storno, const QDateTime &reDatum, const QString &Zahlart, qint32 idRechnung, qint32 IDBelegung,
                  double &BezahlSumme);

    // dblSumme := the payments of the reservation: those booked against it
    // and those without a reservation on a document that has a line for it,
    // each payment once.
    void BisHerigeZahlungen(qint32 IDBelegung);
    // dblSumme := the payments of the document.
    void BisHerigeZahlungenProRechnung(qint32 idRechnung);

    // The reservations of the document's reservation lines, joined by ",":
    // those outside any block booking first, then the block's base
    // reservation, then the other members, each group in line order; then the
    // reservations of the document's stay items (IST_Belegung "Y"). An ID may
    // appear more than once. MasterID := the first of the reservation lines.
    QString AlleIDBelegungenEinerRechnung(qint32 idRechnung);
};

class clsDatenpflege {
public:
    // Deletes every document that no line points at, after looking for them
    // first (so that a run with nothing to delete writes nothing); their
    // payments stay as they are. An error is shown (information icon,
    // FensterTitel) and ends the run; documents deleted before stay deleted.
    // While nothing has been written to the database since a run left no
    // document to delete (Database::changeStamp), the search is not repeated.
    void ResteLöschen();
};

} // namespace stavenor
