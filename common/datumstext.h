// The strict check of a typed date text "d.m.yy" / "dd.mm.yyyy" that every
// date input of Stavenor and Vovizu runs before it accepts a text; each
// program gives its own year bounds and keeps its own error trap.
#pragma once

#include <QDate>
#include <QString>

// The text without the blanks (spaces only) at its start and end.
QString OhneRandLeerzeichen(const QString &text);

// Whether `text` is an acceptable date: only digits and points (a backspace
// or no-break space character passes the character test but no later one),
// exactly two points, day and month of at most two characters, a year of two
// or four; day 1-31, month 1-12 (an empty part counts as 0), the year (00-30
// read as 2000-2030, 31-99 as 1931-1999) in anfangsjahr..endjahr; 29 February
// only in years divisible by 4, no 31st in April, June, September and
// November; and the text must be a date of the calendar (29.02.2100 is not).
// The text is taken as it is (trim it first). Throws VbError when a part
// cannot be read.
bool DatumstextGültig(const QString &text, int anfangsjahr, int endjahr);

// A date as code writes it into a date box that is read back as a date
// later: "dd.mm.yyyy", so that its century survives the reading (a two-digit
// year above 30 reads as 19xx).
QString Datumsfeldtext(const QDate &tag);
