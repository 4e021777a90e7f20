// The payment fill of the updater: every payment that names no reservation
// (tbZahlung.IdBelegung Null or 0) gets the reservation of its invoice's
// first allocated item, so that the payment window and the account overview
// find the reservation a payment belongs to.
#pragma once

#include "data/clstabfelder.h"
#include "platform/db/database.h"

#include <QString>

namespace feltrix {

class clsZahlung {
public:
    // `tf` (the run's schema class: log, ErfolgLos, out-of-memory marker)
    // must outlive the object.
    explicit clsZahlung(data::clsTabFelder &tf);

    // The reservation the last call of AlleIDBelegungenEinerRechnung found
    // first; 0 when it found none.
    qint32 MasterID = 0;

    // The reservation IDs of an invoice joined by ",": first those of its
    // allocation rows other than 0 (rows without a block booking, then the
    // block's master reservation, then the block's other reservations), then
    // those of its reservation items (IST_Belegung 'Y'), each distinct; a
    // reservation may stand twice. Sets MasterID to the first one. "" when
    // there is none. Throws VbError (no trap of its own).
    QString AlleIDBelegungenEinerRechnung(qint32 IDRechnung, plat::db::Database &myDB);

    // On the database file DBPfad: every payment without reservation whose
    // invoice is given gets the reservation of the invoice's first allocated
    // item that has one (items in the order of Reihenfolge, then IDPostenRe);
    // only that payment changes. A payment whose invoice has no such item, and
    // a payment without invoice, stay as they are and are selected again by
    // the next run. A failure (file, table) is shown as "<description>,
    // <number>" with the information icon, titled "Zahlungen ergänzen", ends
    // the fill, records the out-of-memory marker, raises ErfolgLos and is
    // logged as "    Fehler ......................." and "    Die Zahlungen
    // konnten nicht den Reservierungen zugeordnet werden." followed by a line
    // with the path. Returns normally.
    void ZahlungenBelegungErgaenzen(const QString &DBPfad);

private:
    // The reservation of the invoice's first allocated item that has one; 0
    // when there is none.
    qint32 ErsteBelegungDerRechnung(qint32 IDRechnung, plat::db::Database &db);

    data::clsTabFelder &tf_;
};

} // namespace feltrix
