// The data-bound combo box on a database: reading late, choosing by key,
// text and key together, refresh.
#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/controlstate.h"
#include "platform/gui/datacombo.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace plat;

namespace {

class DatenKombi : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    db::Database db;

    DatenKombi()
    {
        if (!QFile::exists(env.file("Velmora.ini")))
            QFile::copy(testsupport::sourceFolder() + "/programm/Velmora.ini", env.file("Velmora.ini"));
        db = db::Database::create(env.file("Adressen.mdb"), db::passwordConnect());
        db.execute("CREATE TABLE Address (ID INTEGER, Name TEXT, Vorname TEXT)");
        db.execute("INSERT INTO Address VALUES (7, 'Wagner', 'Anna'), (3, 'Adler', NULL), (9, 'wagner', 'Bert')");
    }

    static const char *quelle()
    {
        return "SELECT ID, Name || ', ' || COALESCE(Vorname, '') AS Anzeige FROM Address ORDER BY Name, ID";
    }
};

} // namespace

TEST_F(DatenKombi, ZeilenWerdenErstBeimBedarfGelesen)
{
    DataCombo combo;
    combo.setRowSource(db, quelle());
    combo.setListField("anzeige");
    combo.setBoundColumn("ID");
    EXPECT_FALSE(combo.rowsLoaded());
    setText(&combo, "Wag");
    EXPECT_FALSE(combo.rowsLoaded());
    ASSERT_EQ(combo.rowCount(), 3);
    EXPECT_TRUE(combo.rowsLoaded());
    EXPECT_EQ(combo.text(), "Wag");
    EXPECT_EQ(combo.rowText(0), "Adler, ");
    EXPECT_EQ(combo.rowKey(0).toInt(), 3);
}

TEST_F(DatenKombi, GebundenerWertWaehltDieZeileUndUmgekehrt)
{
    DataCombo combo;
    combo.setRowSource(db, quelle());
    combo.setListField("Anzeige");
    combo.setBoundColumn("ID");
    QStringList spur;
    onClick(&combo, [&] { spur << "Click " + combo.boundText().toString(); });
    // The key is there together with the text.
    onChange(&combo, [&] { spur << "Change " + combo.text() + " " + combo.boundText().toString(); });

    combo.setBoundText(9);
    EXPECT_EQ(combo.text(), "wagner, Bert");
    EXPECT_EQ(combo.boundText().toInt(), 9);
    // A key given as text is the same key.
    combo.setBoundText(QString("7"));
    EXPECT_EQ(combo.text(), "Wagner, Anna");
    EXPECT_EQ(spur, (QStringList{"Change wagner, Bert 9", "Click 9", "Change Wagner, Anna 7", "Click 7"}));

    // The user opens the list (which reads the rows) and chooses a row:
    // text and key together.
    ASSERT_EQ(combo.rowCount(), 3);
    combo.setCurrentIndex(0);
    EXPECT_EQ(combo.text(), "Adler, ");
    EXPECT_EQ(combo.boundText().toInt(), 3);

    // A typed text finds the row with that text, regardless of case.
    setText(&combo, "WAGNER, BERT");
    EXPECT_EQ(combo.boundText().toInt(), 9);
    setText(&combo, "Niemand");
    EXPECT_TRUE(combo.boundText().isNull());

    // A key no row has clears the text.
    combo.setBoundText(1234);
    EXPECT_EQ(combo.text(), "");
    EXPECT_TRUE(combo.boundText().isNull());
}

