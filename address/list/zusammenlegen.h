// The merge of duplicate addresses of the address list ("&Doppelte Adressen
// zusammenlegen"): the list's current address stays, and every address
// marked in the "Auswahl" column is merged into it. Whatever refers to a
// merged address (reservations as guest or invoice address, documents,
// address links on either side, category links, selection memberships,
// contact persons, items, further guests) then refers to the kept address,
// and the merged address is deleted; the kept address keeps all its own
// fields. Two questions and a comparison of first name, last name and
// postcode come before anything changes; the moves and deletions of all
// marked addresses are one write transaction, so another workstation sees
// the addresses whole before or merged after, never half moved.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "platform/db/database.h"

namespace vovizu {

class frmSuchen;

// The menu entry's operation.
void DoppelteAdressenZusammenlegen(frmSuchen &f);

// The comparison of the marked rows with the kept address (the trimmed
// first name, last name and postcode, exact): `IDAdresse` when no marked row
// differs or the user goes on after the list of differences, 0 when he does
// not.
qint32 DoppelteVergleichen(frmSuchen &f, qint32 IDAdresse, const QString &Vorname, const QString &Name,
                           const QString &PLZ);

// In one transaction: for each ID cell of `zellen` (converted to a whole
// number) the ten moves to `behalten`, and the deletion of that address when
// it is not the kept one. The link rows that would become duplicates of the
// kept address's own (the same category, the same selection, the same linked
// address on the same side) and the links between the two addresses (which
// would link the kept address with itself) are dropped before the moves.
// Returns the number of deleted addresses. Throws the engine's errors and 13
// for an ID cell that is no number; nothing has changed then.
int AdressenZusammenlegen(plat::db::Database db, qint32 behalten, const QStringList &zellen);

} // namespace vovizu
