#include "platform/gui/flexgriddata.h"

#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"

#include <QDateTime>

#include <charconv>

namespace plat {

namespace {

QString cellText(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Bool: return CStr(v.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long: return CStr(v.toInt());
    case QMetaType::LongLong: return CStr(qint64(v.toLongLong()));
    case QMetaType::Double:
    case QMetaType::Float: return CStr(v.toDouble());
    case QMetaType::QDateTime: return CStr(v.toDateTime());
    case QMetaType::QDate: return CStr(v.toDate());
    default: return v.toString();
    }
}

// The rows of a fill whose texts measure the room for the rest.
constexpr int kProbeRows = 1024;

} // namespace

void fillFlexGrid(FlexGrid &grid, db::Recordset &rs)
{
    const int fields = rs.fieldCount();
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const int fixedRows = grid.FixedRows();
    const int fixedCols = grid.FixedCols();
    grid.setRows(fixedRows);
    grid.Clear();
    grid.setCols(fixedCols + fields);
    // The result is in memory: room for all its rows at once, each value
    // written straight into its cell (a text from its bytes), the rows not
    // reached cut off.
    const int rows = rs.recordCount();
    grid.setRows(fixedRows + rows);
    int row = fixedRows;
    QByteArrayView utf8;
    qint64 zahl = 0;
    QDate tag;
    for (; !rs.eof(); rs.moveNext(), ++row) {
        // After the first rows of a long result, room for the rest by their
        // measure and a quarter more, so that the store is not doubled and
        // copied again and again.
        if (row - fixedRows == kProbeRows && rows > 2 * kProbeRows)
            grid.reserveTexts(grid.textCharacters() / kProbeRows * size_t(rows - kProbeRows) / 4 * 5);
        for (int i = 0; i < fields; ++i) {
            if (rs.plainTextUtf8(i, utf8)) {
                if (!utf8.isEmpty())
                    grid.setTextMatrixUtf8(row, fixedCols + i, utf8);
            } else if (rs.plainInteger(i, zahl)) {
                // Its digits as CStr writes them, without a string made.
                char ziffern[24];
                const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, zahl).ptr;
                grid.setTextMatrixUtf8(row, fixedCols + i, QByteArrayView(ziffern, ende - ziffern));
            } else if (rs.plainDay(i, tag)) {
                grid.setTextMatrix(row, fixedCols + i, CStr(tag));
            } else if (const QString text = cellText(rs.value(i)); !text.isEmpty()) {
                grid.setTextMatrix(row, fixedCols + i, text);
            }
        }
    }
    grid.setRows(row);
    grid.resetPosition();
    if (fixedRows > 0)
        for (int i = 0; i < fields; ++i)
            grid.setTextMatrix(0, fixedCols + i, rs.fieldName(i));
    grid.setRedraw(redraw);
}

void FlexGridData::setRecordSource(const QString &sql, const QVariantList &params)
{
    sql_ = sql;
    params_ = params;
}

void FlexGridData::Refresh()
{
    if (!database_)
        throw VbError(3420);
    db::Recordset rs = database_->openSnapshot(sql_, params_);
    recordCount_ = rs.recordCount();
    fillFlexGrid(grid_, rs);
}

bool FlexGridData::RefreshWhenRows(const QString &sql, const QVariantList &params)
{
    if (!database_)
        throw VbError(3420);
    db::Recordset rs = database_->openSnapshot(sql, params);
    if (rs.eof())
        return false;
    setResult(sql, params, rs);
    return true;
}

void FlexGridData::setResult(const QString &sql, const QVariantList &params, db::Recordset &rs)
{
    setRecordSource(sql, params);
    recordCount_ = rs.recordCount();
    fillFlexGrid(grid_, rs);
}

} // namespace plat
