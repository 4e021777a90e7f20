// How the programs round and compare amounts: to two decimals as the
// document formats them ("#,##0.00", half away from zero on the value's
// 15-digit decimal form, plat::Format), never by a binary rounding of x * 100
// or by the whole-number conversions (which round halves to even).
#pragma once

#include <QList>
#include <QVariant>
#include <QtGlobal>

namespace stavenor {

// The amount rounded to two decimals: 0,125 gives 0,13, 308,625 gives
// 308,63, -1,005 gives -1,01.
double Gerundet(double betrag);

// The amount in whole cents, rounded as Gerundet: 0,1 + 0,2 gives 30.
qint64 InCent(double betrag);

// An amount of whole cents as a number: 3389 gives 33,89.
inline double AusCent(qint64 cent)
{
    return double(cent) / 100.0;
}

// `summe` cents in shares proportional to `gewichte`: every share rounded to
// the cent as Gerundet, the last share of a weight other than 0 the rest, so
// that the shares add up to `summe` (100,00 in three equal shares: 33,33,
// 33,33 and 33,34). Without any weight every share is 0.
QList<qint64> Anteile(qint64 summe, const QList<double> &gewichte);

// A stored amount as a number; an empty field (Null, as older data and
// other programs' writes leave a reservation's price) counts as 0.
double BetragOder0(const QVariant &betrag);

// Whether payments summing to `summe` pay a gross amount `brutto` in full,
// both in cents; without payments (Null) only a gross of 0 is paid.
bool VollBezahlt(double brutto, const QVariant &summe);

} // namespace stavenor
