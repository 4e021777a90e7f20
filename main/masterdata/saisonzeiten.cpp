#include "main/masterdata/saisonzeiten.h"

#include "platform/core/heute.h"
#include "platform/db/recordset.h"

#include <QDateTime>
#include <QVariant>

namespace stavenor {

std::function<void()> &NachDemÜberschneidungstest()
{
    static std::function<void()> f;
    return f;
}

bool SaisonzeitenPruefen(plat::db::Database db, const QDate &von, const QDate &bis, qint32 lnID)
{
    // Shrunk by a day at both ends, so that a stored Ende on the new start or
    // a stored Start on the new end is no overlap; a stored period with the
    // same days is found by the last condition.
    const QDate a = von.addDays(1);
    const QDate b = bis.addDays(-1);
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT IDSaisonzeiten FROM tbSaisonzeiten WHERE "
                       " (Start >= ? AND Start <= ?) OR (Ende >= ? AND Ende <= ?) "
                       " OR (? > Start AND ? < Ende) OR (? > Start AND ? < Ende) "
                       " OR (Start = ? AND Ende = ?)"),
        {a, b, a, b, von, von, bis, bis, von, bis});
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.value(0).toLongLong() != lnID)
            return false;
    }
    return true;
}

qint32 SaisonzeitSpeichern(plat::db::Database db, qint32 lnID, const QString &name, const QDate &von, const QDate &bis)
{
    db.beginTrans();
    try {
        if (!SaisonzeitenPruefen(db, von, bis, lnID)) {
            db.rollback();
            return 0;
        }
        if (NachDemÜberschneidungstest())
            NachDemÜberschneidungstest()();
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral(" SELECT idSaisonzeiten, Saisonbezeichnung, Start, Ende   From tbSaisonzeiten "
                           " WHERE idSaisonzeiten = ?"),
            {lnID});
        if (rs.eof())
            rs.addNew();
        else
            rs.edit();
        rs.setValue(QStringLiteral("Saisonbezeichnung"), name);
        rs.setValue(QStringLiteral("Start"), von);
        rs.setValue(QStringLiteral("Ende"), bis);
        rs.update();
        rs.moveToLastModified();
        const qint32 id = qint32(rs.value(0).toLongLong());
        db.commitTrans();
        return id;
    } catch (...) {
        if (db.inTransaction())
            db.rollback();
        throw;
    }
}

QDate LetztesSaisonende(plat::db::Database db)
{
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Max(tbSaisonzeiten.Ende) FROM tbSaisonzeiten"));
    if (rs.eof() || rs.value(0).isNull())
        return plat::Heute();
    return rs.value(0).toDateTime().date();
}

} // namespace stavenor
