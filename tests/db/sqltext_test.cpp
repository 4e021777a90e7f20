// The scanner that finds table positions in SQL texts: linked tables are
// qualified with their file wherever a table name stands, and nowhere else;
// the outermost SELECT's FROM items and result columns are recognised.
#include "tests/db/dbfixture.h"

#include "platform/db/sqltext.h"

using namespace plat::db::detail;

namespace {

QString qualified(const QString &sql)
{
    const StatementShape shape = analyse(sql);
    return rewrite(sql, shape, [](const QString &name) -> QString {
        if (name.compare(QLatin1String("Address"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("\"l3\".\"Address\"");
        if (name == QLatin1String("tblBelegung"))
            return QStringLiteral("\"l1\".\"tblBelegung\"");
        return QString();
    });
}

TEST(SqlText, verknuepfteTabellenNurAnTabellenstellen)
{
    const struct {
        const char *sql;
        const char *erwartet;
    } cases[] = {
        {"SELECT * FROM Address", R"(SELECT * FROM "l3"."Address" AS "Address")"},
        {"SELECT Address.ID FROM Address AS a", R"(SELECT Address.ID FROM "l3"."Address" AS a)"},
        {"SELECT x FROM [Address] b WHERE Address = 1", R"(SELECT x FROM "l3"."Address" b WHERE Address = 1)"},
        {"SELECT Address FROM t", "SELECT Address FROM t"}, // a column of that name
        {"SELECT * FROM t, Address", R"(SELECT * FROM t, "l3"."Address" AS "Address")"},
        {"SELECT * FROM ((tblBelegung INNER JOIN z ON tblBelegung.a = z.a) LEFT JOIN Address ON f(1, Address.x) = 2)",
         R"(SELECT * FROM (("l1"."tblBelegung" AS "tblBelegung" INNER JOIN z ON tblBelegung.a = z.a) LEFT JOIN "l3"."Address" AS "Address" ON f(1, Address.x) = 2))"},
        {"SELECT * FROM t WHERE id IN (SELECT GastID FROM tblBelegung)",
         R"(SELECT * FROM t WHERE id IN (SELECT GastID FROM "l1"."tblBelegung" AS "tblBelegung"))"},
        {"SELECT (SELECT max(ID) FROM Address) AS m FROM t",
         R"(SELECT (SELECT max(ID) FROM "l3"."Address" AS "Address") AS m FROM t)"},
        {"UPDATE Address SET LastName = 'FROM Address' WHERE ID = 1",
         R"(UPDATE "l3"."Address" SET LastName = 'FROM Address' WHERE ID = 1)"},
        {"INSERT INTO tblBelegung (ID) SELECT ID FROM Address",
         R"(INSERT INTO "l1"."tblBelegung" (ID) SELECT ID FROM "l3"."Address" AS "Address")"},
        {"DELETE FROM tblBelegung WHERE EXISTS (SELECT 1 FROM Address WHERE Address.ID = tblBelegung.GastID)",
         R"(DELETE FROM "l1"."tblBelegung" AS "tblBelegung" WHERE EXISTS (SELECT 1 FROM "l3"."Address" AS "Address" WHERE Address.ID = tblBelegung.GastID))"},
        {"SELECT * FROM main.Address", "SELECT * FROM main.Address"}, // already qualified
        {"SELECT * FROM tblbelegung", "SELECT * FROM tblbelegung"},    // the replacement decides about case
        {"SELECT * FROM t -- FROM Address\n", "SELECT * FROM t -- FROM Address\n"},
        {"SELECT * FROM t UNION SELECT * FROM Address", R"(SELECT * FROM t UNION SELECT * FROM "l3"."Address" AS "Address")"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qualified(QString::fromUtf8(c.sql)), QString::fromUtf8(c.erwartet)) << c.sql;
}

TEST(SqlText, gestaltDerAeusserenAbfrage)
{
    const StatementShape s = analyse(QStringLiteral(
        "SELECT Address.ID, Address_1.IDÜberAdresse AS U, count2, t.*, *, x + 1 FROM Address RIGHT JOIN Address AS "
        "Address_1 ON Address.ID = Address_1.IDÜberAdresse, (SELECT 1) AS sub WHERE a IN (SELECT b FROM c)"));
    EXPECT_TRUE(s.plainSelect);
    ASSERT_EQ(s.fromItems.size(), 3);
    EXPECT_EQ(s.fromItems[0].reference(), QStringLiteral("Address"));
    EXPECT_EQ(s.fromItems[1].reference(), QStringLiteral("Address_1"));
    EXPECT_FALSE(s.fromItems[2].isTable);
    EXPECT_EQ(s.fromItems[2].alias, QStringLiteral("sub"));
    ASSERT_EQ(s.selectItems.size(), 6);
    EXPECT_EQ(s.selectItems[0].kind, SelectItem::Column);
    EXPECT_EQ(s.selectItems[1].qualifier, QStringLiteral("Address_1"));
    EXPECT_EQ(s.selectItems[1].column, QStringLiteral("IDÜberAdresse"));
    EXPECT_EQ(s.selectItems[2].kind, SelectItem::Column);
    EXPECT_EQ(s.selectItems[3].kind, SelectItem::TableStar);
    EXPECT_EQ(s.selectItems[4].kind, SelectItem::Star);
    EXPECT_EQ(s.selectItems[5].kind, SelectItem::Expression);

    for (const char *notPlain : {"SELECT DISTINCT a FROM t", "SELECT a FROM t GROUP BY a", "SELECT count(*) FROM t",
                                 "SELECT a FROM t UNION SELECT b FROM u", "WITH x AS (SELECT 1) SELECT * FROM x",
                                 "SELECT 1", "UPDATE t SET a = 1"})
        EXPECT_FALSE(analyse(QString::fromUtf8(notPlain)).plainSelect) << notPlain;
    EXPECT_TRUE(analyse(QStringLiteral("SELECT a FROM t WHERE b IN (SELECT max(c) FROM u GROUP BY d)")).plainSelect);
}

} // namespace
