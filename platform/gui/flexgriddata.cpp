#include "platform/gui/flexgriddata.h"

#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"

#include <QDateTime>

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

} // namespace

void fillFlexGrid(FlexGrid &grid, db::Recordset &rs)
{
    std::vector<std::vector<QString>> rows;
    const int fields = rs.fieldCount();
    while (!rs.eof()) {
        std::vector<QString> r;
        r.reserve(size_t(fields));
        for (int i = 0; i < fields; ++i)
            r.push_back(cellText(rs.value(i)));
        rows.push_back(std::move(r));
        rs.moveNext();
    }
    const bool redraw = grid.Redraw();
    grid.setRedraw(false);
    const int fixedRows = grid.FixedRows();
    const int fixedCols = grid.FixedCols();
    grid.setRows(fixedRows);
    grid.Clear();
    grid.setCols(fixedCols + fields);
    grid.setRows(fixedRows + int(rows.size()));
    grid.resetPosition();
    if (fixedRows > 0)
        for (int i = 0; i < fields; ++i)
            grid.setTextMatrix(0, fixedCols + i, rs.fieldName(i));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int i = 0; i < fields; ++i)
            if (!rows[size_t(r)][size_t(i)].isEmpty())
                grid.setTextMatrix(fixedRows + r, fixedCols + i, rows[size_t(r)][size_t(i)]);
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
    db::Recordset rs = database_->openRecordset(sql_, params_);
    recordCount_ = rs.recordCount();
    fillFlexGrid(grid_, rs);
}

void FlexGridData::setResult(const QString &sql, const QVariantList &params, db::Recordset &rs)
{
    setRecordSource(sql, params);
    recordCount_ = rs.recordCount();
    fillFlexGrid(grid_, rs);
}

} // namespace plat
