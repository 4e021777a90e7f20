// Result sets: moving over the rows, reading fields by name and position,
// and writing changes back by rowid, also in tables without a key and in
// results over joins.
#include "tests/db/dbfixture.h"

using namespace plat::db;
using namespace dbtest;

namespace {

class Ergebnis : public DbTest {
protected:
    Database db;
    void SetUp() override
    {
        db = create(QStringLiteral("Zentral.mdb"));
        db.createTable(QStringLiteral("tbZahlart"), field(QStringLiteral("Zahlarten"), dbText, 50));
        db.createTable(QStringLiteral("Address"), field(QStringLiteral("ID"), dbLong));
        db.setDefaultValue(QStringLiteral("Address"), QStringLiteral("ID"), QStringLiteral("GenUniqueID( )"));
        db.appendField(QStringLiteral("Address"), field(QStringLiteral("LastName"), dbText, 50));
        db.appendField(QStringLiteral("Address"), field(QStringLiteral("IDÜberAdresse"), dbLong));
        db.createTable(QStringLiteral("tblBelegung"), field(QStringLiteral("ID"), dbLong));
        db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("GastID"), dbLong));
        db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Info"), dbText, 50));
    }
};

TEST_F(Ergebnis, bewegungUndGrenzen)
{
    Recordset leer = db.openRecordset(QStringLiteral("tbZahlart"));
    EXPECT_TRUE(leer.eof());
    EXPECT_TRUE(leer.bof());
    EXPECT_EQ(leer.recordCount(), 0);
    for (auto move : {&Recordset::moveFirst, &Recordset::moveLast, &Recordset::moveNext, &Recordset::movePrevious})
        EXPECT_EQ(errorOf([&] { (leer.*move)(); }), 3021);
    EXPECT_EQ(errorOf([&] { leer.value(0); }), 3021);

    db.execute(QStringLiteral("INSERT INTO tbZahlart VALUES ('bar'), ('EC'), ('Kreditkarte')"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT Zahlarten FROM tbZahlart ORDER BY rowid"));
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.value(0), QVariant(QStringLiteral("bar")));
    rs.moveLast();
    EXPECT_EQ(rs.value(QStringLiteral("zahlarten")), QVariant(QStringLiteral("Kreditkarte")));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), 3021);
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(rs.value(0), QVariant(QStringLiteral("EC")));
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(errorOf([&] { rs.movePrevious(); }), 3021);
    EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("Gibtsnicht")); }), 3265);
    EXPECT_EQ(errorOf([&] { rs.value(5); }), 3265);
}

