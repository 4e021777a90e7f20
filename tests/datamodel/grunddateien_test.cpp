// The database files the program folder ships with: what each holds, that
// the password guards the data files, that the front end's links follow the
// folder, and that the build creates only what is missing.
#include "tests/datamodel/datamodel_support.h"

#include "data/dateirollen.h"
#include "data/grunddateien.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace datamodeltest;
using data::Datei;

namespace {

int anzahl(plat::db::Database &db, const QString &sql, const QVariantList &parameter = {})
{
    plat::db::Recordset rs = db.openRecordset(sql, parameter);
    return rs.value(0).toInt();
}

QStringList spalte(plat::db::Database &db, const QString &sql, const QVariantList &parameter = {})
{
    QStringList werte;
    plat::db::Recordset rs = db.openRecordset(sql, parameter);
    for (; !rs.eof(); rs.moveNext())
        werte << rs.value(0).toString();
    return werte;
}

} // namespace

TEST(Grunddateien, DatendateienTragenDieBasistabellenInAlterFormUndKeineZeilen)
{
    ShippedFolder ordner;
    for (auto [datei, name] : {std::pair{Datei::Zentral, data::kZentral}, std::pair{Datei::Quelldaten, data::kStavenor}}) {
        SCOPED_TRACE(name.toStdString());
        const QString pfad = ordner.env.file(name);
        const QStringList diff = unterschiede(eigeneTabellen(pfad), data::basisSchema(datei));
        EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
        plat::db::Database db = oeffnen(pfad);
        for (const plat::db::TableDef &t : eigeneTabellen(pfad))
            EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM [%1]").arg(t.name)), 0) << t.name.toStdString();
    }
    // The old forms the widening steps convert.
    plat::db::Database z = oeffnen(ordner.env.file(data::kZentral));
    for (const plat::db::FieldDef &f : z.tableDef(QStringLiteral("tblBelegung")).fields)
        if (f.name == QStringLiteral("Kürzel")) {
            EXPECT_EQ(f.reportedSize(), 50);
        }
    plat::db::Database q = oeffnen(ordner.env.file(data::kStavenor));
    for (const plat::db::FieldDef &f : q.tableDef(QStringLiteral("tbBlockbuchung")).fields)
        if (f.name.startsWith(QStringLiteral("ID"))) {
            EXPECT_EQ(f.type, plat::db::dbInteger) << f.name.toStdString();
        }
}

TEST(Grunddateien, DatendateienVerlangenDasKennwort)
{
    ShippedFolder ordner;
    for (const QString &name : {data::kLokal, data::kZentral, data::kStavenor, data::kBeispiel}) {
        SCOPED_TRACE(name.toStdString());
        for (const QString &connect : {QString(), QStringLiteral(";PWD=falsch")}) {
            try {
                plat::db::Database::open(ordner.env.file(name), connect);
                ADD_FAILURE() << "opened with " << connect.toStdString();
            } catch (const plat::VbError &e) {
                EXPECT_EQ(e.number(), plat::err::InvalidPassword);
            }
        }
        EXPECT_NO_THROW(oeffnen(ordner.env.file(name)));
    }
    EXPECT_NO_THROW(plat::db::Database::open(ordner.env.file(data::kFeiertag)));
}

