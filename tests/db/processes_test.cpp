// Two workstations on one data file: concurrent writers both finish without
// losing rows, a writer killed inside a transaction leaves the file sound
// and without its half-written rows, and a lock held beyond the busy timeout
// gives Jet's error numbers.
#include "tests/db/dbfixture.h"

#include "platform/db/connection.h"

#include <sqlite3.h>

#include <QProcess>

#include <functional>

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
        db.appendField(QStringLiteral("tblTest"), field(QStringLiteral("Erledigt"), dbBoolean));
        db.createIndex(QStringLiteral("tblTest"), IndexDef{QStringLiteral("PrimaryKey"), true, true, {QStringLiteral("ID")}});
    }
    QString helper() const { return testsupport::testBinFolder() + QStringLiteral("/dbhelper"); }
    // Starts the helper holding a lock of the file (mode "hold" or
    // "exclusive") and waits until it has it.
    void sperren(QProcess &p, const QString &mode)
    {
        QStringList args{mode, file, passwordConnect()};
        if (mode == QLatin1String("hold"))
            args << QStringLiteral("5");
        p.start(helper(), args);
        ASSERT_TRUE(p.waitForStarted());
        QByteArray seen;
        while (!seen.contains("ready\n") && p.waitForReadyRead(60000))
            seen += p.readAllStandardOutput();
        ASSERT_TRUE(seen.contains("ready\n")) << seen.toStdString();
    }
};

TEST_F(Arbeitsplaetze, zweiSchreiberGleichzeitigVerlierenNichts)
{
    QProcess a, b;
    // Nothing may be lost, however long a writer has to wait for the other:
    // on a loaded machine a writer can wait longer than the usual busy
    // timeout, which is a refusal, not a loss, and not what this shows.
    QProcessEnvironment geduldig = QProcessEnvironment::systemEnvironment();
    geduldig.insert(QStringLiteral("VELMORA_BUSY_TIMEOUT_MS"), QStringLiteral("120000"));
    a.setProcessEnvironment(geduldig);
    b.setProcessEnvironment(geduldig);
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
    // every row got its own key from the key default, and False in the
    // Yes/No field the writers left out
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(DISTINCT ID) || '-' || min(ID) || '-' || max(ID) FROM tblTest")),
              QStringList{"2000-1-2000"});
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM tblTest WHERE Erledigt = 0")), QStringList{"2000"});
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

