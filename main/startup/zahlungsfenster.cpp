// The payment window as its openers reach it.
#include "main/startup/zahlungsfenster.h"

namespace stavenor {

frmZahlung &frmZahlung::Instanz()
{
    static frmZahlung f;
    return f;
}

std::function<void(frmZahlung &)> &frmZahlung::Anzeige()
{
    static std::function<void(frmZahlung &)> anzeige;
    return anzeige;
}

void frmZahlung::ZeigenModal()
{
    if (Anzeige())
        Anzeige()(*this);
}

} // namespace stavenor
