// The services of the shared invoice object objRechnung that the plan calls,
// and the address data preparation the menu starts. The block-booking list
// is the real one; the payment state, the invoice-number look-up and the
// address repair stand in until the invoicing and address modules provide
// them: their results come from settable functions (tests set them).
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace stavenor {

class clsRechnung {
public:
    // The shared object, created on first use.
    static clsRechnung &Instanz();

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

    std::function<bool(qint32)> NochNichtBezahltErgebnis;
    std::function<qint32(qint32)> IDBelegungErgebnis;
    // The IDs NochNichtBezahlt was asked about, in order.
    QList<qint32> NochNichtBezahltGefragt;
};

// The address data preparation clsDatenaufbereitung: DatenNeu repairs the
// address data. Stand-in: counts its runs.
class clsDatenaufbereitung {
public:
    void DatenNeu();
    static int &Läufe();
};

} // namespace stavenor
