// The question for a day.
#include "main/lists/tagesfrage.h"

#include "main/startup/datumpruefen.h"
#include "platform/core/dialogs.h"
#include "platform/core/heute.h"
#include "platform/core/vbdate.h"

namespace stavenor {

bool TagErfragen(const QString &frage, const QString &titel, QString &tag, const std::function<void()> &vorJederFrage)
{
    for (;;) {
        if (vorJederFrage)
            vorJederFrage();
        QString text = plat::inputBox(frage, titel, plat::CStr(plat::Heute()));
        if (text.isEmpty())
            return false;
        if (DatumPrüfen(text)) {
            tag = text;
            return true;
        }
        if (plat::msgBox(QStringLiteral("Bitte wiederholen Sie die Eingabe."), plat::vbOKCancel + plat::vbExclamation) !=
            plat::vbOK)
            return false;
    }
}

} // namespace stavenor
