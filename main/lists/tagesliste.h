// The day list: every reservation that touches one day (arriving, staying
// or leaving), offers included, parked ones not, in the order of the plan's
// rooms, with the meals booked. Printed through the template "tages.doc"
// (result "AusdruckErg.docx") or only exported to the data file.
#pragma once

#include "main/lists/listenfenster.h"

#include <QDate>
#include <QString>

namespace stavenor {

// The day list's query on the day `tag`: its parameters are the earliest
// arrival that can touch the day (the day less the longest stay), the day
// (three times); its 36 columns are the fields of header kind B in order.
const QString &TageslistenAbfrage();

// TageslisteErstellen: asks for the day (title "Tagesliste", `heute`
// proposed), reads its reservations and prints (Drucken) or exports the list.
// Nothing found: "Keine Daten gefunden". Errors are shown by the list's trap.
void TageslisteErstellen(Listenfenster &fenster, bool Drucken, const QDate &heute = QDate::currentDate());

} // namespace stavenor
