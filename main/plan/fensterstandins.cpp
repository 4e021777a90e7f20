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

frmSuchen &frmSuchen::Instanz()
{
    static frmSuchen f;
    return f;
}

void frmSuchen::ZeigenModal()
{
    StandinFensterZeigen(QStringLiteral("frmSuchen"), QStringLiteral("Daten suchen, Listen erstellen"),
                         {QStringLiteral("AbreisedatumMerken=") + AbreisedatumMerken});
    AbreisedatumMerken.clear();
    if (Hauptfenster *plan = GeladenesHauptfenster())
        plan->Aktualisieren();
}

} // namespace stavenor
