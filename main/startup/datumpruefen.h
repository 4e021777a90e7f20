// Small shared procedures of the main program that touch no database: the
// date check of every date input, and the colour shift of the plan's shades.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

// Whether a typed text is an acceptable date "d.m.yy" / "dd.mm.yyyy": only
// digits and points (a backspace or non-breaking space character passes the
// character test but no later one), exactly two points, day and month of at
// most two characters, a year of two or four; day 1-31, month 1-12, the year
// (00-30 read as 2000-2030, 31-99 as 1931-1999) in 1931-2500; 29 February
// only in years divisible by 4, no 31st in April, June, September and
// November; and the text must be a date of the calendar (29.02.2100 is not).
// Blanks around the text are removed from `text` itself; nothing else is
// written back (a two-digit year stays two-digit). An internal failure is
// shown with the standard error message and gives false.
bool DatumPrüfen(QString &text);

// The colour lightened by `verschiebung` on each of its red, green and blue
// parts, a part above 255 counting as 255 and (for a negative shift) a part
// below 0 as 0. A system colour (&H800000nn) is shifted from the standard
// colour it stands for; of any other number only the 24 colour bits count.
// The result is an RGB colour number; `farbe` is not changed.
qint32 FarbeVerschieben(const qint32 &farbe, short verschiebung);

} // namespace stavenor
