// Running out of memory: SQLite's heap is capped for a moment, and opening,
// creating, reading and writing report the out-of-memory error (the number
// the programs know from Windows) instead of a database error; nothing is
// left half done, and the connection works on once memory is there again.
#include "tests/db/dbfixture.h"

#include <QFile>

#include <sqlite3.h>

using namespace plat::db;
using namespace dbtest;

namespace {

constexpr int kOutOfMemory = -2147024882;

// Caps SQLite's heap at what it uses now plus `more` bytes, for the life of
// the object.
class Speichergrenze {
public:
    explicit Speichergrenze(sqlite3_int64 more)
        : hard_(sqlite3_hard_heap_limit64(-1)), soft_(sqlite3_soft_heap_limit64(-1))
    {
        sqlite3_hard_heap_limit64(sqlite3_memory_used() + more);
    }
    ~Speichergrenze()
    {
        sqlite3_hard_heap_limit64(hard_);
        sqlite3_soft_heap_limit64(soft_);
    }
    Speichergrenze(const Speichergrenze &) = delete;
    Speichergrenze &operator=(const Speichergrenze &) = delete;

private:
    sqlite3_int64 hard_, soft_;
};

class Speicher : public DbTest {
protected:
    Database db;
    void SetUp() override
    {
        db = create(QStringLiteral("Knapp.mdb"));
        db.createTable(QStringLiteral("tblText"), field(QStringLiteral("Info"), dbMemo));
        db.execute(QStringLiteral("INSERT INTO tblText VALUES ('da')"));
    }
};

TEST_F(Speicher, ohneSpeicherScheitertOeffnenUndAnlegen)
{
    {
        const Speichergrenze nichts(1);
        EXPECT_EQ(errorOf([&] { open(QStringLiteral("Knapp.mdb")); }), kOutOfMemory);
        EXPECT_EQ(errorOf([&] { create(QStringLiteral("Neu.mdb")); }), kOutOfMemory);
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Neu.mdb"))));
    EXPECT_EQ(column(db, QStringLiteral("SELECT Info FROM tblText")), QStringList{"da"});
    open(QStringLiteral("Knapp.mdb"));
}

TEST_F(Speicher, zuWenigSpeicherFuerDieAnweisung)
{
    const QString gross(4000000, QLatin1Char('x'));
    {
        const Speichergrenze knapp(512 * 1024);
        const struct {
            const char *was;
            std::function<void()> schritt;
        } cases[] = {
            {"execute", [&] { db.execute(QStringLiteral("SELECT length(randomblob(20000000))")); }},
            {"openRecordset", [&] { db.openRecordset(QStringLiteral("SELECT randomblob(20000000) AS Blob")); }},
            {"gebundener Text", [&] { db.execute(QStringLiteral("INSERT INTO tblText VALUES (?)"), {gross}); }},
        };
        for (const auto &c : cases)
            EXPECT_EQ(errorOf(c.schritt), kOutOfMemory) << c.was;
    }
    EXPECT_EQ(column(db, QStringLiteral("SELECT Info FROM tblText")), QStringList{"da"});
    // With the memory back, the same statements run on the same connection.
    EXPECT_EQ(column(db, QStringLiteral("SELECT length(randomblob(20000000))")), QStringList{"20000000"});
    db.execute(QStringLiteral("INSERT INTO tblText VALUES (?)"), {gross});
    EXPECT_EQ(column(db, QStringLiteral("SELECT length(Info) FROM tblText ORDER BY rowid")), (QStringList{"2", "4000000"}));
}

TEST(Fehlertext, nichtGenuegendArbeitsspeicher)
{
    EXPECT_EQ(plat::VbError(plat::err::OutOfMemory).number(), kOutOfMemory);
    EXPECT_EQ(plat::VbError(plat::err::OutOfMemory).description(), QStringLiteral("Nicht genügend Arbeitsspeicher."));
}

} // namespace
