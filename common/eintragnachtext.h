// Entries of look-up tables (salutations, countries, classifications ...)
// found by their text, and added when missing. Table and column names are
// the callers' literals; the text is always a bound value, so a quote or a
// pattern character ("%", "_", "*") in it is an ordinary character. Texts
// compare as the engine compares them: without regard to case.
#pragma once

#include "platform/db/database.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>

// The key (column `idFeld`) of the row of `tabelle` whose column `textFeld`
// equals `text`; with several such rows the lowest key; 0 when there is none
// (or its key is empty). Throws the engine's errors (3078 for an unknown
// table, an unknown column), 13 / 6 for a key that is no Long.
qint32 IDNachText(plat::db::Database db, const QString &tabelle, const QString &textFeld, const QString &idFeld,
                  const QString &text);

// Further columns of a row to insert, with their values.
using Zusatzwerte = QList<QPair<QString, QVariant>>;

// The key of the entry `text`, added first when it is missing: in one write
// transaction the text is looked up (IDNachText) and, only when still
// missing, inserted with `textFeld` = text and the columns that `weitere`
// gives (computed inside the transaction, so that a key derived from the
// table's rows cannot be taken by another workstation meanwhile), and looked
// up again. Inside a transaction of the caller's it becomes part of that one.
// Throws the engine's errors; nothing is added then.
qint32 EintragSichern(plat::db::Database db, const QString &tabelle, const QString &textFeld, const QString &idFeld,
                      const QString &text, const std::function<Zusatzwerte()> &weitere = {});
