// The installation and the data file named by the inherited environment
// variables.
#include "common/installationsvariable.h"

#include "platform/core/settingsstore.h"

QString LokalDBSchluesselAusUmgebung()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(kInstallationsVariable, &ok);
    if (ok && (n == 1 || n == 2))
        return QStringLiteral("lokalD") + QString::number(n);
    return QStringLiteral("LokalDB");
}

QString DatendateiAusUmgebung()
{
    const QString beispiel = qEnvironmentVariable(kBeispieldatenVariable);
    if (!beispiel.isEmpty())
        return beispiel;
    return plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), LokalDBSchluesselAusUmgebung());
}
