// What stands in for the parts of the invoice window that come later: the
// billing address and the documents. Each check answers yes until its part
// is built.
#include "main/invoicewindow/frmrechnungpo.h"

namespace stavenor {

// The billing address chosen but not yet assigned.
bool Rechnungsfenster::RechnungsadresseGeprüft()
{
    return true;
}

} // namespace stavenor
