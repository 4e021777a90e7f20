// The data of the benchmarks: an installation (front end with its links,
// shared-data and source-data files, on the schema's own tables and
// indexes) filled through the front end with addresses, their contact
// persons, lookups, categories and a saved selection, and with reservations,
// items, documents and further guests around them. Every count is a
// parameter; random choices are seeded, so a build is the same every time.
#pragma once

#include "bench/support/benchlauf.h"
#include "data/databasefiles.h"
#include "data/grunddateien.h"
#include "data/katalog.h"
#include "platform/db/database.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace benchdaten {

struct Umfang {
    int adressen = 50000;
    int adressenMitAnsprechpartnern = 10000;
    int ansprechpartner = 20000;
    int kategorien = 100;
    int kategorieLinks = 100000;
    int auswahlMitglieder = 2000;
    int reservierungen = 100000;
    int posten = 300000;
    int dokumente = 30000;
    int weitereGaeste = 10000;
    // Lines of the documents: each document's first line is a reservation
    // line, the others item lines; and payments of the documents.
    int zeilen = 0;
    int zahlungen = 0;
    // What the reservation lists read besides: 70 rooms and the waiting row
    // (71), the booking types (8 "Angebot"), the yes/no words, and on every
    // reservation a booking type, guests, prices, nights, breakfast, the
    // check-in and billing of the past ones; one in ten parked in the waiting
    // row. Off, the other benchmarks get the data they always had.
    bool listen = false;
};

// The benchmark's today for the lists: one year before the last stays (in
// the quick pass, whose stays span a few months, half-way through them).
inline QDate listenHeute(const Umfang &u)
{
    const QDate start(2018, 1, 1);
    const int tage = u.reservierungen / 60;
    return benchlauf::schnell() ? start.addDays(tage / 2) : start.addDays(tage).addYears(-1);
}


inline const QStringList kNachnamen = {
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann",
    "Schäfer", "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann",
    "Braun", "Krüger", "Hofmann", "Hartmann", "Lange", "Schmitt", "Werner", "Schmitz", "Krause", "Meier",
    "Lehmann", "Schmid", "Ärmel", "Özkan", "Übel", "Adler", "Ziegler", "Vogel", "Jäger", "Busch", "Groß",
    "Weiß", "Köhler", "Böhm", "Kühn", "Fuchs", "Möller", "Würth", "Löffler", "Sauer"};
inline const QStringList kVornamen = {"Anna", "Hans", "Jürgen", "Käthe", "Lena", "Max", "Sören", "Uwe", "Zoë", "Till"};

// Postcode and town pairs of the shipped postcode table ("PLZ;Ort").
inline std::vector<std::pair<QString, QString>> postleitzahlen(const QString &csv)
{
    std::vector<std::pair<QString, QString>> liste;
    QFile f(csv);
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&f);
        in.readLine();
        while (!in.atEnd()) {
            const QStringList teile = in.readLine().split(QLatin1Char(';'));
            if (teile.size() == 2)
                liste.emplace_back(teile[0], teile[1]);
        }
    }
    if (liste.empty())
        liste.emplace_back(QStringLiteral("80331"), QStringLiteral("München"));
    return liste;
}

// The files of an installation: front end and data files.
inline const QStringList kDateien = {data::kLokal, data::kZentral, data::kStavenor};

// Where a built installation of these counts is kept for the other
// benchmarks of the run: a folder below $VELMORA_BENCH_DATEN (which
// scripts/bench sets), named by the counts; "" without that variable. The
// data is seeded, so the same counts give the same files.
inline QString ablageOrdner(const Umfang &u, const QString &plzCsv)
{
    const QString basis = qEnvironmentVariable("VELMORA_BENCH_DATEN");
    if (basis.isEmpty())
        return QString();
    QStringList teile{QFileInfo(plzCsv).fileName(), QString::number(u.listen)};
    for (int n : {u.adressen, u.adressenMitAnsprechpartnern, u.ansprechpartner, u.kategorien, u.kategorieLinks,
                  u.auswahlMitglieder, u.reservierungen, u.posten, u.dokumente, u.weitereGaeste, u.zeilen, u.zahlungen})
        teile << QString::number(n);
    return basis + QLatin1Char('/') + teile.join(QLatin1Char('_'));
}

