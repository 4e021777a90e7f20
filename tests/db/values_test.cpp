// Field types and values: what is written comes back with its type, Yes/No is
// -1/0 in the file and never Null, dates are the stored text, and every
// refusal leaves the row as it was.
#include "tests/db/dbfixture.h"

#include <QDateTime>

#include <functional>

using namespace plat::db;
using namespace dbtest;

namespace {

class Werte : public DbTest {
protected:
    Database db;
    void SetUp() override
    {
        db = create(QStringLiteral("Werte.mdb"));
        db.createTable(QStringLiteral("tblWerte"), field(QStringLiteral("Kurz"), dbText, 10));
        db.appendField(QStringLiteral("tblWerte"), field(QStringLiteral("Lang"), dbMemo));
        db.appendField(QStringLiteral("tblWerte"), field(QStringLiteral("Klein"), dbInteger));
        db.appendField(QStringLiteral("tblWerte"), field(QStringLiteral("Gross"), dbLong));
        db.appendField(QStringLiteral("tblWerte"), field(QStringLiteral("Betrag"), dbDouble));
        db.appendField(QStringLiteral("tblWerte"), field(QStringLiteral("Datum"), dbDate));
        db.appendField(QStringLiteral("tblWerte"), field(QStringLiteral("JaNein"), dbBoolean));
    }
};

TEST_F(Werte, jederTypKommtMitSeinemWertZurueck)
{
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 7));
    db.execute(QStringLiteral("INSERT INTO tblWerte VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {QStringLiteral("Ärger"), QString(300, QLatin1Char('x')), -32768, 2147483647, 1234.5, when, true});
    db.execute(QStringLiteral("INSERT INTO tblWerte VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM tblWerte ORDER BY rowid"));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("Kurz")), QVariant(QStringLiteral("Ärger")));
    EXPECT_EQ(rs.value(QStringLiteral("Lang")).toString().size(), 300);
    EXPECT_EQ(rs.value(QStringLiteral("Klein")), QVariant(-32768));
    EXPECT_EQ(rs.value(QStringLiteral("Gross")), QVariant(2147483647));
    EXPECT_EQ(rs.value(QStringLiteral("Betrag")), QVariant(1234.5));
    EXPECT_EQ(rs.value(QStringLiteral("Datum")), QVariant(when));
    EXPECT_EQ(rs.value(QStringLiteral("JaNein")), QVariant(true));
    rs.moveNext();
    for (int i = 0; i < rs.fieldCount(); ++i)
        if (rs.fieldName(i) != QLatin1String("JaNein")) {
            EXPECT_TRUE(rs.value(i).isNull()) << rs.fieldName(i).toStdString();
        }
    EXPECT_EQ(rs.value(QStringLiteral("JaNein")), QVariant(false));

    // The stored forms the other programs' SQL relies on.
    EXPECT_EQ(column(db, QStringLiteral("SELECT typeof(JaNein) || ':' || JaNein FROM tblWerte ORDER BY rowid")),
              (QStringList{QStringLiteral("integer:-1"), QStringLiteral("integer:0")}));
    EXPECT_EQ(column(db, QStringLiteral("SELECT '[' || Datum || ']' FROM tblWerte WHERE Datum IS NOT NULL")),
              QStringList{QStringLiteral("[2024-02-29 13:45:07]")});
}

TEST_F(Werte, jaNeinSpeichertMinusEinsUndNullAuchAusSql)
{
    // Written as a bound bool, as a check box's 1 and 2, and as SQL literals.
    const QVariantList written = {true, false, 1, 2, 0, -1};
    for (const QVariant &v : written)
        db.execute(QStringLiteral("INSERT INTO tblWerte (JaNein) VALUES (?)"), {v});
    db.execute(QStringLiteral("INSERT INTO tblWerte (JaNein) VALUES (TRUE)"));
    db.execute(QStringLiteral("UPDATE tblWerte SET JaNein = 5 WHERE rowid = 2"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT JaNein + 0 FROM tblWerte ORDER BY rowid")),
              (QStringList{"-1", "-1", "-1", "-1", "0", "-1", "-1"}));
}

TEST_F(Werte, joinUeberJaNeinMitNachschlagetabelleUndSortierungWahrVorFalsch)
{
    db.createTable(QStringLiteral("TblHilfeDarstellung"), field(QStringLiteral("WahrNichtWahr"), dbBoolean));
    db.appendField(QStringLiteral("TblHilfeDarstellung"), field(QStringLiteral("Beschreibung"), dbText, 10));
    db.execute(QStringLiteral("INSERT INTO TblHilfeDarstellung VALUES (-1, 'Ja'), (0, 'Nein')"));
    db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz, JaNein) VALUES ('a', ?), ('b', ?), ('c', NULL), ('d', 1)"),
               {false, true});
    EXPECT_EQ(column(db, QStringLiteral("SELECT h.Beschreibung FROM tblWerte w INNER JOIN TblHilfeDarstellung h "
                                        "ON w.JaNein = h.WahrNichtWahr ORDER BY w.Kurz")),
              (QStringList{"Nein", "Ja", "Nein", "Ja"}));
    EXPECT_EQ(column(db, QStringLiteral("SELECT Kurz FROM tblWerte ORDER BY JaNein, Kurz")),
              (QStringList{"b", "d", "a", "c"}));
}

