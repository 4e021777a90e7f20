// The in-memory rows of a result set (layer-internal), shared by the
// connection that reads them and the Recordset that moves over them.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QHash>
#include <QVariant>

#include <memory>
#include <vector>

namespace plat::db {

struct RecordsetData {
    std::shared_ptr<Connection> conn;
    QString sql;
    QVariantList params;
    bool editable = false;
    std::vector<detail::ColumnInfo> columns; // the visible columns
    std::vector<detail::ItemInfo> items;     // FROM items carrying a rowid
    std::vector<QVariant> values;            // rows x columns
    std::vector<qint64> rowids;              // rows x items; kNoRow where the item has no row
    int rows = 0;
    int pos = 0;                             // -1: before the first row; rows: after the last
    bool currentDeleted = false;
    Recordset::EditMode mode = Recordset::EditNone;
    QHash<int, QVariant> pending;            // column -> value set during addNew/edit
    int lastModified = -1;
    // Column look-up by folded name and by folded "table.field".
    QHash<QString, int> byName;
    QHash<QString, int> byQualifiedName;
    // Field sizes of text columns (0: none known), read on the first setValue.
    std::vector<int> textSizes;
    bool sizesKnown = false;

    static constexpr qint64 kNoRow = INT64_MIN;
    void buildNameIndex();
};

} // namespace plat::db
