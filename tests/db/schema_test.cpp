// Schema operations: tables, fields and indexes as the schema steps create
// and change them, with Jet's error numbers when a change is already there.
#include "tests/db/dbfixture.h"

using namespace plat::db;
using namespace dbtest;

namespace {

IndexDef index(const QString &name, QStringList fields, bool primary = false, bool unique = false)
{
    IndexDef i;
    i.name = name;
    i.fields = std::move(fields);
    i.primary = primary;
    i.unique = unique;
    return i;
}

FieldDef fieldOf(Database &db, const QString &table, const QString &name)
{
    for (const FieldDef &f : db.tableDef(table).fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    ADD_FAILURE() << "no field " << name.toStdString();
    return FieldDef();
}

class Schema : public DbTest {
protected:
    Database db;
    void SetUp() override
    {
        db = create(QStringLiteral("Schema.mdb"));
        db.createTable(QStringLiteral("tblBelegung"), field(QStringLiteral("ID"), dbLong));
    }
};

TEST_F(Schema, felderMeldenTypUndGroesseWieJet)
{
    const struct {
        const char *name;
        FieldType type;
        int size;
        int gemeldet;
    } cases[] = {
        {"Kürzel", dbText, 10, 10}, {"Info", dbMemo, 0, 0},    {"Anzahl", dbInteger, 0, 2}, {"Nummer", dbLong, 0, 4},
        {"Preis", dbDouble, 0, 8},  {"Von", dbDate, 0, 8},     {"Gelöscht", dbBoolean, 0, 1},
        {"Bemerkung", dbText, 0, 50}, // without a size: the engine's default
    };
    for (const auto &c : cases)
        db.appendField(QStringLiteral("tblBelegung"), field(QString::fromUtf8(c.name), c.type, c.size));
    db.close();
    db = open(QStringLiteral("Schema.mdb")); // the catalogue lives in the file
    for (const auto &c : cases) {
        const FieldDef f = fieldOf(db, QStringLiteral("tblBelegung"), QString::fromUtf8(c.name));
        EXPECT_EQ(f.type, c.type) << c.name;
        EXPECT_EQ(f.reportedSize(), c.gemeldet) << c.name;
    }
}

TEST_F(Schema, aufzaehlungBehaeltDieSchreibweiseSucheNicht)
{
    db.createTable(QStringLiteral("tbLänder"), field(QStringLiteral("Land"), dbText, 50));
    const QStringList names = db.tableNames();
    EXPECT_EQ(names.mid(0, 2), (QStringList{"tblBelegung", "tbLänder"}));
    EXPECT_TRUE(names.contains(QStringLiteral("MSysFields")));
    for (const TableDef &t : db.tableDefs())
        EXPECT_EQ(t.system, t.name.startsWith(QLatin1String("MSys"))) << t.name.toStdString();
    EXPECT_TRUE(db.tableExists(QStringLiteral("TBLÄNDER")));
    EXPECT_EQ(db.tableDef(QStringLiteral("TBLänDER")).name, QStringLiteral("tbLänder"));
    EXPECT_EQ(errorOf([&] { db.tableDef(QStringLiteral("tbGibtEsNicht")); }), 3265);
}

TEST_F(Schema, wasSchonDaIstGibtJetsFehlernummer)
{
    const QString t = QStringLiteral("tblBelegung");
    db.appendField(t, field(QStringLiteral("Größe"), dbText, 50));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Größe) VALUES (1, 'a'), (2, 'a'), (NULL, 'b')"));
    const struct {
        const char *was;
        std::function<void()> schritt;
        int fehler;
    } cases[] = {
        {"Feld doppelt", [&] { db.appendField(t, field(QStringLiteral("Größe"), dbText, 50)); }, 3012},
        {"Feld anders geschrieben", [&] { db.appendField(t, field(QStringLiteral("GRÖSSE"), dbLong)); }, 0},
        {"Feld mit Umlaut in Großbuchstaben", [&] { db.appendField(t, field(QStringLiteral("GRÖßE"), dbLong)); }, 3012},
        {"Tabelle anders geschrieben", [&] { db.createTable(QStringLiteral("TBLBELEGUNG"), field(QStringLiteral("X"), dbLong)); }, 3012},
        {"Index", [&] { db.createIndex(t, index(QStringLiteral("Groesse"), {QStringLiteral("Größe")})); }, 0},
        {"Index doppelt", [&] { db.createIndex(t, index(QStringLiteral("GROESSE"), {QStringLiteral("ID")})); }, 3284},
        {"eindeutig über Duplikaten", [&] { db.createIndex(t, index(QStringLiteral("GU"), {QStringLiteral("Größe")}, false, true)); }, 3022},
        {"Primärschlüssel über Null", [&] { db.createIndex(t, index(QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true)); }, 3022},
        {"Feld fehlt", [&] { db.createIndex(t, index(QStringLiteral("X"), {QStringLiteral("Fehlt")})); }, 3265},
        {"Tabelle fehlt", [&] { db.appendField(QStringLiteral("tbFehlt"), field(QStringLiteral("X"), dbLong)); }, 3265},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf(c.schritt), c.fehler) << c.was;

    db.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID IS NULL"));
    db.createIndex(t, index(QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true));
    EXPECT_EQ(errorOf([&] { db.createIndex(t, index(QStringLiteral("Zweiter"), {QStringLiteral("Größe")}, true)); }), 3283);
    const TableDef def = db.tableDef(t);
    ASSERT_EQ(def.indexes.size(), 2);
    EXPECT_EQ(def.indexes[1].name, QStringLiteral("PrimaryKey"));
    EXPECT_TRUE(def.indexes[1].primary);
    EXPECT_TRUE(def.indexes[1].unique);
}

TEST_F(Schema, primaerschluesselWeistNullUndDuplikatBeimSchreibenAb)
{
    db.createIndex(QStringLiteral("tblBelegung"), index(QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID) VALUES (1)"));
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO tblBelegung (ID) VALUES (NULL)")); }), 3058);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE tblBelegung SET ID = NULL")); }), 3058);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO tblBelegung (ID) VALUES (1)")); }), 3022);
    EXPECT_EQ(column(db, QStringLiteral("SELECT ID FROM tblBelegung")), QStringList{"1"});
}

