// The program-wide lists the invoice object fills: the payments of a document
// or of a reservation (ZahlungsListe) and the invoices of reservations or
// addresses (RechnungsListe). Both always hold entry 0; their counters are the
// index of the last used entry, so that an empty list and a list of one both
// end at 0. A reset leaves one blank entry.
#pragma once

#include "platform/core/vbdate.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

namespace stavenor {

// One payment, or in the per-date list of a reservation the sum of one day
// (then only ZahlDatum and Betrag are set).
struct ZahlungEintrag {
    qint32 IdZahlung = 0;
    // The room designation of the payment's reservation; "" without one.
    QString Neuenummer;
    QString WasBezahlt;
    QString Zahlart;
    double Betrag = 0;
    QDateTime ZahlDatum = plat::zeroDate();
};

inline QList<ZahlungEintrag> ZahlungsListe{ZahlungEintrag{}};
// The index of the last used entry of ZahlungsListe.
inline qint16 ZahlungsAnzahl = 0;
// How many payments (or days) the list holds: 0 when entry 0 is blank.
inline int ZahlungenGelistet = 0;

// One invoice with its billing address.
struct RechnungsEintrag {
    qint32 ReNr = 0;
    QString ReVorname;
    QString ReNachname;
    QString ReOrt;
    QDateTime ReVom = plat::zeroDate();
    double ReBrutto = 0;
    double ReRabattProz = 0;
    double ReRabattBetrag = 0;
    QString ReRabattBez;
    QString ReNrEigen;
};

inline QList<RechnungsEintrag> RechnungsListe{RechnungsEintrag{}};
// The index of the last filled entry of RechnungsListe.
inline qint16 RechnungsAnzahl = 0;

// Reset to one blank entry and the counter 0.
void ZahlungsListeLeeren();
void RechnungsListeLeeren();

} // namespace stavenor
