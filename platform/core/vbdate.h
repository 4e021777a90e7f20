// Dates as the programs read, write and count them, in the form the stored
// data and the users' habits keep: German date texts ("dd.mm.yyyy", two-digit years read 00-30 as
// 2000-2030), the day numbers of VB dates (0 is 30.12.1899), the weekday with
// Sunday first, and the calendar arithmetic of DateAdd and DateDiff.
//
// A VB date is a QDateTime in local time; a date without time has 00:00:00.
// Only its date and time parts are used, never its time zone.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace plat {

// The zero date, 30.12.1899 00:00:00: the VB date with the number 0, which an
// empty date variable holds.
QDateTime zeroDate();

// The day number of a VB date: days since 30.12.1899, the time as the
// fraction of the day. Days before the zero date are negative with the time
// added as a positive fraction of its day's distance (VB's form: 29.12.1899
// 06:00 is -1.25). An invalid QDateTime gives 0.
double dateToSerial(const QDateTime &date);

// The VB date of a day number, to the nearest second (see dateToSerial).
// Throws VbError 6 when the number lies outside the years 100 to 9999.
QDateTime serialToDate(double serial);

// Whether CDate reads the text as a date (see CDate).
bool IsDate(const QString &text);

// Reads a German date text: day, month and year separated by points
// ("3.5.10", "03.05.2010"), day and month of one or two digits, the year of
// one or two digits (00-30 read as 2000-2030, 31-99 as 1931-1999) or of three
// or four digits, optionally followed after a blank by a time "hh:mm" or
// "hh:mm:ss". Blanks around the text are ignored. The date must exist in the
// calendar (29.02.2100 does not) and lie in the years 100 to 9999.
// Throws VbError 13 when the text is no such date.
QDateTime CDate(const QString &text);

// The VB date of a day number (see serialToDate).
QDateTime CDate(double serial);

// CStr of a date: "dd.mm.yyyy", followed by " hh:mm:ss" when the time is not
// 00:00:00. A date on the zero date itself gives only its time "hh:mm:ss"
// (VB shows a pure time so; the zero date alone is "00:00:00"). An invalid
// QDateTime gives "".
QString CStr(const QDateTime &date);
QString CStr(const QDate &date);

// VB's Weekday: 1 for Sunday through 7 for Saturday.
int Weekday(const QDate &date);

// VB's DateAdd with the intervals "d" (days), "ww" (weeks of 7 days), "m"
// (calendar months) and "yyyy" (years); a month or year step keeps the day of
// the month and falls back to the last day of a shorter month (31.01. plus one
// month is 28.02. or 29.02.). The time of day is kept. Interval names are
// compared without regard to case.
// Throws VbError 5 for another interval or a result outside the years 100 to
// 9999.
QDateTime DateAdd(const QString &interval, int number, const QDateTime &date);
QDate DateAdd(const QString &interval, int number, const QDate &date);

// VB's DateDiff, date2 minus date1, by calendar boundaries crossed: "d" the
// days between the two dates (the time of day is not counted), "ww" the
// Sundays crossed (date2 counts when it is a Sunday, date1 does not), "m" the
// month boundaries ((year2 - year1) * 12 + month2 - month1), "yyyy" the year
// boundaries. Negative when date2 lies before date1.
// Throws VbError 5 for another interval.
qint64 DateDiff(const QString &interval, const QDateTime &date1, const QDateTime &date2);
qint64 DateDiff(const QString &interval, const QDate &date1, const QDate &date2);

} // namespace plat
