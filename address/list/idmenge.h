// A set of address IDs of the program's connection, as a temporary table,
// so that a statement can be restricted to any number of addresses without
// a literal list or one bound value per ID.
#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QString>

namespace vovizu {

// The name of the set's table (one column ID).
inline const QString kIDMengeTabelle = QStringLiteral("tbListenIDs");

// Replaces the set's IDs by `ids` (the table is created when missing; each
// ID once). `tabelle` names another set of the same form, for work that must
// not disturb the one a list statement holds.
void IDMengeFüllen(plat::db::Database &db, const QList<qint32> &ids, const QString &tabelle = kIDMengeTabelle);
// Empties the set.
void IDMengeLeeren(plat::db::Database &db, const QString &tabelle = kIDMengeTabelle);
// The condition " AND (feld IN (the set))".
QString IDMengeBedingung(const QString &feld = QStringLiteral("Address.ID"), const QString &tabelle = kIDMengeTabelle);

} // namespace vovizu
