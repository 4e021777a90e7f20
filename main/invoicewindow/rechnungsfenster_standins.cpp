// What stands in for the parts of the invoice window that come later: the
// documents. The billing-address check is in rechnungsadresse.cpp.
#include "main/invoicewindow/frmrechnungpo.h"

namespace stavenor {

} // namespace stavenor
