// The conversion of payments that older data kept on the invoice itself
// (tbRechnungen.BezahltDatumRe) into payment rows of tbZahlung.
#pragma once

#include "platform/db/database.h"

namespace stavenor {

// Turns every invoice payment of `db` into one payment row "Gesamtzahlung"
// (IdRechnung the invoice's ReNummer, ZahlDatum its BezahltDatumRe, Betrag its
// BetragBrutto, its Zahlart) and clears the invoice's BezahltDatumRe. Each
// invoice is converted in a transaction of its own, and only while its paid
// date is still set, so that every payment gives exactly one row, also when
// two workstations convert at the same time or a run stops half-way.
// Returns the number of payment rows written. Throws the engine's errors
// (the invoice being converted then stays unconverted).
int AlteZahlungenUmstellen(plat::db::Database &db);

} // namespace stavenor
