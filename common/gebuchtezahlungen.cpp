#include "common/gebuchtezahlungen.h"

#include "platform/db/recordset.h"

QString ZahlungGebuchtBedingung(const QString &schlüssel)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM tbZahlung WHERE tbZahlung.IdBelegung = %1)").arg(schlüssel);
}

bool ZahlungenGebucht(plat::db::Database db, qint32 id)
{
    return !db.openRecordset(QStringLiteral("SELECT 1 FROM tbZahlung WHERE IdBelegung = ? LIMIT 1"), {id}).eof();
}
