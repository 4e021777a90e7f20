// Look-up entries by text.
#include "address/records/clsdbcboeinstellen.h"

#include "common/eintragnachtext.h"

namespace vovizu {

clsDBCboEinstellen::clsDBCboEinstellen(plat::db::Database db) : db_(std::move(db)) {}

qint32 clsDBCboEinstellen::BoundTextSuchen(const QString &Tabelle, const QString &BezFeld, const QString &IDFeld,
                                           const QString &Suchwort) const
{
    return IDNachText(db_, Tabelle, BezFeld, IDFeld, Suchwort);
}

void clsDBCboEinstellen::DatenbankSetzen(plat::db::Database db)
{
    db_ = std::move(db);
}

} // namespace vovizu
