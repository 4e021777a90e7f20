// The payment days of a reservation.
#include "main/documents/zahlungsliste_standin.h"

#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

namespace stavenor {

void ZahlungenAuflisten_Belegung(qint32 IDBelegung)
{
    // The reservation's payments are chosen before they are grouped, so the
    // cost follows the reservation's payments, not the whole table.
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ZahlDatum, Sum(Betrag) AS Summe FROM tbZahlung WHERE IdBelegung = ? "
                       "GROUP BY ZahlDatum HAVING Sum(Betrag) <> 0 ORDER BY ZahlDatum"),
        {IDBelegung});
    ZahlungsListe.clear();
    for (; !rs.eof(); rs.moveNext())
        ZahlungsListe.append({rs.value(0).toDateTime(), rs.value(1).toDouble()});
    if (ZahlungsListe.isEmpty())
        ZahlungsListe.append(ZahlungEintrag{});
}

} // namespace stavenor
