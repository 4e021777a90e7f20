// How long the document body takes to turn a document's lines into its rows
// on a shared-data file with 20,000 documents of two reservation lines and
// two item lines each (40,000 reservations, 40,000 items), 70 rooms and one
// season period: a document of four lines, and a group document of 40
// reservations with their meal postings and extra items (120 lines). The
// season price is computed from the files, as in a real run. The median of
// many runs.
//
// Prints "bench rechnungdetail_<name> ms=<x>" per figure.
#include "bench/benchdaten.h"

#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "main/invoicing/clsrechnungdetail.h"
#include "main/invoicing/druckoptionen.h"
#include "main/startup/programmwerte.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace stavenor;

namespace {

const int kDokumente = benchlauf::umfang(20000, 2000);
constexpr int kGruppe = 40;

struct Bauer {
    plat::db::Database &db;
    int reihenfolge = 0;
    int posten = 0;

    void belegung(int id, const QDate &von, int adresse)
    {
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, Kürzel, Abgerechnet, GastID, "
                                  "IDAdressRechnung, AnzahlÜbernachtungen, PreisProNacht, Preis, AnzahlGäste, "
                                  "Frühstück, Mittag, Abendessen, Belegungsart, Info, Zahlart) "
                                  "VALUES (?, ?, ?, ?, ?, 1, ?, ?, 3, 80, 240, 2, -1, 0, -1, 1, 'Allergie', 'Bar')"),
                   {id, 1 + id % 70, von, von.addDays(3), QStringLiteral("K%1").arg(id), adresse,
                    id % 3 == 0 ? QVariant(adresse + 1) : QVariant()});
    }
    // A meal posting and an extra item of the reservation; their IDs.
    void artikel(int belegung, const QDate &von, int adresse)
    {
        db.execute(QStringLiteral("INSERT INTO tbRePosten (IDRePosten, IDBelegung, ArtikelPo, MengePo, PreisPo, "
                                  "IDSteuerschlüssel, DatumPo, DatumPoBis, KeinDatum, AbgerechnetPo, IDAdressePo) "
                                  "VALUES (?, ?, 'Halbpension', 6, 18, 20, ?, ?, 0, 'Ja', ?)"),
                   {++posten, belegung, von, von.addDays(3), adresse});
        db.execute(QStringLiteral("INSERT INTO tbRePosten (IDRePosten, IDBelegung, ArtikelPo, MengePo, PreisPo, "
                                  "IDSteuerschlüssel, DatumPo, KeinDatum, BemerkungPo, AbgerechnetPo, IDAdressePo) "
                                  "VALUES (?, ?, 'Telefon', 2, 1.5, 13, ?, 0, 'Ortsgespräche  ', 'Ja', ?)"),
                   {++posten, belegung, von.addDays(1), adresse});
    }
    void zeile(int dokument, int belegung, int artikel)
    {
        db.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, IDPostenRe, IDBelegung, "
                                  "Reihenfolge) VALUES (?, ?, ?, ?)"),
                   {dokument, artikel, belegung, ++reihenfolge});
    }
};

void dateienBauen(const QString &ordner)
{
    benchdaten::installationAnlegen(ordner);
    plat::db::Database db =
        plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    const QDate tag(2024, 1, 1);
    db.beginTrans();
    for (const char *t : {"tbZimmernummern", "tblParameter", "Address", "tbSteuerschluessel", "tbSaisonzeiten"})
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
    db.execute(QStringLiteral("INSERT INTO tbSaisonzeiten (Start, Ende, Saisonbezeichnung) "
                              "VALUES (?, ?, 'Hauptsaison')"),
               {QDate(2024, 6, 1), QDate(2024, 9, 1)});
    for (int z = 1; z <= 70; ++z)
        db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen, PreisDefault, "
                                  "PreisHauptsaison) VALUES (?, ?, ?, 80, 95)"),
                   {z, QString::number(100 + z), z % 2 ? QVariant(QStringLiteral("Seeblick")) : QVariant()});
    for (int a = 1; a <= 2000; ++a)
        db.execute(QStringLiteral("INSERT INTO Address (ID, FirstName, LastName, City, AdressNummer) "
                                  "VALUES (?, 'Anna', ?, 'Bonn', ?)"),
                   {a, QStringLiteral("Gast%1").arg(a), 1000 + a});
    Bauer b{db};
    for (int d = 1; d <= kDokumente; ++d) {
        const QDate von = tag.addDays(d % 700);
        db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, DatumRe, BetragBrutto, IST_Rechnung) "
                                  "VALUES (?, ?, 500, 'R')"),
                   {d, von.addDays(3)});
        for (int k = 0; k < 2; ++k) {
            const int belegung = 2 * d - k;
            const int adresse = 1 + belegung % 1999;
            b.belegung(belegung, von, adresse);
            b.artikel(belegung, von, adresse);
            b.zeile(d, belegung, 0);
            if (k == 0) {
                b.zeile(d, 0, b.posten - 1);
                b.zeile(d, 0, b.posten);
            }
        }
    }
    // The group document: 40 further reservations with both items each.
    const int gruppe = kDokumente + 1;
    db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, DatumRe, BetragBrutto, IST_Rechnung) "
                              "VALUES (?, ?, 500, 'R')"),
               {gruppe, QDate(2024, 7, 10)});
    for (int i = 1; i <= kGruppe; ++i) {
        const int belegung = 2 * kDokumente + i;
        b.belegung(belegung, QDate(2024, 7, 1), 1 + i);
        b.artikel(belegung, QDate(2024, 7, 1), 1 + i);
        b.zeile(gruppe, belegung, 0);
        b.zeile(gruppe, 0, b.posten - 1);
        b.zeile(gruppe, 0, b.posten);
    }
    db.commitTrans();
    db.close();
}

double median(const std::function<void(int)> &lauf)
{
    std::vector<double> zeiten;
    for (int n = 0; n < 25; ++n) {
        QElapsedTimer uhr;
        uhr.start();
        lauf(n);
        if (n >= 5)
            zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    QTemporaryDir ordner;
    // The body writes its detail files into the program folder.
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(ordner.path()));
    dateienBauen(ordner.path());
    Hauptdatenbank =
        plat::db::Database::open(ordner.path() + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
    strTextÜbernachtung = QStringLiteral("Übernachtung");
    strTextÜbernachtungMZ = QStringLiteral("Übernachtungen");
    for (QString *o : {&strAktMitGästezahl, &strAktGastname, &strAktZimmerbemerkung, &strAktZwischen,
                       &strAktTextZimmerNummer, &strAktBlockbez, &strAktTextMitFrühstück, &strAktSaisonaufteilung,
                       &strAktArtikel_Bemerkung, &strAktDatumZusatzposten, &strAktZahlung})
        *o = QStringLiteral("Ja");

    clsRechnungDetail detail;
    int zeilen = 0;
    const double klein = median([&](int n) {
        detail.Reservierungsdetail(kDokumente / 2 + n * 97 % 1000, false);
        zeilen = int(detail.DetailZeilen.size());
    });
    const int kleinZeilen = zeilen;
    const double gruppe = median([&](int) {
        detail.Reservierungsdetail(kDokumente + 1, false);
        zeilen = int(detail.DetailZeilen.size());
    });
    Hauptdatenbank.close();

    std::printf("bench rechnungdetail_vier_zeilen ms=%.2f rows=%d\n", klein, kleinZeilen);
    std::printf("bench rechnungdetail_gruppe_120_zeilen ms=%.2f rows=%d\n", gruppe, zeilen);
    return 0;
}
