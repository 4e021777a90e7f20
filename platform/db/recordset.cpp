// Result sets: moving over the rows read at opening, and writing changes back
// by rowid to the tables the fields come from.
#include "platform/db/recordset.h"

#include "platform/db/connection.h"
#include "platform/db/recordsetdata.h"
#include "platform/db/values.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <new>

namespace plat::db {

using detail::quoteName;

namespace detail {

void ResultShape::buildNameIndex()
{
    // Jet names a field after its table when a join returns two of that name.
    QHash<QString, int> count;
    for (const detail::ColumnInfo &c : columns)
        ++count[foldedName(c.name)];
    for (detail::ColumnInfo &c : columns) {
        if (count.value(foldedName(c.name)) > 1 && c.item >= 0 && sameName(c.name, c.originColumn))
            c.name = items[size_t(c.item)].reference + QLatin1Char('.') + c.name;
    }
    byName.clear();
    byExactName.clear();
    byQualifiedName.clear();
    for (int i = 0; i < int(columns.size()); ++i) {
        const detail::ColumnInfo &c = columns[size_t(i)];
        if (!byName.contains(foldedName(c.name)))
            byName.insert(foldedName(c.name), i);
        if (!byExactName.contains(c.name))
            byExactName.insert(c.name, i);
        if (!c.originColumn.isEmpty()) {
            const QString col = QLatin1Char('.') + foldedName(c.originColumn);
            if (c.item >= 0)
                byQualifiedName.insert(foldedName(items[size_t(c.item)].reference) + col, i);
            if (!byQualifiedName.contains(foldedName(c.originTable) + col))
                byQualifiedName.insert(foldedName(c.originTable) + col, i);
        }
    }
}

} // namespace detail

void RecordsetData::storeRow(sqlite3_stmt *stmt, int first, int count, Cell *out)
{
    for (int c = 0; c < count; ++c) {
        Cell &cell = out[c];
        const int col = first + c;
        cell.storage = sqlite3_column_type(stmt, col);
        switch (cell.storage) {
        case SQLITE_INTEGER:
            cell.integer = sqlite3_column_int64(stmt, col);
            break;
        case SQLITE_FLOAT:
            cell.real = sqlite3_column_double(stmt, col);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const char *p = cell.storage == SQLITE_TEXT ? reinterpret_cast<const char *>(sqlite3_column_text(stmt, col))
                                                        : static_cast<const char *>(sqlite3_column_blob(stmt, col));
            cell.length = sqlite3_column_bytes(stmt, col);
            cell.integer = qint64(text.size());
            text.append(p ? p : "", size_t(cell.length));
            break;
        }
        default:
            break;
        }
    }
}

QVariant RecordsetData::cellValue(int row, int col) const
{
    const Cell &cell = cells[size_t(row) * columns().size() + size_t(col)];
    detail::RawValue raw{cell.storage};
    if (cell.storage == SQLITE_FLOAT)
        raw.real = cell.real;
    else
        raw.integer = cell.integer;
    if (cell.storage == SQLITE_TEXT || cell.storage == SQLITE_BLOB) {
        raw.bytes = text.data() + cell.integer;
        raw.length = cell.length;
    }
    return detail::convertValue(raw, columns()[size_t(col)].jetType);
}

bool RecordsetData::cellText(int row, int col, QByteArrayView &out) const
{
    const Cell &cell = cells[size_t(row) * columns().size() + size_t(col)];
    if (cell.storage == SQLITE_NULL) {
        out = QByteArrayView();
        return true;
    }
    if (cell.storage != SQLITE_TEXT || !detail::textReadAsText(columns()[size_t(col)].jetType, cell.length))
        return false;
    out = QByteArrayView(text.data() + cell.integer, cell.length);
    return true;
}

bool RecordsetData::cellInteger(int row, int col, qint64 &out) const
{
    const Cell &cell = cells[size_t(row) * columns().size() + size_t(col)];
    if (cell.storage != SQLITE_INTEGER || !detail::integerReadAsInteger(columns()[size_t(col)].jetType))
        return false;
    out = cell.integer;
    return true;
}

