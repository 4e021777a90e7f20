// Files written by the engine before Yes/No fields were kept from Null: the
// first open brings their triggers and values up to date, directly and
// through a front end's link, and writes nothing once they are current; a
// file locked by another connection opens all the same and is brought up to
// date later.
#include "tests/db/dbfixture.h"

#include <QFile>

#include <sqlite3.h>

using namespace plat::db;
using namespace dbtest;

namespace {

// The file change counter of the header: every committed write raises it.
quint32 changeCounter(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(28);
    if (head.size() < 28)
        return 0;
    return (quint32(quint8(head[24])) << 24) | (quint32(quint8(head[25])) << 16) | (quint32(quint8(head[26])) << 8) |
           quint32(quint8(head[27]));
}

class AeltereDateien : public DbTest {
protected:
    QString alt;
    void SetUp() override
    {
        alt = path(QStringLiteral("Alt.mdb"));
        Database db = Database::create(alt, passwordConnect());
        // What the engine wrote then: the catalogue, triggers that let Null
        // stand in a Yes/No field, no version record.
        db.execute(QStringLiteral("DROP TABLE MSysVersion"));
        db.execute(QStringLiteral("CREATE TABLE tblAlt (ID INTEGER, Name TEXT COLLATE NOCASE, Gelöscht YESNO_INT)"));
        db.execute(QStringLiteral("INSERT INTO MSysFields VALUES ('tblAlt', 'ID', 4, 0, 0, 0, ''), "
                                  "('tblAlt', 'Name', 10, 10, 1, 0, ''), ('tblAlt', 'Gelöscht', 1, 0, 0, 0, '')"));
        // A row from before a rule that it breaks (a name longer than the field).
        db.execute(QStringLiteral("INSERT INTO tblAlt VALUES (4, 'elf Zeichen', NULL)"));
        for (const char *kind : {"INSERT", "UPDATE"})
            db.execute(QStringLiteral("CREATE TRIGGER \"vel_tblAlt_check_%1\" BEFORE %2 ON \"tblAlt\" "
                                      "WHEN (length(NEW.\"Name\") > 10) BEGIN SELECT RAISE(ABORT, 'vel:3163') "
                                      "WHERE length(NEW.\"Name\") > 10; END")
                           .arg(QString::fromLatin1(kind).toLower(), QString::fromLatin1(kind)));
        const QString body = QStringLiteral("BEGIN UPDATE \"tblAlt\" SET \"Gelöscht\" = CASE WHEN \"Gelöscht\" IS NULL "
                                            "THEN NULL WHEN \"Gelöscht\" = 0 THEN 0 ELSE -1 END WHERE rowid = NEW.rowid; END");
        db.execute(QStringLiteral("CREATE TRIGGER \"vel_tblAlt_yesno_insert\" AFTER INSERT ON \"tblAlt\" "
                                  "WHEN NEW.\"Gelöscht\" NOT IN (0, -1) ") +
                   body);
        db.execute(QStringLiteral("CREATE TRIGGER \"vel_tblAlt_yesno_update\" AFTER UPDATE OF \"Gelöscht\" ON \"tblAlt\" "
                                  "WHEN NEW.\"Gelöscht\" NOT IN (0, -1) ") +
                   body);
        // A table the engine did not make: it has no triggers and gets none.
        db.execute(QStringLiteral("CREATE TABLE tblFremd (X BOOLEAN)"));
        db.execute(QStringLiteral("INSERT INTO tblFremd VALUES (NULL)"));
        db.execute(QStringLiteral("INSERT INTO tblAlt VALUES (1, 'a', NULL), (2, 'b', 5)"));
        db.execute(QStringLiteral("INSERT INTO tblAlt (ID, Name) VALUES (3, 'c')"));
        // The file really is of the older form.
        ASSERT_EQ(column(db, QStringLiteral("SELECT ID || ':' || coalesce(Gelöscht, 'Null') FROM tblAlt ORDER BY ID")),
                  (QStringList{"1:Null", "2:-1", "3:Null", "4:Null"}));
    }

