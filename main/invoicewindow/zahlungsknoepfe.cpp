// The invoice window's two payment buttons: "Beza&hlen" settles the invoice
// shown in the header, "Übersicht &Zahlungen" opens the payment window for the
// reservations of the selected row.
#include "main/invoicewindow/frmrechnungpo.h"

#include "main/invoicewindow/fensterfalle.h"
#include "main/invoicewindow/rechnungsdialog.h"

#include "main/invoicing/frmabrechnen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/zahlungsfenster.h"

#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/gui/controlevents.h"

#include <QCoreApplication>
#include <QDialog>

#include <exception>

namespace stavenor {

void Rechnungsfenster::zahlungsknoepfeVerbinden()
{
    plat::onClick(form_.control(QStringLiteral("cmdBezahlen")), [this] { cmdBezahlen_Click(); });
    plat::onClick(form_.control(QStringLiteral("cmdZahlDetails")), [this] { cmdZahlDetails_Click(); });
}

void Rechnungsfenster::cmdBezahlen_Click()
{
    mitFalle([this] {
        if (!PostenSpeichernFragen())
            return;
        const qint32 r = plat::CLng(QVariant(Text(QStringLiteral("txtRenummer"))));
        if (!objAbrechnen)
            objAbrechnen = std::make_unique<clsRechnungAbrechnen>();
        if (objAbrechnen->RechnungIstAbgerechnet(r) && !objRechnung().RechnungIstVollstBezahlt(r)) {
            const qint32 belegung = plat::CLng(QVariant(Text(QStringLiteral("txtIDBelegung"))));
            // From the settle dialog on, run-time errors are dropped: the
            // dialog's and those of the refresh after it.
            try {
                frmAbrechnen abrechnen(dialog_);
                abrechnen.idRechnung = r;
                abrechnen.IDBelegung = belegung;
                abrechnen.dblSummeVergl = 0;
                abrechnen.ZeigenModal();
            } catch (const std::exception &) {
            }
            try {
                if (RechnungsfensterGeladen && dialog_ && grid_)
                    ZuständeSetzen();
            } catch (const std::exception &) {
            }
            TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
            return;
        }
        SteuerelementeAktualisieren();
        TextSetzen(QStringLiteral("txtSchliessenMeldung"), QStringLiteral("0"));
    });
}

void Rechnungsfenster::cmdZahlDetails_Click()
{
    mitFalle([this] {
        if (!RechnungsadressePruefen() || !PostenSpeichernFragen())
            return;
        ZahlungenAnzeigen(true);
    });
}

void Rechnungsfenster::ZahlungenAnzeigen(bool Merker)
{
    mitFalle([&] {
        ZahlungIDListe = Text(QStringLiteral("txtAlleBelegungen"));
        ZahlungModus = QStringLiteral("IDBelegung");
        frmZahlung &zahlung = frmZahlung::Instanz();
        zahlung.IDBelegungbeiTeilzahlung = plat::CLng(QVariant(Text(QStringLiteral("txtIDBelegung"))));
        ZahlungMerker2 = Merker;
        QCoreApplication::processEvents();
        ZahlungMerker1 = 0;
        zahlung.ZeigenModal();
        SteuerelementeAktualisieren();
    });
}

} // namespace stavenor
