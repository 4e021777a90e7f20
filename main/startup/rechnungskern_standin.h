// The shared invoice object as far as it exists before the invoicing core:
// the numbering and payment-term properties the settings loader fills, the
// standard VAT rate, and the services the plan calls. The block-booking list
// is the real one; the payment state and the invoice-number look-up stand in
// until the invoicing core provides them: their results come from settable
// functions (tests set them). The invoicing core replaces this file with its
// own invoice object and VAT object.
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

// The shared invoice object's settings properties (plain properties: setting
// them has no further effect).
class clsRechnung {
public:
    // Which date the payment term counts from ("Reiseantritt",
    // "Rechnungsdatum"; "0" from a row the numbering dialog saved).
    QString BezugZahlungsziel;
    // Payment terms and deposit rules, counted back from the start of the
    // stay (vR) or on from the invoice date (nR).
    int ZahlungszielvR = 0;
    int ZahlungsZielnR = 0;
    int ZahlungszielSkonto = 0;
    int AnzahlungvR = 0;
    int AnzahlungnR = 0;
    double AnzProzentvR = 0;
    double AnzProzentnR = 0;
    // Invoice numbers: text in front, date part after, and the rule for
    // numbers that fell free, of invoices and of offers and confirmations.
    QString VorNummer;
    QString NachNummer;
    QString FreieFüllen;
    QString FreieFüllenAngebot;
    // The booking type that marks offers; 100 when there is none.
    qint32 AngebotsID = 0;

    // With IDPosten 0: the reservation's own ID as text when it belongs to no
    // block booking, otherwise the IDs of all reservations of its block
    // booking (tbBlockbuchung; of several, its newest assignment's) joined
    // with commas in ID order. Reads Hauptdatenbank; throws its errors.
    QString AlleBelegungenAufListen(qint32 IDBelegung, qint32 IDPosten);

    // True while the reservation or its addresses still have unbilled items,
    // unbilled reservations or unpaid invoices. Stand-in: asks
    // NochNichtBezahltErgebnis (false when it is empty).
    bool NochNichtBezahlt(qint32 IDBel);

    // The reservation billed on the invoice with running number lnZaehler,
    // 0 when none. Stand-in: asks IDBelegungErgebnis (0 when it is empty).
    qint32 IDBelegungFindenVOnReZaehler(qint32 lnZaehler);

    // True while this one reservation has anything unbilled or unpaid.
    // Stand-in: asks NochNichtBezEinzReservierungErgebnis (false when empty).
    bool NochNichtBezEinzReservierung(qint32 IDBel);

    // True while the reservation has unbilled items or, with
    // ZweiteBedingung, is itself unbilled. Stand-in: asks
    // offenePostenErgebnis (true when it is empty).
    bool offenePosten(qint32 IDBelegung, qint32 AbzuRechnendeBelegung, bool ZweiteBedingung);

    // True when every given unsplit reservation (one ID or a comma list) is
    // listed on invoices only. Stand-in: asks BelegungAbgerechnetErgebnis
    // (false when it is empty).
    bool BelegungAbgerechnet(const QString &IDBelegung);

    std::function<bool(qint32)> NochNichtBezahltErgebnis;
    std::function<bool(qint32)> NochNichtBezEinzReservierungErgebnis;
    std::function<bool(qint32)> offenePostenErgebnis;
    std::function<bool(const QString &)> BelegungAbgerechnetErgebnis;
    std::function<qint32(qint32)> IDBelegungErgebnis;
    // The IDs NochNichtBezahlt was asked about, in order.
    QList<qint32> NochNichtBezahltGefragt;
};

// The program-wide invoice object, created on first use.
clsRechnung &objRechnung();

// The percentage of the standard VAT rate valid on the date of the last VAT
// look-up; 0 at program start.
inline double AktuellerMwStSatz = 0;

} // namespace stavenor