TEST_F(Schema, textfeldVerbreiternBehaeltDaten)
{
    db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Info"), dbText, 50));
    db.createIndex(QStringLiteral("tblBelegung"), index(QStringLiteral("InfoIdx"), {QStringLiteral("Info")}));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Info) VALUES (1, ?)"), {QString(50, QLatin1Char('i'))});
    EXPECT_EQ(errorOf([&] {
                  db.execute(QStringLiteral("UPDATE tblBelegung SET Info = ?"), {QString(51, QLatin1Char('i'))});
              }),
              3163);
    db.changeFieldType(QStringLiteral("tblBelegung"), QStringLiteral("Info"), dbText, 255);
    EXPECT_EQ(fieldOf(db, QStringLiteral("tblBelegung"), QStringLiteral("Info")).reportedSize(), 255);
    db.execute(QStringLiteral("UPDATE tblBelegung SET Info = ? WHERE ID = 1"), {QString(255, QLatin1Char('j'))});
    EXPECT_EQ(column(db, QStringLiteral("SELECT length(Info) FROM tblBelegung")), QStringList{"255"});
    EXPECT_EQ(errorOf([&] { db.changeFieldType(QStringLiteral("tblBelegung"), QStringLiteral("Info"), dbText, 100); }),
              3163);
    EXPECT_EQ(fieldOf(db, QStringLiteral("tblBelegung"), QStringLiteral("Info")).reportedSize(), 255);
}