bool RecordsetData::cellDay(int row, int col, QDate &out) const
{
    const Cell &cell = cells[size_t(row) * columns().size() + size_t(col)];
    if (cell.storage != SQLITE_TEXT)
        return false;
    out = detail::midnightDateRead(columns()[size_t(col)].jetType, text.data() + cell.integer, cell.length);
    return out.isValid();
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;
Recordset::Recordset(std::unique_ptr<RecordsetData> d) : d_(std::move(d)) {}

namespace {

RecordsetData &data(const std::unique_ptr<RecordsetData> &d)
{
    if (!d)
        throw VbError(err::ObjectInvalid);
    return *d;
}

Connection &connectionOf(RecordsetData &d)
{
    if (!d.conn || !d.conn->isOpen())
        throw VbError(err::ObjectInvalid);
    return *d.conn;
}

bool hasCurrent(const RecordsetData &d)
{
    return d.rows > 0 && d.pos >= 0 && d.pos < d.rows;
}

void requireCurrent(const RecordsetData &d)
{
    if (d.currentDeleted)
        throw VbError(err::RecordDeleted);
    if (!hasCurrent(d))
        throw VbError(err::NoCurrentRecord);
}

void leaveEdit(RecordsetData &d)
{
    d.mode = Recordset::EditNone;
    d.pending.clear();
}

int checkedColumn(const RecordsetData &d, int i)
{
    if (i < 0 || i >= int(d.columns().size()))
        throw VbError(err::ItemNotFound);
    return i;
}

int columnByName(const RecordsetData &d, const QString &name)
{
    // Callers mostly spell the name as the result does: no folding needed.
    auto exact = d.shape->byExactName.constFind(name);
    if (exact != d.shape->byExactName.constEnd())
        return *exact;
    const QString key = foldedName(name);
    auto it = d.shape->byName.constFind(key);
    if (it != d.shape->byName.constEnd())
        return *it;
    it = d.shape->byQualifiedName.constFind(key);
    if (it != d.shape->byQualifiedName.constEnd())
        return *it;
    return -1;
}

// Reads the fields of one source row back into the set's row r.
void reread(RecordsetData &d, int item, qint64 rowid, int r)
{
    Connection &c = connectionOf(d);
    const detail::ItemInfo &ii = d.items()[size_t(item)];
    QStringList cols;
    QList<int> targets;
    for (int i = 0; i < int(d.columns().size()); ++i)
        if (d.columns()[size_t(i)].item == item) {
            cols << quoteName(d.columns()[size_t(i)].originColumn);
            targets << i;
        }
    if (cols.isEmpty())
        return;
    detail::Statement &st = c.prepare(QStringLiteral("SELECT %1 FROM %2.%3 WHERE rowid = ?")
                                          .arg(cols.join(QStringLiteral(", ")), quoteName(ii.schema), quoteName(ii.table)),
                                      Connection::Internal);
    c.bind(st, {rowid});
    const int rc = sqlite3_step(st.stmt);
    if (rc == SQLITE_ROW) {
        for (int k = 0; k < targets.size(); ++k)
            d.storeRow(st.stmt, k, 1, &d.cells[size_t(r) * d.columns().size() + size_t(targets[k])]);
    }
    sqlite3_reset(st.stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        c.fail(rc);
}

// Writes to several tables go into one transaction; a single statement is
// atomic by itself and needs none (a transaction would lock every attached file).
template <typename F> void writeTogether(Connection &c, bool several, F &&f)
{
    if (several)
        c.atomically(std::forward<F>(f));
    else
        f();
}

void loadTextSizes(RecordsetData &d)
{
    if (d.sizesKnown)
        return;
    Connection &c = connectionOf(d);
    d.textSizes.assign(d.columns().size(), 0);
    for (size_t i = 0; i < d.columns().size(); ++i) {
        const detail::ColumnInfo &col = d.columns()[i];
        if (col.item < 0 || col.jetType != dbText)
            continue;
        const detail::TableInfo *t = c.catalogue(col.originSchema).find(col.originTable);
        if (!t)
            continue;
        for (const FieldDef &f : t->def.fields)
            if (sameName(f.name, col.originColumn) && f.type == dbText)
                d.textSizes[i] = f.size;
    }
    d.sizesKnown = true;
}

} // namespace

bool Recordset::isOpen() const
{
    return d_ != nullptr;
}

void Recordset::close()
{
    d_.reset();
}

bool Recordset::eof() const
{
    // A deleted current row still counts as a position until the next move.
    const RecordsetData &d = data(d_);
    return !d.currentDeleted && (d.rows == 0 || d.pos >= d.rows);
}

bool Recordset::bof() const
{
    const RecordsetData &d = data(d_);
    return !d.currentDeleted && (d.rows == 0 || d.pos < 0);
}

int Recordset::recordCount() const
{
    return data(d_).rows;
}

void Recordset::moveFirst()
{
    RecordsetData &d = data(d_);
    if (d.rows == 0)
        throw VbError(err::NoCurrentRecord);
    leaveEdit(d);
    d.pos = 0;
    d.currentDeleted = false;
}

void Recordset::moveLast()
{
    RecordsetData &d = data(d_);
    if (d.rows == 0)
        throw VbError(err::NoCurrentRecord);
    leaveEdit(d);
    d.pos = d.rows - 1;
    d.currentDeleted = false;
}

void Recordset::moveNext()
{
    RecordsetData &d = data(d_);
    if (eof())
        throw VbError(err::NoCurrentRecord);
    leaveEdit(d);
    if (d.currentDeleted)
        d.currentDeleted = false; // the next row has moved into the deleted one's place
    else
        ++d.pos;
}

void Recordset::movePrevious()
{
    RecordsetData &d = data(d_);
    if (bof())
        throw VbError(err::NoCurrentRecord);
    leaveEdit(d);
    --d.pos;
    d.currentDeleted = false;
}

void Recordset::moveToLastModified()
{
    RecordsetData &d = data(d_);
    if (d.lastModified < 0 || d.lastModified >= d.rows)
        throw VbError(err::NoCurrentRecord);
    leaveEdit(d);
    d.pos = d.lastModified;
    d.currentDeleted = false;
}

int Recordset::fieldCount() const
{
    return int(data(d_).columns().size());
}

QString Recordset::fieldName(int i) const
try {
    const RecordsetData &d = data(d_);
    return d.columns()[size_t(checkedColumn(d, i))].name;
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

int Recordset::fieldIndex(const QString &name) const
try {
    return columnByName(data(d_), name);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

int Recordset::fieldType(int i) const
{
    const RecordsetData &d = data(d_);
    return d.columns()[size_t(checkedColumn(d, i))].jetType;
}

Value Recordset::value(int i) const
try {
    const RecordsetData &d = data(d_);
    checkedColumn(d, i);
    if (d.mode != EditNone) {
        auto it = d.pending.constFind(i);
        if (it != d.pending.constEnd())
            return *it;
        if (d.mode == EditAdd)
            return d.columns()[size_t(i)].jetType == dbBoolean ? Value(false) : Value();
    }
    requireCurrent(d);
    return d.cellValue(d.pos, i);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

bool Recordset::plainText(int i, QString &text) const
try {
    QByteArrayView utf8;
    if (!plainTextUtf8(i, utf8))
        return false;
    text = QString::fromUtf8(utf8);
    return true;
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

namespace {

// The result for a field read without a value: none during addNew/edit.
const RecordsetData *plainRow(const std::unique_ptr<RecordsetData> &p, int i)
{
    const RecordsetData &d = data(p);
    checkedColumn(d, i);
    if (d.mode != Recordset::EditNone)
        return nullptr;
    requireCurrent(d);
    return &d;
}

} // namespace

bool Recordset::plainTextUtf8(int i, QByteArrayView &utf8) const
{
    const RecordsetData *d = plainRow(d_, i);
    return d && d->cellText(d->pos, i, utf8);
}

bool Recordset::plainInteger(int i, qint64 &value) const
{
    const RecordsetData *d = plainRow(d_, i);
    return d && d->cellInteger(d->pos, i, value);
}

bool Recordset::plainDay(int i, QDate &day) const
{
    const RecordsetData *d = plainRow(d_, i);
    return d && d->cellDay(d->pos, i, day);
}

Value Recordset::value(const QString &name) const
try {
    const int i = columnByName(data(d_), name);
    if (i < 0)
        throw VbError(err::ItemNotFound);
    return value(i);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Recordset::addNew()
{
    RecordsetData &d = data(d_);
    if (!d.editable)
        throw VbError(err::NotUpdatable);
    d.mode = EditAdd;
    d.pending.clear();
}

void Recordset::edit()
{
    RecordsetData &d = data(d_);
    requireCurrent(d);
    if (!d.editable)
        throw VbError(err::NotUpdatable);
    d.mode = EditInProgress;
    d.pending.clear();
}

void Recordset::setValue(int i, const Value &value)
try {
    RecordsetData &d = data(d_);
    checkedColumn(d, i);
    if (d.mode == EditNone)
        throw VbError(err::UpdateWithoutEdit);
    const detail::ColumnInfo &col = d.columns()[size_t(i)];
    if (col.item < 0)
        throw VbError(err::NotUpdatable);
    QVariant v = col.jetType ? detail::toFieldValue(value, FieldType(col.jetType)) : value;
    if (col.jetType == dbBoolean && v.isNull())
        v = false; // a Yes/No field is never Null
    if (col.jetType == dbText && !v.isNull()) {
        loadTextSizes(d);
        const int size = d.textSizes[size_t(i)];
        if (size > 0 && v.toString().size() > size)
            throw VbError(err::FieldTooSmall);
    }
    d.pending.insert(i, v);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Recordset::setValue(const QString &name, const Value &value)
try {
    const int i = columnByName(data(d_), name);
    if (i < 0)
        throw VbError(err::ItemNotFound);
    setValue(i, value);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Recordset::update()
try {
    RecordsetData &d = data(d_);
    if (d.mode == EditNone)
        throw VbError(err::UpdateWithoutEdit);
    Connection &c = connectionOf(d);
    // The pending values by the FROM item (table) they belong to, in column order.
    std::map<int, QList<int>> byItem;
    for (auto it = d.pending.constBegin(); it != d.pending.constEnd(); ++it)
        byItem[d.columns()[size_t(it.key())].item].push_back(it.key());
    for (auto &entry : byItem)
        std::sort(entry.second.begin(), entry.second.end());
    const size_t itemCount = d.items().size();

    if (d.mode == EditInProgress) {
        requireCurrent(d);
        const int r = d.pos;
        writeTogether(c, byItem.size() > 1, [&] {
            for (const auto &[item, cols] : byItem) {
                const qint64 rowid = d.rowids[size_t(r) * itemCount + size_t(item)];
                if (rowid == RecordsetData::kNoRow)
                    throw VbError(err::RecordDeleted);
                const detail::ItemInfo &ii = d.items()[size_t(item)];
                QStringList sets;
                QVariantList params;
                for (int col : cols) {
                    sets << quoteName(d.columns()[size_t(col)].originColumn) + QStringLiteral(" = ?");
                    params << d.pending.value(col);
                }
                params << rowid;
                detail::Statement &st =
                    c.prepare(QStringLiteral("UPDATE %1.%2 SET %3 WHERE rowid = ?")
                                  .arg(quoteName(ii.schema), quoteName(ii.table), sets.join(QStringLiteral(", "))),
                              Connection::Internal);
                if (c.run(st, params) == 0)
                    throw VbError(err::RecordDeleted);
            }
        });
        for (const auto &entry : byItem)
            reread(d, entry.first, d.rowids[size_t(r) * itemCount + size_t(entry.first)], r);
        d.lastModified = r;
    } else {
        if (byItem.empty())
            byItem[0] = {};
        std::vector<qint64> newRowids(itemCount, RecordsetData::kNoRow);
        writeTogether(c, byItem.size() > 1, [&] {
            for (const auto &[item, cols] : byItem) {
                const detail::ItemInfo &ii = d.items()[size_t(item)];
                QString sql;
                QVariantList params;
                if (cols.isEmpty()) {
                    sql = QStringLiteral("INSERT INTO %1.%2 DEFAULT VALUES").arg(quoteName(ii.schema), quoteName(ii.table));
                } else {
                    QStringList names, marks;
                    for (int col : cols) {
                        names << quoteName(d.columns()[size_t(col)].originColumn);
                        marks << QStringLiteral("?");
                        params << d.pending.value(col);
                    }
                    sql = QStringLiteral("INSERT INTO %1.%2 (%3) VALUES (%4)")
                              .arg(quoteName(ii.schema), quoteName(ii.table), names.join(QStringLiteral(", ")),
                                   marks.join(QStringLiteral(", ")));
                }
                c.run(c.prepare(sql, Connection::Internal), params);
                newRowids[size_t(item)] = sqlite3_last_insert_rowid(c.handle());
            }
        });
        const int r = d.rows;
        d.cells.resize(d.cells.size() + d.columns().size());
        d.rowids.insert(d.rowids.end(), newRowids.begin(), newRowids.end());
        ++d.rows;
        for (size_t k = 0; k < itemCount; ++k)
            if (newRowids[k] != RecordsetData::kNoRow)
                reread(d, int(k), newRowids[k], r);
        d.lastModified = r;
        if (d.pos >= r) // was at eof: stays there
            d.pos = d.rows;
    }
    leaveEdit(d);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Recordset::cancelUpdate()
{
    leaveEdit(data(d_));
}

Recordset::EditMode Recordset::editMode() const
{
    return data(d_).mode;
}

void Recordset::deleteRecord()
try {
    RecordsetData &d = data(d_);
    requireCurrent(d);
    if (!d.editable)
        throw VbError(err::NotUpdatable);
    Connection &c = connectionOf(d);
    const size_t itemCount = d.items().size();
    int item = -1;
    for (size_t k = 0; k < itemCount; ++k)
        if (d.rowids[size_t(d.pos) * itemCount + k] != RecordsetData::kNoRow) {
            item = int(k);
            break;
        }
    if (item < 0)
        throw VbError(err::RecordDeleted);
    const detail::ItemInfo &ii = d.items()[size_t(item)];
    const qint64 rowid = d.rowids[size_t(d.pos) * itemCount + size_t(item)];
    detail::Statement &st = c.prepare(
        QStringLiteral("DELETE FROM %1.%2 WHERE rowid = ?").arg(quoteName(ii.schema), quoteName(ii.table)),
        Connection::Internal);
    if (c.run(st, {rowid}) == 0)
        throw VbError(err::RecordDeleted);
    leaveEdit(d);
    const size_t cols = d.columns().size();
    d.cells.erase(d.cells.begin() + ptrdiff_t(size_t(d.pos) * cols),
                  d.cells.begin() + ptrdiff_t(size_t(d.pos + 1) * cols));
    d.rowids.erase(d.rowids.begin() + ptrdiff_t(size_t(d.pos) * itemCount),
                   d.rowids.begin() + ptrdiff_t(size_t(d.pos + 1) * itemCount));
    --d.rows;
    if (d.lastModified == d.pos)
        d.lastModified = -1;
    else if (d.lastModified > d.pos)
        --d.lastModified;
    d.currentDeleted = true;
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

void Recordset::requery()
try {
    RecordsetData &d = data(d_);
    Connection &c = connectionOf(d);
    std::unique_ptr<RecordsetData> fresh = c.query(d.sql, d.params);
    d_ = std::move(fresh);
} catch (const std::bad_alloc &) {
    detail::outOfMemory();
}

} // namespace plat::db
