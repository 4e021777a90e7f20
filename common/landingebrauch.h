// Whether a country of the country list is still in use: an address names it
// by its key IDLand or by its text Country, or a contact person by its key.
// The main program's country box and the address program's country window
// refuse to remove a country in use.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QVariant>

// True when an address of `db` has IDLand = `idLand` or Country = `land`
// (compared without regard to case), or a contact person has IDLand =
// `idLand`. An empty `idLand` or `land` is left out of its test. Throws the
// engine's errors (a missing table among them).
bool LandInGebrauch(plat::db::Database db, const QVariant &idLand, const QString &land);
