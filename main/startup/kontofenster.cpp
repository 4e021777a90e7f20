// The address account window as its openers reach it.
#include "main/startup/kontofenster.h"

#include "main/startup/fensterstandins.h"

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
    if (Anzeige()) {
        Anzeige()(*this);
        return;
    }
    StandinFensterZeigen(QStringLiteral("frmZahlungAdr"), QStringLiteral("Kontoübersicht"),
                         {QStringLiteral("IDBelegung=%1").arg(IDBelegung), QStringLiteral("IDAdresse=%1").arg(IDAdresse)});
}

} // namespace stavenor