TEST(Grunddateien, FrontendVerknuepftMitBlossenDateinamenInDenEigenenOrdner)
{
    ShippedFolder ordner;
    plat::db::Database frontend = oeffnen(ordner.env.file(data::kLokal));
    QStringList links;
    for (const plat::db::TableDef &t : frontend.tableDefs())
        if (t.isLinked())
            links << t.name;
    links.sort();
    // The tables no schema step creates, among them those the main program
    // adds at start and the four whose file the programs never name.
    QStringList erwartet{QStringLiteral("tblBelegung"), QStringLiteral("Address"), QStringLiteral("tbSteuerschluessel"),
                         QStringLiteral("tblParameter"), QStringLiteral("tblTarife"), QStringLiteral("tbZimmernummern"),
                         QStringLiteral("tbLänder"), QStringLiteral("tbBlockbuchung"), QStringLiteral("tbKategorie"),
                         QStringLiteral("tbZahlart"), QStringLiteral("tbBelegArten"), QStringLiteral("tbZusätze"),
                         QStringLiteral("tblTexte"), QStringLiteral("TblHilfeDarstellung")};
    erwartet.sort();
    EXPECT_EQ(links, erwartet);
    for (const QString &tabelle : links) {
        SCOPED_TRACE(tabelle.toStdString());
        const QString datei =
            data::dateiRolle(tabelle) == plat::db::FileRole::SharedData ? data::kZentral : data::kStavenor;
        EXPECT_EQ(frontend.linkConnect(tabelle), QStringLiteral(";DATABASE=") + datei);
        EXPECT_TRUE(data::gleicheDatei(frontend.linkFile(tabelle), ordner.env.file(datei)));
        EXPECT_FALSE(frontend.tableDef(tabelle).fields.isEmpty());
    }
    // The start's test query runs through the links.
    EXPECT_NO_THROW(frontend.openRecordset(
        QStringLiteral("SELECT tblBelegung.ID, tblBelegung.Zimmernummer, tbZimmernummern.NeueNummer FROM tblBelegung "
                       "INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer")));
}

TEST(Grunddateien, FeiertagsdateiHaeltAllePostleitzahlenUndDieFeiertage)
{
    ShippedFolder ordner;
    plat::db::Database db = plat::db::Database::open(ordner.env.file(data::kFeiertag));
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tbPLZ")), 16478);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(DISTINCT PLZ) FROM tbPLZ")), 8310);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tbPLZ WHERE PLZ IS NULL OR PLZ = '' OR Ort IS NULL OR Ort = ''")), 0);
    // Leading zeros stay: postcodes are texts.
    EXPECT_EQ(spalte(db, QStringLiteral("SELECT Ort FROM tbPLZ WHERE PLZ = '01067' ORDER BY Ort")).value(0),
              QStringLiteral("Dresden"));
    const QStringList muenchen = spalte(db, QStringLiteral("SELECT DISTINCT Ort FROM tbPLZ WHERE PLZ LIKE ? ORDER BY Ort"),
                                        {QStringLiteral("8033*")});
    EXPECT_EQ(muenchen, QStringList{QStringLiteral("München")});

    // The holidays in the order the import copies them: ID, name, date.
    const plat::db::TableDef feiertage = db.tableDef(QStringLiteral("tbFeiertage"));
    ASSERT_GE(feiertage.fields.size(), 3);
    EXPECT_EQ(feiertage.fields[0].type, plat::db::dbLong);
    EXPECT_EQ(feiertage.fields[1].type, plat::db::dbText);
    EXPECT_EQ(feiertage.fields[2].type, plat::db::dbDate);
    plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM tbFeiertage ORDER BY 1"));
    EXPECT_EQ(rs.recordCount(), 549);
    EXPECT_EQ(rs.value(0).toInt(), 1);
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("Neujahr"));
    EXPECT_EQ(rs.value(2).toDateTime().date(), QDate(2000, 1, 1));
    rs.moveLast();
    EXPECT_EQ(rs.value(0).toInt(), 549);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tbFeiertage WHERE FTDatum = ?"), {QDate(2025, 10, 3)}), 1);
}

