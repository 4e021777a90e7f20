// The data-repair pass over the whole main database: the front end's own
// tables and its links, the separators replaced, unpaired double quotes
// removed, system tables and other value types left alone.
#include "main/guests/datenneu.h"
#include "tests/guests/gaeste_support.h"

using namespace stavenor;
using namespace gasttest;

namespace {

using namespace plat::db;

FieldDef feld(const char *name, FieldType typ)
{
    FieldDef f;
    f.name = QString::fromUtf8(name);
    f.type = typ;
    f.allowZeroLength = true;
    return f;
}

const QString kFertig = QStringLiteral("Die Daten wurden überprüft und Fehler wurden behoben.");

class DatenAufbereiten : public GastTest {
protected:
    void SetUp() override
    {
        GastTest::SetUp();
        // Own tables of the front end beside its links.
        for (const char *name : {"tbMSysKopie", "tbLeer", "tbGemischt"})
            Hauptdatenbank.createTable(QString::fromUtf8(name), feld("Wert", dbText));
        Hauptdatenbank.appendField(QStringLiteral("tbGemischt"), feld("Zahl", dbLong));
        Hauptdatenbank.appendField(QStringLiteral("tbGemischt"), feld("Tag", dbDate));
        Hauptdatenbank.appendField(QStringLiteral("tbGemischt"), feld("JaNein", dbBoolean));
        Hauptdatenbank.appendField(QStringLiteral("tbGemischt"), feld("Notiz", dbMemo));
        sql("INSERT INTO tbMSysKopie (Wert) VALUES ('a;b')");
        sql("INSERT INTO tbGemischt (Wert, Zahl, Tag, JaNein, Notiz) VALUES (NULL, 5, ?, -1, 'x~y'), "
            "('\"\"', NULL, NULL, 0, 'ein \"Zitat\" und \"')",
            {QDateTime(QDate(2024, 2, 29), QTime(13, 5))});
        sql("UPDATE Address SET LastName = 'a;b~c', BemerkAdr = 'sagt \"\"\"', FirstName = 'zwei \"\"' WHERE ID = 10");
    }

    static QStringList inhalt(const char *sqlText)
    {
        QStringList zeilen;
        for (Recordset rs = Hauptdatenbank.openRecordset(QString::fromUtf8(sqlText)); !rs.eof(); rs.moveNext()) {
            QStringList werte;
            for (int i = 0; i < rs.fieldCount(); ++i)
                werte << (rs.value(i).isNull() ? QStringLiteral("<Null>") : rs.value(i).toString());
            zeilen << werte.join(QLatin1Char('|'));
        }
        return zeilen;
    }
};

} // namespace

TEST_F(DatenAufbereiten, ErsetztTrennzeichenUndUnpaareAnfuehrungszeichen)
{
    const QStringList gemischtVorher = inhalt("SELECT Zahl, Tag, JaNein FROM tbGemischt ORDER BY rowid");
    antworten.answer(plat::vbOK);
    DatenNeu();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, kFertig);
    EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);

    const QVariantMap maier = adresse(10);
    EXPECT_EQ(maier.value("LastName"), "a,b,c");
    EXPECT_EQ(maier.value("BemerkAdr"), "sagt \"\"");
    EXPECT_EQ(maier.value("FirstName"), "zwei \"\"");
    EXPECT_EQ(maier.value("City"), "München");
    EXPECT_EQ(inhalt("SELECT Wert FROM tbMSysKopie"), QStringList{"a;b"});
    EXPECT_EQ(inhalt("SELECT Wert, Notiz FROM tbGemischt ORDER BY rowid"),
              (QStringList{"<Null>|x,y", "\"\"|ein Zitat\" und \""}));
    EXPECT_EQ(inhalt("SELECT Zahl, Tag, JaNein FROM tbGemischt ORDER BY rowid"), gemischtVorher);
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM tbLeer"), 0);

    // The links still work, also for a connection opened afresh, and a
    // second run changes nothing.
    Hauptdatenbank.close();
    Hauptdatenbank = Database::open(env.file(data::kLokal), passwordConnect());
    EXPECT_EQ(zählen("SELECT COUNT(*) FROM Address"), 5);
    EXPECT_EQ(Hauptdatenbank.linkConnect(QStringLiteral("Address")).left(10), QStringLiteral(";DATABASE="));
    const QStringList adressenVorher = inhalt("SELECT * FROM Address ORDER BY ID");
    const QStringList gemischt = inhalt("SELECT * FROM tbGemischt ORDER BY rowid");
    antworten.answer(plat::vbOK);
    DatenNeu();
    EXPECT_EQ(antworten.messageTexts(), (QStringList{kFertig, kFertig}));
    EXPECT_EQ(inhalt("SELECT * FROM Address ORDER BY ID"), adressenVorher);
    EXPECT_EQ(inhalt("SELECT * FROM tbGemischt ORDER BY rowid"), gemischt);
}

TEST_F(DatenAufbereiten, EinFehlerBeendetDenLaufOhneSchlussmeldung)
{
    Hauptdatenbank.createLink(QStringLiteral("tbFehlt"), QStringLiteral(";DATABASE=fehlt.mdb"), QStringLiteral("tbFehlt"));
    antworten.answer(plat::vbOK);
    DatenNeu();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_NE(antworten.messages()[0].text, kFertig);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(antworten.messages()[0].title, restest::kTitel);
    // What came before the failing link is stored.
    EXPECT_EQ(adresse(10).value("LastName"), "a,b,c");
}
