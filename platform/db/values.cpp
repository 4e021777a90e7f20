// Field values between C++ and their stored forms: Yes/No as -1/0, dates as
// "YYYY-MM-DD HH:MM:SS" text, and the conversions a field applies to what is
// written into it.
#include "platform/db/values.h"

#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"

#include <QHash>

#include <sqlite3.h>

#include <cmath>
#include <cstring>

namespace plat::db::detail {

namespace {

inline int digits(const char *p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const char c = p[i];
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

inline void putDigits(char *p, int value, int n)
{
    for (int i = n - 1; i >= 0; --i) {
        p[i] = char('0' + value % 10);
        value /= 10;
    }
}

const QDateTime &zero()
{
    static const QDateTime z(QDate(1899, 12, 30), QTime(0, 0, 0));
    return z;
}

QVariant integerValue(sqlite3_int64 v)
{
    if (v >= INT32_MIN && v <= INT32_MAX)
        return QVariant(int(v));
    return QVariant(qlonglong(v));
}

// A date from a text a user or a program may have written: the stored form or
// a German date text.
QDateTime dateFromText(const QString &text)
{
    const QByteArray utf8 = text.trimmed().toUtf8();
    QDateTime d = parseDateText(utf8);
    if (d.isValid())
        return d;
    try {
        return plat::CDate(text);
    } catch (const VbError &) {
        return QDateTime();
    }
}

[[noreturn]] void conversionError()
{
    throw VbError(err::TypeConversion);
}

double numberOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    case QMetaType::QDateTime:
        return plat::dateToSerial(value.toDateTime());
    case QMetaType::QDate:
        return plat::dateToSerial(value.toDate().startOfDay());
    case QMetaType::QString: {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const double plain = text.toDouble(&ok); // "12", "1.5", "-3e2"
        if (ok)
            return plain;
        if (plat::isNumericText(text))
            return plat::parseGermanNumber(text); // "1,5", "1.234,50"
        const QString lower = text.toLower();
        if (lower == QLatin1String("wahr") || lower == QLatin1String("true"))
            return -1.0;
        if (lower == QLatin1String("falsch") || lower == QLatin1String("false"))
            return 0.0;
        conversionError();
    }
    default:
        conversionError();
    }
}

} // namespace

QByteArray dateTextUtf8(const QDateTime &value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    QByteArray out(19, '0');
    char *p = out.data();
    putDigits(p, d.year(), 4);
    p[4] = '-';
    putDigits(p + 5, d.month(), 2);
    p[7] = '-';
    putDigits(p + 8, d.day(), 2);
    p[10] = ' ';
    putDigits(p + 11, t.hour(), 2);
    p[13] = ':';
    putDigits(p + 14, t.minute(), 2);
    p[16] = ':';
    putDigits(p + 17, t.second(), 2);
    return out;
}

QString dateText(const QDateTime &value)
{
    return QString::fromLatin1(dateTextUtf8(value));
}

namespace {

// The parts of a text in the stored form "yyyy-mm-dd" or "yyyy-mm-dd
// hh:mm:ss"; false for any other text (the parts are not checked as a date).
bool dateParts(const char *p, int n, int &y, int &m, int &d, int &hh, int &mi, int &ss)
{
    if (n != 19 && n != 10)
        return false;
    if (p[4] != '-' || p[7] != '-')
        return false;
    y = digits(p, 4);
    m = digits(p + 5, 2);
    d = digits(p + 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return false;
    hh = mi = ss = 0;
    if (n == 19) {
        if (p[10] != ' ' || p[13] != ':' || p[16] != ':')
            return false;
        hh = digits(p + 11, 2);
        mi = digits(p + 14, 2);
        ss = digits(p + 17, 2);
        if (hh < 0 || mi < 0 || ss < 0)
            return false;
    }
    return true;
}

} // namespace

QDate midnightDateRead(int jetType, const char *p, int n)
{
    int y, m, d, hh, mi, ss;
    if (textReadAsText(jetType, n) || !dateParts(p, n, y, m, d, hh, mi, ss) || hh != 0 || mi != 0 || ss != 0)
        return QDate();
    return QDate(y, m, d);
}

QDateTime parseDateText(const char *p, int n)
{
    int y, m, d, hh, mi, ss;
    if (!dateParts(p, n, y, m, d, hh, mi, ss))
        return QDateTime();
    // A local QDateTime costs microseconds to build (the time zone is looked
    // up); result sets hold the same few dates many times over.
    thread_local QHash<qint64, QDateTime> recent;
    const qint64 key = ((qint64(y) * 100 + m) * 100 + d) * 100000 + hh * 3600 + mi * 60 + ss;
    auto it = recent.constFind(key);
    if (it != recent.constEnd())
        return *it;
    const QDate date(y, m, d);
    const QTime time(hh, mi, ss);
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    if (recent.size() >= 8192)
        recent.clear();
    return *recent.insert(key, QDateTime(date, time));
}

int bindValue(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    if (value.isNull() && value.typeId() != QMetaType::QString)
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return sqlite3_bind_null(stmt, index);
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, index, value.toBool() ? -1 : 0);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return sqlite3_bind_int(stmt, index, value.toInt());
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(stmt, index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, value.toDouble());
    case QMetaType::QDateTime: {
        const QDateTime d = value.toDateTime();
        if (!d.isValid())
            return sqlite3_bind_null(stmt, index);
        const QByteArray t = dateTextUtf8(d);
        return sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid())
            return sqlite3_bind_null(stmt, index);
        const QByteArray t = dateTextUtf8(QDateTime(d, QTime(0, 0, 0)));
        return sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QTime: {
        const QTime t0 = value.toTime();
        if (!t0.isValid())
            return sqlite3_bind_null(stmt, index);
        const QByteArray t = dateTextUtf8(QDateTime(zero().date(), t0));
        return sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
        const QByteArray b = value.toByteArray();
        return sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QString:
    default: {
        const QByteArray t = value.toString().toUtf8();
        return sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }
    }
}

