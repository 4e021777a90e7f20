// The longest stay and the long stays per database file.
#include "main/startup/laengsteraufenthalt.h"

#include "platform/db/recordset.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <vector>

#include <cmath>

namespace stavenor {

namespace {

struct Aufenthalt {
    qint64 Tage = 0;
    // What the connection could see when the stay was read: the change stamp
    // (whether this connection or any other wrote to the file since).
    QString Stand;
    // The long stays, read only when asked for, and the stamp they were read
    // at.
    std::vector<LangerAufenthalt> Lange;
    QString LangeStand;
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
    return LängsterAufenthalt(db, db.changeStamp());
}

qint64 LängsterAufenthalt(plat::db::Database &db, const QString &stand)
{
    Aufenthalt &l = aufenthalte()[db.name()];
    // Inside a transaction there is no stamp: the stay is read every time.
    if (!stand.isEmpty() && stand == l.Stand)
        return l.Tage;
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT max(julianday(tblBelegung.Bis) - julianday(tblBelegung.Von)) FROM tblBelegung"));
    l.Tage = tageAufrunden(rs.value(0));
    l.Stand = stand;
    return l.Tage;
}

const std::vector<LangerAufenthalt> &LangeAufenthalte(plat::db::Database &db)
{
    return LangeAufenthalte(db, db.changeStamp());
}

const std::vector<LangerAufenthalt> &LangeAufenthalte(plat::db::Database &db, const QString &stand)
{
    Aufenthalt &l = aufenthalte()[db.name()];
    if (!stand.isEmpty() && stand == l.LangeStand)
        return l.Lange;
    // A date that does not begin as a plain date may sort as text apart from
    // its day: its stay is always looked at.
    static const QString kTag = QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*");
    static const QString kAnweisung =
        QStringLiteral("SELECT tblBelegung.rowid, CASE WHEN tblBelegung.Von GLOB '%1' AND tblBelegung.Bis GLOB '%1' "
                       "THEN julianday(tblBelegung.Von) END, CASE WHEN tblBelegung.Von GLOB '%1' AND tblBelegung.Bis "
                       "GLOB '%1' THEN julianday(tblBelegung.Bis) END FROM tblBelegung WHERE tblBelegung.Von IS NOT "
                       "NULL AND tblBelegung.Bis IS NOT NULL AND NOT (ifnull(julianday(tblBelegung.Bis) - "
                       "julianday(tblBelegung.Von) <= %2, 0) AND tblBelegung.Von GLOB '%1' AND tblBelegung.Bis GLOB "
                       "'%1')")
            .arg(kTag)
            .arg(kKurzerAufenthalt - 3);
    l.LangeStand.clear();
    l.Lange.clear();
    plat::db::Recordset rs = db.openRecordset(kAnweisung);
    l.Lange.reserve(size_t(rs.recordCount()));
    const auto tag = [](const QVariant &wert) { return wert.isNull() ? std::nan("") : wert.toDouble(); };
    for (; !rs.eof(); rs.moveNext())
        l.Lange.push_back(LangerAufenthalt{rs.value(0).toLongLong(), tag(rs.value(1)), tag(rs.value(2))});
    l.LangeStand = stand;
    return l.Lange;
}

void LängsteAufenthalteVergessen()
{
    aufenthalte().clear();
}

} // namespace stavenor
