// Text comparison: without regard to case, umlauts included, in German
// order, for =, LIKE, ORDER BY, GROUP BY and unique indexes.
#include "tests/db/dbfixture.h"

#include "platform/db/sqlfunctions.h"

#include <QRandomGenerator>

using namespace plat::db;
using namespace dbtest;

namespace {

class Namen : public DbTest {
protected:
    Database db;
    void SetUp() override
    {
        db = create(QStringLiteral("Namen.mdb"));
        db.createTable(QStringLiteral("Address"), field(QStringLiteral("LastName"), dbText, 50));
        for (const char *n : {"Müller", "Ärger", "Zander", "Abel", "mueller", "Özdemir", "Oberst", "Straße"})
            db.execute(QStringLiteral("INSERT INTO Address VALUES (?)"), {QString::fromUtf8(n)});
    }
};

TEST_F(Namen, gleichheitOhneRuecksichtAufGrossUndKleinschreibung)
{
    const struct {
        const char *gesucht;
        QStringList gefunden;
    } cases[] = {
        {"müller", {QStringLiteral("Müller")}},
        {"MÜLLER", {QStringLiteral("Müller")}},
        {"ärger", {QStringLiteral("Ärger")}},
        {"MUELLER", {QStringLiteral("mueller")}},
        {"Muller", {}}, // umlauts are letters of their own
        {"STRASSE", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(column(db, QStringLiteral("SELECT LastName FROM Address WHERE LastName = ?"),
                         {QString::fromUtf8(c.gesucht)}),
                  c.gefunden)
            << c.gesucht;
}

TEST_F(Namen, sortierungNachDeutschemAlphabet)
{
    EXPECT_EQ(column(db, QStringLiteral("SELECT LastName FROM Address ORDER BY LastName")),
              (QStringList{"Abel", "Ärger", "mueller", "Müller", "Oberst", "Özdemir", "Straße", "Zander"}));
}

TEST_F(Namen, gruppierungFasstSchreibweisenZusammen)
{
    db.execute(QStringLiteral("INSERT INTO Address VALUES ('MÜLLER'), ('abel')"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM Address GROUP BY LastName")),
              (QStringList{"2", "1", "1", "2", "1", "1", "1", "1"}));
}

TEST_F(Namen, eindeutigerIndexWeistAndereSchreibweiseAb)
{
    Database fresh = create(QStringLiteral("Eindeutig.mdb"));
    fresh.createTable(QStringLiteral("tbKunden"), field(QStringLiteral("Name"), dbText, 50));
    IndexDef idx;
    idx.name = QStringLiteral("NameEindeutig");
    idx.unique = true;
    idx.fields = {QStringLiteral("Name")};
    fresh.createIndex(QStringLiteral("tbKunden"), idx);
    fresh.execute(QStringLiteral("INSERT INTO tbKunden VALUES ('Müller')"));
    EXPECT_EQ(errorOf([&] { fresh.execute(QStringLiteral("INSERT INTO tbKunden VALUES ('MÜLLER')")); }), 3022);
    fresh.execute(QStringLiteral("INSERT INTO tbKunden VALUES ('Mueller')"));
    EXPECT_EQ(column(fresh, QStringLiteral("SELECT count(*) FROM tbKunden")), QStringList{"2"});
}

TEST_F(Namen, likeMitBeidenPlatzhalterArten)
{
    const struct {
        const char *muster;
        QStringList gefunden;
    } cases[] = {
        {"ärg%", {QStringLiteral("Ärger")}},
        {"ÄRG*", {QStringLiteral("Ärger")}},
        {"m?ller", {QStringLiteral("Müller")}},
        {"m_ller", {QStringLiteral("Müller")}},
        {"%ER", {QStringLiteral("Ärger"), QStringLiteral("mueller"), QStringLiteral("Müller"), QStringLiteral("Zander")}},
        {"*e*", {QStringLiteral("Abel"), QStringLiteral("Ärger"), QStringLiteral("mueller"), QStringLiteral("Müller"),
                 QStringLiteral("Oberst"), QStringLiteral("Özdemir"), QStringLiteral("Straße"), QStringLiteral("Zander")}},
        {"[a-b]*", {QStringLiteral("Abel")}},
        {"[!a-n]*", {QStringLiteral("Ärger"), QStringLiteral("Oberst"), QStringLiteral("Özdemir"),
                     QStringLiteral("Straße"), QStringLiteral("Zander")}},
        {"stra?e", {QStringLiteral("Straße")}},
        {"abel", {QStringLiteral("Abel")}},
        {"abe", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(column(db, QStringLiteral("SELECT LastName FROM Address WHERE LastName LIKE ? ORDER BY LastName"),
                         {QString::fromUtf8(c.muster)}),
                  c.gefunden)
            << c.muster;
}

TEST(Like, platzhalterUndSonderfaelle)
{
    const struct {
        const char *muster;
        const char *text;
        bool passt;
    } cases[] = {
        {"#", "7", true},
        {"#", "x", false},
        {"R##", "R12", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
        {"*", "", true},
        {"_", "", false},
        {"%%%", "x", true},
        {"[", "[", true},    // an unclosed bracket stands for itself
        {"[]]", "]", true},  // a bracket right after "[" belongs to the set
        {"ÖL", "öl", true},
        {"*ß", "STRAß", true},
        {"a%", "Ä", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(likeMatch(QString::fromUtf8(c.muster), QString::fromUtf8(c.text)), c.passt)
            << c.muster << " / " << c.text;
    EXPECT_TRUE(likeMatch(QStringLiteral("100!%"), QStringLiteral("100%"), U'!'));
    EXPECT_FALSE(likeMatch(QStringLiteral("100!%"), QStringLiteral("1000"), U'!'));
}

// The shortcut for ASCII texts must give exactly the collator's order, or an
// index built with one and searched with the other goes wrong.
TEST(Sortierfolge, abkuerzungFuerAsciiStimmtMitDemCollatorUeberein)
{
    QRandomGenerator gen(4711);
    const QString alphabet = QStringLiteral("aAbBzZ09 -_.,;:'\"!?()[]{}@*/\\&#%`^+<=>|~$\t\x01\x7f");
    auto randomText = [&] {
        QString s;
        const int n = int(gen.bounded(6));
        for (int i = 0; i < n; ++i)
            s += alphabet.at(int(gen.bounded(alphabet.size())));
        return s;
    };
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (int i = 0; i < 20000; ++i) {
        const QString a = randomText(), b = randomText();
        ASSERT_EQ(sign(compareText(a, b)), sign(compareTextFull(a, b)))
            << '"' << a.toStdString() << "\" vs \"" << b.toStdString() << '"';
    }
    // mixed texts go through the collator and agree too
    EXPECT_LT(compareText(QStringLiteral("Abel"), QStringLiteral("Ärger")), 0);
    EXPECT_LT(compareText(QStringLiteral("Ärger"), QStringLiteral("Azur")), 0);
    EXPECT_EQ(compareText(QStringLiteral("Müller"), QStringLiteral("MÜLLER")), 0);
    EXPECT_GT(compareText(QStringLiteral("Zebra"), QStringLiteral("Ärger")), 0);
}

} // namespace
