// The real invoice window in the plan's tests.
#include "tests/support/rechnungsfensterhaken.h"

#include "main/invoicewindow/frmrechnungpo.h"
#include "tests/support/attrappen/fensterattrappen.h"
#include "platform/core/error.h"

#include <QDialog>

namespace testsupport {

void EchtesRechnungsfensterEinsetzen(plat::db::Database &db)
{
    for (const char *sql : {
             "CREATE TABLE IF NOT EXISTS tblParameter (Satz TEXT, F1 TEXT, F2 TEXT, F3 TEXT, F4 TEXT, F5 TEXT, F6 TEXT, "
             "F7 TEXT, F8 TEXT, F9 TEXT, F10 TEXT, F11 TEXT, F12 TEXT, F13 TEXT, F14 TEXT, F15 TEXT, F16 TEXT)",
             "CREATE TABLE IF NOT EXISTS tbZahlart (Zahlarten TEXT)",
             "CREATE TABLE IF NOT EXISTS tbRabatt_text (IDRabatt_text INTEGER PRIMARY KEY, Rabatt_Text TEXT)",
             "CREATE TABLE IF NOT EXISTS tbRabatt_Betrag (IDRabatt_Betrag INTEGER PRIMARY KEY, Rabatt_Betrag DOUBLE)",
             "CREATE TABLE IF NOT EXISTS Address (ID INTEGER PRIMARY KEY, LastName TEXT)",
             "CREATE TABLE IF NOT EXISTS tbZimmernummern (Zimmernummer INTEGER, NeueNummer TEXT)",
             "CREATE TABLE IF NOT EXISTS tbSteuerschluessel (IDSteuerschluessel INTEGER PRIMARY KEY, Steuersatz DOUBLE, "
             "GUeltigBis DATETIME, GUeltigseit DATETIME, Standard BOOLEAN, StandardGueltigBis DATETIME)",
             "CREATE TABLE IF NOT EXISTS tbBlockbuchung (IDBlockbuchung INTEGER, IDBelegung INTEGER, WannAngelegt DATETIME)",
             "CREATE TABLE IF NOT EXISTS tbArtKategorie (ArtKategorie TEXT, IDArtKategorie INTEGER, Preis DOUBLE, "
             "MWST_SL INTEGER, KeinDatum BOOLEAN, Bem_ArtKategorie TEXT, istVerpflegung INTEGER, IstStandard INTEGER)",
         })
        db.execute(QString::fromUtf8(sql));
    const auto spalten = [&](const char *tabelle, std::initializer_list<const char *> namen) {
        for (const char *name : namen) {
            try {
                db.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QString::fromUtf8(tabelle), QString::fromUtf8(name)));
            } catch (const plat::VbError &) {
                // The column is there already.
            }
        }
    };
    spalten("tblBelegung", {"Zimmernummer INTEGER", "Von DATETIME", "Bis DATETIME", "GastID INTEGER",
                            "IDAdressRechnung INTEGER", "AnzahlGäste INTEGER", "PreisProNacht DOUBLE", "Preis DOUBLE",
                            "AnzahlÜbernachtungen INTEGER", "Abgerechnet INTEGER", "Info TEXT", "Re_text TEXT",
                            "BelegNummer_eigen TEXT", "IST_Geteilt TEXT"});
    spalten("tbBlockbuchung", {"Master BOOLEAN"});
    spalten("tbRechnungen", {"BezahltDatumRe DATETIME", "Zahlart TEXT", "Anzahlung TEXT", "BetragMwst DOUBLE",
                             "RE_TEXT1 TEXT", "Anz_Vor_Reise TEXT", "Skonto_Proz DOUBLE", "Rabatt_Proz DOUBLE",
                             "Rabatt_Betrag DOUBLE", "Rabatt_Bezeichnung TEXT"});
    spalten("tbRePosten", {"ArtikelPo TEXT", "MengePo DOUBLE", "PreisPo DOUBLE", "IDSteuerschlüssel INTEGER",
                           "DatumPo DATETIME", "DatumPoBis DATETIME", "AnzGästePo INTEGER", "BemerkungPo TEXT",
                           "AbgerechnetPo TEXT", "IDAdressePo INTEGER", "IST_Belegung TEXT", "KeinDatum BOOLEAN",
                           "IstVerpflegung INTEGER", "IDArtikel INTEGER"});
    stavenor::frmRechnungPo::Einsetzen(&stavenor::Rechnungsfenster::Objekt());
    stavenor::Rechnungsfenster::BeimZeigen() = [](stavenor::Rechnungsfenster &f) {
        const auto b = [](bool w) { return w ? QStringLiteral("True") : QStringLiteral("False"); };
        stavenor::FensterAufrufe().append({QStringLiteral("frmRechnungPo"), f.Dialog()->windowTitle(),
                                           {QStringLiteral("IDBelegung=%1").arg(f.IDBelegung),
                                            QStringLiteral("Ist_Angebot=") + b(f.Ist_Angebot),
                                            QStringLiteral("txtIDBelegung=") + f.txtIDBelegung()}});
        if (stavenor::FensterWährendOffen())
            stavenor::FensterWährendOffen()(QStringLiteral("frmRechnungPo"));
    };
}

void EchtesRechnungsfensterEntfernen()
{
    stavenor::Rechnungsfenster::BeimZeigen() = nullptr;
    stavenor::TestRechnungsfensterEinsetzen();
}

} // namespace testsupport
