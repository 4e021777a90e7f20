// Country key allocation.
#include "address/lookups/clslaenderdaten.h"

#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QRegularExpression>

#include <optional>

namespace vovizu {

clsLänderdaten::clsLänderdaten(plat::db::Database db) : db_(std::move(db)) {}

short clsLänderdaten::NächsterSchlüssel() const
{
    static const QRegularExpression ganzeZahl(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    plat::db::Recordset rs =
        db_.openRecordset(QStringLiteral("SELECT LänderSchlüssel FROM tbLänder WHERE LänderSchlüssel IS NOT NULL"));
    std::optional<int> höchster;
    for (; !rs.eof(); rs.moveNext()) {
        const QString schlüssel = rs.value(0).toString();
        if (!ganzeZahl.match(schlüssel).hasMatch())
            continue;
        // A key beyond the 16-bit range overflows, as the conversion does.
        const int zahl = plat::CInt(plat::Val(schlüssel));
        if (!höchster || zahl > *höchster)
            höchster = zahl;
    }
    if (!höchster)
        return 1;
    return short(plat::CInt(double(*höchster) + 1));
}

} // namespace vovizu
