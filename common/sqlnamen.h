// Names of tables and columns that callers pass as texts, quoted for a
// statement, so that a name is only ever a name.
#pragma once

#include <QString>

// The name between double quotes, an embedded double quote doubled.
inline QString sqlName(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