TEST_F(Ergebnis, aendernOhneSchluesselTrifftNurDieeineZeile)
{
    // Two identical rows in a table without any key.
    db.execute(QStringLiteral("INSERT INTO tbZahlart VALUES ('bar'), ('bar'), ('EC')"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT Zahlarten FROM tbZahlart WHERE Zahlarten = 'BAR'"));
    ASSERT_EQ(rs.recordCount(), 2);
    rs.moveNext();
    rs.edit();
    rs.setValue(0, QStringLiteral("Bar (neu)"));
    rs.update();
    EXPECT_EQ(rs.value(0), QVariant(QStringLiteral("Bar (neu)")));
    EXPECT_EQ(column(db, QStringLiteral("SELECT Zahlarten FROM tbZahlart ORDER BY rowid")),
              (QStringList{"bar", "Bar (neu)", "EC"}));
    rs.moveFirst();
    rs.deleteRecord();
    EXPECT_EQ(errorOf([&] { rs.value(0); }), 3167);
    EXPECT_EQ(column(db, QStringLiteral("SELECT Zahlarten FROM tbZahlart ORDER BY rowid")),
              (QStringList{"Bar (neu)", "EC"}));
}

TEST_F(Ergebnis, loeschenBisZumEnde)
{
    db.execute(QStringLiteral("INSERT INTO tbZahlart VALUES ('a'), ('b'), ('c')"));
    Recordset rs = db.openRecordset(QStringLiteral("tbZahlart"));
    int rounds = 0;
    while (!rs.eof()) {
        rs.deleteRecord();
        rs.moveNext();
        ++rounds;
    }
    EXPECT_EQ(rounds, 3);
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM tbZahlart")), QStringList{"0"});
}

TEST_F(Ergebnis, neueZeileMitVergebenemSchluesselLesen)
{
    db.execute(QStringLiteral("INSERT INTO Address (LastName) VALUES ('Alt')"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Address WHERE ID = -1"));
    rs.addNew();
    EXPECT_TRUE(rs.value(QStringLiteral("ID")).isNull());
    rs.setValue(QStringLiteral("LastName"), QStringLiteral("Neu"));
    rs.update();
    EXPECT_TRUE(rs.eof()); // the position stays where it was
    rs.moveToLastModified();
    EXPECT_EQ(rs.value(QStringLiteral("ID")), QVariant(2));
    EXPECT_EQ(rs.value(QStringLiteral("LastName")), QVariant(QStringLiteral("Neu")));
    EXPECT_EQ(rs.recordCount(), 1);

    // a failing write leaves the edit open and writes nothing
    rs.addNew();
    rs.setValue(QStringLiteral("LastName"), QStringLiteral("Dritter"));
    rs.setValue(QStringLiteral("ID"), 2);
    db.createIndex(QStringLiteral("Address"), IndexDef{QStringLiteral("PrimaryKey"), true, true, {QStringLiteral("ID")}});
    EXPECT_EQ(errorOf([&] { rs.update(); }), 3022);
    EXPECT_EQ(rs.editMode(), Recordset::EditAdd);
    rs.setValue(QStringLiteral("ID"), QVariant());
    rs.update();
    rs.moveToLastModified();
    EXPECT_EQ(rs.value(QStringLiteral("ID")), QVariant(3));
    EXPECT_EQ(errorOf([&] { rs.update(); }), 3020);
}

TEST_F(Ergebnis, aendernUeberJoinSchreibtInDieTabelleDesFeldes)
{
    db.execute(QStringLiteral("INSERT INTO Address (LastName) VALUES ('Gast'), ('Zweiter')"));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, GastID, Info) VALUES (10, 1, 'x'), (11, 2, 'y')"));
    // The key of tblBelegung is left out of the select.
    Recordset rs = db.openRecordset(QStringLiteral(
        "SELECT tblBelegung.Info, Address.LastName, Address.ID, tblBelegung.GastID FROM tblBelegung "
        "INNER JOIN Address ON tblBelegung.GastID = Address.ID ORDER BY tblBelegung.ID"));
    rs.moveNext();
    rs.edit();
    rs.setValue(QStringLiteral("Info"), QStringLiteral("geändert"));
    rs.setValue(QStringLiteral("LastName"), QStringLiteral("Zweiter (neu)"));
    rs.update();
    EXPECT_EQ(column(db, QStringLiteral("SELECT Info FROM tblBelegung ORDER BY ID")), (QStringList{"x", "geändert"}));
    EXPECT_EQ(column(db, QStringLiteral("SELECT LastName FROM Address ORDER BY ID")), (QStringList{"Gast", "Zweiter (neu)"}));
    EXPECT_EQ(rs.value(QStringLiteral("LastName")), QVariant(QStringLiteral("Zweiter (neu)")));
}

TEST_F(Ergebnis, selbstverknuepfungAendertDieRichtigeSeite)
{
    // Address 3 names a parent 99 that does not exist; address 2 names 1, which does.
    db.execute(QStringLiteral("INSERT INTO Address (LastName, IDÜberAdresse) VALUES ('A', NULL), ('B', 1), ('C', 99)"));
    Recordset rs = db.openRecordset(QStringLiteral(
        "SELECT Address.ID, Address_1.IDÜberAdresse FROM Address RIGHT JOIN Address AS Address_1 "
        "ON Address.ID = Address_1.IDÜberAdresse WHERE (((Address.ID) Is Null) AND ((Address_1.IDÜberAdresse) Is Not Null));"));
    ASSERT_EQ(rs.recordCount(), 1);
    while (!rs.eof()) {
        rs.edit();
        rs.setValue(QStringLiteral("IDÜberAdresse"), QVariant());
        rs.update();
        rs.moveNext();
    }
    EXPECT_EQ(column(db, QStringLiteral("SELECT coalesce(IDÜberAdresse, 'Null') FROM Address ORDER BY ID")),
              (QStringList{"Null", "1", "Null"}));
}

TEST_F(Ergebnis, gleichnamigeFelderEinesJoinsTragenDenTabellennamen)
{
    db.execute(QStringLiteral("INSERT INTO Address (LastName) VALUES ('Gast')"));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, GastID) VALUES (10, 1)"));
    Recordset rs = db.openRecordset(QStringLiteral(
        "SELECT tblBelegung.ID, Address.ID, Address.LastName AS Name FROM tblBelegung, Address WHERE GastID = Address.ID"));
    EXPECT_EQ(rs.fieldName(0), QStringLiteral("tblBelegung.ID"));
    EXPECT_EQ(rs.fieldName(1), QStringLiteral("Address.ID"));
    EXPECT_EQ(rs.fieldName(2), QStringLiteral("Name"));
    EXPECT_EQ(rs.value(QStringLiteral("tblbelegung.id")), QVariant(10));
    EXPECT_EQ(rs.value(QStringLiteral("Address.ID")), QVariant(1));
    EXPECT_EQ(rs.value(QStringLiteral("Address.LastName")), QVariant(QStringLiteral("Gast")));
    EXPECT_EQ(rs.fieldType(2), int(dbText));
}

TEST_F(Ergebnis, nichtAenderbareErgebnisse)
{
    db.execute(QStringLiteral("INSERT INTO tbZahlart VALUES ('bar'), ('bar')"));
    const QStringList readOnly = {
        QStringLiteral("SELECT DISTINCT Zahlarten FROM tbZahlart"),
        QStringLiteral("SELECT Zahlarten FROM tbZahlart GROUP BY Zahlarten"),
        QStringLiteral("SELECT count(*) AS n FROM tbZahlart"),
        QStringLiteral("SELECT Zahlarten FROM tbZahlart UNION SELECT 'x'"),
        QStringLiteral("SELECT z.Zahlarten FROM (SELECT Zahlarten FROM tbZahlart) AS z"),
    };
    for (const QString &sql : readOnly) {
        Recordset rs = db.openRecordset(sql);
        EXPECT_EQ(errorOf([&] { rs.edit(); }), 3027) << sql.toStdString();
        EXPECT_EQ(errorOf([&] { rs.addNew(); }), 3027) << sql.toStdString();
    }
    Recordset rs = db.openRecordset(QStringLiteral("SELECT Zahlarten, upper(Zahlarten) AS Gross FROM tbZahlart"));
    rs.edit();
    EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("Gross"), QStringLiteral("X")); }), 3027);
    EXPECT_EQ(errorOf([&] { Recordset().value(0); }), 3420);
}

