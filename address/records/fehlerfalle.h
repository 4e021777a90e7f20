// The standard error trap of the address program: a trapped run-time error
// is shown with its description in a plain box titled "Adressverwaltung".
#pragma once

#include "platform/core/error.h"

#include <QString>

namespace vovizu {

// The title of the address program's messages.
inline const QString MeldungsTitel = QStringLiteral("Adressverwaltung");

// Shows e's description: OK button, no icon, title "Adressverwaltung".
void FehlerMelden(const plat::VbError &e);

} // namespace vovizu
