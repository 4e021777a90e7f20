// Two workstations on one data file: concurrent writers both finish without
// losing rows, and a writer killed inside a transaction leaves the file sound
// and without its half-written rows.
#include "tests/db/dbfixture.h"

#include <QProcess>

using namespace plat::db;
using namespace dbtest;

namespace {

class Arbeitsplaetze : public DbTest {
protected:
    QString file;
    void SetUp() override
    {
        file = path(QStringLiteral("Zentral.mdb"));
        Database db = Database::create(file, passwordConnect());
        db.createTable(QStringLiteral("tblTest"), field(QStringLiteral("ID"), dbLong));
        db.setDefaultValue(QStringLiteral("tblTest"), QStringLiteral("ID"), QStringLiteral("GenUniqueID()"));
        db.appendField(QStringLiteral("tblTest"), field(QStringLiteral("Tag"), dbText, 10));
        db.appendField(QStringLiteral("tblTest"), field(QStringLiteral("Nr"), dbLong));
        db.appendField(QStringLiteral("tblTest"), field(QStringLiteral("Name"), dbText, 10));
        db.createIndex(QStringLiteral("tblTest"), IndexDef{QStringLiteral("PrimaryKey"), true, true, {QStringLiteral("ID")}});
    }
    QString helper() const { return testsupport::testBinFolder() + QStringLiteral("/dbhelper"); }
};

TEST_F(Arbeitsplaetze, zweiSchreiberGleichzeitigVerlierenNichts)
{
    QProcess a, b;
    a.start(helper(), {QStringLiteral("write"), file, passwordConnect(), QStringLiteral("1000"), QStringLiteral("A")});
    b.start(helper(), {QStringLiteral("write"), file, passwordConnect(), QStringLiteral("1000"), QStringLiteral("B")});
    ASSERT_TRUE(a.waitForStarted());
    ASSERT_TRUE(b.waitForStarted());
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    const QByteArray outA = a.readAllStandardOutput(), outB = b.readAllStandardOutput();
    EXPECT_EQ(outA, QByteArray("done\n")) << outA.toStdString();
    EXPECT_EQ(outB, QByteArray("done\n")) << outB.toStdString();
    EXPECT_FALSE(a.readAllStandardError().contains("locked"));

    Database db = Database::open(file, passwordConnect());
    EXPECT_EQ(column(db, QStringLiteral("SELECT Tag || count(*) || '/' || count(DISTINCT Nr) FROM tblTest GROUP BY Tag "
                                        "ORDER BY Tag")),
              (QStringList{"A1000/1000", "B1000/1000"}));
    // every row got its own key from the key default
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(DISTINCT ID) || '-' || min(ID) || '-' || max(ID) FROM tblTest")),
              QStringList{"2000-1-2000"});
}

TEST_F(Arbeitsplaetze, abgebrochenerProzessHinterlaesstKeineHalbenZeilen)
{
    {
        Database db = Database::open(file, passwordConnect());
        db.execute(QStringLiteral("INSERT INTO tblTest (Tag, Nr) VALUES ('vorher', 1)"));
    }
    QProcess p;
    p.start(helper(), {QStringLiteral("hold"), file, passwordConnect(), QStringLiteral("500")});
    ASSERT_TRUE(p.waitForStarted());
    QByteArray seen;
    while (!seen.contains("ready\n") && p.waitForReadyRead(60000))
        seen += p.readAllStandardOutput();
    ASSERT_TRUE(seen.contains("ready\n")) << seen.toStdString();
    p.kill();
    ASSERT_TRUE(p.waitForFinished(30000));

    Database::repair(file, passwordConnect()); // integrity check passes
    Database db = Database::open(file, passwordConnect());
    EXPECT_EQ(column(db, QStringLiteral("SELECT Tag FROM tblTest")), QStringList{"vorher"});
    Recordset check = db.openRecordset(QStringLiteral("PRAGMA integrity_check"));
    EXPECT_EQ(check.value(0), QVariant(QStringLiteral("ok")));
    db.execute(QStringLiteral("INSERT INTO tblTest (Tag, Nr) VALUES ('nachher', 2)"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM tblTest")), QStringList{"2"});
}

} // namespace
