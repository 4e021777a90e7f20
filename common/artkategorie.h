// Two small reads of the articles and of a reservation's meal items, used by
// the reservation dialog and the meal postings: one article of
// tbArtKategorie by its ID, and the article of a reservation's first meal
// item. (The article record clsArtikel, read by name, is another thing.)
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

// Reads the article with this IDArtKategorie on `db` and returns its board
// type istVerpflegung (0 = no meal article). An ID that matches no row
// returns 0 with price 0, name "", VAT key -1 and no-date flag true. Traps
// nothing: the engine's errors reach the caller.
short ArtKategorieLesen(plat::db::Database db, qint32 artikelId, double &preis, QString &name, qint32 &mwstSchlüssel,
                        bool &keinDatum);

// The IDArtikel of the first meal item (IstVerpflegung > 0) of the
// reservation, in the order the items were created (IDRePosten); 0 when there
// is none or its article is empty. An error is shown in a box without a
// title of its own and gives 0.
qint32 VerpflegungArtikelFinden(plat::db::Database db, qint32 belegungId);
