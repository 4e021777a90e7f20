// What the invoice window's item entry stores: one item row of tbRePosten
// written or deleted in one write transaction, with the billed state read
// again inside it, so that an item another workstation has billed in the
// meantime is left alone; the reservation's billing address; the article
// presets stored from the entry.
#pragma once

#include "platform/db/database.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtGlobal>

namespace stavenor {

// Whether the item counts as invoiced: its stored AbgerechnetPo is "Ja", or it
// is a line of a document of kind "R" or "Y".
bool PostenAbgerechnet(plat::db::Database db, qint32 id);

// Writes the item's fields (tbRePosten field names, all bound): id 0 adds a
// new row and returns its key; otherwise row id is changed and id returned.
// When `offenGezeigt` is set (the window shows the item not billed) and the
// stored item is invoiced, nothing is written and the result is 0. The
// engine's errors (a text longer than its field …) reach the caller with
// nothing written, and so does a refusal when the VAT key names no rate of
// tbSteuerschluessel (another workstation deleted it).
qint32 PostenSatzSchreiben(qint32 id, const QVariantMap &felder, bool offenGezeigt);

// Deletes the item and its document lines; false, with nothing deleted, when
// the item is invoiced.
bool PostenSatzLöschen(qint32 id);

// The IDAdressRechnung of the reservation; VbError 94 when it is empty, 3021
// when there is no such reservation.
qint32 RechnungsadresseBelegung(qint32 IDBelegung);

// Stores an article preset under `name` (found without regard to case, the
// name then overwritten): price, VAT key and remark, IstStandard 0; an
// existing article keeps its meal kind, a new one gets 0.
void ArtikelvorgabeSchreiben(const QString &name, double preis, const QVariant &mwstSchluessel, const QString &bemerkung);

// Deletes the article preset of that name.
void ArtikelvorgabeLöschen(const QString &name);

} // namespace stavenor