    // The rows of tblAlt as "ID:Gelöscht", Null shown as "Null".
    static QStringList zeilen(Database &db)
    {
        return column(db, QStringLiteral("SELECT ID || ':' || coalesce(Gelöscht, 'Null') FROM tblAlt ORDER BY ID"));
    }
};

TEST_F(AeltereDateien, oeffnenBringtTriggerUndWerteAufDenStand)
{
    Database db = Database::open(alt, passwordConnect());
    EXPECT_EQ(zeilen(db), (QStringList{"1:0", "2:-1", "3:0", "4:0"}));
    db.execute(QStringLiteral("INSERT INTO tblAlt (ID, Name) VALUES (5, 'e')"));
    db.execute(QStringLiteral("INSERT INTO tblAlt VALUES (6, 'f', NULL)"));
    db.execute(QStringLiteral("UPDATE tblAlt SET Gelöscht = NULL WHERE ID = 2"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM tblAlt WHERE Gelöscht = 0")), QStringList{"6"});
    // The other rules are still in force, the old row's long name stays.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO tblAlt (Name) VALUES ('elf Zeichen')")); }), 3163);
    EXPECT_EQ(column(db, QStringLiteral("SELECT Name FROM tblAlt WHERE ID = 4")), QStringList{"elf Zeichen"});

    EXPECT_EQ(column(db, QStringLiteral("SELECT coalesce(X, 'Null') FROM tblFremd")), QStringList{"Null"});
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'tblFremd'")),
              QStringList{"0"});
    EXPECT_TRUE(db.tableDef(QStringLiteral("MSysVersion")).system);
}

TEST_F(AeltereDateien, aktuelleDateiWirdBeimOeffnenNichtGeschrieben)
{
    const quint32 vorher = changeCounter(alt);
    Database::open(alt, passwordConnect()).close();
    const quint32 nachErstemOeffnen = changeCounter(alt);
    EXPECT_NE(nachErstemOeffnen, vorher); // brought up to date once
    Database::open(alt, passwordConnect()).close();
    EXPECT_EQ(changeCounter(alt), nachErstemOeffnen);

    // A file made by this engine is current from the start.
    create(QStringLiteral("Neu.mdb")).createTable(QStringLiteral("tblNeu"), field(QStringLiteral("Ja"), dbBoolean));
    const quint32 neu = changeCounter(path(QStringLiteral("Neu.mdb")));
    Database db = open(QStringLiteral("Neu.mdb"));
    db.close();
    EXPECT_EQ(changeCounter(path(QStringLiteral("Neu.mdb"))), neu);
}

TEST_F(AeltereDateien, verknuepfteDateiWirdUeberDasFrontendAufDenStandGebracht)
{
    {
        Database frontend = create(QStringLiteral("Lokal.mdb"));
        frontend.createLink(QStringLiteral("tblAlt"), QStringLiteral(";DATABASE=") + alt, QStringLiteral("tblAlt"));
    }
    Database frontend = open(QStringLiteral("Lokal.mdb"));
    EXPECT_EQ(zeilen(frontend), (QStringList{"1:0", "2:-1", "3:0", "4:0"}));
    frontend.execute(QStringLiteral("INSERT INTO tblAlt (ID, Name) VALUES (5, 'e')"));
    EXPECT_EQ(column(frontend, QStringLiteral("SELECT typeof(Gelöscht) || Gelöscht FROM tblAlt WHERE ID = 5")), QStringList{"integer0"});
    frontend.close();
    // The data file keeps the record that it is current.
    const quint32 counter = changeCounter(alt);
    Database::open(alt, passwordConnect()).close();
    EXPECT_EQ(changeCounter(alt), counter);
}

TEST_F(AeltereDateien, gesperrteDateiOeffnetUndWirdSpaeterAufDenStandGebracht)
{
    // Another connection holds the write lock, as another workstation would.
    sqlite3 *andere = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(alt).constData(), &andere, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(andere, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        // Opening does not wait for the lock (the busy timeout is the
        // programs' own here); the file stays as it is.
        Database db = Database::open(alt, passwordConnect());
        EXPECT_EQ(zeilen(db), (QStringList{"1:Null", "2:-1", "3:Null", "4:Null"}));
    }
    sqlite3_exec(andere, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(andere);

    Database db = Database::open(alt, passwordConnect());
    EXPECT_EQ(zeilen(db), (QStringList{"1:0", "2:-1", "3:0", "4:0"}));
}

} // namespace
