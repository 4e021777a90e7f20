// Stand-in windows of the plan's later modules.
#include "main/plan/fensterstandins.h"

#include "main/startup/hauptfenster.h"

namespace stavenor {

frmAdrSuchen &frmAdrSuchen::Instanz()
{
    static frmAdrSuchen f;
    return f;
}

void frmAdrSuchen::ZeigenModal()
{
    StandinFensterZeigen(QStringLiteral("frmAdrSuchen"), QStringLiteral("Schnellsuche Adressen"),
                         {QStringLiteral("strSuchwort=") + strSuchwort});
    strSuchwort.clear();
}

} // namespace stavenor
