// The entries of the plan's two extra columns (tbZusätze) as the settings
// dialog reads and writes them: an entry is a caption, a meaning, a colour
// and its column; rooms refer to it by its key in Zusatz1 (left column) or
// Zusatz2 (right column) of tbZimmernummern.
#pragma once

#include "platform/db/database.h"
#include "platform/db/types.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace stavenor {

struct ZusatzEintrag {
    qint32 ZusatzFeld = 0;           // the key; 0 for an entry not yet stored
    QString Beschriftung;            // "" for Null
    QString Bedeutung;               // "" for Null
    qint32 Farbe = 0xFFFFFF;         // white for Null
    bool Links = true;               // Spalte 1; any other value is the right column
};

// Whether a stored Spalte names the left column: its value is 1 (the field
// holds text, so "1" and " 1" both are).
bool SpalteIstLinks(const plat::db::Value &spalte);

// Every entry, by caption (`nachBeschriftung`) or in table order (ascending
// key). Throws the engine's errors.
QList<ZusatzEintrag> ZusätzeLesen(plat::db::Database db, bool nachBeschriftung);

// Writes the entry with the key e.ZusatzFeld, or a new one when no entry has
// that key, and returns the key of the row written (for a new row the one the
// database assigned). Spalte is stored as "1" (left) or "2". Throws the
// engine's errors.
qint32 ZusatzSchreiben(plat::db::Database db, const ZusatzEintrag &e);

// True when no room refers to the entry in either column.
bool ZusatzFrei(plat::db::Database db, qint32 zusatzFeld);

// Deletes the entry when no room refers to it, both in one write
// transaction; false (nothing deleted) when a room does.
bool ZusatzLöschenWennFrei(plat::db::Database db, qint32 zusatzFeld);

} // namespace stavenor