TEST_F(Werte, jaNeinIstNieNull)
{
    db.createTable(QStringLiteral("TblHilfeDarstellung"), field(QStringLiteral("WahrNichtWahr"), dbBoolean));
    db.appendField(QStringLiteral("TblHilfeDarstellung"), field(QStringLiteral("Beschreibung"), dbText, 10));
    db.execute(QStringLiteral("INSERT INTO TblHilfeDarstellung VALUES (-1, 'Ja'), (0, 'Nein')"));
    db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz, JaNein) VALUES ('wahr', -1)"));

    // Every way a row can come to lack a value, each leaving a row tagged Kurz.
    const struct {
        const char *kurz;
        std::function<void()> schreiben;
    } cases[] = {
        {"ohne", [&] { db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz) VALUES ('ohne')")); }},
        {"NULL", [&] { db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz, JaNein) VALUES ('NULL', NULL)")); }},
        {"gebunden", [&] { db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz, JaNein) VALUES ('gebunden', ?)"), {QVariant()}); }},
        {"Select",
         [&] { db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz, JaNein) SELECT 'Select', NULL FROM TblHilfeDarstellung "
                                         "WHERE Beschreibung = 'Ja'")); }},
        {"Update",
         [&] {
             db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz, JaNein) VALUES ('Update', -1)"));
             db.execute(QStringLiteral("UPDATE tblWerte SET JaNein = NULL WHERE Kurz = 'Update'"));
         }},
        {"AddNew",
         [&] {
             Recordset rs = db.openRecordset(QStringLiteral("tblWerte"));
             rs.addNew();
             EXPECT_EQ(rs.value(QStringLiteral("JaNein")), QVariant(false)); // before update
             EXPECT_TRUE(rs.value(QStringLiteral("Gross")).isNull());
             rs.setValue(QStringLiteral("Kurz"), QStringLiteral("AddNew"));
             rs.update();
             rs.moveToLastModified();
             EXPECT_EQ(rs.value(QStringLiteral("JaNein")), QVariant(false));
         }},
        {"SetValue",
         [&] {
             Recordset rs = db.openRecordset(QStringLiteral("SELECT Kurz, JaNein FROM tblWerte WHERE Kurz = 'wahr'"));
             rs.edit();
             rs.setValue(QStringLiteral("JaNein"), QVariant());
             EXPECT_EQ(rs.value(QStringLiteral("JaNein")), QVariant(false));
             rs.update();
             rs.addNew();
             rs.setValue(QStringLiteral("Kurz"), QStringLiteral("SetValue"));
             rs.setValue(QStringLiteral("JaNein"), QVariant());
             rs.update();
         }},
    };
    QStringList alle{QStringLiteral("wahr")};
    for (const auto &c : cases) {
        c.schreiben();
        alle << QString::fromUtf8(c.kurz);
        EXPECT_EQ(column(db, QStringLiteral("SELECT typeof(JaNein) || JaNein FROM tblWerte WHERE Kurz = ?"),
                         {QString::fromUtf8(c.kurz)}),
                  QStringList{"integer0"})
            << c.kurz;
        Recordset rs = db.openRecordset(QStringLiteral("SELECT JaNein FROM tblWerte WHERE Kurz = ?"), {QString::fromUtf8(c.kurz)});
        EXPECT_EQ(rs.value(0), QVariant(false)) << c.kurz;
    }
    alle.sort();
    // "wahr" was set to Null through the result set: it is False now, too.
    QStringList gefunden = column(db, QStringLiteral("SELECT Kurz FROM tblWerte WHERE JaNein = 0"));
    gefunden.sort();
    EXPECT_EQ(gefunden, alle);
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM tblWerte w INNER JOIN TblHilfeDarstellung h "
                                        "ON w.JaNein = h.WahrNichtWahr WHERE h.Beschreibung = 'Nein'")),
              QStringList{QString::number(alle.size())});
}

