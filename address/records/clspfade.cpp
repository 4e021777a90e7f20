// The path object.
#include "address/records/clspfade.h"

namespace vovizu {

clsPfade::clsPfade()
{
    LokalPfad = DatendateiAusUmgebung();
    DBLokal = plat::db::Database::open(LokalPfad, plat::db::passwordConnect());
}

} // namespace vovizu
