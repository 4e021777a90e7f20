// The links of a front end: every linked table reaches its own file, also
// when another attached file holds a table of the same name; transactions
// span the files; re-pointing checks the target; no password is stored.
#include "tests/db/dbfixture.h"

#include "platform/db/connection.h"

#include <QDir>
#include <QFile>

using namespace plat::db;
using namespace dbtest;

namespace {

class Verknuepfung : public DbTest {
protected:
    QString zentral, quelle, fremd;
    Database lokal;

    void SetUp() override
    {
        QDir(env.programFolder()).mkdir(QStringLiteral("Haupt"));
        zentral = path(QStringLiteral("Zentral1.mdb"));
        quelle = path(QStringLiteral("Staveno1.mdb"));
        fremd = path(QStringLiteral("Haupt/Zentral.mdb"));
        {
            Database z = Database::create(zentral, passwordConnect());
            z.createTable(QStringLiteral("tblBelegung"), field(QStringLiteral("ID"), dbLong));
            z.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Zimmernummer"), dbLong));
            z.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("GastID"), dbLong));
            z.execute(QStringLiteral("INSERT INTO tblBelegung VALUES (1, 101, 7)"));
            // this installation's own addresses, which the link does not use
            z.createTable(QStringLiteral("Address"), field(QStringLiteral("ID"), dbLong));
            z.appendField(QStringLiteral("Address"), field(QStringLiteral("LastName"), dbText, 50));
            z.execute(QStringLiteral("INSERT INTO Address VALUES (7, 'Eigene')"));
        }
        {
            Database q = Database::create(quelle, passwordConnect());
            q.createTable(QStringLiteral("tbZimmernummern"), field(QStringLiteral("Zimmernummer"), dbLong));
            q.appendField(QStringLiteral("tbZimmernummern"), field(QStringLiteral("NeueNummer"), dbText, 10));
            q.execute(QStringLiteral("INSERT INTO tbZimmernummern VALUES (101, 'Z1')"));
        }
        {
            Database f = Database::create(fremd, passwordConnect());
            f.createTable(QStringLiteral("Address"), field(QStringLiteral("ID"), dbLong));
            f.appendField(QStringLiteral("Address"), field(QStringLiteral("LastName"), dbText, 50));
            f.execute(QStringLiteral("INSERT INTO Address VALUES (7, 'Gemeinsam')"));
        }
        lokal = create(QStringLiteral("Loka1.mdb"));
        lokal.createLink(QStringLiteral("tblBelegung"), QStringLiteral(";DATABASE=") + zentral + passwordConnect(),
                         QStringLiteral("tblBelegung"));
        lokal.createLink(QStringLiteral("tbZimmernummern"), QStringLiteral(";DATABASE=Staveno1.mdb"),
                         QStringLiteral("tbZimmernummern"));
        lokal.createLink(QStringLiteral("Address"), QStringLiteral(";DATABASE=") + fremd, QStringLiteral("Address"));
    }

    QString joinText()
    {
        return QStringLiteral(
            "SELECT tblBelegung.ID, tbZimmernummern.NeueNummer, Address.LastName FROM (tblBelegung INNER JOIN "
            "tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer) INNER JOIN Address "
            "ON tblBelegung.GastID = Address.ID");
    }
};

TEST_F(Verknuepfung, joinUeberDreiDateienLiestDieVerknuepfteAdresse)
{
    for (int round = 0; round < 2; ++round) { // also after reopening the front end
        Recordset rs = lokal.openRecordset(joinText());
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.value(QStringLiteral("NeueNummer")), QVariant(QStringLiteral("Z1")));
        EXPECT_EQ(rs.value(QStringLiteral("LastName")), QVariant(QStringLiteral("Gemeinsam")));
        lokal.close();
        lokal = open(QStringLiteral("Loka1.mdb"));
    }
    EXPECT_EQ(column(lokal, QStringLiteral("SELECT LastName FROM Address")), QStringList{"Gemeinsam"});
    EXPECT_EQ(column(lokal, QStringLiteral("SELECT (SELECT max(LastName) FROM Address) FROM tblBelegung")),
              QStringList{"Gemeinsam"});
}

TEST_F(Verknuepfung, schreibenUeberVerknuepfungTrifftDieDatendatei)
{
    EXPECT_EQ(lokal.execute(QStringLiteral("UPDATE Address SET LastName = ? WHERE ID = 7"), {QStringLiteral("Neu")}), 1);
    lokal.execute(QStringLiteral("INSERT INTO tbZimmernummern (Zimmernummer, NeueNummer) VALUES (102, 'Z2')"));
    Recordset rs = lokal.openRecordset(joinText());
    rs.edit();
    rs.setValue(QStringLiteral("NeueNummer"), QStringLiteral("Z1a"));
    rs.update();
    Database f = Database::open(fremd, passwordConnect());
    EXPECT_EQ(column(f, QStringLiteral("SELECT LastName FROM Address")), QStringList{"Neu"});
    Database z = Database::open(zentral, passwordConnect());
    EXPECT_EQ(column(z, QStringLiteral("SELECT LastName FROM Address")), QStringList{"Eigene"});
    Database q = Database::open(quelle, passwordConnect());
    EXPECT_EQ(column(q, QStringLiteral("SELECT NeueNummer FROM tbZimmernummern ORDER BY 1")), (QStringList{"Z1a", "Z2"}));
}

