// VB's Format under German rules: number patterns ("#,##0.00" gives
// "1.234,50"), date patterns ("dd.mm.yyyy", "Ddd", "ww yy" ...) with German
// weekday and month names, and the case patterns "<" and ">" for texts.
// The rules are fixed German ones and never depend on the machine's locale.
//
// Number patterns: "0" a digit that is always shown, "#" a digit shown only
// when needed, "." the decimal comma, "," between digit places the thousands
// point, "%" multiplies by 100; ";" separates the patterns of positive,
// negative and zero values. The value is rounded half away from zero on its
// 15-digit decimal form, as VB does (1.005 with "0.00" gives "1,01"). A
// negative value shows "-" in front unless it rounds to zero (-0.001 with
// "0.00" gives "0,00").
//
// Date patterns: d dd ddd dddd (day, two digits, "Mo", "Montag"), ddddd (the
// date "dd.mm.yyyy"), dddddd ("Montag, 3. Mai 2010"), w (weekday 1 = Sunday),
// ww (week of the year in weeks beginning on Sunday, week 1 holding 1
// January; no leading zero), m mm mmm mmmm (month, two digits, "Jan", "Januar"),
// q (quarter), y (day of the year), yy yyyy, h hh, n nn (minutes), s ss;
// "m" and "mm" right after an hour or right before a second mean minutes
// ("yyyy_mm_dd_hh_mm_ss"); "/" is the date separator "." and ":" the time
// separator. Letters are compared without regard to case ("Ddd" is "ddd").
//
// In every pattern "\x" shows x and "..." shows the quoted text; any other
// character stands for itself.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace plat {

// A number with a pattern. A date pattern reads the number as a VB day number
// (see vbdate.h); a case pattern applies to CStr of the number; an empty
// pattern gives CStr of the number.
// Throws VbError 6 when a date pattern meets a number outside the VB dates.
QString Format(double value, const QString &pattern);

// A date with a pattern. A number pattern formats its day number; an empty
// pattern gives CStr of the date. An invalid date gives "".
QString Format(const QDateTime &value, const QString &pattern);
QString Format(const QDate &value, const QString &pattern);

// A text with a pattern, decided as VB decides it: a case pattern applies to
// the text; under a number pattern a German number text is formatted as that
// number and else a date text as its day number; under a date pattern a date
// text is formatted as that date and else a number text as a day number; any
// other text, and every text under an empty pattern, stays unchanged
// (Format("AB12", "0000") is "AB12"). An empty text stays empty.
// Throws VbError 6 as the number form does.
QString Format(const QString &value, const QString &pattern);

} // namespace plat
