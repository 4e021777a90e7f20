// The take-over of the address program's answer.
#include "main/reservation/adressantwort.h"

#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/datacombo.h"
#include "platform/ipc/clipboard.h"
#include "platform/ipc/runtimefolder.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace stavenor {

plat::DataCombo *ZuletztFokussierteAdressbox(QWidget *fenster)
{
    if (!fenster)
        return nullptr;
    for (QWidget *w = fenster->focusWidget(); w && w != fenster; w = w->parentWidget())
        if (auto *box = qobject_cast<plat::DataCombo *>(w))
            return box;
    return nullptr;
}

void AdressantwortAnbieten(plat::DataCombo &box, bool gesperrt, const std::function<void(qint32 aktuell)> &ohneFrage)
{
    // Without the runtime folder no answer can come back: said once.
    plat::ipc::warnIfRuntimeFolderRefused(FensterTitel);
    const QString antwort = plat::ipc::clipboardText();
    const qint32 zurück = plat::isNumericText(antwort) ? plat::CLng(plat::parseGermanNumber(antwort)) : 0;
    if (zurück == 0)
        return;
    const QVariant gebunden = box.boundText();
    const qint32 aktuell =
        gebunden.isNull() || gebunden.toString().isEmpty() ? 0 : plat::CLng(plat::Val(gebunden.toString()));
    if (zurück == aktuell || gesperrt) {
        ohneFrage(aktuell);
    } else if (plat::msgBox(QStringLiteral("Adresse übernehmen?"), plat::vbYesNo + plat::vbQuestion,
                            QStringLiteral("Adresse übernehmen")) == plat::vbYes) {
        box.refresh();
        box.setBoundText(QString::number(zurück));
    } else {
        box.refresh();
        box.setBoundText(aktuell == 0 ? QVariant() : QVariant(QString::number(aktuell)));
    }
}

} // namespace stavenor
