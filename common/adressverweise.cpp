// References to an address and its deletion.
#include "common/adressverweise.h"

#include "common/sqlnamen.h"
#include "common/transaktion.h"
#include "platform/db/recordset.h"

#include <QStringList>

namespace {

// The seven columns that refer to an address.
const AdressZeilen kVerweise[] = {
    {QStringLiteral("tblBelegung"), QStringLiteral("GastID")},
    {QStringLiteral("tblBelegung"), QStringLiteral("IDAdressRechnung")},
    {QStringLiteral("tbRechnungen"), QStringLiteral("IDAdresseRe")},
    {QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("IDAdresseOber")},
    {QStringLiteral("tbAdress_zu_Adress"), QStringLiteral("idAdresseUnter")},
    {QStringLiteral("tbRePosten"), QStringLiteral("IDAdressePo")},
    {QStringLiteral("WeitereGäste"), QStringLiteral("ID_Adresse")},
};

// IDs bound per statement when many addresses are tested at once.
constexpr qsizetype kJeAbfrage = 500;

} // namespace

bool AdresseReferenziert(plat::db::Database db, qint32 adressId)
{
    for (const AdressZeilen &v : kVerweise)
        if (!db.openRecordset(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(sqlName(v.tabelle), sqlName(v.feld)),
                              {adressId})
                 .eof())
            return true;
    return false;
}

QSet<qint32> AdressenReferenziert(plat::db::Database db, const QList<qint32> &adressIds)
{
    QSet<qint32> benutzt;
    for (qsizetype anfang = 0; anfang < adressIds.size(); anfang += kJeAbfrage) {
        const QList<qint32> teil = adressIds.mid(anfang, kJeAbfrage);
        QVariantList werte;
        for (const qint32 id : teil)
            werte << id;
        QStringList platzhalter(teil.size(), QStringLiteral("?"));
        for (const AdressZeilen &v : kVerweise) {
            const QString feld = sqlName(v.feld);
            for (plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IN (%3)")
                                                                .arg(feld, sqlName(v.tabelle), platzhalter.join(u',')),
                                                            werte);
                 !rs.eof(); rs.moveNext())
                benutzt.insert(qint32(rs.value(0).toLongLong()));
        }
    }
    return benutzt;
}

bool AdresseLöschenWennUnbenutzt(plat::db::Database db, qint32 adressId, const QList<AdressZeilen> &zeilen)
{
    return InEinerTransaktion(db, [&] {
        const bool frei = !AdresseReferenziert(db, adressId);
        if (frei)
            for (const AdressZeilen &z : zeilen)
                db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(sqlName(z.tabelle), sqlName(z.feld)),
                           {adressId});
        return frei;
    });
}
