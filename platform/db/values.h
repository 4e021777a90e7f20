// Conversion of field values between C++ and the stored forms of the engine
// (layer-internal): binding parameters, reading result columns, converting a
// value to a field's type, and the stored date text.
#pragma once

#include "platform/db/types.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

struct sqlite3_stmt;
struct sqlite3_value;

namespace plat::db::detail {

// The stored form of a date: "YYYY-MM-DD HH:MM:SS".
QString dateText(const QDateTime &value);
QByteArray dateTextUtf8(const QDateTime &value);
// Reads the stored form (exactly 19 characters, or "YYYY-MM-DD" alone);
// an invalid QDateTime when the text has another form.
QDateTime parseDateText(const char *text, int length);
inline QDateTime parseDateText(const QByteArray &text) { return parseDateText(text.constData(), int(text.size())); }

// Binds a value to the parameter `index` (1-based) of stmt in its stored form
// (bool as -1/0, dates as date text, see types.h). Returns the SQLite result code.
int bindValue(sqlite3_stmt *stmt, int index, const QVariant &value);

// The Jet type that a column's declared type names ("YESNO_INT", "SMALLINT",
// "INTEGER", "DOUBLE", "DATE_TEXT", "TEXT", "MEMO_TEXT"; common SQL spellings
// are understood too), 0 when the declared type is empty or unknown.
int typeFromDeclared(const char *declared);
// The declared type under which a field of that Jet type is created.
QString declaredType(FieldType type);
// Whether a change between the two types needs the column to be re-created.
bool sameStorage(FieldType a, FieldType b);

// A value as SQLite holds it: its storage class (SQLITE_INTEGER, _FLOAT,
// _TEXT, _BLOB, _NULL) and its number or bytes.
struct RawValue {
    int storage;
    qint64 integer = 0;
    double real = 0;
    const char *bytes = nullptr;
    int length = 0;
};

// A value converted by the Jet type of its column (0: by what it holds, see
// types.h).
QVariant convertValue(const RawValue &raw, int jetType);
// True when convertValue gives a stored text of this length back as that
// text in any case (false where it might read it as a date).
bool textReadAsText(int jetType, int length);
// True when convertValue gives a stored integer back as that integer number
// (false where it reads it as Yes/No or as a floating-point number).
bool integerReadAsInteger(int jetType);
// The day of a stored text that convertValue reads as a date at midnight;
// an invalid date for any other text.
QDate midnightDateRead(int jetType, const char *text, int length);

// The value of result column `col` of the current row, converted as convertValue.
QVariant columnValue(sqlite3_stmt *stmt, int col, int jetType);
// The value of an SQL function argument, without type knowledge.
QVariant argumentValue(sqlite3_value *value);

// Converts a value to what a field of the type stores (bool for Yes/No, int,
// double, QDateTime, QString; Null stays Null). Throws VbError 3421 when the
// value cannot be converted.
QVariant toFieldValue(const QVariant &value, FieldType type);

} // namespace plat::db::detail
