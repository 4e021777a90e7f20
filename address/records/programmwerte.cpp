// The shared service objects of the address program.
#include "address/records/programmwerte.h"

#include "platform/core/error.h"

namespace vovizu {

plat::db::Database &DBLokal()
{
    if (!objPfade)
        throw plat::VbError(91);
    return objPfade->DBLokal;
}

clsDBCboEinstellen &DBCboEinstellen(const plat::db::Database &db)
{
    if (!objDBCboEinstellen)
        objDBCboEinstellen = std::make_unique<clsDBCboEinstellen>(db);
    else
        objDBCboEinstellen->DatenbankSetzen(db);
    return *objDBCboEinstellen;
}

clsDatum &Datum()
{
    if (!objDatum)
        objDatum = std::make_unique<clsDatum>();
    return *objDatum;
}

void GemeinsameObjekteFreigeben()
{
    objDBCboEinstellen.reset();
    objDatum.reset();
}

} // namespace vovizu
