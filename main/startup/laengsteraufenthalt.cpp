// The longest stay and the long stays per database file.
#include "main/startup/laengsteraufenthalt.h"

#include "platform/db/recordset.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace stavenor {

namespace {

struct Aufenthalt {
    qint64 Tage = 0;
    std::vector<LangerAufenthalt> Lange;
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

double julianischerTag(const QString &text)
{
    bool ok = false;
    const double tag = text.toDouble(&ok);
    return ok ? tag : std::nan("");
}

// The stays of the file as they are now: one pass over the table gives the
// longest stay and, as text, the long ones ("row von bis" each, "-" for a
// date that is not plainly one).
const Aufenthalt &lesen(plat::db::Database &db)
{
    Aufenthalt &l = aufenthalte()[db.name()];
    // Inside a transaction there is no stamp: the stays are read every time.
    const QString stand = db.changeStamp();
    if (!stand.isEmpty() && stand == l.Stand)
        return l;
    static const QString kAnweisung =
        QStringLiteral(
            "SELECT max(d), group_concat(CASE WHEN NOT (d <= %1) OR d IS NULL OR Von NOT GLOB '%2*' OR Bis NOT GLOB "
            "'%2*' THEN Zeile || ' ' || CASE WHEN Von GLOB '%2*' AND Bis GLOB '%2*' THEN ifnull(jv, '-') || ' ' || "
            "ifnull(jb, '-') ELSE '- -' END END, ' ') FROM (SELECT tblBelegung.rowid AS Zeile, tblBelegung.Von AS "
            "Von, tblBelegung.Bis AS Bis, julianday(tblBelegung.Von) AS jv, julianday(tblBelegung.Bis) AS jb, "
            "julianday(tblBelegung.Bis) - julianday(tblBelegung.Von) AS d FROM tblBelegung WHERE tblBelegung.Von IS "
            "NOT NULL AND tblBelegung.Bis IS NOT NULL)")
            .arg(kKurzerAufenthalt - 3)
            .arg(QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]"));
    plat::db::Recordset rs = db.openRecordset(kAnweisung);
    l.Stand.clear();
    l.Tage = tageAufrunden(rs.value(0));
    l.Lange.clear();
    const QStringList teile = rs.value(1).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 2 < teile.size(); i += 3)
        l.Lange.push_back(LangerAufenthalt{teile[i].toLongLong(), julianischerTag(teile[i + 1]),
                                           julianischerTag(teile[i + 2])});
    l.Stand = stand;
    return l;
}

} // namespace

qint64 LängsterAufenthalt(plat::db::Database &db)
{
    return lesen(db).Tage;
}

const std::vector<LangerAufenthalt> &LangeAufenthalte(plat::db::Database &db)
{
    return lesen(db).Lange;
}

void LängsteAufenthalteVergessen()
{
    aufenthalte().clear();
}

} // namespace stavenor