namespace {

TEST_F(Arbeitsplaetze, wartezeitAusDerUmgebungBeimOeffnen)
{
    Database vorher = Database::open(file, passwordConnect());
    const struct {
        const char *wert;
        int ms;
    } cases[] = {{"300", 300}, {"0", 0}, {"abc", 10000}, {"-5", 10000}, {"", 10000}};
    for (const auto &c : cases) {
        const Umgebung u("VELMORA_BUSY_TIMEOUT_MS", c.wert);
        Database db = Database::open(file, passwordConnect());
        EXPECT_EQ(db.connection()->busyTimeoutMs(), c.ms) << c.wert;
    }
    // read when the connection is opened, not later
    EXPECT_EQ(vorher.connection()->busyTimeoutMs(), 10000);
}

TEST_F(Arbeitsplaetze, exklusiveSperreUeberDieWartezeitHinausLaesstOeffnenScheitern)
{
    QProcess p;
    sperren(p, QStringLiteral("exclusive"));
    if (HasFatalFailure())
        return;
    {
        const Umgebung kurz("VELMORA_BUSY_TIMEOUT_MS", "300");
        EXPECT_EQ(errorOf([&] { Database::open(file, passwordConnect()); }), 3356);
    }
    p.write("\n");
    QByteArray seen;
    while (!seen.contains("released\n") && p.waitForReadyRead(60000))
        seen += p.readAllStandardOutput();
    EXPECT_TRUE(seen.contains("released\n")) << seen.toStdString();
    ASSERT_TRUE(p.waitForFinished(30000));
    Database db = Database::open(file, passwordConnect());
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM tblTest")), QStringList{"0"});
}

TEST_F(Arbeitsplaetze, eineExklusiveSperreHinterVerknuepfungenHeisstSperre)
{
    {
        Database db = Database::open(file, passwordConnect());
        db.createTable(QStringLiteral("tblZwei"), field(QStringLiteral("ID"), dbLong));
        db.createTable(QStringLiteral("tblDrei"), field(QStringLiteral("ID"), dbLong));
    }
    const QString frontend = path(QStringLiteral("Lokal.mdb"));
    {
        Database fe = Database::create(frontend, passwordConnect());
        for (const QString &t : {QStringLiteral("tblTest"), QStringLiteral("tblZwei"), QStringLiteral("tblDrei")})
            fe.createLink(t, QStringLiteral(";DATABASE=Zentral.mdb"), t);
    }
    QProcess p;
    sperren(p, QStringLiteral("exclusive"));
    if (HasFatalFailure())
        return;
    {
        const Umgebung kurz("VELMORA_BUSY_TIMEOUT_MS", "300");
        // The front end opens; every link into the locked file names the
        // lock, not a damaged file or a missing table.
        Database fe = Database::open(frontend, passwordConnect());
        for (const QString &t : {QStringLiteral("tblTest"), QStringLiteral("tblZwei"), QStringLiteral("tblDrei")})
            EXPECT_EQ(errorOf([&] { fe.openRecordset(t); }), 3356) << t.toStdString();
    }
    p.write("\n");
    ASSERT_TRUE(p.waitForFinished(30000));
    Database fe = Database::open(frontend, passwordConnect());
    EXPECT_EQ(column(fe, QStringLiteral("SELECT count(*) FROM tblZwei")), QStringList{"0"});
}

TEST_F(Arbeitsplaetze, schreibsperreUeberDieWartezeitHinausLaesstSchreibenScheitern)
{
    const Umgebung kurz("VELMORA_BUSY_TIMEOUT_MS", "300");
    Database db = Database::open(file, passwordConnect());
    QProcess p;
    sperren(p, QStringLiteral("hold"));
    if (HasFatalFailure())
        return;
    // Reading goes on while the other workstation writes.
    Database waehrend = Database::open(file, passwordConnect());
    EXPECT_EQ(column(waehrend, QStringLiteral("SELECT count(*) FROM tblTest")), QStringList{"0"});
    const struct {
        const char *was;
        std::function<void()> schritt;
    } cases[] = {
        {"execute", [&] { db.execute(QStringLiteral("INSERT INTO tblTest (Tag, Nr) VALUES ('hier', 1)")); }},
        {"beginTrans", [&] { db.beginTrans(); }},
        {"update",
         [&] {
             Recordset rs = waehrend.openRecordset(QStringLiteral("tblTest"));
             rs.addNew();
             rs.setValue(QStringLiteral("Tag"), QStringLiteral("hier"));
             rs.update();
         }},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.schritt), 3218) << c.was;
    EXPECT_FALSE(db.inTransaction());
    p.kill();
    ASSERT_TRUE(p.waitForFinished(30000));

    db.execute(QStringLiteral("INSERT INTO tblTest (Tag, Nr) VALUES ('hier', 1)"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT Tag FROM tblTest")), QStringList{"hier"});
}

} // namespace

TEST(Sperrwarten, NurEineVorzeitigGemeldeteSperreWirdWiederholt)
{
    const struct {
        const char *was;
        int rc;
        bool autocommit;
        int versuch;
        qint64 vergangen;
        bool wieder;
    } fälle[] = {
        {"sofort gemeldet", SQLITE_BUSY, true, 0, 5, true},
        {"gesperrte Tabelle", SQLITE_LOCKED, true, 0, 5, true},
        {"erweiterter Code", SQLITE_BUSY_SNAPSHOT, true, 1, 5, true},
        {"Wartezeit schon verbraucht", SQLITE_BUSY, true, 0, 10000, false},
        {"dritte Wiederholung war die letzte", SQLITE_BUSY, true, 3, 5, false},
        {"in einer Transaktion", SQLITE_BUSY, false, 0, 5, false},
        {"anderer Fehler", SQLITE_CONSTRAINT, true, 0, 5, false},
    };
    for (const auto &f : fälle)
        EXPECT_EQ(plat::db::detail::busyRetry(f.rc, f.autocommit, f.versuch, f.vergangen, 10000), f.wieder) << f.was;
}
