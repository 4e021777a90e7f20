// The field types, values and schema descriptions of the database engine: what
// a table, a field and an index look like to the programs, and how field values
// cross between the database files and C++.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace plat::db {

// The engine's published field type codes, as stored in the schema catalogue and
// passed by the schema steps.
enum FieldType : int {
    dbBoolean = 1, // Yes/No
    dbInteger = 3, // 16-bit whole number
    dbLong = 4,    // 32-bit whole number
    dbDouble = 7,
    dbDate = 8,    // Date/Time
    dbText = 10,   // up to `size` characters (1..255)
    dbMemo = 12,   // long text
};

// A field value. The mapping, both ways:
//   Null (any type)  <-> a null QVariant (QVariant())
//   Yes/No           <-> bool          (stored -1 for True, 0 for False)
//   Integer, Long    <-> int
//   Double           <-> double
//   Date/Time        <-> QDateTime, local time without zone (stored as the
//                        text "YYYY-MM-DD HH:MM:SS"; a QDate is accepted on
//                        write as that day at 00:00:00, a QTime as that time on
//                        the zero date 1899-12-30)
//   Text, Memo       <-> QString
// A Yes/No field is never Null: Null written to it, or a row written without
// it, stores False (0), by every statement and in every process.
// Writing converts the value to the field's type: numbers and numeric texts to
// the number types, any non-zero number (or true) to True for Yes/No, a
// QDate/QDateTime or a date text ("dd.mm.yyyy[ hh:mm[:ss]]" or
// "yyyy-mm-dd[ hh:mm:ss]") to Date/Time, anything to its text for Text/Memo. A
// value that cannot be converted fails with 3421 (data type conversion).
// Result columns that are expressions rather than fields (count(*), max(Von),
// a || b) carry the SQLite value: int (qlonglong beyond 32 bits), double or
// QString; a text of exactly the stored date form "YYYY-MM-DD HH:MM:SS" comes
// back as a QDateTime, as an expression over a Date/Time field does in Jet.
using Value = QVariant;

// The size the engine reports for a field: Text its maximum length, Memo 0,
// Boolean 1, Integer 2, Long 4, Double 8, Date/Time 8.
int reportedSize(FieldType type, int textSize);

// A field of a table as the schema catalogue describes it.
struct FieldDef {
    QString name;                 // as created (enumeration keeps the case)
    FieldType type = dbText;
    int size = 50;                // Text: maximum characters (1..255); ignored for the others
    bool allowZeroLength = false; // Text/Memo: whether "" may be stored
    bool required = false;        // informational; not enforced by the engine
    QString defaultValue;         // expression text, e.g. "GenUniqueID()"; "" = none

    // The size as the engine reports it (see reportedSize).
    int reportedSize() const { return plat::db::reportedSize(type, size); }
};

// An index over one or more fields.
struct IndexDef {
    QString name;
    bool primary = false; // a primary index is unique and refuses Null in its fields
    bool unique = false;
    QStringList fields;   // one or two field names, in index order
};

// A table definition: a table of the file itself, a link to a table of another
// file (connect text not empty), or a system table of the engine.
struct TableDef {
    QString name;            // as created
    QString connect;         // links: ";DATABASE=<path>" (never a password); "" otherwise
    QString sourceTableName; // links: the table's name in the linked file; "" otherwise
    bool system = false;     // the engine's own tables (catalogue, links, password)
    QList<FieldDef> fields;  // links: the fields of the source table (empty when
                             // the linked file or table cannot be reached)
    QList<IndexDef> indexes;

    bool isLinked() const { return !connect.isEmpty(); }
};

} // namespace plat::db
