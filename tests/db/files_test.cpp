// Whole files: opening and creating, the password, repair, compaction, copies
// of an open file, and replacing a live file's content while another process
// has it open.
#include "tests/db/dbfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace plat::db;
using namespace dbtest;

namespace {

class Dateien : public DbTest {
protected:
    void fill(const QString &name, const QStringList &names)
    {
        Database db = create(name);
        db.createTable(QStringLiteral("tblTest"), field(QStringLiteral("Name"), dbText, 50));
        for (const QString &n : names)
            db.execute(QStringLiteral("INSERT INTO tblTest VALUES (?)"), {n});
    }
};

TEST_F(Dateien, fehlendeDateiWirdNichtAngelegt)
{
    const QString missing = path(QStringLiteral("Fehlt.mdb"));
    EXPECT_EQ(errorOf([&] { Database::open(missing, passwordConnect()); }), 3024);
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(errorOf([&] { Database::open(QString()); }), 3024);
    EXPECT_EQ(errorOf([&] { Database::create(path(QStringLiteral("nirgends/Neu.mdb"))); }), 3044);

    QFile text(path(QStringLiteral("Text.mdb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("keine Datenbank");
    text.close();
    EXPECT_EQ(errorOf([&] { Database::open(text.fileName()); }), 3049);
    QFile empty(path(QStringLiteral("Leer.mdb")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(errorOf([&] { Database::open(empty.fileName()); }), 3049);
    EXPECT_EQ(QFileInfo(empty.fileName()).size(), 0);

    fill(QStringLiteral("Da.mdb"), {});
    EXPECT_EQ(errorOf([&] { create(QStringLiteral("Da.mdb")); }), 3204);
}

TEST_F(Dateien, kennwortWirdGeprueft)
{
    ASSERT_FALSE(databasePassword().isEmpty());
    fill(QStringLiteral("Geschuetzt.mdb"), {QStringLiteral("x")});
    const QString file = path(QStringLiteral("Geschuetzt.mdb"));
    EXPECT_EQ(errorOf([&] { Database::open(file, QStringLiteral(";PWD=falsch")); }), 3031);
    EXPECT_EQ(errorOf([&] { Database::open(file); }), 3031);
    EXPECT_EQ(errorOf([&] { Database::open(file, QStringLiteral(";pwd=") + databasePassword()); }), 0);

    // a file without password (the holiday file) opens with or without one
    Database::create(path(QStringLiteral("Feiertag.mdb"))).close();
    EXPECT_EQ(errorOf([&] { Database::open(path(QStringLiteral("Feiertag.mdb"))); }), 0);
    EXPECT_EQ(errorOf([&] { Database::open(path(QStringLiteral("Feiertag.mdb")), passwordConnect()); }), 0);
}

TEST_F(Dateien, kennwortStehtInKeinerDateiUndKeinerVerknuepfung)
{
    const QByteArray secret = databasePassword().toUtf8();
    fill(QStringLiteral("Zentral.mdb"), {QStringLiteral("x")});
    {
        Database lokal = create(QStringLiteral("Lokal.mdb"));
        // the caller passes the password the old way; the link keeps only the file
        lokal.createLink(QStringLiteral("tblTest"), QStringLiteral(";DATABASE=") + path(QStringLiteral("Zentral.mdb")) +
                                                       QStringLiteral(";PWD=") + databasePassword(),
                         QStringLiteral("tblTest"));
        lokal.refreshLink(QStringLiteral("tblTest"),
                          QStringLiteral(";DATABASE=Zentral.mdb;PWD=") + QString::fromUtf8(secret));
        EXPECT_FALSE(lokal.linkConnect(QStringLiteral("tblTest")).contains(QString::fromUtf8(secret)));
        EXPECT_EQ(column(lokal, QStringLiteral("SELECT Name FROM tblTest")), QStringList{"x"});
        EXPECT_EQ(errorOf([&] { lokal.execute(QStringLiteral("SELEC")); }), 3075);
    }
    Database::compact(path(QStringLiteral("Zentral.mdb")), path(QStringLiteral("Kompakt.mdb")), passwordConnect());
    Database::copy(path(QStringLiteral("Zentral.mdb")), path(QStringLiteral("Kopie.mdb")), passwordConnect());

    // every file of the folder but the configuration file, journals included
    int checked = 0;
    QDirIterator it(env.programFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).fileName() == QLatin1String("Velmora.ini"))
            continue;
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(secret)) << f.toStdString();
        ++checked;
    }
    EXPECT_GE(checked, 4);
    // the errors the layer raises do not carry it either
    try {
        Database::open(path(QStringLiteral("Zentral.mdb")), QStringLiteral(";PWD=") + QString::fromUtf8(secret) +
                                                                QStringLiteral("x"));
        ADD_FAILURE();
    } catch (const plat::VbError &e) {
        EXPECT_FALSE(QByteArray(e.what()).contains(secret));
    }
}

TEST_F(Dateien, reparaturErkenntBeschaedigteDatei)
{
    fill(QStringLiteral("Heil.mdb"), {QStringLiteral("b"), QStringLiteral("a")});
    Database::repair(path(QStringLiteral("Heil.mdb")), passwordConnect());
    EXPECT_EQ(errorOf([&] { Database::repair(path(QStringLiteral("Fehlt.mdb")), passwordConnect()); }), 3024);

    // a file whose pages after the first are overwritten
    {
        Database db = create(QStringLiteral("Kaputt.mdb"));
        db.createTable(QStringLiteral("tblTest"), field(QStringLiteral("Name"), dbMemo));
        for (int i = 0; i < 200; ++i)
            db.execute(QStringLiteral("INSERT INTO tblTest VALUES (?)"), {QString(200, QLatin1Char('a' + i % 26))});
    }
    QFile f(path(QStringLiteral("Kaputt.mdb")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qint64 size = f.size();
    f.seek(4096 * 3);
    f.write(QByteArray(int(size - 4096 * 3), '\x5a'));
    f.close();
    EXPECT_EQ(errorOf([&] { Database::repair(f.fileName(), passwordConnect()); }), 3343);
}

TEST_F(Dateien, kompaktierenUndKopierenBehaltenInhaltUndKennwort)
{
    fill(QStringLiteral("Quelle.mdb"), {QStringLiteral("eins"), QStringLiteral("zwei")});
    Database live = open(QStringLiteral("Quelle.mdb")); // stays open meanwhile
    live.execute(QStringLiteral("DELETE FROM tblTest WHERE Name = 'eins'"));

    const QString kompakt = path(QStringLiteral("Kompakt.mdb"));
    Database::compact(path(QStringLiteral("Quelle.mdb")), kompakt, passwordConnect());
    EXPECT_EQ(errorOf([&] { Database::compact(path(QStringLiteral("Quelle.mdb")), kompakt, passwordConnect()); }), 3204);
    Database k = Database::open(kompakt, passwordConnect());
    EXPECT_EQ(column(k, QStringLiteral("SELECT Name FROM tblTest")), QStringList{"zwei"});
    EXPECT_EQ(errorOf([&] { Database::open(kompakt, QStringLiteral(";PWD=x")); }), 3031);

    const QString kopie = path(QStringLiteral("Kopie.mdb"));
    Database::copy(path(QStringLiteral("Quelle.mdb")), kopie, passwordConnect(), true);
    live.execute(QStringLiteral("INSERT INTO tblTest VALUES ('drei')"));
    EXPECT_EQ(errorOf([&] { Database::copy(path(QStringLiteral("Quelle.mdb")), kopie, passwordConnect(), true); }), 58);
    Database c = Database::open(kopie, passwordConnect());
    EXPECT_EQ(column(c, QStringLiteral("SELECT Name FROM tblTest")), QStringList{"zwei"});
    c.close();
    Database::copy(path(QStringLiteral("Quelle.mdb")), kopie, passwordConnect(), false);
    c = Database::open(kopie, passwordConnect());
    EXPECT_EQ(column(c, QStringLiteral("SELECT Name FROM tblTest ORDER BY Name")), (QStringList{"drei", "zwei"}));
    EXPECT_FALSE(QFile::exists(kopie + QStringLiteral(".vel-copy")));
}

// Two copies to one target at once: each is written under a temporary name
// of its own, so neither removes or takes the other's file under way.
TEST_F(Dateien, kopierenLaesstDieZwischendateiEinesAnderenStehen)
{
    fill(QStringLiteral("Quelle.mdb"), {QStringLiteral("eins")});
    const QString kopie = path(QStringLiteral("Kopie.mdb"));
    for (const bool ohneErsetzen : {true, false}) {
        QFile fremd(kopie + QStringLiteral(".vel-copy"));
        ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
        fremd.write("fremd");
        fremd.close();
        Database::copy(path(QStringLiteral("Quelle.mdb")), kopie, passwordConnect(), ohneErsetzen);
        ASSERT_TRUE(fremd.open(QIODevice::ReadOnly));
        EXPECT_EQ(fremd.readAll(), QByteArray("fremd"));
        fremd.close();
        Database c = Database::open(kopie, passwordConnect());
        EXPECT_EQ(column(c, QStringLiteral("SELECT Name FROM tblTest")), QStringList{"eins"});
    }
    EXPECT_EQ(QDir(QFileInfo(kopie).path()).entryList({QStringLiteral("Kopie.mdb*")}, QDir::Files | QDir::Hidden),
              (QStringList{"Kopie.mdb", "Kopie.mdb.vel-copy"}));
}

TEST_F(Dateien, inhaltErsetzenWaehrendEinAndererProzessLiest)
{
    fill(QStringLiteral("Zentral.mdb"), {QStringLiteral("alt1"), QStringLiteral("alt2")});
    fill(QStringLiteral("Sicherung.mdb"), {QStringLiteral("neu")});
    // the backup's schema differs too: an index and a second table
    {
        Database s = open(QStringLiteral("Sicherung.mdb"));
        s.createTable(QStringLiteral("tbMehr"), field(QStringLiteral("X"), dbLong));
        s.createIndex(QStringLiteral("tblTest"), IndexDef{QStringLiteral("N"), false, true, {QStringLiteral("Name")}});
    }
    Database here = open(QStringLiteral("Zentral.mdb")); // a connection of this process
    EXPECT_EQ(column(here, QStringLiteral("SELECT Name FROM tblTest ORDER BY Name")), (QStringList{"alt1", "alt2"}));

    QProcess other;
    other.start(testsupport::testBinFolder() + QStringLiteral("/dbhelper"),
                {QStringLiteral("watch"), path(QStringLiteral("Zentral.mdb")), passwordConnect()});
    ASSERT_TRUE(other.waitForStarted());
    QByteArray seen;
    while (!seen.contains("ready\n") && other.waitForReadyRead(30000))
        seen += other.readAllStandardOutput();
    ASSERT_TRUE(seen.contains("ready\n")) << seen.toStdString();
    EXPECT_TRUE(seen.contains("row alt1\nrow alt2\n"));

    Database::replaceContent(path(QStringLiteral("Zentral.mdb")), path(QStringLiteral("Sicherung.mdb")), passwordConnect());

    other.write("weiter\n");
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(30000));
    seen += other.readAllStandardOutput();
    EXPECT_EQ(other.exitCode(), 0) << seen.toStdString();
    EXPECT_TRUE(seen.contains("ready\nrow neu\ncheck ok\n")) << seen.toStdString();

    EXPECT_EQ(column(here, QStringLiteral("SELECT Name FROM tblTest")), QStringList{"neu"});
    EXPECT_TRUE(here.tableExists(QStringLiteral("tbMehr")));
    EXPECT_EQ(errorOf([&] { here.execute(QStringLiteral("INSERT INTO tblTest VALUES ('NEU')")); }), 3022);
    Database::repair(path(QStringLiteral("Zentral.mdb")), passwordConnect());
}

} // namespace
