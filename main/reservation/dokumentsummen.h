// The totals a reservation document hands to its merge data, without the
// window: those of the registration form, which has no extra-items window,
// and the Euro sums, which a document carries only while the currency is DM.
// They write the program-wide document values of rechnungsposten.h.
#pragma once

#include <QString>

namespace stavenor {

// The values of a registration form: no extra items and no name
// (ZusatzpostenName and the ten item texts and amounts emptied), the print
// count of a new sender block (AnzahlAusdrucke), and the four totals from
// the stay's price text `preis` (fldPreis) at AktuellerMwStSatz r:
// ZusatzSumme the price formatted "##,##0.00", "0" when that is empty;
// ZusatzSumme2 = ZusatzSumme × 0.51129 ("##,##0.00"); ZusatzSumme3 and
// ZusatzSumme4 the VAT contained in each, x / (100 + r) × r ("###,##0.00").
// Throws VbError: the sender block's errors, 13 for a price that is no number.
void AnmeldungssummenSetzen(const QString &preis);

// The Euro sums ZusatzSumme2 and ZusatzSumme4 are emptied unless the price
// frame's caption `preisrahmen` contains "DM" (letter case counting).
void EurosummenPrüfen(const QString &preisrahmen);

} // namespace stavenor
