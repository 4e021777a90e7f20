// References to an address and its deletion.
#include "common/adressverweise.h"

#include "common/sqlnamen.h"
#include "common/transaktion.h"
#include "platform/db/recordset.h"

bool AdresseReferenziert(plat::db::Database db, qint32 adressId)
{
    static const char *const verweise[] = {
        "SELECT 1 FROM tblBelegung WHERE GastID = ? LIMIT 1",
        "SELECT 1 FROM tblBelegung WHERE IDAdressRechnung = ? LIMIT 1",
        "SELECT 1 FROM tbRechnungen WHERE IDAdresseRe = ? LIMIT 1",
        "SELECT 1 FROM tbAdress_zu_Adress WHERE IDAdresseOber = ? LIMIT 1",
        "SELECT 1 FROM tbAdress_zu_Adress WHERE idAdresseUnter = ? LIMIT 1",
        "SELECT 1 FROM tbRePosten WHERE IDAdressePo = ? LIMIT 1",
        "SELECT 1 FROM WeitereGäste WHERE ID_Adresse = ? LIMIT 1",
    };
    for (const char *sql : verweise)
        if (!db.openRecordset(QString::fromUtf8(sql), {adressId}).eof())
            return true;
    return false;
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
