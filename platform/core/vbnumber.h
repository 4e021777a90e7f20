// Numbers as the programs read and write them, in the form the stored data
// and the users' habits keep: Val, the Integer and Long conversions with their rounding and overflow
// errors, the German reading of number texts ("1.234,50") and the German text
// of a number ("1,5"). The rules are fixed German ones and never depend on the
// machine's locale.
#pragma once

#include <QString>
#include <QVariant>

namespace plat {

// VB's Val: the leading number of the text. Blanks, tabs and line feeds are
// skipped wherever they stand ("1 2" is 12); then an optional sign, digits,
// one point as decimal separator and an exponent (E or D) are read up to the
// first other character ("45abc" is 45). "&H" or "&O" in front read a
// hexadecimal or octal number; up to &HFFFF it is a 16-bit Integer (&HFFFF is
// -1), above that a 32-bit Long; a trailing "&" makes it a Long (&HFFFF& is
// 65535). A text that does not begin with a number gives 0.
// Throws VbError 6 when the number is too large for a Double or a hexadecimal
// or octal number exceeds 32 bits.
double Val(const QString &text);

// CInt / CLng of a number: rounded to the nearest whole number, halves to the
// even neighbour (2.5 gives 2, 3.5 gives 4). Throws VbError 6 when the result
// lies outside -32768..32767 (CInt) or the 32-bit range (CLng), or is no number.
int CInt(double value);
qint32 CLng(double value);

// The strict conversions of a value: a text must be, as a whole, a number in
// the German form (see isNumericText); numbers are taken as they are, a
// Boolean is -1 or 0, a date its day number (see vbdate.h). CInt and CLng
// then round as above.
// Throws VbError 94 for a Null (an invalid QVariant), 13 for a text that is
// not a number or a value of another type, 6 on overflow.
int CInt(const QVariant &value);
qint32 CLng(const QVariant &value);
double CDbl(const QVariant &value);

// Whether the text, as a whole, is a number as German settings write it:
// blanks around it are allowed; an optional leading sign; digits with points
// as thousands separators anywhere in the integer part ("1.234" and, as in VB,
// "1.5" both read without the points: 1234 and 15); optionally a comma and
// decimals; optionally an exponent ("1,5E3"); or "&H"/"&O" with hexadecimal or
// octal digits. An empty or blank text is not a number.
bool isNumericText(const QString &text);

// The value of a text that isNumericText accepts.
// Throws VbError 13 when the text is not a number, 6 when it is too large.
double parseGermanNumber(const QString &text);

// The "number" rule of the settings readers: the leading number of the text
// (Val) rounded to a whole number, halves to the even neighbour. A text that
// does not begin with a number gives 0.
// Throws VbError 94 for a Null, 6 when the result does not fit an Integer
// (numberToInteger: -32768..32767) or a Long (numberToLong: 32 bits).
int numberToInteger(const QVariant &value);
qint32 numberToLong(const QVariant &value);

// The print count of the documents from the text of its text block: v = Val of
// the text; v = 0 gives 1, v greater than 10 gives 2, otherwise v rounded to a
// whole number, halves to the even neighbour ("" and "0" give 1, "2.5" 2,
// "3.5" 4, "2,5" 2, "1 0" 10, "12" 2, "-1" -1).
// Throws VbError 6 when Val throws it.
int printCount(const QString &text);

// The German text of a number as VB's CStr gives it: at most 15 significant
// digits, decimal comma, no grouping, no trailing zeros (1.5 gives "1,5",
// -2 gives "-2"); exponent form below 0,0001 and from 1E+15 on ("1E-05",
// "1,5E+15").
QString CStr(double value);
QString CStr(int value);
QString CStr(qint64 value);

// CStr of a Boolean: "Wahr" or "Falsch".
QString CStr(bool value);

} // namespace plat