TEST_F(Verknuepfung, zurueckgerollteTransaktionLaesstBeideDateienUnveraendert)
{
    lokal.beginTrans();
    lokal.execute(QStringLiteral("UPDATE tblBelegung SET Zimmernummer = 999"));
    lokal.execute(QStringLiteral("DELETE FROM tbZimmernummern"));
    EXPECT_EQ(column(lokal, QStringLiteral("SELECT count(*) FROM tbZimmernummern")), QStringList{"0"});
    lokal.rollback();
    EXPECT_FALSE(lokal.inTransaction());
    Database z = Database::open(zentral, passwordConnect());
    EXPECT_EQ(column(z, QStringLiteral("SELECT Zimmernummer FROM tblBelegung")), QStringList{"101"});
    Database q = Database::open(quelle, passwordConnect());
    EXPECT_EQ(column(q, QStringLiteral("SELECT count(*) FROM tbZimmernummern")), QStringList{"1"});

    lokal.beginTrans();
    lokal.execute(QStringLiteral("UPDATE tblBelegung SET Zimmernummer = 102"));
    lokal.execute(QStringLiteral("UPDATE tbZimmernummern SET Zimmernummer = 102"));
    lokal.commitTrans();
    EXPECT_EQ(column(z, QStringLiteral("SELECT Zimmernummer FROM tblBelegung")), QStringList{"102"});
    EXPECT_EQ(column(q, QStringLiteral("SELECT Zimmernummer FROM tbZimmernummern")), QStringList{"102"});
    EXPECT_EQ(errorOf([&] { lokal.commitTrans(); }), 3034);
}

TEST_F(Verknuepfung, verknuepfungenImTabellenverzeichnis)
{
    const TableDef t = lokal.tableDef(QStringLiteral("tblbelegung"));
    EXPECT_EQ(t.name, QStringLiteral("tblBelegung"));
    EXPECT_TRUE(t.isLinked());
    EXPECT_EQ(t.connect, QStringLiteral(";DATABASE=") + zentral);
    EXPECT_EQ(t.sourceTableName, QStringLiteral("tblBelegung"));
    ASSERT_EQ(t.fields.size(), 3);
    EXPECT_EQ(t.fields[1].name, QStringLiteral("Zimmernummer"));
    EXPECT_EQ(lokal.linkConnect(QStringLiteral("tbZimmernummern")), QStringLiteral(";DATABASE=Staveno1.mdb"));
    EXPECT_EQ(lokal.linkFile(QStringLiteral("tbZimmernummern")), quelle);
    EXPECT_EQ(errorOf([&] { lokal.createLink(QStringLiteral("ADDRESS"), QStringLiteral(";DATABASE=") + zentral,
                                             QStringLiteral("Address")); }),
              3012);
    EXPECT_EQ(errorOf([&] { lokal.appendField(QStringLiteral("Address"), field(QStringLiteral("X"), dbLong)); }), 3219);
}

TEST_F(Verknuepfung, neuAusrichtenPrueftDasZiel)
{
    // onto this installation's own addresses
    lokal.refreshLink(QStringLiteral("Address"), QStringLiteral(";DATABASE=") + zentral + passwordConnect());
    EXPECT_EQ(column(lokal, QStringLiteral("SELECT LastName FROM Address")), QStringList{"Eigene"});
    EXPECT_EQ(lokal.linkConnect(QStringLiteral("Address")), QStringLiteral(";DATABASE=") + zentral);

    const struct {
        const char *was;
        QString name;
        QString connect;
        int fehler;
    } cases[] = {
        {"Datei ohne die Tabelle", QStringLiteral("Address"), QStringLiteral(";DATABASE=") + quelle, 3011},
        {"fehlende Datei", QStringLiteral("Address"), QStringLiteral(";DATABASE=") + path(QStringLiteral("fehlt.mdb")), 3024},
        {"leerer Pfad", QStringLiteral("Address"), QStringLiteral(";DATABASE="), 3044},
        {"Name in anderer Schreibweise", QStringLiteral("address"), QStringLiteral(";DATABASE=") + fremd, 3265},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(errorOf([&] { lokal.refreshLink(c.name, c.connect); }), c.fehler) << c.was;
        EXPECT_EQ(lokal.linkConnect(QStringLiteral("Address")), QStringLiteral(";DATABASE=") + zentral) << c.was;
    }
    Database anders = Database::create(path(QStringLiteral("Anders.mdb")), QStringLiteral(";PWD=anders"));
    anders.createTable(QStringLiteral("Address"), field(QStringLiteral("ID"), dbLong));
    EXPECT_EQ(errorOf([&] { lokal.refreshLink(QStringLiteral("Address"), QStringLiteral(";DATABASE=") + anders.name()); }),
              3031);
}

