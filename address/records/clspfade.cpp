// The path object.
#include "address/records/clspfade.h"

#include "platform/core/settingsstore.h"

namespace vovizu {

QString LokalDBSchluessel()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(kInstallationsVariable, &ok);
    if (ok && (n == 1 || n == 2))
        return QStringLiteral("lokalD") + QString::number(n);
    return QStringLiteral("LokalDB");
}

clsPfade::clsPfade()
{
    LokalPfad = plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), LokalDBSchluessel());
    DBLokal = plat::db::Database::open(LokalPfad, plat::db::passwordConnect());
}

} // namespace vovizu
