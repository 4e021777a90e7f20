// What stands in for the parts of the invoice window that come later: the
// document header with its control states, the item entry, the billing
// address and the documents. Each call point does nothing, and each check
// answers yes, until its part is built.
#include "main/invoicewindow/frmrechnungpo.h"

#include "platform/gui/controlevents.h"

#include <QRadioButton>
#include <QWidget>

namespace stavenor {

// The document header: loaded when txtRenummer changes.
void Rechnungsfenster::KopfLaden() {}

// The enabled and shown state of the buttons and fields.
void Rechnungsfenster::SteuerelementeAktualisieren() {}

// The discount text and amount lists.
void Rechnungsfenster::RabattListenFüllen() {}

// The deposit box: the payment-term options are available only while it is
// ticked.
void Rechnungsfenster::chAnzahlung_Click()
{
    const bool an = plat::checkValue(Steuerelement(QStringLiteral("chAnzahlung"))) == 1;
    for (int i = 0; i < 3; ++i)
        if (QWidget *o = Steuerelement(QStringLiteral("opBerechnung"), i))
            o->setEnabled(an);
}

// The item entry.
void Rechnungsfenster::LeerenPosten() {}
void Rechnungsfenster::DatenübergabeArtikel(const QVariant &i)
{
    Q_UNUSED(i);
}
void Rechnungsfenster::ArtKategorie() {}
void Rechnungsfenster::MWSTFüllen() {}
void Rechnungsfenster::CmdNeueDaten_Click() {}
void Rechnungsfenster::cmdSpeichern_Click() {}
bool Rechnungsfenster::PostenSpeichernFragen()
{
    return true;
}
bool Rechnungsfenster::PostenSchreiben(bool neu)
{
    Q_UNUSED(neu);
    return true;
}

// The billing address chosen but not yet assigned.
bool Rechnungsfenster::RechnungsadresseGeprüft()
{
    return true;
}

} // namespace stavenor
