// Stand-in of the VAT object's current rate and the VAT rates window.
#include "main/settings/mwst_standin.h"

#include "main/startup/loaderdienste.h"
#include "main/startup/rechnungskern_standin.h"
#include "platform/core/vbformat.h"

#include <QDate>
#include <QDialog>

namespace stavenor {

double MwStSatzAktuell()
{
    return AktuellerMwStSatz;
}

double MwStSatzHeuteErmitteln()
{
    standinServices().AktuelleMwStErmitteln(true, plat::Format(QDate::currentDate(), QStringLiteral("dd.mm.yyyy")));
    return AktuellerMwStSatz;
}

std::function<void()> &MwStFensterWährendOffen()
{
    static std::function<void()> f;
    return f;
}

void frmMwStZeigen()
{
    QDialog fenster;
    fenster.setObjectName(QStringLiteral("frmMwSt"));
    fenster.setWindowTitle(QStringLiteral("Mehrwertsteuer"));
    fenster.setModal(true);
    fenster.show();
    if (MwStFensterWährendOffen())
        MwStFensterWährendOffen()();
    fenster.close();
}

} // namespace stavenor
