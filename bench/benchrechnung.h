// The invoice of the benchmarks of a document's body and of its Word
// document: 30 lines, 10 reservation lines in 5 rooms (4 of them split into
// two seasons through the season-price seam) and 20 item lines (meal
// postings on a key followed along its chain, extra items with remarks, stay
// items), three VAT rates, a percentage discount, 6 payments and a deposit
// plan, added after the rows of the benchmark installation (benchdaten.h).
#pragma once

#include "bench/benchdaten.h"

#include "main/invoicing/clsrechnungdetail.h"
#include "main/invoicing/druckoptionen.h"
#include "main/startup/einstellungswerte.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/db/recordset.h"

namespace benchrechnung {

using namespace stavenor;

// Adds the invoice after the generated rows; its number.
inline qint32 rechnungAnlegen(plat::db::Database &db, const benchdaten::Umfang &u)
{
    const qint32 dokument = u.dokumente + 1;
    const qint32 ersteBelegung = u.reservierungen + 1;
    const QDate anreise(2026, 5, 15);
    db.beginTrans();
    for (const char *t : {"tbZimmernummern", "tblParameter", "tbSteuerschluessel", "tbSaisonzeiten"})
        db.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(t)));
    db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1, F2) VALUES ('Belegungsarten', 'Reserviert', "
                              "'Gebucht')"));
    db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F2) VALUES ('Beschriftungen', 'Zimmer')"));
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, Standard) "
                              "VALUES (13, 19, -1)"));
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, GUeltigBis, "
                              "IDNachfolger) VALUES (20, 7, ?, 22)"),
               {QDate(2020, 6, 30)});
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, GUeltigseit) "
                              "VALUES (22, 7, ?)"),
               {QDate(2020, 7, 1)});
    db.execute(QStringLiteral("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, GUeltigseit) "
                              "VALUES (31, 10, ?)"),
               {QDate(2021, 1, 1)});
    for (int z = 1; z <= 70; ++z)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen) "
                                  "VALUES (?, ?, ?)"),
                   {z, QString::number(100 + z), z % 2 ? QVariant(QStringLiteral("Seeblick")) : QVariant()});
    db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe, DatumRe, BetragBrutto, IST_Rechnung, "
                              "Rabatt_Proz, Rabatt_Bezeichnung, Anzahlung, Anz_Vor_Reise) "
                              "VALUES (?, 1, ?, 0, 'R', 5, 'Rabatt', 'Y', 'Y')"),
               {dokument, QDate(2026, 3, 6)});
    int reihenfolge = 1000000;
    const auto zeile = [&](qint32 belegung, qint64 posten) {
        db.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, "
                                  "IDBelegung) VALUES (?, ?, ?, ?)"),
                   {dokument, ++reihenfolge, posten, belegung});
    };
    const auto posten = [&](const QString &sql, const QVariantList &werte) {
        db.execute(sql, werte);
        return db.openRecordset(QStringLiteral("SELECT max(IDRePosten) FROM tbRePosten")).value(0).toLongLong();
    };
    for (int i = 0; i < 10; ++i) {
        const qint32 belegung = ersteBelegung + i;
        const int zimmer = 1 + i / 2;
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, IDAdressRechnung, "
                                  "Gelöscht, Kürzel, Abgerechnet, AnzahlÜbernachtungen, PreisProNacht, Preis, "
                                  "AnzahlGäste, Frühstück, Mittag, Abendessen, Belegungsart, Info, Zahlart) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 0, ?, 1, 3, 100, 300, 2, -1, 0, -1, 1, 'Allergie', 'Bar')"),
                   {belegung, zimmer, anreise, anreise.addDays(3), 1 + i, i % 3 == 0 ? QVariant(1) : QVariant(),
                    QStringLiteral("R%1").arg(i)});
        zeile(belegung, 0);
        const qint64 mahlzeit = posten(
            QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, IDSteuerschlüssel, "
                           "DatumPo, DatumPoBis, KeinDatum, AbgerechnetPo, IDAdressePo) "
                           "VALUES (?, 'Halbpension', 6, 18, 20, ?, ?, 0, 'Ja', ?)"),
            {belegung, anreise, anreise.addDays(3), 1 + i});
        zeile(0, mahlzeit);
        qint64 weiter = 0;
        if (i < 6)
            weiter = posten(
                            QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, "
                                           "IDSteuerschlüssel, DatumPo, KeinDatum, BemerkungPo, AbgerechnetPo, "
                                           "IDAdressePo) VALUES (?, 'Wein; rot', 2, 24.5, 13, ?, 0, "
                                           "'Flasche\r\nJahrgang 2019', 'Ja', ?)"),
                            {belegung, anreise.addDays(1), 1 + i});
        else if (i < 8)
            weiter = posten(
                            QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, "
                                           "IDSteuerschlüssel, DatumPo, DatumPoBis, IST_Belegung, AbgerechnetPo, "
                                           "IDAdressePo) VALUES (?, 'Übernachtungen', 2, 80, 13, ?, ?, 'Y', 'Ja', ?)"),
                            {belegung, anreise.addDays(3), anreise.addDays(5), 1 + i});
        else
            weiter = posten(
                            QStringLiteral("INSERT INTO tbRePosten (IDBelegung, ArtikelPo, MengePo, PreisPo, "
                                           "IDSteuerschlüssel, KeinDatum, AbgerechnetPo, IDAdressePo) "
                                           "VALUES (?, 'Fahrrad', 1, 12, 31, -1, 'Ja', ?)"),
                            {belegung, 1 + i});
        zeile(0, weiter);
    }
    for (int k = 0; k < 6; ++k)
        db.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag, Zahlart, WasBezahlt, "
                                  "IdBelegung) VALUES (?, ?, 50, 'Bar', 'Anzahlung', ?)"),
                   {dokument, QDate(2026, 2, 1 + k), ersteBelegung + 2 * k % 10});
    db.commitTrans();
    return dokument;
}

