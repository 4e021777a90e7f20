// The invoice window as the rest of the program reaches it.
#include "main/startup/rechnungsfenster.h"

#include "platform/core/error.h"

#include <utility>

namespace stavenor {

namespace {

frmRechnungPo *&eingesetztesRechnungsfenster()
{
    static frmRechnungPo *fenster = nullptr;
    return fenster;
}

} // namespace

frmRechnungPo &frmRechnungPo::Instanz()
{
    frmRechnungPo *fenster = eingesetztesRechnungsfenster();
    if (!fenster)
        throw plat::VbError(plat::err::ObjectVariableNotSet);
    return *fenster;
}

frmRechnungPo *frmRechnungPo::Einsetzen(frmRechnungPo *fenster)
{
    return std::exchange(eingesetztesRechnungsfenster(), fenster);
}

} // namespace stavenor
