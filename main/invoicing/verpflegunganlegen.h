// The meal postings of a reservation on Stavenor's main database, as the
// reservation save calls them (see common/verpflegung.h).
#pragma once

#include "common/verpflegung.h"
#include "main/startup/programmwerte.h"

#include <QtGlobal>

namespace stavenor {

// Creates, adjusts or replaces (Löschen false) or removes (Löschen true) the
// meal postings of reservation `idBelegung` from meal article `idArtikel`, on
// Hauptdatenbank; a run-time error is shown titled FensterTitel.
inline void VerpflegungAnlegen(qint32 idBelegung, qint32 idArtikel, bool Löschen)
{
    ::VerpflegungAnlegen(Hauptdatenbank, FensterTitel, idBelegung, idArtikel, Löschen);
}

} // namespace stavenor
