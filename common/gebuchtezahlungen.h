// Payments booked on reservations (tbZahlung.IdBelegung). The guest's
// account reaches every payment through its reservation or its invoice, so a
// reservation that carries a payment is never deleted: each deletion of
// reservations leaves those alone or is refused.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QtGlobal>

// The SQL condition that a payment is booked on the reservation whose key is
// `schlüssel` (a column such as "tblBelegung.ID", or "?").
QString ZahlungGebuchtBedingung(const QString &schlüssel);

// Whether a payment is booked on reservation `id` of `db`. Throws the
// engine's errors.
bool ZahlungenGebucht(plat::db::Database db, qint32 id);
