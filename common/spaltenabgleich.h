// Writing only what a window changed: the values of the columns a save
// writes are kept when a record is loaded or saved (the snapshot); a later
// update writes only the columns whose value differs from the snapshot, so
// that what another workstation stored meanwhile in the other columns stays.
// Where both changed the same column, the later save wins. The caller
// decides which further values (changed-on, changed-by) go with a write.
#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

// A column, or columns that are written together and count as one (a
// salutation's key with its text), with the values a save would write.
struct Spaltenwert {
    QStringList spalten;
    QVariantList werte;
};
using Spaltenstand = QList<Spaltenwert>;

// Whether two values are the same for a save: Null equals only Null; texts
// compare exactly (case counts); a QDate equals the same day at midnight;
// numbers compare by value.
bool GleicherWert(const QVariant &a, const QVariant &b);

// The entries of `jetzt` that differ from the entry of the same columns in
// `geladen` (an entry `geladen` lacks counts as changed), in `jetzt`'s order.
Spaltenstand GeänderteSpalten(const Spaltenstand &geladen, const Spaltenstand &jetzt);

// The value of the entry for `spalte` (its first column) in `stand`;
// nothing when there is none.
const Spaltenwert *SpalteSuchen(const Spaltenstand &stand, const QString &spalte);

// Writes `spalten` into the row of `tabelle` whose `schluesselFeld` is
// `schluessel`, in one write transaction with one bound statement. With
// nothing to write the row is only looked for. Returns whether a statement
// was run. Throws 3021 "Kein aktueller Datensatz." when the row does not
// exist (nothing is written), the engine's errors otherwise (nothing is
// written then either).
bool SpaltenSchreiben(plat::db::Database db, const QString &tabelle, const QString &schluesselFeld, qint32 schluessel,
                      const Spaltenstand &spalten);