int typeFromDeclared(const char *declared)
{
    if (!declared || !*declared)
        return 0;
    // Our own spellings first; they are what the engine writes.
    struct Entry {
        const char *name;
        int type;
    };
    static const Entry entries[] = {
        {"YESNO_INT", dbBoolean}, {"SMALLINT", dbInteger}, {"INTEGER", dbLong},
        {"DOUBLE", dbDouble},     {"DATE_TEXT", dbDate},   {"TEXT", dbText},
        {"MEMO_TEXT", dbMemo},    {"BOOLEAN", dbBoolean},  {"BIT", dbBoolean},
        {"YESNO", dbBoolean},     {"SHORT", dbInteger},    {"INT", dbLong},
        {"LONG", dbLong},         {"REAL", dbDouble},      {"FLOAT", dbDouble},
        {"DATETIME", dbDate},     {"DATE", dbDate},        {"MEMO", dbMemo},
        {"LONGTEXT", dbMemo},     {"VARCHAR", dbText},     {"CHAR", dbText},
    };
    for (const Entry &e : entries) {
        const size_t n = std::strlen(e.name);
        if (sqlite3_strnicmp(declared, e.name, int(n)) == 0 && (declared[n] == 0 || declared[n] == '(' || declared[n] == ' '))
            return e.type;
    }
    return 0;
}

QString declaredType(FieldType type)
{
    switch (type) {
    case dbBoolean: return QStringLiteral("YESNO_INT");
    case dbInteger: return QStringLiteral("SMALLINT");
    case dbLong: return QStringLiteral("INTEGER");
    case dbDouble: return QStringLiteral("DOUBLE");
    case dbDate: return QStringLiteral("DATE_TEXT");
    case dbText: return QStringLiteral("TEXT");
    case dbMemo: return QStringLiteral("MEMO_TEXT");
    }
    return QStringLiteral("TEXT");
}

bool sameStorage(FieldType a, FieldType b)
{
    return a == b;
}

QVariant convertValue(const RawValue &raw, int jetType)
{
    const int storage = raw.storage;
    if (storage == SQLITE_NULL)
        return QVariant();
    switch (jetType) {
    case dbBoolean:
        if (storage == SQLITE_INTEGER)
            return QVariant(raw.integer != 0);
        if (storage == SQLITE_FLOAT)
            return QVariant(raw.real != 0.0);
        break;
    case dbInteger:
    case dbLong:
        if (storage == SQLITE_INTEGER)
            return integerValue(raw.integer);
        if (storage == SQLITE_FLOAT)
            return QVariant(raw.real);
        break;
    case dbDouble:
        if (storage == SQLITE_INTEGER)
            return QVariant(double(raw.integer));
        if (storage == SQLITE_FLOAT)
            return QVariant(raw.real);
        break;
    case dbDate:
        if (storage == SQLITE_TEXT) {
            const QDateTime d = parseDateText(raw.bytes, raw.length);
            if (d.isValid())
                return QVariant(d);
        }
        break;
    case dbText:
    case dbMemo:
        break;
    default:
        // An expression: by what it holds; a text in the stored date form is
        // a date, as an expression over a Date/Time field is in Jet.
        if (storage == SQLITE_TEXT && raw.length == 19) {
            const QDateTime d = parseDateText(raw.bytes, raw.length);
            if (d.isValid())
                return QVariant(d);
        }
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER: return integerValue(raw.integer);
    case SQLITE_FLOAT: return QVariant(raw.real);
    case SQLITE_TEXT: return QVariant(QString::fromUtf8(raw.bytes, raw.length));
    case SQLITE_BLOB: return QVariant(QByteArray(raw.bytes, raw.length));
    }
    return QVariant();
}

