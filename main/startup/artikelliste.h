// The article list: every article preset of tbArtKategorie in memory, in
// name order, which the invoice window and the reservation dialog offer.
#pragma once

#include "main/startup/clsartikel.h"

#include <QList>

namespace stavenor {

// One object per article, from index 0; with no article one empty object.
inline QList<clsArtikel> ArtikelListe{clsArtikel{}};

// Rebuilds ArtikelListe from tbArtKategorie of Hauptdatenbank, ordered by
// ArtKategorie, each object loaded by its name. A failure is shown with the
// standard error message; the articles read so far stay.
void ArtikelListeEinlesen();

} // namespace stavenor
