// The day's plan window as the user meets it: its period moved on until it
// shows the days asked for, and its day boxes found by row and date or by
// the stay painted into them, in widget pixels for the mouse.
#pragma once

#include <QDate>
#include <QPoint>
#include <QString>
#include <QtGlobal>

namespace stavenor {
class PlanWidget;
struct PlanAnsicht;
} // namespace stavenor

namespace frontdesk {

// The plan of the loaded plan window, its period moved on a week at a time
// (as its date button does) until it shows `von` to `bis`; nullptr when no
// plan window is loaded.
stavenor::PlanWidget *planAuf(const QDate &von, const QDate &bis);

// The shown day box of row `zeile` dated `tag`; -1 when the plan shows none.
int kästchen(const stavenor::PlanAnsicht &a, int zeile, const QDate &tag);

// The first shown day box painted with stay `id`; -1 when none.
int kästchenMit(const stavenor::PlanAnsicht &a, qint32 id);

// The middle of day box `index` in the widget's pixels.
QPoint mitte(const stavenor::PlanWidget *plan, int index);

// A shown room row whose day boxes from `von` to `bis` are empty and whose
// room has no stay sharing a night with them in the data file `dateiname`;
// the room is what the pointer resting on its arrival box tells. Waiting
// rows are passed over. `zimmer` is 0 when there is none.
struct FreieReihe {
    int reihe = 0;
    int von = -1; // the day boxes of arrival and departure
    int bis = -1;
    qint32 zimmer = 0;
    QString zimmerText; // the room as the plan names it
};
FreieReihe freieReihe(stavenor::PlanWidget *plan, const QDate &von, const QDate &bis, const QString &dateiname);

// Pressed on the arrival of `r`, dragged along its row and released on the
// departure, as the user books a stay on the plan.
void ziehen(stavenor::PlanWidget *plan, const FreieReihe &r, const QDate &von, const QDate &bis);

} // namespace frontdesk
