// Standard error messages.
#include "main/startup/fehlerfalle.h"

#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"

namespace stavenor {

void FehlerMelden(const plat::VbError &e)
{
    plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
}

void FehlerMeldenOhneSymbol(const plat::VbError &e)
{
    plat::msgBox(e.description(), plat::vbOKOnly, FensterTitel);
}

bool MitFehlerfalle(const std::function<void()> &f)
{
    try {
        f();
        return true;
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

bool IstDoppelterWert(const plat::VbError &e)
{
    return e.number() == plat::err::DuplicateKey;
}

} // namespace stavenor
