// The laundry list: for one day, the rooms in which the two laundry items
// (WäscheText1, WäscheText2) are to be changed. Every reservation carries
// its own interval in days per item (tblBelegung.Wäsche1, Wäsche2); an item
// is due on every whole multiple of its interval counted from the arrival,
// and both are due on the departure day. Printed through the template
// "waschdru.doc" (result "wascherg.docx") or only exported to the data file.
#pragma once

#include "main/lists/listenfenster.h"

#include <QDate>
#include <QString>

namespace stavenor {

// The marks of one reservation's two items on a day: "X" due, "XX" both on
// the departure day, "" not due.
struct Wäschemarken {
    QString Wäsche1;
    QString Wäsche2;
    bool fällig() const { return !Wäsche1.isEmpty() || !Wäsche2.isEmpty(); }
};

// The change rule: T is the number of days from `von` to `tag`. An item is
// due when `bis` is the day, or else when T is a whole multiple of its
// interval and not smaller than it. An interval of 0 (also an empty one,
// passed as 0) makes its item due on the departure day only.
Wäschemarken WäscheFällig(const QDate &von, const QDate &bis, const QDate &tag, int intervall1, int intervall2);

// The laundry list's query on the day: its parameters are the earliest
// arrival that can touch the day, the day (four times). It selects the
// reservations leaving on the day or staying over it, not parked, not an
// offer (a booking type without a row is left out too), ordered by room
// designation; its first 26 columns are the fields 1 to 26 of header kind E.
const QString &WäschelistenAbfrage();

// WäschelisteErstellen: asks for the day (title "Wäscheliste", `heute`
// proposed), reads its reservations and prints (Drucken) or exports the rows
// with an item due. No reservation: "Kein Wäschewechsel."; nothing due:
// "Kein Wäschewechsel" (title "Wäsche"). Errors are shown by the list's trap.
void WäschelisteErstellen(Listenfenster &fenster, bool Drucken, const QDate &heute = QDate::currentDate());

} // namespace stavenor