TEST(Grunddateien, BeispieldateiHatEinenGlaubwuerdigenDatenbestand)
{
    ShippedFolder ordner;
    const QString pfad = ordner.env.file(data::kBeispiel);
    plat::db::Database db = oeffnen(pfad);

    // Every table of the sample form, with rows where a first start needs them.
    QStringList diff = unterschiede(eigeneTabellen(pfad), data::sollSchema(Datei::Beispiel));
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tbZimmernummern WHERE Zimmernummer <= 12")), 12);
    EXPECT_EQ(spalte(db, QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'Räumlichkeiten'")), QStringList{QStringLiteral("12")});
    for (const char *satz : {"ZeitDarstellung", "Farben", "Belegungsarten", "Währung", "ReNummer", "BeNummer", "ZimVonBis"})
        EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tblParameter WHERE Satz = ?"), {QString::fromUtf8(satz)}), 1)
            << satz;
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tbBelegArten")), 9);
    EXPECT_EQ(spalte(db, QStringLiteral("SELECT BelegungsID FROM tbBelegArten WHERE BelegungsArt = 'Angebot'")), QStringList{QStringLiteral("4")});
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM Address")), 20);
    EXPECT_EQ(spalte(db, QStringLiteral("SELECT Textbaustein FROM tblTexte ORDER BY ID")).mid(0, 5),
              (QStringList{QStringLiteral("Absender1"), QStringLiteral("Absender2"), QStringLiteral("Absender3"),
                           QStringLiteral("Absender4"), QStringLiteral("Absender5")}));
    EXPECT_EQ(spalte(db, QStringLiteral("SELECT Beschreibung FROM TblHilfeDarstellung ORDER BY WahrNichtWahr")),
              (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    EXPECT_GE(anzahl(db, QStringLiteral("SELECT count(*) FROM tbRechnungen WHERE IST_Rechnung = 'R'")), 2);
    EXPECT_GE(anzahl(db, QStringLiteral("SELECT count(*) FROM tbZahlung")), 2);
    EXPECT_GT(anzahl(db, QStringLiteral("SELECT count(*) FROM tbFeiertage")), 0);

    // The reservation with the lowest ID is the anchor of the date shift; it
    // lies among the others, not before all of them.
    plat::db::Recordset anker = db.openRecordset(QStringLiteral("SELECT ID, Von FROM tblBelegung ORDER BY ID"));
    const QDateTime ankerVon = anker.value(1).toDateTime();
    EXPECT_GT(anzahl(db, QStringLiteral("SELECT count(*) FROM tblBelegung WHERE Von < ?"), {ankerVon}), 0);
    EXPECT_GT(anzahl(db, QStringLiteral("SELECT count(*) FROM tblBelegung WHERE Von > ?"), {ankerVon}), 0);

    // Every reservation has a room, a guest and a booking type that exist, and
    // no two reservations of the plan overlap in one room.
    EXPECT_EQ(anzahl(db, QStringLiteral(
                             "SELECT count(*) FROM tblBelegung b WHERE NOT EXISTS (SELECT 1 FROM tbZimmernummern z "
                             "WHERE z.Zimmernummer = b.Zimmernummer) OR NOT EXISTS (SELECT 1 FROM Address a WHERE "
                             "a.ID = b.GastID) OR NOT EXISTS (SELECT 1 FROM tbBelegArten t WHERE t.BelegungsID = b.Belegungsart)")),
              0);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tblBelegung a, tblBelegung b WHERE a.ID < b.ID AND "
                                        "a.Zimmernummer = b.Zimmernummer AND a.Gelöscht = 0 AND b.Gelöscht = 0 "
                                        "AND a.Von < b.Bis AND b.Von < a.Bis")),
              0);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tblBelegung WHERE Bis <= Von")), 0);
    // Document lines and payments refer to what exists.
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tbRechnungen_zu_Posten p WHERE NOT EXISTS (SELECT 1 FROM "
                                        "tbRechnungen r WHERE r.ReNummer = p.IDRechnung)")),
              0);
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tbZahlung z WHERE z.IdRechnung IS NOT NULL AND NOT EXISTS "
                                        "(SELECT 1 FROM tbRechnungen r WHERE r.ReNummer = z.IdRechnung)")),
              0);
    // No payment waits on an invoice in the old form (the start would convert it).
    EXPECT_EQ(anzahl(db, QStringLiteral("SELECT count(*) FROM tbRechnungen WHERE BezahltDatumRe IS NOT NULL")), 0);
}

