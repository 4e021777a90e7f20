// The use test of a country.
#include "common/landingebrauch.h"

#include "platform/db/recordset.h"

namespace {

bool gefunden(plat::db::Database &db, const QString &sql, const QVariantList &werte)
{
    plat::db::Recordset rs = db.openRecordset(sql, werte);
    const bool ja = !rs.eof();
    rs.close();
    return ja;
}

} // namespace

bool LandInGebrauch(plat::db::Database db, const QVariant &idLand, const QString &land)
{
    const bool mitId = idLand.isValid() && !idLand.isNull() && !idLand.toString().isEmpty();
    if (mitId && gefunden(db, QStringLiteral("SELECT Address.ID FROM Address WHERE Address.IDLand = ? LIMIT 1"),
                          {idLand.toLongLong()}))
        return true;
    if (!land.isEmpty() &&
        gefunden(db, QStringLiteral("SELECT Address.ID FROM Address WHERE Address.Country = ? LIMIT 1"), {land}))
        return true;
    return mitId && gefunden(db,
                             QStringLiteral("SELECT tbAnsprechpartner.IDAnsprechpartner FROM tbAnsprechpartner "
                                            "WHERE tbAnsprechpartner.IDLand = ? LIMIT 1"),
                             {idLand.toLongLong()});
}
