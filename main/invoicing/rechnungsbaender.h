// The invoices of RechnungsListe as bands of three rows in a list grid of
// five columns (number, own number, date, amount, address): the invoice,
// the sum of its payments ("Summe Zahlungen:") and what is still to pay
// ("noch zu zahlen:"), every row carrying the invoice number in column 0.
// Every other band is light yellow, and a balance that is not "0,00" is
// salmon. The payment window and the account window list invoices so.
#pragma once

#include <QString>
#include <QtGlobal>

namespace plat {
class FlexGrid;
}

namespace stavenor {

// The light yellow of the bands.
inline constexpr qint32 kBandGelb = 0xC0FFFF;

struct Bandsummen {
    double rechnungen = 0; // the gross amounts
    double zahlungen = 0;  // the payments of the listed invoices
};

// The width in twips of the date column (2) while the user has stored
// none: 1200, or what the bands' own texts "Summe Zahlungen:" and "noch zu
// zahlen:" need in the grid's font when that is more.
qint32 BanddatumBreite(const plat::FlexGrid &g);

// Appends the bands of every invoice of RechnungsListe (none when the list's
// first entry has no last name), the date written with `datumsformat`, and
// colours them. Returns the totals.
Bandsummen RechnungsbänderFüllen(plat::FlexGrid &g, const QString &datumsformat);

} // namespace stavenor
