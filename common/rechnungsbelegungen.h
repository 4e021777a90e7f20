// The reservations a document covers, as the settlement service of the main
// program and the updater's payment fill list them.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

// The reservations of the reservation lines of document idRechnung, joined by
// ",": those outside any block booking first, then the block's base
// reservation, then its other members, each group in line order; then the
// reservations of the document's stay items (IST_Belegung "Y"), in ID order.
// A reservation may stand twice. MasterID := the first of the reservation
// lines, 0 when there is none. "" for a document without such lines.
// Throws the database's errors.
QString AlleIDBelegungenEinerRechnung(plat::db::Database &db, qint32 idRechnung, qint32 &MasterID);
