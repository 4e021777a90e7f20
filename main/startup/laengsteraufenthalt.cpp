// The longest stay per database file.
#include "main/startup/laengsteraufenthalt.h"

#include "platform/db/recordset.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace stavenor {

namespace {

// How long a longest stay read from all reservations is trusted, in
// milliseconds: the interval of the plan's refresh timer.
constexpr qint64 kAufenthaltGültigMs = 60000;

struct Aufenthalt {
    qint64 Tage = 0;
    qint64 HöchsteID = 0;
    qint64 Änderungen = -1; // total_changes() of the connection when read
    QElapsedTimer Gelesen;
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
    const qint64 änderungen = db.openRecordset(QStringLiteral("SELECT total_changes()")).value(0).toLongLong();
    const bool ganz = l.Änderungen != änderungen || !l.Gelesen.isValid() || l.Gelesen.elapsed() > kAufenthaltGültigMs;
    const QString abfrage = QStringLiteral(
        "SELECT max(julianday(tblBelegung.Bis) - julianday(tblBelegung.Von)), max(tblBelegung.ID) FROM tblBelegung");
    plat::db::Recordset rs = ganz ? db.openRecordset(abfrage)
                                  : db.openRecordset(abfrage + QStringLiteral(" WHERE tblBelegung.ID > ?"),
                                                     {l.HöchsteID});
    const qint64 tage = tageAufrunden(rs.value(0));
    const QVariant id = rs.value(1);
    if (ganz) {
        l.Tage = tage;
        l.HöchsteID = id.toLongLong();
        l.Änderungen = änderungen;
        l.Gelesen.start();
    } else {
        l.Tage = std::max(l.Tage, tage);
        if (!id.isNull())
            l.HöchsteID = std::max(l.HöchsteID, id.toLongLong());
    }
    return l.Tage;
}

void LängsteAufenthalteVergessen()
{
    aufenthalte().clear();
}

} // namespace stavenor