TEST_F(Verknuepfung, fehlendeDateiScheitertErstBeimZugriff)
{
    lokal.close();
    ASSERT_TRUE(QFile::rename(zentral, path(QStringLiteral("weg.mdb"))));
    lokal = open(QStringLiteral("Loka1.mdb"));
    EXPECT_EQ(errorOf([&] { lokal.openRecordset(QStringLiteral("tblBelegung")); }), 3024);
    EXPECT_EQ(column(lokal, QStringLiteral("SELECT NeueNummer FROM tbZimmernummern")), QStringList{"Z1"});
    lokal.refreshLink(QStringLiteral("tblBelegung"), QStringLiteral(";DATABASE=") + path(QStringLiteral("weg.mdb")));
    EXPECT_EQ(lokal.openRecordset(joinText()).recordCount(), 1);
}

TEST_F(Verknuepfung, quelltabelleOhneTabelleInDerDatei)
{
    lokal.createLink(QStringLiteral("tbKategorie"), QStringLiteral(";DATABASE=") + zentral, QStringLiteral("tbKategorie"));
    EXPECT_EQ(errorOf([&] { lokal.openRecordset(QStringLiteral("SELECT * FROM tbKategorie")); }), 3078);
}

} // namespace

TEST_F(Verknuepfung, semikolonImOrdnernamenBleibtTeilDesPfads)
{
    for (const char *ordner : {"x; DROP TABLE tblParameter; --", "a;b", "Gäste;"}) {
        SCOPED_TRACE(ordner);
        QDir(env.programFolder()).mkdir(QString::fromUtf8(ordner));
        const QString ziel = path(QString::fromUtf8(ordner) + QStringLiteral("/Zentral.mdb"));
        ASSERT_TRUE(QFile::copy(zentral, ziel));
        lokal.refreshLink(QStringLiteral("Address"), QStringLiteral(";DATABASE=") + ziel + passwordConnect());
        EXPECT_EQ(lokal.linkConnect(QStringLiteral("Address")), QStringLiteral(";DATABASE=") + ziel);
        EXPECT_EQ(column(lokal, QStringLiteral("SELECT LastName FROM Address")), QStringList{"Eigene"});
    }
}

TEST(Verbindungstext, TeileNurVorBekanntenSchluesseln)
{
    const struct {
        QString text;
        QString datenbank, kennwort;
    } fälle[] = {
        {QStringLiteral(";DATABASE=/d/Zentral.mdb"), QStringLiteral("/d/Zentral.mdb"), QString()},
        {QStringLiteral("MS Access;PWD=geheim;DATABASE=/d/Z.mdb"), QStringLiteral("/d/Z.mdb"), QStringLiteral("geheim")},
        {QStringLiteral(";DATABASE=/d/a;b/Z.mdb;PWD=k"), QStringLiteral("/d/a;b/Z.mdb"), QStringLiteral("k")},
        {QStringLiteral(";database=/d/x; y=1/Z.mdb"), QStringLiteral("/d/x; y=1/Z.mdb"), QString()},
    };
    for (const auto &f : fälle) {
        SCOPED_TRACE(f.text.toStdString());
        const QHash<QString, QString> teile = parseConnect(f.text);
        EXPECT_EQ(teile.value(QStringLiteral("DATABASE")), f.datenbank);
        EXPECT_EQ(teile.value(QStringLiteral("PWD")), f.kennwort);
    }
}

TEST_F(Verknuepfung, aenderungsstempelSiehtJedesSchreiben)
{
    // Reading alone keeps the stamp.
    column(lokal, joinText());
    const QString anfang = lokal.changeStamp();
    ASSERT_FALSE(anfang.isEmpty());
    column(lokal, QStringLiteral("SELECT LastName FROM Address"));
    EXPECT_EQ(lokal.changeStamp(), anfang);
    // This connection writes through a link.
    lokal.execute(QStringLiteral("UPDATE tblBelegung SET GastID = 7"));
    const QString eigen = lokal.changeStamp();
    EXPECT_NE(eigen, anfang);
    // Another connection writes to a linked file, or to the front end.
    {
        Database z = Database::open(zentral, passwordConnect());
        z.execute(QStringLiteral("INSERT INTO tblBelegung VALUES (2, 101, 7)"));
    }
    const QString fremd = lokal.changeStamp();
    EXPECT_NE(fremd, eigen);
    EXPECT_EQ(lokal.changeStamp(), fremd);
    // No stamp while a transaction is open.
    lokal.beginTrans();
    EXPECT_EQ(lokal.changeStamp(), QString());
    lokal.rollback();
    EXPECT_FALSE(lokal.changeStamp().isEmpty());
    // A new connection to the same file has a stamp of its own.
    Database zweite = open(QStringLiteral("Loka1.mdb"));
    column(zweite, joinText());
    EXPECT_NE(zweite.changeStamp(), lokal.changeStamp());
    EXPECT_EQ(Database().changeStamp(), QString());
}
