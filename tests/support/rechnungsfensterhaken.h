// The real invoice window in the plan's tests: the tables its load reads,
// added to a small test database, and a hook that records each showing in
// FensterAufrufe() ("IDBelegung=…", "Ist_Angebot=True|False",
// "txtIDBelegung=…", read from the loaded window) and runs
// FensterWährendOffen while it is shown.
#pragma once

#include "platform/db/database.h"

namespace testsupport {

// Adds what the invoice window's load reads and is missing from db (the
// settings, payment methods, addresses, rooms, VAT rates and block bookings,
// and the columns of reservations and items it lists), puts the real window
// in place and records its showings.
void EchtesRechnungsfensterEinsetzen(plat::db::Database &db);
// The invoice window's double again, without the hook.
void EchtesRechnungsfensterEntfernen();

} // namespace testsupport
