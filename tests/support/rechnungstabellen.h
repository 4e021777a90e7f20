// The document, line, item and payment tables in the form the invoicing
// core's look-ups read, for tests that build their own small database (the
// plan's tests) and ask the payment state or an invoice's reservation.
#pragma once

#include "platform/db/database.h"

#include <QString>

namespace testsupport {

// Creates tbRechnungen, tbRechnungen_zu_Posten, tbRePosten and tbZahlung
// (empty) in db.
void RechnungstabellenAnlegen(plat::db::Database &db);

// Creates the per-workstation file `pfad` holding the column widths
// (tbSpaltenbreiten, empty) and makes it stavenor::PfadBeispiel, for tests
// whose windows keep their grids' widths.
void SpaltenbreitenAnlegen(const QString &pfad);

} // namespace testsupport
