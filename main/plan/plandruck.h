// Printing the plan as the screen shows it: the short info of every
// reservation arriving or departing in the shown period laid over its row as
// a small light-blue label, the printer dialog, the window's image on the
// printer, and the labels taken away again whatever happened.
#pragma once

#include "main/plan/planzellen.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace stavenor {

// The number of label places; a period with more reservations prints the
// first ones.
inline constexpr int kDruckbeschriftungen = 41;
// A label's size in twips and background.
inline constexpr qint32 kDruckbeschriftungBreite = 765;
inline constexpr qint32 kDruckbeschriftungHöhe = 225;
inline constexpr qint32 kDruckbeschriftungFarbe = 0xFFC0C0;

// One reservation the print labels.
struct DruckReservierung {
    QString Kürzel;
    int Zimmernummer = 0;
    QDate Von;
    bool Geparkt = false; // in the waiting position: shown in the waiting row
};

// One label: its text and its top left corner in window twips.
struct Druckbeschriftung {
    QString Text;
    qint32 Left = 0;
    qint32 Top = 0;
};

// The reservations of tblBelegung that arrive or depart from `start` to
// `tage` days after it (both ends included), in the order the database
// gives them. Throws VbError when the query fails.
std::vector<DruckReservierung> DruckReservierungenLesen(plat::db::Database &db, const QDate &start, int tage);

// The labels for `liste` on the plan as shown: each on the shown box of the
// row that shows it (its room's row, counted from the first shown room so
// that scrolling moves it; the waiting row for a parked one) on the box of
// its first night (dated the day after the arrival), clamped to the first
// and last shown day, vertically centred in a row of KästchenHöhe. A
// reservation whose row is not on screen gets no label; at most
// kDruckbeschriftungen.
std::vector<Druckbeschriftung> DruckbeschriftungenLegen(const PlanAnsicht &a, const std::vector<DruckReservierung> &liste,
                                                        const QDate &start);

// The screen-copy print: `zeigen` puts the labels on the window, the
// printer dialog is asked, the image of `fenster` goes to the printer and
// the job is ended; `verbergen` runs afterwards in every case (Cancel and a
// failed print included). A failed print is shown to the user with its
// reason. Returns true when a page was printed.
bool PlanHardcopyDrucken(QWidget &fenster, const std::function<void()> &zeigen, const std::function<void()> &verbergen);

} // namespace stavenor
