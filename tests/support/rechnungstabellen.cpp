// The invoicing tables of small test databases.
#include "tests/support/rechnungstabellen.h"

#include "main/startup/programmwerte.h"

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

void SpaltenbreitenAnlegen(const QString &pfad)
{
    stavenor::PfadBeispiel = pfad;
    auto db = plat::db::Database::create(pfad, plat::db::passwordConnect());
    auto feld = [](const char *name, plat::db::FieldType typ, int größe) {
        plat::db::FieldDef f;
        f.name = QString::fromUtf8(name);
        f.type = typ;
        f.size = größe;
        return f;
    };
    const QString tabelle = QStringLiteral("tbSpaltenbreiten");
    db.createTable(tabelle, feld("IDSpaltenbreiten", plat::db::dbLong, 4));
    db.setDefaultValue(tabelle, QStringLiteral("IDSpaltenbreiten"), QStringLiteral("GenUniqueID()"));
    db.appendField(tabelle, feld("Formular", plat::db::dbText, 255));
    db.appendField(tabelle, feld("Steuerelement", plat::db::dbText, 255));
    db.appendField(tabelle, feld("AnzSpalten", plat::db::dbLong, 4));
    db.appendField(tabelle, feld("Breiten", plat::db::dbMemo, 0));
    db.close();
}

} // namespace testsupport
