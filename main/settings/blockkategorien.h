// The block-booking categories (tbKategorie): a plain list of names that
// rooms carry in katBlockBuchung. Names are compared as names, trimmed and
// without regard to case, never as patterns.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QStringList>

namespace stavenor {

// Every name, sorted.
QStringList BlockKategorienLesen(plat::db::Database db);

// Adds the name unless a row with that name exists; the test and the insert
// in one write transaction. True when the row was added. Throws the engine's
// errors.
bool BlockKategorieAnlegen(plat::db::Database db, const QString &name);

// Deletes the first row with that name; false when there is none. Throws the
// engine's errors.
bool BlockKategorieLöschen(plat::db::Database db, const QString &name);

} // namespace stavenor