TEST_F(DatenKombi, GebundenerWertVorDemLesenHoltNurSeineZeile)
{
    DataCombo combo;
    combo.setRowSource(db, QString(quelle()) + ";");
    combo.setListField("Anzeige");
    combo.setBoundColumn("ID");
    QStringList spur;
    onClick(&combo, [&] { spur << "Click " + combo.boundText().toString(); });
    onChange(&combo, [&] { spur << "Change " + combo.text(); });
    combo.setBoundText(9);
    EXPECT_FALSE(combo.rowsLoaded());
    EXPECT_EQ(combo.text(), "wagner, Bert");
    EXPECT_EQ(combo.boundText().toInt(), 9);
    EXPECT_FALSE(combo.rowsLoaded());
    EXPECT_EQ(spur, (QStringList{"Change wagner, Bert", "Click 9"}));
    // Read later, the list shows the chosen row.
    EXPECT_EQ(combo.rowCount(), 3);
    EXPECT_EQ(combo.rowKey(combo.currentIndex()).toInt(), 9);
    EXPECT_EQ(combo.boundText().toInt(), 9);

    DataCombo andere;
    andere.setRowSource(db, quelle());
    andere.setListField("Anzeige");
    andere.setBoundColumn("ID");
    andere.setText("x");
    andere.setBoundText(1234);
    EXPECT_EQ(andere.text(), "");
    EXPECT_TRUE(andere.boundText().isNull());
    andere.setBoundText(QVariant());
    EXPECT_FALSE(andere.rowsLoaded());
}

TEST_F(DatenKombi, RefreshLiestNeuUndBehaeltTextUndZeile)
{
    DataCombo combo;
    combo.setRowSource(db, quelle());
    combo.setListField("Anzeige");
    combo.setBoundColumn("ID");
    combo.setBoundText(7);
    db.execute("INSERT INTO Address VALUES (1, 'Zander', 'Carl')");
    combo.refresh();
    EXPECT_FALSE(combo.rowsLoaded());
    EXPECT_EQ(combo.rowCount(), 4);
    EXPECT_EQ(combo.text(), "Wagner, Anna");
    EXPECT_EQ(combo.boundText().toInt(), 7);
    EXPECT_EQ(combo.rowText(combo.currentIndex()), "Wagner, Anna");
}

TEST_F(DatenKombi, FehlerDerAbfrageErreichtDenAufrufer)
{
    DataCombo combo;
    combo.setRowSource(db, "SELECT ID FROM Fehlt");
    EXPECT_THROW(combo.rowCount(), VbError);
}

TEST_F(DatenKombi, AuswahlDesEingabefelds)
{
    DataCombo combo;
    combo.setRows({{"Deutschland", 1}, {"Österreich", 2}});
    EXPECT_EQ(combo.rowCount(), 2);
    combo.setText("Deutschland");
    combo.setSelStart(0);
    combo.setSelLength(5);
    EXPECT_EQ(combo.selStart(), 0);
    EXPECT_EQ(combo.selLength(), 5);
    combo.setBoundText(2);
    EXPECT_EQ(combo.text(), "Österreich");
}

TEST_F(DatenKombi, SchluesselAusserhalbDerListeBehaeltDenText)
{
    DataCombo combo;
    combo.setRowSource(db, quelle());
    combo.setListField("Anzeige");
    combo.setBoundColumn("ID");
    int klicks = 0;
    onClick(&combo, [&klicks] { ++klicks; });
    combo.setBoundText(7);
    ASSERT_EQ(klicks, 1);
    combo.setUnlistedKey(QStringLiteral("-1"));
    EXPECT_EQ(combo.text(), "Wagner, Anna");
    EXPECT_EQ(combo.boundText().toString(), "-1");
    EXPECT_EQ(klicks, 1);
    // Typing ends it: the text's own row counts again.
    setText(&combo, "Adler, ");
    EXPECT_EQ(combo.boundText().toInt(), 3);

    // The chosen row picked again from the open list is a choice as well.
    combo.setBoundText(9);
    klicks = 0;
    combo.showPopup();
    emit combo.activated(combo.currentIndex());
    combo.hidePopup();
    EXPECT_EQ(klicks, 1);
}

TEST(Steuerzustand, GesperrtesKombiOeffnetKeineListeUndTabStop)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({"Bonn", "Essen"});
    combo.setCurrentIndex(0);
    setLocked(&combo, true);
    EXPECT_TRUE(isLocked(&combo));
    EXPECT_TRUE(combo.lineEdit()->isReadOnly());
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 0);
    setLocked(&combo, false);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 1);

    setTabStop(&combo, false);
    EXPECT_FALSE(tabStop(&combo));
    setTabStop(&combo, true);
    EXPECT_TRUE(tabStop(&combo));

    const int vorher = beepCount();
    beep();
    EXPECT_EQ(beepCount(), vorher + 1);
}
