// The installation named by the inherited environment variable.
#include "common/installationsvariable.h"

QString LokalDBSchluesselAusUmgebung()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(kInstallationsVariable, &ok);
    if (ok && (n == 1 || n == 2))
        return QStringLiteral("lokalD") + QString::number(n);
    return QStringLiteral("LokalDB");
}

QString BeispieldateiAusUmgebung()
{
    return qEnvironmentVariable(kBeispieldatenVariable);
}
