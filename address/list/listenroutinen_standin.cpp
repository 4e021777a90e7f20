// The list's selection routines' stand-in.
#include "address/list/listenroutinen_standin.h"

#include "address/list/frmsuchen.h"

namespace vovizu {

namespace {

QString Wahr(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace

QStringList &ListenroutinenAufrufe()
{
    static QStringList aufrufe;
    return aufrufe;
}

void AuswahlKnöpfeEinstellen(frmSuchen &, bool ZeileMarkiert, bool Gespeichert)
{
    ListenroutinenAufrufe() << QStringLiteral("AuswahlKnöpfeEinstellen(%1,%2)").arg(Wahr(ZeileMarkiert), Wahr(Gespeichert));
}

bool AuswahlSpeichern(frmSuchen &f)
{
    ListenroutinenAufrufe() << QStringLiteral("AuswahlSpeichern");
    f.AuswahlNeuAngelegt = false;
    return false;
}

void AuswahlZuordnungenSpeichern(frmSuchen &)
{
    ListenroutinenAufrufe() << QStringLiteral("AuswahlZuordnungenSpeichern");
}

} // namespace vovizu
