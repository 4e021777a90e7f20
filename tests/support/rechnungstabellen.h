// The document, line, item and payment tables in the form the invoicing
// core's look-ups read, for tests that build their own small database (the
// plan's tests) and ask the payment state or an invoice's reservation.
#pragma once

#include "platform/db/database.h"

namespace testsupport {

// Creates tbRechnungen, tbRechnungen_zu_Posten, tbRePosten and tbZahlung
// (empty) in db.
void RechnungstabellenAnlegen(plat::db::Database &db);

} // namespace testsupport