TEST_F(Werte, jaNeinFeldNachtraeglichIstFalsch)
{
    db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz, Klein) VALUES ('a', 3), ('b', NULL), ('c', 0)"));
    // Appended to rows that are there, and an Integer field turned into Yes/No.
    db.appendField(QStringLiteral("tblWerte"), field(QStringLiteral("Neu"), dbBoolean));
    db.changeFieldType(QStringLiteral("tblWerte"), QStringLiteral("Klein"), dbBoolean, 0);
    EXPECT_EQ(column(db, QStringLiteral("SELECT Kurz || ':' || Neu || ':' || Klein FROM tblWerte ORDER BY Kurz")),
              (QStringList{"a:0:-1", "b:0:0", "c:0:0"}));
    db.execute(QStringLiteral("UPDATE tblWerte SET Klein = NULL, Neu = NULL WHERE Kurz = 'a'"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM tblWerte WHERE Klein = 0 AND Neu = 0")), QStringList{"3"});
}

TEST_F(Werte, zuLangerTextWirdAbgewiesenUndNichtsGeschrieben)
{
    db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz, Gross) VALUES (?, 1)"), {QString(10, QLatin1Char('z'))});
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE tblWerte SET Kurz = ?"), {QString(11, QLatin1Char('z'))}); }),
              3163);
    EXPECT_EQ(errorOf([&] {
                  db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz) VALUES (?)"), {QStringLiteral("Übergrößen1")});
              }),
              3163);
    // umlauts count as one character each
    db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz) VALUES (?)"), {QStringLiteral("ÄÖÜäöüßÄÖÜ")});
    EXPECT_EQ(column(db, QStringLiteral("SELECT Kurz FROM tblWerte ORDER BY rowid")),
              (QStringList{QString(10, QLatin1Char('z')), QStringLiteral("ÄÖÜäöüßÄÖÜ")}));

    Recordset rs = db.openRecordset(QStringLiteral("SELECT Kurz FROM tblWerte WHERE Gross = 1"));
    rs.edit();
    EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("Kurz"), QString(11, QLatin1Char('y'))); }), 3163);
}

TEST_F(Werte, parameterMitSqlWirdAlsTextGespeichert)
{
    const QString evil = QStringLiteral("x'); DROP TABLE tblWerte; --");
    db.appendField(QStringLiteral("tblWerte"), field(QStringLiteral("Frei"), dbMemo));
    db.execute(QStringLiteral("INSERT INTO tblWerte (Frei) VALUES (?)"), {evil});
    EXPECT_EQ(column(db, QStringLiteral("SELECT Frei FROM tblWerte WHERE Frei = ?"), {evil}), QStringList{evil});
    EXPECT_TRUE(db.tableExists(QStringLiteral("tblWerte")));
}

TEST_F(Werte, ergebnisfeldSetztWertInDenFeldtypUm)
{
    db.execute(QStringLiteral("INSERT INTO tblWerte (Kurz) VALUES ('x')"));
    struct Case {
        const char *feld;
        QVariant geschrieben;
        QVariant gelesen;
    };
    const QList<Case> cases = {
        {"Gross", QStringLiteral("42"), 42},
        {"Gross", 2.5, 2}, // halves to the even neighbour
        {"Betrag", QStringLiteral("1,5"), 1.5},
        {"JaNein", 2, true},
        {"JaNein", 0, false},
        {"Datum", QDate(2024, 1, 5), QDateTime(QDate(2024, 1, 5), QTime(0, 0))},
        {"Datum", QStringLiteral("05.01.2024"), QDateTime(QDate(2024, 1, 5), QTime(0, 0))},
        {"Kurz", 12, QStringLiteral("12")},
    };
    for (const Case &c : cases) {
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM tblWerte"));
        rs.edit();
        rs.setValue(QString::fromLatin1(c.feld), c.geschrieben);
        rs.update();
        EXPECT_EQ(rs.value(QString::fromLatin1(c.feld)), c.gelesen) << c.feld;
        EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT * FROM tblWerte")).value(QString::fromLatin1(c.feld)), c.gelesen)
            << c.feld;
    }
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM tblWerte"));
    rs.edit();
    EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("Gross"), QStringLiteral("zwölf")); }), 3421);
    EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("Datum"), QStringLiteral("31.02.2024")); }), 3421);
}

TEST_F(Werte, ausdruckUeberDatumsfeldIstEinDatum)
{
    db.execute(QStringLiteral("INSERT INTO tblWerte (Datum) VALUES (?), (?)"),
               {QDate(2023, 12, 24), QDateTime(QDate(2024, 1, 2), QTime(8, 0))});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT max(Datum) AS Letzter, count(*) AS Anzahl FROM tblWerte"));
    EXPECT_EQ(rs.value(QStringLiteral("Letzter")), QVariant(QDateTime(QDate(2024, 1, 2), QTime(8, 0))));
    EXPECT_EQ(rs.value(QStringLiteral("Anzahl")), QVariant(2));
}

} // namespace
