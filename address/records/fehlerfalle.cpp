// The address program's error message.
#include "address/records/fehlerfalle.h"

#include "platform/core/dialogs.h"

namespace vovizu {

void FehlerMelden(const plat::VbError &e)
{
    plat::msgBox(e.description(), plat::vbOKOnly, MeldungsTitel);
}

} // namespace vovizu
