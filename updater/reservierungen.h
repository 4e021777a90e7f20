// The one-off care of old reservations offered in the updater's menu: after
// the user agrees and names an age in days, every reservation that departed
// before the cut-off date is marked billed (tblBelegung.Abgerechnet = 1) and
// every item of a reservation that arrived before it is marked 'Ja'
// (tbRePosten.AbgerechnetPo). Rows already billed are set and counted again.
#pragma once

#include <QDate>
#include <QString>

namespace feltrix {

// Asks "Datenpflege" (OK/Cancel), opens the front end pfadLokal, asks for
// the age (proposed "30"; an empty answer or Cancel ends without a change),
// takes heute minus the number the answer begins with (VB's Val, rounded to
// whole days; 0 when it begins with none) as the cut-off, runs both updates
// and reports the counts in an information box ("Vor dem angegbenen Datum gab
// es keine nicht abgerechneten Daten.", " Es wurden n Reservierungen
// geändert." …). A failure (front end, statement, a number out of range) is
// shown as "<description>, <number>" and ends the operation. Never throws.
void ReservierungenAbrechnen(const QString &pfadLokal, const QDate &heute);

} // namespace feltrix
