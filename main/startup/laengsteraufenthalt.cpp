// The longest stay per database file.
#include "main/startup/laengsteraufenthalt.h"

#include "platform/db/recordset.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <cmath>

namespace stavenor {

namespace {

struct Aufenthalt {
    qint64 Tage = 0;
    // What the connection could see when the stay was read: the change stamp
    // (whether this connection or any other wrote to the file since).
    QString Stand;
};

QHash<QString, Aufenthalt> &aufenthalte()
{
    static QHash<QString, Aufenthalt> a;
    return a;
}

qint64 tageAufrunden(const QVariant &wert)
{
    if (wert.isNull())
        return 0;
    const double tage = std::ceil(wert.toDouble());
    return tage > 0 ? qint64(tage) : 0;
}

} // namespace

qint64 LängsterAufenthalt(plat::db::Database &db)
{
    Aufenthalt &l = aufenthalte()[db.name()];
    // Inside a transaction there is no stamp: the stay is read every time.
    const QString stand = db.changeStamp();
    if (!stand.isEmpty() && stand == l.Stand)
        return l.Tage;
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT max(julianday(tblBelegung.Bis) - julianday(tblBelegung.Von)) FROM tblBelegung"));
    l.Tage = tageAufrunden(rs.value(0));
    l.Stand = stand;
    return l.Tage;
}

void LängsteAufenthalteVergessen()
{
    aufenthalte().clear();
}

} // namespace stavenor
