// The address account window as its openers reach it.
#include "main/startup/kontofenster.h"

#include "platform/core/error.h"

namespace stavenor {

frmZahlungAdr &frmZahlungAdr::Instanz()
{
    static frmZahlungAdr f;
    return f;
}

std::function<void(frmZahlungAdr &)> &frmZahlungAdr::Anzeige()
{
    static std::function<void(frmZahlungAdr &)> anzeige;
    return anzeige;
}

void frmZahlungAdr::ZeigenModal()
{
    if (!Anzeige())
        throw plat::VbError(plat::err::ObjectVariableNotSet);
    Anzeige()(*this);
}

} // namespace stavenor