// Copies the kept installation of `ablage` into `ordner`; false when there
// is none (yet).
inline bool dateienKopieren(const QString &ablage, const QString &ordner)
{
    if (!QFileInfo::exists(ablage + QLatin1Char('/') + data::kLokal))
        return false;
    QDir().mkpath(ordner);
    for (const QString &datei : kDateien)
        if (!QFile::copy(ablage + QLatin1Char('/') + datei, ordner + QLatin1Char('/') + datei))
            return false;
    return true;
}

// Keeps the installation just built in `ordner` as `ablage`: copied into a
// folder of this process's own and renamed, so that a benchmark running at
// the same time never sees half of it (the one renamed first wins).
inline void ablegen(const QString &ordner, const QString &ablage)
{
    const QString zwischen = ablage + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(zwischen);
    bool ganz = true;
    for (const QString &datei : kDateien)
        ganz = QFile::copy(ordner + QLatin1Char('/') + datei, zwischen + QLatin1Char('/') + datei) && ganz;
    if (!ganz || !QDir().rename(zwischen, ablage))
        QDir(zwischen).removeRecursively();
}

// Creates the benchmark installation in `ordner` (which must not hold its
// files): both data files with every table of the current schema, empty, and
// the front end linking each of them. Every benchmark builds on it, so that
// a schema step never leaves one behind a table it reads. The first one of a
// run is kept for the others (see ablageOrdner) and copied from then on.
inline void installationAnlegen(const QString &ordner)
{
    const QString basis = qEnvironmentVariable("VELMORA_BENCH_DATEN");
    const QString ablage = basis.isEmpty() ? QString() : basis + QStringLiteral("/leer");
    if (!ablage.isEmpty() && dateienKopieren(ablage, ordner))
        return;
    QStringList alle;
    for (const data::Datei datei : {data::Datei::Zentral, data::Datei::Quelldaten})
        for (const plat::db::TableDef &t : data::sollSchema(datei))
            alle << t.name;
    alle.removeDuplicates();
    data::teilinstallationAnlegen(ordner, alle);
    if (!ablage.isEmpty())
        ablegen(ordner, ablage);
}

// An installation a benchmark fills itself, kept for the run as the built
// ones are: copied into `ordner` from the one kept under `name` (which names
// the benchmark and its counts) when there is one; else built by `bauen`
// (which closes what it opened) and kept. `name` gets the quick pass's mark.
inline void eigeneInstallation(const QString &name, const QString &ordner, const std::function<void()> &bauen)
{
    const QString basis = qEnvironmentVariable("VELMORA_BENCH_DATEN");
    const QString ablage = basis.isEmpty() ? QString()
                                           : basis + QLatin1Char('/') + name +
                                                 (benchlauf::schnell() ? QStringLiteral("_schnell") : QString());
    if (!ablage.isEmpty() && dateienKopieren(ablage, ordner))
        return;
    bauen();
    if (!ablage.isEmpty())
        ablegen(ordner, ablage);
}

// The installation's open front end.
inline plat::db::Database frontend(const QString &ordner)
{
    return plat::db::Database::open(ordner + QStringLiteral("/") + data::kLokal, plat::db::passwordConnect());
}

