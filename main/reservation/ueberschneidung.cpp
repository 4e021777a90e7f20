// Overlaps of reservations: the one condition and the list of conflicts.
#include "main/reservation/ueberschneidung.h"

#include "platform/db/recordset.h"

#include <QTime>

#include <algorithm>

namespace stavenor {

namespace {

QDateTime tag(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

} // namespace

QString Überschneidungsabfrage()
{
    // "Bis > ?2" with the earlier of the two days bounds the search on the
    // index of room and departure: each of the four terms implies it.
    return QStringLiteral(
        "SELECT ID FROM tblBelegung WHERE Zimmernummer = ?1 AND Bis > ?2 AND Gelöscht = 0 AND ID <> ?3 AND ("
        "(Von >= ?4 AND Von <= ?5) OR (Bis >= ?4 AND Bis <= ?5) OR (Von <= ?6 AND ?6 < Bis) OR (Von < ?7 AND ?7 < Bis))");
}

QVariantList Überschneidungswerte(qint32 zimmer, const QDate &von, const QDate &bis, qint32 ohne)
{
    return {zimmer, tag(std::min(von, bis)), ohne, tag(von.addDays(1)), tag(bis.addDays(-1)), tag(von), tag(bis)};
}

QList<qint32> ÜberschneidendeBelegungen(plat::db::Database db, qint32 zimmer, const QDate &von, const QDate &bis,
                                        qint32 ohne)
{
    QList<qint32> ids;
    plat::db::Recordset rs = db.openRecordset(Überschneidungsabfrage(), Überschneidungswerte(zimmer, von, bis, ohne));
    for (; !rs.eof(); rs.moveNext())
        ids << qint32(rs.value(0).toLongLong());
    std::sort(ids.begin(), ids.end());
    return ids;
}

int KollisionenFüllen(plat::db::Database db, const QList<qint32> &ids)
{
    QList<KollisionEintrag> liste;
    liste.append(KollisionEintrag{});
    for (qint32 id : ids) {
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT ID, Kürzel, Zimmernummer, Von, Bis FROM tblBelegung WHERE ID = ?"), {id});
        if (rs.eof())
            continue;
        KollisionEintrag e;
        e.ID = qint32(rs.value(0).toLongLong());
        e.Kürzel = rs.value(1).toString();
        e.Zimmernummer = qint16(rs.value(2).toInt());
        e.Von = rs.value(3).toDateTime();
        e.Bis = rs.value(4).toDateTime();
        liste.append(e);
    }
    Kollisionen = liste;
    return int(liste.size()) - 1;
}

std::function<void()> &ZwischenTestUndSchreiben()
{
    static std::function<void()> haken;
    return haken;
}

} // namespace stavenor
