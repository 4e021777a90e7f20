// The report of a bulk correction that marked old reservations and their
// items as billed: the main program's correction for one address and the
// updater's for the whole database report alike.
#pragma once

#include <QString>
#include <QtGlobal>

// " Es wurden <r> Reservierungen und <p> Zusatzposten geändert." with the
// part of a count of 0 left out; with both 0 "Vor dem angegbenen Datum gab
// es keine nicht abgerechneten Daten.".
inline QString AbrechnungsKorrekturMeldung(qint64 reservierungen, qint64 posten)
{
    if (reservierungen == 0 && posten == 0)
        return QStringLiteral("Vor dem angegbenen Datum gab es keine nicht abgerechneten Daten.");
    if (posten == 0)
        return QStringLiteral(" Es wurden %1 Reservierungen geändert.").arg(reservierungen);
    if (reservierungen == 0)
        return QStringLiteral(" Es wurden %1 Zusatzposten geändert.").arg(posten);
    return QStringLiteral(" Es wurden %1 Reservierungen und %2 Zusatzposten geändert.").arg(reservierungen).arg(posten);
}
