// The table-to-file look-up of the links, from the catalogue.
#include "data/dateirollen.h"

#include "data/katalog.h"

namespace data {

plat::db::FileRole dateiRolle(const QString &tabelle)
{
    if (katalogTabelle(Datei::Zentral, tabelle))
        return plat::db::FileRole::SharedData;
    if (katalogTabelle(Datei::Quelldaten, tabelle))
        return plat::db::FileRole::SourceData;
    return plat::db::FileRole::Unknown;
}

void dateiRollenRegistrieren()
{
    plat::db::setTableRoleLookup(&dateiRolle);
}

plat::db::FileRole verknuepfungsRolle(const QString &tabelle, const QString &connect)
{
    const plat::db::FileRole rolle = dateiRolle(tabelle);
    if (rolle != plat::db::FileRole::Unknown)
        return rolle;
    return connect.contains(QLatin1String("zentra"), Qt::CaseInsensitive) ? plat::db::FileRole::SharedData
                                                                           : plat::db::FileRole::SourceData;
}

QString verknuepfungsZiel(const QString &tabelle, const QString &connect, const QString &pfadZentral,
                          const QString &pfadQuelldaten)
{
    return verknuepfungsRolle(tabelle, connect) == plat::db::FileRole::SharedData ? pfadZentral : pfadQuelldaten;
}

} // namespace data
