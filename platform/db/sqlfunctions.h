// The text comparison and the SQL functions that every connection of the
// engine carries: the German, case-insensitive collation that replaces
// NOCASE, the Unicode LIKE, and Jet's format/datediff/now (see database.h for
// what they do). The benchmark registers the same on a bare SQLite
// connection, so that it measures the layer and not the collation.
#pragma once

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace plat::db {

// Registers the collation NOCASE and the functions like, format, datediff and
// now on the connection. Returns the SQLite result code (SQLITE_OK).
int registerSqlFunctions(sqlite3 *db);

// The collation itself, on UTF-8 texts: negative, 0 or positive as a sorts
// before, equal to or after b, ignoring case, in German order.
int compareText(const char *a, int lengthA, const char *b, int lengthB);
inline int compareText(const QString &a, const QString &b)
{
    const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
    return compareText(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()));
}
// The comparison by the collator alone, without the shortcut for ASCII texts
// (for the test that both agree).
int compareTextFull(const QString &a, const QString &b);

// Whether text matches a LIKE pattern (see database.h for the wildcards),
// ignoring case; escape is the ESCAPE character or 0.
bool likeMatch(const QString &pattern, const QString &text, char32_t escape = 0);

} // namespace plat::db