// A snapshot, as the grids read it, gives the same fields, types and values
// row by row as a result set that may be edited, and refuses every change.
TEST_F(Ergebnis, schnappschussLiestDasselbeUndIstNichtAenderbar)
{
    db.execute(QStringLiteral("INSERT INTO Address (LastName) VALUES ('Gast'), ('Zweiter'), (NULL)"));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, GastID, Info) VALUES (10, 1, 'x'), (11, 2, NULL), (12, 3, 'z')"));
    const struct {
        QString quelle;
        QVariantList werte;
    } fälle[] = {
        {QStringLiteral("SELECT tblBelegung.ID, Address.ID, Address.LastName AS Name, tblBelegung.Info FROM tblBelegung "
                        "INNER JOIN Address ON tblBelegung.GastID = Address.ID WHERE tblBelegung.ID >= ? ORDER BY Name"),
         {11}},
        {QStringLiteral("tblBelegung"), {}},
        {QStringLiteral("SELECT * FROM Address LEFT JOIN tblBelegung ON tblBelegung.GastID = Address.ID ORDER BY Address.ID"), {}},
    };
    for (const auto &f : fälle) {
        const std::string fall = f.quelle.toStdString();
        Recordset änderbar = db.openRecordset(f.quelle, f.werte);
        Recordset schnappschuss = db.openSnapshot(f.quelle, f.werte);
        ASSERT_EQ(schnappschuss.fieldCount(), änderbar.fieldCount()) << fall;
        ASSERT_EQ(schnappschuss.recordCount(), änderbar.recordCount()) << fall;
        for (int i = 0; i < änderbar.fieldCount(); ++i) {
            EXPECT_EQ(schnappschuss.fieldName(i), änderbar.fieldName(i)) << fall;
            EXPECT_EQ(schnappschuss.fieldType(i), änderbar.fieldType(i)) << fall;
        }
        for (; !änderbar.eof(); änderbar.moveNext(), schnappschuss.moveNext())
            for (int i = 0; i < änderbar.fieldCount(); ++i)
                EXPECT_EQ(schnappschuss.value(i), änderbar.value(i)) << fall << " " << i;
        schnappschuss.moveFirst();
        EXPECT_EQ(errorOf([&] { schnappschuss.edit(); }), 3027) << fall;
        EXPECT_EQ(errorOf([&] { schnappschuss.addNew(); }), 3027) << fall;
        EXPECT_EQ(errorOf([&] { schnappschuss.deleteRecord(); }), 3027) << fall;
    }
    EXPECT_EQ(column(db, QStringLiteral("SELECT coalesce(Info, 'Null') FROM tblBelegung ORDER BY ID")),
              (QStringList{"x", "Null", "z"}));
}

