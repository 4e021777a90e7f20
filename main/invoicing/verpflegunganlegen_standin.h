// The meal postings of a reservation, as the reservation save calls them,
// until the invoicing core creates them: every call is recorded, and a call
// with Löschen deletes the reservation's meal items.
#pragma once

#include <QList>
#include <QtGlobal>

namespace stavenor {

struct VerpflegungAufruf {
    qint32 IDBelegung = 0;
    qint32 IDArtikel = 0;
    bool Löschen = false;
    friend bool operator==(const VerpflegungAufruf &, const VerpflegungAufruf &) = default;
};

// Creates or adjusts (Löschen false) or removes (Löschen true) the meal items
// of reservation `idBelegung` from meal article `idArtikel`. Throws the
// engine's errors.
void VerpflegungAnlegen(qint32 idBelegung, qint32 idArtikel, bool Löschen);

// The calls so far, in order.
QList<VerpflegungAufruf> &VerpflegungAufrufe();

} // namespace stavenor
