// The payments of a day's invoice as the front desk makes them: the real
// payment window from the plan's context menu, and the guest's account window
// from the reservation dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace frontdesk {

// The payment window of the plan's context menu on stay `id`: `betrag` paid
// in two parts (half rounded down, then the rest), each saved. Returns the
// invoice the window had chosen for each part.
QStringList inZweiTeilenZahlen(qint32 id, double betrag);

// The guest's account window, opened by the reservation dialog of stay `id`
// ("Übersicht für die Reservierungsadresse"), as it shows invoice `nummer`.
struct Kontostand {
    QString titel;
    QStringList rechnung; // the invoice's rows: number|date|amount
    QString summe, gezahlt, differenz;
    QStringList offen; // the open items
};
Kontostand kontoDesGastes(qint32 id, qint32 nummer);

} // namespace frontdesk