TEST_F(Schema, typWechselBehaeltDatenIndizesUndRowids)
{
    db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Anzahl"), dbInteger));
    db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Code"), dbText, 10));
    db.createIndex(QStringLiteral("tblBelegung"), index(QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Anzahl, Code) VALUES (1, 7, '12'), (2, -3, NULL), (3, 32767, 'x')"));
    db.execute(QStringLiteral("DELETE FROM tblBelegung WHERE ID = 2"));
    const QStringList rowidsBefore = column(db, QStringLiteral("SELECT rowid FROM tblBelegung ORDER BY ID"));

    db.changeFieldType(QStringLiteral("tblBelegung"), QStringLiteral("Anzahl"), dbLong, 0);
    EXPECT_EQ(fieldOf(db, QStringLiteral("tblBelegung"), QStringLiteral("Anzahl")).reportedSize(), 4);
    EXPECT_EQ(column(db, QStringLiteral("SELECT Anzahl FROM tblBelegung ORDER BY ID")), (QStringList{"7", "32767"}));
    EXPECT_EQ(column(db, QStringLiteral("SELECT rowid FROM tblBelegung ORDER BY ID")), rowidsBefore);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO tblBelegung (ID) VALUES (1)")); }), 3022);

    // A text that is no number stops the change before anything is altered.
    EXPECT_EQ(errorOf([&] { db.changeFieldType(QStringLiteral("tblBelegung"), QStringLiteral("Code"), dbLong, 0); }), 3421);
    EXPECT_EQ(fieldOf(db, QStringLiteral("tblBelegung"), QStringLiteral("Code")).type, dbText);
    db.execute(QStringLiteral("UPDATE tblBelegung SET Code = '5' WHERE ID = 3"));
    db.changeFieldType(QStringLiteral("tblBelegung"), QStringLiteral("Code"), dbLong, 0);
    EXPECT_EQ(column(db, QStringLiteral("SELECT typeof(Code) || Code FROM tblBelegung ORDER BY ID")),
              (QStringList{"integer12", "integer5"}));
}

TEST_F(Schema, feldUmbenennenNimmtDatenUndIndexMit)
{
    db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("BemerkungPo"), dbText, 50));
    db.createIndex(QStringLiteral("tblBelegung"), index(QStringLiteral("Bem"), {QStringLiteral("BemerkungPo")}));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, BemerkungPo) VALUES (1, 'alt')"));
    db.renameField(QStringLiteral("tblBelegung"), QStringLiteral("bemerkungpo"), QStringLiteral("BemerkungPo1"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT BemerkungPo1 FROM tblBelegung")), QStringList{"alt"});
    EXPECT_EQ(db.tableDef(QStringLiteral("tblBelegung")).indexes.at(0).fields, QStringList{"BemerkungPo1"});
    EXPECT_EQ(fieldOf(db, QStringLiteral("tblBelegung"), QStringLiteral("BemerkungPo1")).reportedSize(), 50);
    EXPECT_EQ(errorOf([&] { db.renameField(QStringLiteral("tblBelegung"), QStringLiteral("BemerkungPo"), QStringLiteral("X")); }),
              3265);
    EXPECT_EQ(errorOf([&] { db.renameField(QStringLiteral("tblBelegung"), QStringLiteral("ID"), QStringLiteral("BEMERKUNGPO1")); }),
              3012);
    db.renameField(QStringLiteral("tblBelegung"), QStringLiteral("ID"), QStringLiteral("Id")); // case only
    EXPECT_EQ(db.tableDef(QStringLiteral("tblBelegung")).fields.at(0).name, QStringLiteral("Id"));
}

TEST_F(Schema, leereZeichenfolgeNachEinstellung)
{
    db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Name"), dbText, 20, false));
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO tblBelegung (Name) VALUES ('')")); }), 3315);
    db.execute(QStringLiteral("INSERT INTO tblBelegung (Name) VALUES (NULL)"));
    db.setAllowZeroLength(QStringLiteral("tblBelegung"), QStringLiteral("Name"), true);
    db.execute(QStringLiteral("INSERT INTO tblBelegung (Name) VALUES ('')"));
    EXPECT_TRUE(fieldOf(db, QStringLiteral("tblBelegung"), QStringLiteral("Name")).allowZeroLength);
    db.setAllowZeroLength(QStringLiteral("tblBelegung"), QStringLiteral("Name"), false);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE tblBelegung SET Name = '' WHERE Name IS NULL")); }), 3315);
    EXPECT_EQ(column(db, QStringLiteral("SELECT count(*) FROM tblBelegung")), QStringList{"2"});
}

TEST_F(Schema, schluesselvorgabeVergibtWachsendeNummern)
{
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID) VALUES (NULL), (5)")); // before the default: kept as they are
    db.setDefaultValue(QStringLiteral("tblBelegung"), QStringLiteral("ID"), QStringLiteral("GenUniqueID( )"));
    EXPECT_EQ(fieldOf(db, QStringLiteral("tblBelegung"), QStringLiteral("ID")).defaultValue, QStringLiteral("GenUniqueID( )"));
    db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Wer"), dbText, 10));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (Wer) VALUES ('a')"));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Wer) VALUES (20, 'b')"));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (Wer) VALUES ('c')"));
    db.execute(QStringLiteral("DELETE FROM tblBelegung WHERE Wer = 'c'"));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (Wer) VALUES ('d')"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT coalesce(ID, 'Null') || Wer FROM tblBelegung WHERE Wer IS NOT NULL ORDER BY rowid")),
              (QStringList{"6a", "20b", "22d"}));
    EXPECT_EQ(column(db, QStringLiteral("SELECT coalesce(ID, 'Null') FROM tblBelegung WHERE Wer IS NULL ORDER BY rowid")),
              (QStringList{"Null", "5"}));

    // the other spelling, on a new table, read back through a result set
    db.createTable(QStringLiteral("tbRechnungen"), field(QStringLiteral("ReNummer"), dbLong));
    db.setDefaultValue(QStringLiteral("tbRechnungen"), QStringLiteral("ReNummer"), QStringLiteral("GenUniqueID()"));
    db.appendField(QStringLiteral("tbRechnungen"), field(QStringLiteral("Text"), dbText, 10));
    Recordset rs = db.openRecordset(QStringLiteral("tbRechnungen"));
    for (const char *t : {"x", "y"}) {
        rs.addNew();
        rs.setValue(QStringLiteral("Text"), QString::fromLatin1(t));
        rs.update();
    }
    rs.moveToLastModified();
    EXPECT_EQ(rs.value(QStringLiteral("ReNummer")), QVariant(2));
}

