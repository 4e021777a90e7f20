// Showing a period on the plan: the day numbers above and below the columns,
// the month bands with their colours and the month names at each month's
// first day, the week markers at the marked weekday, the colours of the day
// lines for Sundays, public holidays and today, the holiday list of the
// period, and subZeigeDatum, through which every move through time, every
// reload and every scroll step redraws the plan.
#pragma once

#include "main/plan/planzellen.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace stavenor {

// The colour of the month band of month 1 ... 12 (&HBBGGRR); 0 for another
// number.
qint32 Monatsfarbe(int monat);

// MonatsnamenZurücksetzen: hides month name 0 and removes the others.
void MonatsnamenZurücksetzen(PlanAnsicht &a);

// TageslinienZurücksetzen: every day line black.
void TageslinienZurücksetzen(PlanAnsicht &a);

// FeiertageLesen: refills the holiday list with the holidays of tbFeiertage
// (on Hauptdatenbank) from `erster` to `erster` + AnzahlTage days, both
// included, in the order read, each with its column counted from `erster`.
// A failing look-up ends silently; the list then holds what was read before
// the failure (nothing when the query itself fails).
void FeiertageLesen(PlanAnsicht &a, const QDate &erster);

// FeiertagAmTag: the name of the holiday of the list on `datum`, "" when
// there is none.
QString FeiertagAmTag(const PlanAnsicht &a, const QDate &datum);

// TageslinienFärben: colours the day lines of the period from AnzeigeStart:
// all black, the two lines around each Sunday light yellow, around each
// holiday (read anew) light red, around `heute` white (today wins). Lines
// outside 0 ... T are passed over.
void TageslinienFärben(PlanAnsicht &a, const QDate &heute);

// subZeigeDatum: shows the period of `inttage` days from `dtmBeginn`: day
// numbers of columns 0 ... T (column T, the day after the last, hidden), the
// month bands, month names at the first shown day (when it is before the
// 24th and the name ends before the next month's band begins) and at each
// month's first day (each only where its whole label ends left of the
// plan's upper line end), week markers at each marked weekday
// (MarkierterWochentag; the first shown day's with a four-digit year, later
// ones two-digit; a label shown only when it ends at or before
// PlanRechterRand); stores dtmBeginn, time of day included, as AnzeigeStart;
// colours the day lines (TageslinienFärben with `heute`) and repaints the
// reservations (subReservierungen). Never throws.
void subZeigeDatum(PlanAnsicht &a, const QDateTime &dtmBeginn, int inttage,
                   const QDate &heute = QDate::currentDate());

} // namespace stavenor
