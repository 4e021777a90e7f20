// The date check.
#include "address/records/clsdatum.h"

#include "address/records/fehlerfalle.h"
#include "platform/core/heute.h"
#include "common/datumstext.h"

namespace vovizu {

bool clsDatum::IstDatum(QString &strDatum)
{
    try {
        strDatum = OhneRandLeerzeichen(strDatum);
        const QDate heute = plat::Heute();
        Anfangsjahr = heute.addYears(-120).year();
        EndJahr = heute.addYears(120).year();
        return DatumstextGültig(strDatum, Anfangsjahr, EndJahr);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

} // namespace vovizu
