// The date fields of the address program's windows.
#include "address/records/datumsfeld.h"

#include "address/records/fehlerfalle.h"
#include "address/records/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/gui/controlevents.h"

namespace vovizu {

bool DatumszeichenErlaubt(int zeichen)
{
    return zeichen == 46 || zeichen == 8 || (zeichen >= '0' && zeichen <= '9');
}

void DatumsfeldPrüfen(QWidget *feld, bool &cancel, bool umformen)
{
    QString text = plat::text(feld);
    if (text.isEmpty())
        return;
    if (!Datum().IstDatum(text)) {
        plat::msgBox(QStringLiteral("Bitte überprüfen Sie das Datum."), plat::vbOKOnly, MeldungsTitel);
        cancel = true;
        return;
    }
    if (umformen)
        plat::setText(feld, plat::Format(plat::CDate(text), QStringLiteral("dd.mm.yyyy")));
}

} // namespace vovizu
