// The start of the address program.
#include "main/startup/adressprogramm.h"

#include "main/startup/dateiexistiert.h"
#include "main/startup/fenstersuchen.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/programidentity.h"
#include "platform/ipc/programstarter.h"

namespace stavenor {

std::optional<qint64> AdressprogrammStarten(const QString &argument, const std::function<void()> &ereignisse,
                                            bool offeneSchliessen)
{
    const QString programm = plat::programFolder() + QStringLiteral("\\adress.exe");
    if (!DateiExistiert(programm)) {
        plat::msgBox(QStringLiteral("Die Adressverwaltung ist als Zusatzmodul erhältlich."), plat::vbOKOnly,
                     FensterTitel);
        return std::nullopt;
    }
    if (offeneSchliessen)
        FensterSuchen(false, QStringLiteral("Adressverwaltung"));
    if (ereignisse)
        ereignisse();
    BeispieldateiWeitergeben();
    qint64 prozess = 0;
    plat::ipc::startProgramFile(programm, argument, &prozess);
    return prozess;
}

} // namespace stavenor
