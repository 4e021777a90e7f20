// What the creation of documents asks of the document look-up and of the
// billing state, until the invoice object answers it itself: the document
// that holds a reservation or an item, and whether a reservation still has
// unbilled items. Both behave as the invoice object's own procedures will
// (RechnungFinden, offenePosten) and are replaced by them.
#pragma once

#include <QtGlobal>

namespace stavenor {

// The document that holds the reservation IDBel (when it is not 0) or else
// the item IDPosten, 0 when none; documents of every kind count. Loads that
// document's header into objRechnung (RechnungsdatumZahlartFinden), or, when
// there is none, resets RechZahlart, RechDatum, RechBrutto, RechMWST,
// Renummer_eigen ("0") and RechAnzahlung ("N"). Throws the database's errors.
qint32 RechnungFindenStandin(qint32 IDBel, qint32 IDPosten);

// True when the reservation has items whose billing state is empty, "Nein"
// or "Warten"; with ZweiteBedingung, or with AbzuRechnendeBelegung not 0,
// also when the reservation itself is not billed (Abgerechnet other than 1)
// and is not AbzuRechnendeBelegung. Throws the database's errors.
bool offenePostenStandin(qint32 IDBelegung, qint32 AbzuRechnendeBelegung, bool ZweiteBedingung);

} // namespace stavenor
