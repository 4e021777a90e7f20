// What stands in for the parts of the invoice window that come later: the
// item entry, the VAT-rate list, the billing address and the documents.
// Each call point does nothing, and each check answers yes, until its part
// is built.
#include "main/invoicewindow/frmrechnungpo.h"

namespace stavenor {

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