bool textReadAsText(int jetType, int length)
{
    switch (jetType) {
    case dbDate: return false;
    case dbBoolean:
    case dbInteger:
    case dbLong:
    case dbDouble:
    case dbText:
    case dbMemo: return true;
    default: return length != 19;
    }
}

bool integerReadAsInteger(int jetType)
{
    return jetType != dbBoolean && jetType != dbDouble;
}

QVariant columnValue(sqlite3_stmt *stmt, int col, int jetType)
{
    RawValue raw{sqlite3_column_type(stmt, col)};
    switch (raw.storage) {
    case SQLITE_INTEGER: raw.integer = sqlite3_column_int64(stmt, col); break;
    case SQLITE_FLOAT: raw.real = sqlite3_column_double(stmt, col); break;
    case SQLITE_TEXT:
        raw.bytes = reinterpret_cast<const char *>(sqlite3_column_text(stmt, col));
        raw.length = sqlite3_column_bytes(stmt, col);
        break;
    case SQLITE_BLOB:
        raw.bytes = static_cast<const char *>(sqlite3_column_blob(stmt, col));
        raw.length = sqlite3_column_bytes(stmt, col);
        break;
    }
    return convertValue(raw, jetType);
}

QVariant argumentValue(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return integerValue(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return QVariant(sqlite3_value_double(value));
    case SQLITE_TEXT: {
        const char *p = reinterpret_cast<const char *>(sqlite3_value_text(value));
        return QVariant(QString::fromUtf8(p, sqlite3_value_bytes(value)));
    }
    case SQLITE_BLOB: {
        const char *p = static_cast<const char *>(sqlite3_value_blob(value));
        return QVariant(QByteArray(p, sqlite3_value_bytes(value)));
    }
    }
    return QVariant();
}

QVariant toFieldValue(const QVariant &value, FieldType type)
{
    if (!value.isValid() || (value.isNull() && value.typeId() != QMetaType::QString))
        return QVariant();
    switch (type) {
    case dbBoolean:
        if (value.typeId() == QMetaType::Bool)
            return value;
        return QVariant(numberOf(value) != 0.0);
    case dbInteger:
    case dbLong: {
        switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return QVariant(value.toInt());
        default:
            break;
        }
        const double n = numberOf(value);
        const double r = std::nearbyint(n); // halves to the even neighbour
        if (!std::isfinite(r) || r < double(INT32_MIN) || r > double(INT32_MAX))
            throw VbError(err::Overflow);
        if (type == dbInteger && (r < -32768.0 || r > 32767.0))
            throw VbError(err::Overflow);
        return QVariant(int(r));
    }
    case dbDouble:
        return QVariant(numberOf(value));
    case dbDate:
        switch (value.typeId()) {
        case QMetaType::QDateTime: {
            const QDateTime d = value.toDateTime();
            return d.isValid() ? QVariant(QDateTime(d.date(), d.time())) : QVariant();
        }
        case QMetaType::QDate:
            return value.toDate().isValid() ? QVariant(QDateTime(value.toDate(), QTime(0, 0, 0))) : QVariant();
        case QMetaType::QTime:
            return QVariant(QDateTime(zero().date(), value.toTime()));
        case QMetaType::QString: {
            const QDateTime d = dateFromText(value.toString());
            if (!d.isValid())
                conversionError();
            return QVariant(d);
        }
        default: {
            const double n = numberOf(value);
            try {
                return QVariant(plat::serialToDate(n));
            } catch (const VbError &) {
                conversionError();
            }
        }
        }
    case dbText:
    case dbMemo:
        switch (value.typeId()) {
        case QMetaType::QString: return value;
        case QMetaType::Bool: return QVariant(plat::CStr(value.toBool()));
        case QMetaType::Double:
        case QMetaType::Float: return QVariant(plat::CStr(value.toDouble()));
        case QMetaType::QDateTime: return QVariant(plat::CStr(value.toDateTime()));
        case QMetaType::QDate: return QVariant(plat::CStr(value.toDate()));
        default:
            if (value.canConvert<QString>())
                return QVariant(value.toString());
            conversionError();
        }
    }
    conversionError();
}

} // namespace plat::db::detail
