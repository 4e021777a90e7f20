// The reservations a document covers.
#include "common/rechnungsbelegungen.h"

#include "platform/db/recordset.h"

QString AlleIDBelegungenEinerRechnung(plat::db::Database &db, qint32 idRechnung, qint32 &MasterID)
{
    MasterID = 0;
    QString ergebnis;
    // Master ascending: no block booking (Null) first, then the base
    // reservation (True, stored -1), then the other members (False, 0).
    plat::db::Recordset zeilen = db.openRecordset(
        QStringLiteral("SELECT tbRechnungen.ReNummer, tbRechnungen_zu_Posten.IDBelegung, "
                       "tbBlockbuchung.IDBelegung, tbBlockbuchung.Master "
                       "FROM (tbRechnungen INNER JOIN tbRechnungen_zu_Posten "
                       "ON tbRechnungen.ReNummer = tbRechnungen_zu_Posten.IDRechnung) "
                       "LEFT JOIN tbBlockbuchung ON tbRechnungen_zu_Posten.IDBelegung = tbBlockbuchung.IDBelegung "
                       "WHERE tbRechnungen.ReNummer = ? AND tbRechnungen_zu_Posten.IDBelegung <> 0 "
                       "ORDER BY tbBlockbuchung.Master, tbRechnungen_zu_Posten.Reihenfolge"),
        {idRechnung});
    if (!zeilen.eof())
        MasterID = zeilen.value(1).toInt();
    for (; !zeilen.eof(); zeilen.moveNext())
        ergebnis += zeilen.value(1).toString() + QLatin1Char(',');
    zeilen.close();

    plat::db::Recordset teile = db.openRecordset(
        QStringLiteral("SELECT DISTINCT tbRePosten.IDBelegung FROM tbRechnungen_zu_Posten INNER JOIN tbRePosten "
                       "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten "
                       "WHERE tbRechnungen_zu_Posten.IDRechnung = ? AND tbRePosten.IST_Belegung = 'Y' "
                       "ORDER BY tbRePosten.IDBelegung"),
        {idRechnung});
    for (; !teile.eof(); teile.moveNext())
        ergebnis += teile.value(0).toString() + QLatin1Char(',');
    ergebnis.chop(1);
    return ergebnis;
}
