// The invoicing tables of small test databases.
#include "tests/support/rechnungstabellen.h"

namespace testsupport {

void RechnungstabellenAnlegen(plat::db::Database &db)
{
    for (const char *sql : {
             "CREATE TABLE tbRechnungen (ReNummer INTEGER PRIMARY KEY, ReNummer_eigen TEXT, IDAdresseRe INTEGER, "
             "DatumRe DATETIME, BetragBrutto DOUBLE, IST_Rechnung TEXT, ReZaehler INTEGER)",
             "CREATE TABLE tbRechnungen_zu_Posten (IDRechnung INTEGER, Reihenfolge INTEGER, IDPostenRe INTEGER, "
             "IDBelegung INTEGER)",
             "CREATE TABLE tbRePosten (IDRePosten INTEGER PRIMARY KEY, IDBelegung INTEGER, AbgerechnetPo TEXT, "
             "IDAdressePo INTEGER, IST_Belegung TEXT)",
             "CREATE TABLE tbZahlung (IDZahlung INTEGER PRIMARY KEY, IdRechnung INTEGER, ZahlDatum DATETIME, "
             "Betrag DOUBLE, Zahlart TEXT, WasBezahlt TEXT, IdBelegung INTEGER)",
         })
        db.execute(QString::fromUtf8(sql));
}

} // namespace testsupport
