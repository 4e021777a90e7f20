// The in-memory rows of a result set (layer-internal), shared by the
// connection that reads them and the Recordset that moves over them.
#pragma once

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <QHash>
#include <QVariant>

#include <memory>
#include <string>
#include <vector>

namespace plat::db {

struct RecordsetData {
    std::shared_ptr<Connection> conn;
    QString sql;
    QVariantList params;
    bool editable = false;
    std::shared_ptr<const detail::ResultShape> shape;
    const std::vector<detail::ColumnInfo> &columns() const { return shape->columns; }
    const std::vector<detail::ItemInfo> &items() const { return shape->items; }
    // rows x columns, as SQLite returned them; converted when read, so that
    // fields nobody reads cost no conversion.
    // 16 bytes: a long result holds millions of them.
    struct Cell {
        union {
            qint64 integer = 0; // integer; offset into text for texts and blobs
            double real;        // a floating-point number (storage SQLITE_FLOAT)
        };
        int length = 0;
        int storage = 5;    // SQLITE_NULL
    };
    std::vector<Cell> cells;
    std::string text; // bytes of all texts and blobs
    void storeRow(sqlite3_stmt *stmt, int first, int count, Cell *out);
    QVariant cellValue(int row, int col) const;
    // The cell as the UTF-8 bytes of the text cellValue would give (empty for
    // Null): false when it holds no text read as a text (a number, a date, a
    // blob).
    bool cellText(int row, int col, QByteArrayView &out) const;
    // The same for a cell that cellValue gives as an integer number.
    bool cellInteger(int row, int col, qint64 &out) const;
    // The same for a cell that cellValue gives as a date at midnight.
    bool cellDay(int row, int col, QDate &out) const;
    std::vector<qint64> rowids;              // rows x items; kNoRow where the item has no row
    int rows = 0;
    int pos = 0;                             // -1: before the first row; rows: after the last
    bool currentDeleted = false;
    Recordset::EditMode mode = Recordset::EditNone;
    QHash<int, QVariant> pending;            // column -> value set during addNew/edit
    int lastModified = -1;
    // Field sizes of text columns (0: none known), read on the first setValue.
    std::vector<int> textSizes;
    bool sizesKnown = false;

    static constexpr qint64 kNoRow = INT64_MIN;
};

} // namespace plat::db