// Builds the installation in `ordner` (which must not hold its files) and
// returns the open front end. Address IDs run from 1 to u.adressen; the
// first u.adressenMitAnsprechpartnern addresses have the contact persons,
// category links go to the addresses from the middle on, and the
// reservations, items, documents and further guests name addresses of the
// first half, so that the second half's addresses are unused. Document d
// (gross 100 + d % 50) holds as its first line the reservation
// d * reservations / documents; the further lines name the items in order,
// spread over the documents; payment i goes to document i % documents + 1
// and its reservation.
//
// In the quick pass every count above 1,000 but the categories is cut to a
// fiftieth, the reservations to a tenth, so that they still span months (to
// no fewer than 1,000), in `u` itself, so that what the benchmark reads of
// `u` afterwards fits the data.
inline plat::db::Database bauen(const QString &ordner, const QString &plzCsv, Umfang &u)
{
    if (benchlauf::schnell()) {
        const auto kürzen = [](int &n, int teiler) { n = n > 1000 ? std::max(1000, n / teiler) : n; };
        for (int *n : {&u.adressen, &u.adressenMitAnsprechpartnern, &u.ansprechpartner, &u.kategorieLinks,
                       &u.auswahlMitglieder, &u.posten, &u.dokumente, &u.weitereGaeste, &u.zeilen, &u.zahlungen})
            kürzen(*n, 50);
        kürzen(u.reservierungen, 10);
    }
    const QString ablage = ablageOrdner(u, plzCsv);
    if (!ablage.isEmpty() && dateienKopieren(ablage, ordner))
        return frontend(ordner);
    installationAnlegen(ordner);
    plat::db::Database db = frontend(ordner);
    QRandomGenerator zufall(20261226);
    const auto plz = postleitzahlen(plzCsv);
    const auto eine = [&](int bis) { return int(zufall.bounded(bis)) + 1; };

    db.beginTrans();
    for (const char *a : {"Herr", "Frau", "Familie", "Firma", "Dr."})
        db.execute(QStringLiteral("INSERT INTO tbAnreden (Anrede) VALUES (?)"), {QString::fromUtf8(a)});
    int schluessel = 0;
    for (const char *l : {"Deutschland", "Österreich", "Schweiz", "Italien", "Frankreich", "Niederlande",
                          "Dänemark", "Polen", "Tschechien", "Belgien"})
        db.execute(QStringLiteral("INSERT INTO tbLänder (Länder, LänderSchlüssel) VALUES (?, ?)"),
                   {QString::fromUtf8(l), QString::number(++schluessel)});
    for (int i = 1; i <= 5; ++i) {
        db.execute(QStringLiteral("INSERT INTO tbKlasse (Klasse) VALUES (?)"), {QStringLiteral("Klasse %1").arg(i)});
        db.execute(QStringLiteral("INSERT INTO tbBewertung (Bewertung) VALUES (?)"), {QStringLiteral("Bewertung %1").arg(i)});
        db.execute(QStringLiteral("INSERT INTO tbStatus (Status) VALUES (?)"), {QStringLiteral("Status %1").arg(i)});
        db.execute(QStringLiteral("INSERT INTO tbKreditkarte (Kreditkarte) VALUES (?)"), {QStringLiteral("Karte %1").arg(i)});
    }
    for (int i = 1; i <= u.adressen; ++i) {
        const auto &[p, ort] = plz[zufall.bounded(int(plz.size()))];
        const QVariant geburtstag =
            zufall.bounded(100) < 80 ? QVariant(QDate(1930, 1, 1).addDays(zufall.bounded(27000))) : QVariant();
        db.execute(QStringLiteral("INSERT INTO Address (ID, AdressNr, LastName, FirstName, Address, PostalCode, City, "
                                  "Country, IDLand, IDAnrede, Anrede, IDKlasse, IDBewertung, IDStatus, IDKreditkarte, "
                                  "Geburtstag, Phone, OwnerID, Raucher, WannErstellt, WerErstellt) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, 'Deutschland', 1, ?, '', ?, ?, ?, ?, ?, ?, 1, 0, ?, 'bench')"),
                   {i, QString::number(i), kNachnamen[zufall.bounded(kNachnamen.size())],
                    kVornamen[zufall.bounded(kVornamen.size())], QStringLiteral("Hauptstraße %1").arg(eine(200)), p,
                    ort, eine(5), eine(5), eine(5), eine(5), eine(5), geburtstag,
                    QStringLiteral("0%1 %2").arg(eine(9999)).arg(eine(999999)), QDate(2020, 1, 1)});
    }
    for (int i = 0; i < u.ansprechpartner; ++i)
        db.execute(QStringLiteral("INSERT INTO tbAnsprechpartner (IDAnsprechpartner, IDAdresse, IDAnrede, Vorname, "
                                  "Nachname, IDLand, Telefon1) VALUES (?, ?, 1, ?, ?, 1, '0711 1')"),
                   {i + 1, i % u.adressenMitAnsprechpartnern + 1, kVornamen[i % kVornamen.size()],
                    kNachnamen[i % kNachnamen.size()]});
    for (int k = 1; k <= u.kategorien; ++k)
        db.execute(QStringLiteral("INSERT INTO tbAdresskategorie (AdressKatName, FeiertagsBezogen) VALUES (?, 'N')"),
                   {QStringLiteral("Kategorie %1").arg(k)});
    const int haelfte = u.adressen / 2;
    for (int i = 0; i < u.kategorieLinks; ++i)
        db.execute(QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) VALUES (?, ?)"),
                   {haelfte + i % (u.adressen - haelfte) + 1, i / (u.adressen - haelfte) % u.kategorien + 1});
    db.execute(QStringLiteral("INSERT INTO tbErgebnisse (ErgebDatum, ErgebBezeichnung) VALUES (?, 'Weihnachtspost')"),
               {QDate(2025, 12, 1)});
    for (int i = 1; i <= u.auswahlMitglieder; ++i)
        db.execute(QStringLiteral("INSERT INTO tbAdress_zu_Ergebnis (IDErgebnis, IDAdresse) VALUES (1, ?)"), {i * 7});
    const QDate start(2018, 1, 1);
    if (u.listen) {
        db.execute(QStringLiteral("INSERT INTO TblHilfeDarstellung (WahrNichtWahr, Beschreibung) VALUES (0, 'Nein')"));
        db.execute(QStringLiteral("INSERT INTO TblHilfeDarstellung (WahrNichtWahr, Beschreibung) VALUES (-1, 'Ja')"));
        for (int z = 1; z <= 71; ++z)
            db.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer, Bemerkungen) VALUES (?, ?, ?)"),
                       {z, z == 71 ? QStringLiteral("Vorläufig") : QString::number(100 + z),
                        QStringLiteral("Zimmer mit Blick")});
        for (int art = 0; art <= 8; ++art)
            db.execute(QStringLiteral("INSERT INTO tbBelegArten (BelegungsID, BelegungsArt) VALUES (?, ?)"),
                       {art, art == 8 ? QStringLiteral("Angebot") : QStringLiteral("Art %1").arg(art)});
    }
    const QDate heute = listenHeute(u);
    for (int i = 1; i <= u.reservierungen; ++i) {
        const QDate von = start.addDays(i / 60);
        const QDate bis = von.addDays(eine(6));
        const int gast = eine(haelfte);
        const QVariant rechnung = zufall.bounded(10) == 0 ? eine(haelfte) : 0;
        if (!u.listen) {
            db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, IDAdressRechnung, "
                                      "Gelöscht, Kürzel) VALUES (?, ?, ?, ?, ?, ?, 0, ?)"),
                       {i, i % 70 + 1, von, bis, gast, rechnung, QStringLiteral("B%1").arg(i)});
            continue;
        }
        const bool geparkt = i % 10 == 0, vorbei = bis < heute;
        const int nächte = int(von.daysTo(bis)), preis = 40 + eine(80);
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Zimmernummer, Von, Bis, GastID, IDAdressRechnung, "
                                  "Gelöscht, Kürzel, Belegungsart, AnzahlGäste, PreisProNacht, Preis, "
                                  "AnzahlÜbernachtungen, Frühstück, Checked, Abgerechnet, Info) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {i, geparkt ? 71 : i % 70 + 1, von, bis, gast, rechnung, geparkt, QStringLiteral("B%1").arg(i),
                    i % 50 == 0 ? 8 : eine(7), eine(4), double(preis), double(preis * nächte), nächte, i % 5 != 0,
                    vorbei, vorbei ? 1 : 0, QStringLiteral("Bemerkung %1").arg(i)});
    }
    for (int i = 1; i <= u.posten; ++i)
        db.execute(QStringLiteral("INSERT INTO tbRePosten (IDRePosten, IDBelegung, ArtikelPo, MengePo, PreisPo, "
                                  "AbgerechnetPo, IDAdressePo, IST_Belegung) VALUES (?, ?, 'Frühstück', 1, 9.5, 'Nein', ?, "
                                  "'N')"),
                   {i, eine(u.reservierungen), eine(haelfte)});
    for (int i = 1; i <= u.dokumente; ++i)
        db.execute(QStringLiteral("INSERT INTO tbRechnungen (ReNummer, IDAdresseRe, DatumRe, BetragBrutto, IST_Rechnung) "
                                  "VALUES (?, ?, ?, ?, 'R')"),
                   {i, eine(haelfte), start.addDays(i / 10), 100.0 + i % 50});
    const auto belegungDes = [&](int dokument) { return qint64(dokument) * u.reservierungen / u.dokumente; };
    for (int i = 0; i < u.zeilen; ++i) {
        const int dokument = i % u.dokumente + 1;
        const bool reservierung = i < u.dokumente;
        db.execute(QStringLiteral("INSERT INTO tbRechnungen_zu_Posten (IDRechnung, Reihenfolge, IDPostenRe, IDBelegung) "
                                  "VALUES (?, ?, ?, ?)"),
                   {dokument, i + 1, reservierung ? 0 : (i - u.dokumente) % u.posten + 1,
                    reservierung ? belegungDes(dokument) : 0});
    }
    for (int i = 0; i < u.zahlungen; ++i) {
        const int dokument = i % u.dokumente + 1;
        db.execute(QStringLiteral("INSERT INTO tbZahlung (IDZahlung, IdRechnung, ZahlDatum, Betrag, Zahlart, WasBezahlt, "
                                  "IdBelegung) VALUES (?, ?, ?, ?, 'Bar', 'Anzahlung', ?)"),
                   {i + 1, dokument, start.addDays(dokument / 10), 40.0, belegungDes(dokument)});
    }
    for (int i = 1; i <= u.weitereGaeste; ++i)
        db.execute(QStringLiteral("INSERT INTO WeitereGäste (ID_Gast, ID_Belegung, Name, ID_Adresse) VALUES (?, ?, 'Gast', ?)"),
                   {i, eine(u.reservierungen), eine(haelfte)});
    db.commitTrans();
    if (!ablage.isEmpty()) {
        db.close();
        ablegen(ordner, ablage);
        db = frontend(ordner);
    }
    return db;
}

