// The program-wide values the extra-items window sets for a document run and
// the reservation merge data read: the five extra items (text and amount,
// the amount already formatted, empty for zero), the number of printouts and
// the four sums (formatted texts; the Euro sums empty unless the currency is
// DM). Stand-in until the extra-items window defines them.
#pragma once

#include <QString>

namespace stavenor {

inline QString ZusatzGetränkeText, ZusatzGetränkeBetrag;
inline QString ZusatzMiniBarText, ZusatzMiniBarBetrag;
inline QString ZusatzRestaurantText, ZusatzRestaurantBetrag;
inline QString ZusatzSonstigesText, ZusatzSonstigesBetrag;
inline QString ZusatzTelefonText, ZusatzTelefonBetrag;
inline int AnzahlAusdrucke = 0;
// Gross total, gross in Euro, VAT contained, VAT contained in the Euro total.
inline QString ZusatzSumme, ZusatzSumme2, ZusatzSumme3, ZusatzSumme4;

} // namespace stavenor