TEST(Grunddateien, SqlSkriptWirdInAnweisungenZerlegt)
{
    const QString skript = QStringLiteral(
        "-- Kommentar; mit Semikolon\n"
        "INSERT INTO t (a) VALUES ('x;y');\n"
        "INSERT INTO t (a) VALUES ('It''s -- kein Kommentar'); -- Kommentar danach\n"
        "\n;\n"
        "UPDATE t SET a = 'z'");
    EXPECT_EQ(data::sqlAnweisungen(skript),
              (QStringList{QStringLiteral("INSERT INTO t (a) VALUES ('x;y')"),
                           QStringLiteral("INSERT INTO t (a) VALUES ('It''s -- kein Kommentar')"),
                           QStringLiteral("UPDATE t SET a = 'z'")}));
}

TEST(Grunddateien, DerBauLegtNurFehlendeDateienAn)
{
    testsupport::TestEnvironment env;
    // A user's own data file stays as it is.
    const QString zentral = env.file(data::kZentral);
    dateiMitTabellen(zentral, {});
    oeffnen(zentral).createTable(QStringLiteral("tbEigenes"), plat::db::FieldDef{QStringLiteral("X"), plat::db::dbLong, 50, false, false, QString()});

    QProcess werkzeug;
    werkzeug.start(testsupport::testBinFolder() + QStringLiteral("/datenbankdateien"),
                   {env.programFolder(), testsupport::sourceFolder() + QStringLiteral("/data/shipped")});
    ASSERT_TRUE(werkzeug.waitForFinished(-1));
    EXPECT_EQ(werkzeug.exitCode(), 0) << werkzeug.readAllStandardError().toStdString();

    EXPECT_TRUE(oeffnen(zentral).tableExists(QStringLiteral("tbEigenes")));
    EXPECT_FALSE(oeffnen(zentral).tableExists(QStringLiteral("tblBelegung")));
    for (const QString &name : {data::kLokal, data::kStavenor, data::kBeispiel, data::kFeiertag})
        EXPECT_TRUE(QFileInfo::exists(env.file(name))) << name.toStdString();
    // Nothing is left behind from the work.
    EXPECT_TRUE(QDir(env.programFolder()).entryList({QStringLiteral(".datenbanken*")}, QDir::AllEntries | QDir::Hidden).isEmpty());

    // A second run changes nothing.
    const QDateTime beispielZeit = QFileInfo(env.file(data::kBeispiel)).lastModified();
    QProcess nochmal;
    nochmal.start(testsupport::testBinFolder() + QStringLiteral("/datenbankdateien"),
                  {env.programFolder(), testsupport::sourceFolder() + QStringLiteral("/data/shipped")});
    ASSERT_TRUE(nochmal.waitForFinished(-1));
    EXPECT_EQ(nochmal.exitCode(), 0);
    EXPECT_TRUE(nochmal.readAllStandardOutput().isEmpty());
    EXPECT_EQ(QFileInfo(env.file(data::kBeispiel)).lastModified(), beispielZeit);
}

TEST(Grunddateien, OhneKennwortLegtDerBauKeineDateienAn)
{
    testsupport::TestEnvironment env;
    QFile::remove(env.file(QStringLiteral("Velmora.ini")));
    QProcess werkzeug;
    werkzeug.start(testsupport::testBinFolder() + QStringLiteral("/datenbankdateien"),
                   {env.programFolder(), testsupport::sourceFolder() + QStringLiteral("/data/shipped")});
    ASSERT_TRUE(werkzeug.waitForFinished(-1));
    EXPECT_NE(werkzeug.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(env.file(data::kZentral)));
}
