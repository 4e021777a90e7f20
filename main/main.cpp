// Stavenor's entry: the program start decides which installation this is,
// tests its database files and links and loads the start window, which
// builds the plan window; everything afterwards happens in window events.
#include "data/dateirollen.h"
#include "main/guests/frmadresshilfe.h"
#include "main/invoicewindow/frmrechnungpo.h"
#include "main/payments/frmzahlung.h"
#include "main/plan/frmmain.h"
#include "main/startup/programmstart.h"
#include "platform/gui/application.h"
#include "platform/core/programidentity.h"
#include "platform/gui/programstart.h"

#include <QApplication>
#include <QWidget>

namespace {

bool einFensterSichtbar()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    plat::initProgramIdentity(argc, argv);
    plat::Application app(argc, argv);
    plat::programStart(app, QStringLiteral("Stavenor"));
    data::dateiRollenRegistrieren();
    stavenor::FrmMainEinrichten();
    stavenor::frmRechnungPo::Einsetzen(&stavenor::Rechnungsfenster::Objekt());
    stavenor::ZahlungsfensterEinrichten();
    stavenor::AdressbenutzungWahl() = stavenor::AdressbenutzungFragen;
    if (!stavenor::Main() || stavenor::EndeAngefordert || !einFensterSichtbar())
        return 0;
    stavenor::EreignisschleifeLäuft();
    return app.exec();
}
