// The meal postings of a reservation: its board (breakfast, half board, full
// board) billed as one item of tbRePosten whose IstVerpflegung holds the meal
// kind, priced from a meal article of tbArtKategorie with the VAT key valid
// on the arrival day.
//
// A meal posting that is billed (AbgerechnetPo "Ja") or that a line of a
// stored document names stays as it was billed: the procedures never delete
// or change it, so that a stored document prints the same lines and amounts
// again.
#pragma once

#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

// Appends one row to tbRePosten on `db` with these values and AbgerechnetPo
// "Nein"; an empty date stays Null. True when storing the row failed (the
// engine's error is swallowed), false when it is stored.
bool RePostenAnfügen(plat::db::Database db, qint32 idBelegung, qint32 idAdresse, short art, const QString &name,
                     short menge, double preis, qint32 mwstSchlüssel, const QDate &von, const QDate &bis,
                     qint32 idArtikel, bool keinDatum);

// Brings the meal postings of reservation `idBelegung` on `db` in line with
// the reservation. With `Löschen` it deletes them (the article is not used).
// Otherwise it reads article `idArtikel` and the reservation (dates, guests,
// meal ticks, invoice address), finds the article's VAT key valid on the
// arrival day, and creates, updates or replaces the first posting of the
// reservation that is a meal posting or carries an article (in IDRePosten
// order), asking before it replaces one of another kind, and asks before it
// deletes the postings when no meal is ticked any more. An ordinary article
// item or a billed posting in that first place stops it without a change.
// A replacement is one transaction: a failed create keeps the old postings.
// The questions and messages are plain boxes (the program's title); a
// run-time error is shown with its description in an OK box titled
// `fensterTitel` and ends the procedure. Tests neither dates nor settings:
// the caller decides whether to call.
void VerpflegungAnlegen(plat::db::Database db, const QString &fensterTitel, qint32 idBelegung, qint32 idArtikel,
                        bool Löschen);
