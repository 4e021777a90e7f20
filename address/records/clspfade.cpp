// The path object.
#include "address/records/clspfade.h"

#include "platform/core/settingsstore.h"

namespace vovizu {

QString LokalDBSchluessel()
{
    return LokalDBSchluesselAusUmgebung();
}

clsPfade::clsPfade()
{
    LokalPfad = BeispieldateiAusUmgebung();
    if (LokalPfad.isEmpty())
        LokalPfad = plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), LokalDBSchluessel());
    DBLokal = plat::db::Database::open(LokalPfad, plat::db::passwordConnect());
}

} // namespace vovizu
