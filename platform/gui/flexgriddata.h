// In place of the data control a list grid was bound to: a statement run on
// a database whose result fills a flexible grid, the column names as the
// heading row, and which is run again by Refresh.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QVariantList>

namespace plat {

class FlexGrid;

// Fills `grid` with the rows of `rs` (read from its current row to its end):
// the heading row 0 takes the field names (or aliases), from column
// FixedCols on; the data rows follow the fixed rows, one per record, each
// field's value as text (Null empty, a date "dd.mm.yyyy" with its time when
// it has one, a number and a Yes/No value as the foundation's CStr gives
// them). Rows becomes FixedRows + the number of records and Cols FixedCols +
// the number of fields. Texts, colours and bold type of the previous fill are
// gone; widths and alignments stay. Afterwards the first data cell is current
// with nothing marked and the grid shows its top rows; no event is raised.
void fillFlexGrid(FlexGrid &grid, db::Recordset &rs);

// The data control: a database, a statement (the record source, with bound
// values) and the grid it fills.
class FlexGridData {
public:
    explicit FlexGridData(FlexGrid &grid) : grid_(grid) {}

    // The database the statement runs on (not owned; it must outlive the
    // use). Throws nothing; Refresh without a database throws VbError 3420.
    void setDatabase(db::Database *database) { database_ = database; }
    db::Database *database() const { return database_; }
    // The statement and its bound values.
    void setRecordSource(const QString &sql, const QVariantList &params = QVariantList());
    QString recordSource() const { return sql_; }
    QVariantList recordParams() const { return params_; }

    // Runs the statement again and fills the grid with its result. Errors of
    // the statement reach the caller (VbError); the grid keeps what it showed.
    void Refresh();
    // Runs `sql` once: when it yields rows, it becomes the record source and
    // fills the grid (true); otherwise the grid and the record source stay as
    // they were (false). Errors as Refresh.
    bool RefreshWhenRows(const QString &sql, const QVariantList &params = QVariantList());
    // Takes the statement and the result `rs` that it gave just now as a
    // Refresh would, without running it again (a caller that first looked
    // whether it yields rows).
    void setResult(const QString &sql, const QVariantList &params, db::Recordset &rs);
    // The number of records of the last Refresh.
    int RecordCount() const { return recordCount_; }

private:
    FlexGrid &grid_;
    db::Database *database_ = nullptr;
    QString sql_;
    QVariantList params_;
    int recordCount_ = 0;
};

} // namespace plat
