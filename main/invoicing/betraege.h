// How the invoicing core rounds and compares amounts: to two decimals as the
// document formats them ("#,##0.00", half away from zero on the value's
// 15-digit decimal form, plat::Format), never by a binary rounding of x * 100
// or by the whole-number conversions (which round halves to even).
#pragma once

#include <QVariant>
#include <QtGlobal>

namespace stavenor {

// The amount rounded to two decimals: 0,125 gives 0,13, 308,625 gives
// 308,63, -1,005 gives -1,01.
double Gerundet(double betrag);

// The amount in whole cents, rounded as Gerundet: 0,1 + 0,2 gives 30.
qint64 InCent(double betrag);

// A stored amount as a number; an empty field (Null, as older data and
// other programs' writes leave a reservation's price) counts as 0.
double BetragOder0(const QVariant &betrag);

// Whether payments summing to `summe` pay a gross amount `brutto` in full,
// both in cents; without payments (Null) only a gross of 0 is paid.
bool VollBezahlt(double brutto, const QVariant &summe);

} // namespace stavenor