TEST_F(Schema, konstanteVorgabeGiltFuerNeueZeilen)
{
    db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Abgerechnet"), dbInteger));
    db.createIndex(QStringLiteral("tblBelegung"), index(QStringLiteral("PrimaryKey"), {QStringLiteral("ID")}, true));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID) VALUES (1)"));
    db.setDefaultValue(QStringLiteral("tblBelegung"), QStringLiteral("Abgerechnet"), QStringLiteral("0"));
    db.execute(QStringLiteral("INSERT INTO tblBelegung (ID) VALUES (2)"));
    EXPECT_EQ(column(db, QStringLiteral("SELECT coalesce(Abgerechnet, 'Null') FROM tblBelegung ORDER BY ID")),
              (QStringList{"Null", "0"}));
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO tblBelegung (ID) VALUES (2)")); }), 3022);
}

TEST_F(Schema, fehlgeschlagenerSchrittInTransaktionWirdZurueckgerollt)
{
    db.beginTrans();
    db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Neu"), dbText, 10));
    db.createTable(QStringLiteral("tbNeu"), field(QStringLiteral("X"), dbLong));
    db.rollback();
    EXPECT_FALSE(db.tableExists(QStringLiteral("tbNeu")));
    EXPECT_EQ(db.tableDef(QStringLiteral("tblBelegung")).fields.size(), 1);
    db.appendField(QStringLiteral("tblBelegung"), field(QStringLiteral("Neu"), dbText, 10));
    EXPECT_EQ(db.tableDef(QStringLiteral("tblBelegung")).fields.size(), 2);
}

} // namespace