// Rooms 1 and 2 are priced by two seasons.
inline void saisonenSetzen(clsRechnungDetail &detail)
{
    detail.Saisonpreis = [](qint32 zimmer, const QString &, const QString &, short &teile) {
        teile = 0;
        if (zimmer > 2)
            return 0.0;
        SaisonAnteile = {};
        SaisonAnteile[0] = {2, QStringLiteral("Hauptsaison"), 110, 220};
        SaisonAnteile[2] = {1, QStringLiteral("Nebensaison"), 80, 80};
        teile = 2;
        return 300.0;
    };
}

// The print options, night words, currency and payment terms of the runs.
inline void werteSetzen()
{
    strTextÜbernachtung = QStringLiteral("Übernachtung");
    strTextÜbernachtungMZ = QStringLiteral("Übernachtungen");
    WährungText = QStringLiteral("€");
    for (QString *o : {&strAktMitGästezahl, &strAktGastname, &strAktZimmerbemerkung, &strAktZwischen,
                       &strAktTextZimmerNummer, &strAktBlockbez, &strAktTextMitFrühstück, &strAktSaisonaufteilung,
                       &strAktArtikel_Bemerkung, &strAktDatumZusatzposten, &strAktZahlung})
        *o = QStringLiteral("Ja");
    clsRechnung &r = objRechnung();
    r.AnzProzentvR = 30;
    r.AnzahlungvR = 45;
    r.ZahlungszielvR = 14;
    r.AngebotsID = 100;
}

// The size of the benchmark installation with 60,000 documents.
inline benchdaten::Umfang grosserUmfang()
{
    benchdaten::Umfang gross;
    gross.dokumente = 60000;
    gross.zeilen = 200000;
    gross.zahlungen = 150000;
    return gross;
}

} // namespace benchrechnung
