// What the settings loader fills of the invoicing core before that core
// exists: the numbering and payment-term properties of the shared invoice
// object and the standard VAT rate. The invoicing core replaces this file
// with its own invoice object and VAT object.
#pragma once

#include <QString>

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
};

// The program-wide invoice object, created on first use.
clsRechnung &objRechnung();

// The percentage of the standard VAT rate valid on the date of the last VAT
// look-up; 0 at program start.
inline double AktuellerMwStSatz = 0;

} // namespace stavenor