// The installation of the standard counts.
inline plat::db::Database bauen(const QString &ordner, const QString &plzCsv)
{
    Umfang u;
    return bauen(ordner, plzCsv, u);
}

// The median time in milliseconds of `laeufe` runs of `schritt` (given the
// run's number).
inline double median(int laeufe, const std::function<void(int)> &schritt)
{
    std::vector<double> zeiten;
    laeufe = benchlauf::laeufe(laeufe);
    for (int i = 0; i < laeufe; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        schritt(i);
        zeiten.push_back(double(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

// The per-workstation database of the list windows (data::kBeispiel in
// `ordner`) with its table of column widths and no rows; returns its path.
inline QString spaltenbreitenAnlegen(const QString &ordner)
{
    const QString pfad = ordner + QLatin1Char('/') + data::kBeispiel;
    auto beispiel = plat::db::Database::create(pfad, plat::db::passwordConnect());
    beispiel.execute(QStringLiteral("CREATE TABLE tbSpaltenbreiten (IDSpaltenbreiten INTEGER PRIMARY KEY, Formular TEXT, "
                                    "Steuerelement TEXT, AnzSpalten INTEGER, Breiten TEXT)"));
    beispiel.close();
    return pfad;
}

// The per-workstation database of the document runs (data::kBeispiel in
// `ordner`) with its table tblParameter and no rows.
inline void arbeitsplatzdateiAnlegen(const QString &ordner)
{
    plat::db::Database beispiel =
        plat::db::Database::create(ordner + QLatin1Char('/') + data::kBeispiel, plat::db::passwordConnect());
    plat::db::FieldDef satz, f1;
    satz.name = QStringLiteral("Satz");
    f1.name = QStringLiteral("F1");
    f1.size = 255;
    beispiel.createTable(QStringLiteral("tblParameter"), satz);
    beispiel.appendField(QStringLiteral("tblParameter"), f1);
    beispiel.close();
}

} // namespace benchdaten
