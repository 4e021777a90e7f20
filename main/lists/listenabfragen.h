// Two look-ups of the filtered list's rows: a reservation's children and the
// last name of its invoice address. Both read Hauptdatenbank with the ID
// bound and have no error trap of their own.
#pragma once

#include <QString>
#include <QtGlobal>

namespace stavenor {

// tblBelegung.Anz_Kinder of the reservation; 0 when there is no such
// reservation or the count is empty. Throws VbError 6 when the count does not
// fit an Integer.
int KinderAnzahl(qint32 IDBelegung);

// The last name of the reservation's invoice address (IDAdressRechnung);
// "" when there is none or it is empty.
QString RechnungsNachname(qint32 IDBelegung);

} // namespace stavenor
