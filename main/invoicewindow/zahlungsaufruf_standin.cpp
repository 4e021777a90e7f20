// The payment window for the reservations of the selected row, as the
// document runs open it when payments are not yet assigned. It stands in
// for the payment buttons' own procedure ZahlungenAnzeigen; once that is
// built, the body below becomes the one call `ZahlungenAnzeigen(Merker);`.
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/startup/programmwerte.h"
#include "main/startup/zahlungsfenster.h"

#include "platform/core/vbnumber.h"

#include <QCoreApplication>

namespace stavenor {

void Rechnungsfenster::ZahlungsfensterZeigen(bool Merker)
{
    ZahlungIDListe = Text(QStringLiteral("txtAlleBelegungen"));
    ZahlungModus = QStringLiteral("IDBelegung");
    const QString id = txtIDBelegung();
    frmZahlung::Instanz().IDBelegungbeiTeilzahlung = plat::isNumericText(id) ? plat::CLng(QVariant(id)) : 0;
    ZahlungMerker2 = Merker;
    QCoreApplication::processEvents();
    ZahlungMerker1 = 0;
    frmZahlung::Instanz().ZeigenModal();
    SteuerelementeAktualisieren();
}

} // namespace stavenor
