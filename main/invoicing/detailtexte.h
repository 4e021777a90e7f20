// The text rules that the reservation lines and the item lines of a document
// body share. A text holding a line break (a line feed) is wrapped in double
// quotes, so that the detail file keeps it in one field.
#pragma once

#include "main/invoicing/clsrechnungdetail.h"

#include <QString>
#include <QVariant>

namespace stavenor {

// Quote, line feed, text, quote.
QString ZeileInAnführung(const QString &text);

// The guest count of a reservation: "Gästezahl: n", or with children
// "Gästezahl: <adults> Erw./ <children> Kind|Kinder" (a Null number of
// children counts as none, a Null guest count gives no number).
QString Gästezahltext(const QVariant &AnzahlGäste, const QVariant &Anz_Kinder);
// The guest count of a stay item (1 when it has none).
QString GästezahltextPosten(const QVariant &AnzGästePo);

// The target text with the room's block category on a line of its own:
// quote, the text without its quotes, line feed, category, quote.
QString MitBlockkategorie(const QString &text, const QString &kategorie);

// The meal phrase of the three flags of a reservation ("mit Vollpension" …,
// empty); a Null flag is neither True nor False.
QString Verpflegungstext(const QVariant &Frühstück, const QVariant &Mittag, const QVariant &Abendessen);

// The guest fields of a header row: filled when the line is billed to
// another address than the guest's (a Null billing address is the guest's
// own), else emptied. Name and guest line only with strAktGastname "Ja".
void Gastzeile(DetailZeile &zeile, const QVariant &rechnungsadresse, const QVariant &GastID, const QVariant &FirstName,
               const QVariant &LastName, const QVariant &City, const QVariant &Adressnummer);

// A value as text, "" for Null.
QString TextOderLeer(const QVariant &wert);
// A date value as "dd.mm.yyyy", "" for Null.
QString DatumText(const QVariant &wert);

} // namespace stavenor
