// Country key allocation.
#include "address/lookups/clslaenderdaten_standin.h"

#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <algorithm>

namespace vovizu {

clsLänderdaten::clsLänderdaten(plat::db::Database db) : db_(std::move(db)) {}

short clsLänderdaten::NächsterSchlüssel() const
{
    plat::db::Recordset rs = db_.openRecordset(
        QStringLiteral("SELECT LänderSchlüssel FROM tbLänder WHERE LänderSchlüssel IS NOT NULL AND LänderSchlüssel <> ''"));
    if (rs.eof())
        return 1;
    int hoechster = plat::CInt(rs.value(0));
    for (rs.moveNext(); !rs.eof(); rs.moveNext())
        hoechster = std::max(hoechster, plat::CInt(rs.value(0)));
    return short(plat::CInt(double(hoechster) + 1));
}

} // namespace vovizu
