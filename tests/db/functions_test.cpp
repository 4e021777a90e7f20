// Jet's functions inside SQL (the German text of a date or number, the
// difference in calendar months or days) and nested transactions.
#include "tests/db/dbfixture.h"

#include "platform/core/vbformat.h"
#include "platform/db/recordset.h"

#include <QDateTime>

using namespace plat::db;
using namespace dbtest;

namespace {

class Funktionen : public DbTest {
protected:
    Database db;
    void SetUp() override
    {
        db = create(QStringLiteral("Funktionen.mdb"));
        db.createTable(QStringLiteral("tblBelegung"), field(QStringLiteral("Von"), dbDate));
        db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Bis"), dbDate));
        db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Preis"), dbDouble));
        db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Art"), dbText, 20));
        db.execute(QStringLiteral("INSERT INTO tblBelegung VALUES (?, ?, ?, ?)"),
                   {QDate(2024, 1, 31), QDateTime(QDate(2024, 3, 1), QTime(10, 30)), 1234.5, QStringLiteral("ANGEBOT")});
    }
    QString one(const QString &expression)
    {
        const QVariant v = db.openRecordset(QStringLiteral("SELECT ") + expression + QStringLiteral(" FROM tblBelegung"))
                               .value(0);
        return v.isNull() ? QStringLiteral("<Null>") : v.toString();
    }
};

TEST_F(Funktionen, formatUndDatediffWieJet)
{
    const struct {
        const char *ausdruck;
        const char *ergebnis;
    } cases[] = {
        {"format(Von, 'dd.mm.yyyy')", "31.01.2024"},
        {"format(Bis, 'dd\\.mm\\.yy')", "01.03.24"},
        {"format(Preis, '#,##0.00')", "1.234,50"},
        {"format(Preis, '0.00')", "1234,50"},
        {"format(Art, '<')", "angebot"},
        {"format(NULL, '0.00')", "<Null>"},
        {"datediff('m', Von, Bis)", "2"},
        {"datediff('d', Von, Bis)", "30"},
        {"datediff('yyyy', Von, '2025-01-01 00:00:00')", "1"},
        {"datediff('m', Bis, Von)", "-2"},
        {"datediff('d', NULL, Bis)", "<Null>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(one(QString::fromUtf8(c.ausdruck)), QString::fromUtf8(c.ergebnis)) << c.ausdruck;

    // The list's date patterns, written straight from the stored text, say
    // what the general format says.
    db.execute(QStringLiteral("INSERT INTO tblBelegung (Von, Bis) VALUES (?, ?)"),
               {QDate(1999, 12, 5), QDateTime(QDate(2030, 7, 9), QTime(23, 59, 58))});
    for (const char *muster : {"dd.mm.yy", "yyyymmdd", "dd.mm.yyyy", "", "dd.mm.yy hh:nn", "yyyy"})
        for (const char *feld : {"Von", "Bis"}) {
            const QStringList schnell = column(
                db, QStringLiteral("SELECT format(%1, '%2') FROM tblBelegung").arg(QString::fromUtf8(feld), QString::fromUtf8(muster)));
            QStringList erwartet;
            plat::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT %1 FROM tblBelegung").arg(QString::fromUtf8(feld)));
            for (; !rs.eof(); rs.moveNext())
                erwartet << plat::Format(rs.value(0).toDateTime(), QString::fromUtf8(muster));
            EXPECT_EQ(schnell, erwartet) << feld << " " << muster;
        }

    EXPECT_EQ(column(db, QStringLiteral("SELECT Art FROM tblBelegung WHERE format(Von, 'dd.mm.yyyy') LIKE ?"),
                     {QStringLiteral("31.01.*")}),
              QStringList{"ANGEBOT"});
    EXPECT_EQ(errorOf([&] { one(QStringLiteral("datediff('q', Von, Bis)")); }), 5);

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime now = db.openRecordset(QStringLiteral("SELECT now()")).value(0).toDateTime();
    EXPECT_LE(before, now);
    EXPECT_LE(now, QDateTime::currentDateTime().addSecs(1));
}

TEST_F(Funktionen, verschachtelteTransaktionen)
{
    db.beginTrans();
    db.execute(QStringLiteral("UPDATE tblBelegung SET Art = 'aussen'"));
    db.beginTrans();
    db.execute(QStringLiteral("UPDATE tblBelegung SET Art = 'innen'"));
    db.rollback(); // only the inner one
    EXPECT_EQ(one(QStringLiteral("Art")), QStringLiteral("aussen"));
    db.beginTrans();
    db.execute(QStringLiteral("INSERT INTO tblBelegung (Art) VALUES ('neu')"));
    db.commitTrans();
    EXPECT_TRUE(db.inTransaction());
    db.rollback();
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(column(db, QStringLiteral("SELECT Art FROM tblBelegung")), QStringList{"ANGEBOT"});
    EXPECT_EQ(errorOf([&] { db.rollback(); }), 3034);

    // A failed statement inside a transaction leaves the transaction open.
    db.beginTrans();
    db.execute(QStringLiteral("UPDATE tblBelegung SET Art = 'x'"));
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE tblBelegung SET Art = ?"), {QString(21, 'y')}); }), 3163);
    db.commitTrans();
    EXPECT_EQ(one(QStringLiteral("Art")), QStringLiteral("x"));
}

TEST_F(Funktionen, geschlosseneVerbindung)
{
    Database copy = db; // copies share the connection
    Recordset rs = db.openRecordset(QStringLiteral("tblBelegung"));
    copy.close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("DELETE FROM tblBelegung")); }), 3420);
    EXPECT_EQ(rs.value(QStringLiteral("Art")), QVariant(QStringLiteral("ANGEBOT"))); // the rows are in memory
    EXPECT_EQ(errorOf([&] {
                  rs.edit();
                  rs.setValue(QStringLiteral("Art"), QStringLiteral("x"));
                  rs.update();
              }),
              3420);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("SELECT 1; SELECT 2")); }), 3420);
    db = open(QStringLiteral("Funktionen.mdb"));
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("SELECT 1; SELECT 2")); }), 3142);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("DELETE FROM tblBelegung;")); }), 0);
}

} // namespace
