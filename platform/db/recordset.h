// A result set: the rows of a query or a table, read into memory when it is
// opened, with a current row, field access by name and position, and adding,
// editing and deleting rows of the tables the fields come from.
//
// Every row carries the rowid of each table its fields come from, so edits and
// deletions reach the right row even in tables without a key and in results
// over joins. A field can be written when it comes straight from a table
// column (not from an expression); results of SELECT DISTINCT, of compound
// selects (UNION ...) and of sub-selects in the FROM clause cannot be edited.
//
// Errors are thrown as plat::VbError with Jet's numbers (see database.h).
#pragma once

#include "platform/db/types.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QVariant>
#include <memory>

namespace plat::db {

class Connection;
struct RecordsetData;

class Recordset {
public:
    enum EditMode { EditNone, EditInProgress, EditAdd };

    // A closed result set; Database::openRecordset gives open ones.
    Recordset();
    ~Recordset();
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    bool isOpen() const;
    // Releases the rows; a pending addNew/edit is dropped.
    void close();

    // --- Position --------------------------------------------------------

    // True when the position is after the last row (always on an empty result).
    bool eof() const;
    // True when the position is before the first row (always on an empty result).
    bool bof() const;
    // The number of rows (all rows are read on opening; rows added through this
    // set count, deleted ones do not).
    int recordCount() const;
    // Move to the first / last row. Throw 3021 on an empty result.
    void moveFirst();
    void moveLast();
    // Move one row on; past the last row eof() becomes true. Throws 3021 when
    // already at eof().
    void moveNext();
    // Move one row back; before the first row bof() becomes true. Throws 3021
    // when already at bof().
    void movePrevious();
    // Makes the row last added or edited through this set the current one
    // (Bookmark = LastModified). Throws 3021 when nothing was added or edited.
    void moveToLastModified();

    // --- Fields ------------------------------------------------------------

    int fieldCount() const;
    // The name of the field at position i (0-based): the column's alias, or its
    // field name; when a join returns two fields of that name, each is named
    // "<table or alias>.<field>", as in Jet. Throws 3265 when i is out of range.
    QString fieldName(int i) const;
    // The position of a field: by its name, or by "table.field" (needed where
    // a join returns two fields of the same name); compared without regard to
    // case; -1 when there is none.
    int fieldIndex(const QString &name) const;
    // The field type of position i when it comes from a table field, else 0.
    int fieldType(int i) const;
    // The value of a field of the current row (see types.h for the types).
    // During addNew/edit, a value set already is returned (for a field not set
    // during addNew: False for Yes/No, Null for the others). Throw 3021 when there is no current row, 3167 when it
    // was deleted, 3265 for an unknown name or position.
    Value value(int i) const;
    Value value(const QString &name) const;
    // For fills of many cells: the field of the current row as its text
    // without the way through a Value. True with the text when the field
    // holds a text that value(i) gives as that text, and with an empty text
    // for Null; false for any other (value(i) gives it then). Throws as
    // value(i).
    bool plainText(int i, QString &text) const;
    // The same as the text's UTF-8 bytes, which stay valid while the set is
    // open and not read again (Requery, close).
    bool plainTextUtf8(int i, QByteArrayView &utf8) const;
    // The same for a field that value(i) gives as an integer number: true
    // with the number, false for any other value.
    bool plainInteger(int i, qint64 &value) const;
    // The same for a field that value(i) gives as a date at midnight: true
    // with its day (without building the date and time value).
    bool plainDay(int i, QDate &day) const;

    // --- Changes -------------------------------------------------------------

    // Starts a new row (AddNew): all fields Null until set, Yes/No fields
    // False; the new row is written by update(). Throws 3027 when the set
    // cannot be edited.
    void addNew();
    // Starts changing the current row (Edit). Throws 3021 without a current row,
    // 3027 when the set cannot be edited.
    void edit();
    // Sets a field of the row being added or edited; the value is converted to
    // the field's type (3421 when it cannot be; Null becomes False for Yes/No). Throws 3020 outside
    // addNew/edit, 3265 for an unknown field, 3027 when the field is an
    // expression, 3163 when a text is longer than the field.
    void setValue(int i, const Value &value);
    void setValue(const QString &name, const Value &value);
    // Writes the row (Update): an added row is inserted into the table of its
    // fields and read back (its key from a key default or autonumber included)
    // as the last row of the set; an edited row is written by rowid to each
    // table whose fields were set and read back. After a failure nothing is
    // written and the edit stays open. Throws 3020 outside addNew/edit, the
    // errors of Database::execute, 3167 when the row was deleted meanwhile.
    void update();
    // Drops a pending addNew/edit (CancelUpdate).
    void cancelUpdate();
    EditMode editMode() const;
    // Deletes the current row from the table of the set's fields (Delete); with
    // fields of several tables, from the first table named in the FROM clause.
    // There is no current row afterwards until the next move. Throws 3021
    // without a current row, 3027 when the set cannot be edited.
    void deleteRecord();

    // Reads the rows again with the same statement and parameters (Requery);
    // the position is the first row.
    void requery();

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<RecordsetData> d);
    std::unique_ptr<RecordsetData> d_;
};

} // namespace plat::db