TEST_F(Ergebnis, zeileVonAndererVerbindungGeloescht)
{
    db.execute(QStringLiteral("INSERT INTO tbZahlart VALUES ('bar'), ('EC')"));
    Recordset rs = db.openRecordset(QStringLiteral("tbZahlart"));
    Database other = open(QStringLiteral("Zentral.mdb"));
    other.execute(QStringLiteral("DELETE FROM tbZahlart WHERE Zahlarten = 'bar'"));
    rs.edit();
    rs.setValue(0, QStringLiteral("Bar"));
    EXPECT_EQ(errorOf([&] { rs.update(); }), 3167);
    EXPECT_EQ(errorOf([&] { rs.deleteRecord(); }), 3167);
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0), QVariant(QStringLiteral("EC")));
}

TEST_F(Ergebnis, neuesFeldEinerAnderenVerbindungErscheint)
{
    db.execute(QStringLiteral("INSERT INTO tbZahlart VALUES ('bar')"));
    EXPECT_EQ(db.openRecordset(QStringLiteral("SELECT * FROM tbZahlart")).fieldCount(), 1);
    Database other = open(QStringLiteral("Zentral.mdb"));
    other.appendField(QStringLiteral("tbZahlart"), field(QStringLiteral("Kurz"), dbText, 5));
    other.execute(QStringLiteral("UPDATE tbZahlart SET Kurz = 'b'"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM tbZahlart"));
    ASSERT_EQ(rs.fieldCount(), 2);
    EXPECT_EQ(rs.value(QStringLiteral("Kurz")), QVariant(QStringLiteral("b")));
    rs.edit();
    EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("Kurz"), QStringLiteral("zu lang")); }), 3163);
    rs.setValue(QStringLiteral("Kurz"), QStringLiteral("EC"));
    rs.update();
    EXPECT_EQ(column(other, QStringLiteral("SELECT Kurz FROM tbZahlart")), QStringList{"EC"});
}

TEST_F(Ergebnis, ausfuehrenMeldetGeaenderteZeilen)
{
    db.execute(QStringLiteral("INSERT INTO tbZahlart VALUES ('a'), ('b'), ('c')"));
    EXPECT_EQ(db.execute(QStringLiteral("UPDATE tbZahlart SET Zahlarten = Zahlarten || '!' WHERE Zahlarten <> ?"),
                         {QStringLiteral("B")}),
              2);
    EXPECT_EQ(db.recordsAffected(), 2);
    EXPECT_EQ(db.execute(QStringLiteral("DELETE FROM tbZahlart")), 3);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE tbZahlart SET Zahlarten = ?")); }), 3061);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("SELEC * FROM tbZahlart")); }), 3075);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("SELECT * FROM tbFehlt")); }), 3078);
    // The missing table is named in German words, without the engine's own text.
    try {
        db.execute(QStringLiteral("SELECT * FROM tbFehlt"));
        ADD_FAILURE() << "no error";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("Das Datenbankmodul kann die Eingabetabelle oder Abfrage 'tbFehlt' nicht finden."));
    }
}

} // namespace
