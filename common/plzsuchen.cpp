// Postcode look-up on the holiday and postcode source.
#include "common/plzsuchen.h"

#include "common/likepraefix.h"

#include "data/databasefiles.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace {

QString pflichtText(const plat::db::Recordset &rs, const QString &feld)
{
    const plat::db::Value v = rs.value(feld);
    if (v.isNull())
        throw plat::VbError(plat::err::InvalidUseOfNull);
    return v.toString();
}

} // namespace

QList<PLZEintrag> PLZSuchen(const QString &programmordner, const QString &eingabe)
{
    plat::db::Database db = plat::db::Database::open(plat::files::joinPath(programmordner, data::kFeiertag));
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT tbPLZ.Ort, tbPLZ.PLZ FROM tbPLZ WHERE tbPLZ.PLZ LIKE ? ESCAPE '\\' ORDER BY Ort"),
        {LikePräfix(eingabe)});
    QList<PLZEintrag> liste;
    while (!rs.eof()) {
        liste.append({pflichtText(rs, QStringLiteral("Ort")), pflichtText(rs, QStringLiteral("PLZ"))});
        rs.moveNext();
    }
    if (liste.isEmpty())
        liste.append(PLZEintrag{});
    return liste;
}
