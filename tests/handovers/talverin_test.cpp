// The block-booking program driven in this process: its command line, the
// front end it opens, what it shows and the rows it writes.
#include "common/betraege.h"
#include "tests/handovers/uebergabe_support.h"

#include "blockbooking/talverinfenster.h"
#include "common/installationsvariable.h"
#include "platform/core/settingsstore.h"
#include "platform/gui/fensterlage.h"
#include "tests/support/fensterverwalter.h"
#include "tests/support/textschau.h"

#include <QGuiApplication>
#include <QScreen>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTableWidget>

using namespace stavenor;

namespace uebergabetest {
namespace {

class Talverin : public UebergabeTest {
protected:
    void SetUp() override
    {
        UebergabeTest::SetUp();
        qunsetenv(kInstallationsVariable);
        plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"),
                          env.file(data::kLokal));
        sql("UPDATE tblParameter SET F1 = '7,5' WHERE Satz = 'MWST'");
        blockAnlegen();
    }
    void TearDown() override
    {
        qunsetenv(kInstallationsVariable);
        qunsetenv(kBeispieldatenVariable);
        UebergabeTest::TearDown();
    }
    template <typename T> static T *teil(QWidget *fenster, const char *name)
    {
        T *w = fenster->findChild<T *>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static QString label(QWidget *fenster, const char *name) { return teil<QLabel>(fenster, name)->text(); }
    // A further data file whose reservation `id` is another guest's.
    static void andereDatei(const QString &pfad, qint32 id, const QString &kürzel)
    {
        plat::db::Database db = plat::db::Database::create(pfad, plat::db::passwordConnect());
        db.execute(QStringLiteral("CREATE TABLE tblBelegung (ID INTEGER, Kürzel TEXT, Von DATETIME, Bis DATETIME, "
                                  "PreisProNacht DOUBLE, Preis DOUBLE, Fix BOOLEAN, Checked BOOLEAN, Zimmernummer INTEGER)"));
        db.execute(QStringLiteral("CREATE TABLE tbZimmernummern (Zimmernummer INTEGER, NeueNummer TEXT)"));
        db.execute(QStringLiteral("CREATE TABLE tbBlockbuchung (IDBlockbuchung INTEGER, IDBelegung INTEGER)"));
        db.execute(QStringLiteral("CREATE TABLE tblParameter (Satz TEXT, F1 TEXT)"));
        db.execute(QStringLiteral("INSERT INTO tblBelegung (ID, Kürzel) VALUES (?, ?)"), {id, kürzel});
        db.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('MWST', '10')"));
        db.close();
    }
};

TEST_F(Talverin, EndsWithoutAWindowWithoutAUsableReservation)
{
    for (const char *argument : {"", "0", "abc", "12a", "-3", "999"}) {
        SCOPED_TRACE(argument);
        EXPECT_EQ(talverin::ProgrammStarten(QString::fromLatin1(argument)), nullptr);
    }
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Talverin, ShowsTheRateTheBaseReservationAndItsBlock)
{
    sql("UPDATE tblBelegung SET PreisProNacht = 45, Preis = 90, Checked = -1 WHERE ID = 2");
    const auto fenster = talverin::ProgrammStarten(QStringLiteral("2"));
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->windowTitle(), "Blockbuchungen Version 4.05");
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(label(fenster.get(), "lbMwSt"), "MwSt: 7,5 %");
    const QString basis = label(fenster.get(), "lbBasis");
    for (const char *teilText : {"Block2", "Zimmer 102", "12.03.2010 bis 14.03.2010", "45,00", "90,00", "eingecheckt"})
        EXPECT_TRUE(basis.contains(QString::fromUtf8(teilText))) << teilText << " in " << basis.toStdString();
    EXPECT_EQ(label(fenster.get(), "lbBlock"), "Blockbuchung 4");
    auto *raster = teil<QTableWidget>(fenster.get(), "grdMitglieder");
    ASSERT_EQ(raster->rowCount(), 3);
    EXPECT_EQ(raster->item(2, 1)->text(), "Block3");

    // No row "MWST", or a text that is no number: no rate.
    for (const char *f1 : std::initializer_list<const char *>{"neunzehn", nullptr}) {
        if (f1)
            sql("UPDATE tblParameter SET F1 = ? WHERE Satz = 'MWST'", {QString::fromLatin1(f1)});
        else
            sql("DELETE FROM tblParameter WHERE Satz = 'MWST'");
        const auto ohne = talverin::ProgrammStarten(QStringLiteral("6"));
        ASSERT_NE(ohne, nullptr);
        EXPECT_EQ(label(ohne.get(), "lbMwSt"), "MwSt: keine");
        EXPECT_EQ(label(ohne.get(), "lbBlock"), "Noch keine Blockbuchung");
    }
}

// The window in the interface font, for a base reservation with a block and
// for one without (its texts differ), with a fixed price and a long room
// name: every label and button shows its text whole.
TEST_F(Talverin, EveryTextOfTheWindowFitsItsControl)
{
    sql("UPDATE tblBelegung SET PreisProNacht = 1245.5, Preis = 12455, Fix = -1, Checked = -1 WHERE ID = 1");
    testsupport::Textschau schau;
    for (const char *basis : {"1", "6"}) {
        const auto fenster = talverin::ProgrammStarten(QString::fromLatin1(basis));
        ASSERT_NE(fenster, nullptr);
        schau.ansehen(fenster.get());
    }
    EXPECT_EQ(schau.fenster(), QStringList{"frmMain"});
    const QStringList befunde = schau.befunde();
    EXPECT_TRUE(befunde.isEmpty()) << befunde.size() << " cut texts:\n"
                                   << befunde.join(QLatin1Char('\n')).toStdString();
}

TEST_F(Talverin, CreatesTheBlockOfABaseReservationInNone)
{
    const auto fenster = talverin::ProgrammStarten(QStringLiteral("6"));
    ASSERT_NE(fenster, nullptr);
    fenster->BlockAnlegen();
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT IDBlockbuchung, Master, BlVorname, BlNachname, WannAngelegt FROM tbBlockbuchung "
                       "WHERE IDBelegung = 6"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(0).toInt(), 5);
    EXPECT_TRUE(rs.value(1).toBool());
    EXPECT_EQ(rs.value(2).toString(), "Anna");
    EXPECT_EQ(rs.value(3).toString(), "Wagner");
    EXPECT_EQ(rs.value(4).toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(label(fenster.get(), "lbBlock"), "Blockbuchung 5");
    // Once in a block, nothing more is created.
    fenster->BlockAnlegen();
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tbBlockbuchung").toInt(), 5);
}

TEST_F(Talverin, ACommonPriceAndTheCheckInGoToTheMembers)
{
    const auto fenster = talverin::ProgrammStarten(QStringLiteral("1"));
    ASSERT_NE(fenster, nullptr);
    teil<QLineEdit>(fenster.get(), "txtPreis")->setText(QStringLiteral("50"));
    fenster->PreisFürAlle();
    for (qint32 id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT PreisProNacht, Preis, Fix, Von, Bis FROM tblBelegung WHERE ID = ?"), {id});
        const qint64 nächte = rs.value(3).toDateTime().date().daysTo(rs.value(4).toDateTime().date());
        EXPECT_DOUBLE_EQ(rs.value(0).toDouble(), 50);
        EXPECT_DOUBLE_EQ(rs.value(1).toDouble(), 50.0 * double(nächte));
        EXPECT_TRUE(rs.value(2).toBool());
    }
    EXPECT_DOUBLE_EQ(wert("SELECT PreisProNacht FROM tblBelegung WHERE ID = 5").toDouble(), 55);

    fenster->CheckedUmschalten();
    for (qint32 id : {1, 2, 3})
        EXPECT_TRUE(wert("SELECT Checked FROM tblBelegung WHERE ID = ?", {id}).toBool()) << id;

    // A price of more than two decimals is stored as shown, to the cent,
    // and each stay's price is its nights times it.
    teil<QLineEdit>(fenster.get(), "txtPreis")->setText(QStringLiteral("33,335"));
    fenster->PreisFürAlle();
    for (qint32 id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT PreisProNacht, Preis, Von, Bis FROM tblBelegung WHERE ID = ?"), {id});
        const qint64 nächte = rs.value(2).toDateTime().date().daysTo(rs.value(3).toDateTime().date());
        EXPECT_DOUBLE_EQ(rs.value(0).toDouble(), 33.34);
        EXPECT_EQ(InCent(rs.value(1).toDouble()), 3334 * nächte);
        EXPECT_DOUBLE_EQ(rs.value(1).toDouble(), Gerundet(rs.value(1).toDouble()));
    }

    // A price that is no number writes nothing.
    teil<QLineEdit>(fenster.get(), "txtPreis")->setText(QStringLiteral("viel"));
    antworten.answer(plat::vbOK);
    fenster->PreisFürAlle();
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_DOUBLE_EQ(wert("SELECT PreisProNacht FROM tblBelegung WHERE ID = 2").toDouble(), 33.34);
}

// "Ein-/Auschecken" checks the block's members in together, and the second
// press checks them all out again, whichever row is chosen; a block with a
// member checked in and one out is checked in first. Each state is shown at
// once, and no reservation outside the block changes.
TEST_F(Talverin, TheSecondPressChecksTheMembersOutAgain)
{
    sql("UPDATE tblBelegung SET Checked = -1 WHERE ID = 2");
    const auto fenster = talverin::ProgrammStarten(QStringLiteral("1"));
    ASSERT_NE(fenster, nullptr);
    auto *raster = teil<QTableWidget>(fenster.get(), "grdMitglieder");
    auto *knopf = teil<QPushButton>(fenster.get(), "cmdChecked");
    ASSERT_EQ(raster->rowCount(), 3);
    const QVariant aussen = wert("SELECT Checked FROM tblBelegung WHERE ID = 5");
    const QRect zelle = raster->visualItemRect(raster->item(1, 1));
    QTest::mouseClick(raster->viewport(), Qt::LeftButton, {}, zelle.center());
    for (const bool erwartet : {true, false, true}) {
        SCOPED_TRACE(erwartet);
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_TRUE(antworten.records().isEmpty());
        for (int zeile = 0; zeile < raster->rowCount(); ++zeile) {
            const qint32 id = raster->item(zeile, 0)->text().toInt();
            EXPECT_EQ(wert("SELECT Checked FROM tblBelegung WHERE ID = ?", {id}).toBool(), erwartet) << id;
            EXPECT_EQ(raster->item(zeile, 7)->text(), erwartet ? "eingecheckt" : "nicht eingecheckt");
        }
        EXPECT_TRUE(label(fenster.get(), "lbBasis").endsWith(erwartet ? ", eingecheckt" : ", nicht eingecheckt"));
        EXPECT_EQ(wert("SELECT Checked FROM tblBelegung WHERE ID = 5"), aussen);
    }
}

TEST_F(Talverin, DeletingTheBaseReservationRemovesItsTwoRows)
{
    const auto fenster = talverin::ProgrammStarten(QStringLiteral("1"));
    ASSERT_NE(fenster, nullptr);
    antworten.answer(plat::vbNo);
    fenster->BasisLöschen();
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblBelegung WHERE ID = 1").toInt(), 1);
    antworten.answer(plat::vbYes);
    fenster->BasisLöschen();
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblBelegung WHERE ID = 1").toInt(), 0);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tbBlockbuchung WHERE IDBelegung = 1").toInt(), 0);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tbBlockbuchung WHERE IDBlockbuchung = 4").toInt(), 2);
    EXPECT_FALSE(fenster->isVisible());
}

// A payment booked on the base reservation keeps it: the deletion is refused
// before the question, and nothing is deleted.
TEST_F(Talverin, ABaseReservationWithAPaymentIsNotDeleted)
{
    sql("INSERT INTO tbZahlung (IDZahlung, IdBelegung, Betrag, ZahlDatum, Zahlart) VALUES "
        "(1, 1, 100, '2026-05-01', 'Bar')");
    const auto fenster = talverin::ProgrammStarten(QStringLiteral("1"));
    ASSERT_NE(fenster, nullptr);
    antworten.answer(plat::vbOK);
    fenster->BasisLöschen();
    EXPECT_EQ(antworten.messageTexts(),
              QStringList{QStringLiteral("Auf die Basisreservierung sind Zahlungen gebucht. Löschen Sie zuerst die "
                                         "Zahlungen oder buchen Sie sie auf eine andere Reservierung um; erst dann kann "
                                         "die Basisreservierung gelöscht werden.")});
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblBelegung WHERE ID = 1").toInt(), 1);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tbBlockbuchung WHERE IDBelegung = 1").toInt(), 1);
    EXPECT_TRUE(fenster->isVisible());
}

TEST_F(Talverin, OpensTheFrontEndOfTheInstallationThatStartedIt)
{
    // Installation 1's front end holds another reservation 1.
    const QString pfad = env.file(QStringLiteral("Loka1.mdb"));
    andereDatei(pfad, 1, QStringLiteral("Zweithaus"));
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("lokalD1"), pfad);
    qputenv(kInstallationsVariable, "1");
    const auto fenster = talverin::ProgrammStarten(QStringLiteral("1"));
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(label(fenster.get(), "lbBasis").contains(QStringLiteral("Zweithaus")));
    EXPECT_EQ(label(fenster.get(), "lbMwSt"), "MwSt: 10 %");
    // Without the variable: installation 0.
    qunsetenv(kInstallationsVariable);
    const auto erste = talverin::ProgrammStarten(QStringLiteral("1"));
    ASSERT_NE(erste, nullptr);
    EXPECT_TRUE(label(erste.get(), "lbBasis").contains(QStringLiteral("Block1")));
}

TEST_F(Talverin, StartedFromStavenorShowingTheSampleDataWorksOnTheSampleFile)
{
    // The front end holds a real guest under the sample reservation's ID; the
    // starting Stavenor names its sample file, the fixture's.
    const QString frontend = env.file(QStringLiteral("Echt.mdb"));
    andereDatei(frontend, 6, QStringLiteral("Echter Gast"));
    plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("LokalDB"), frontend);
    qputenv(kBeispieldatenVariable, QFile::encodeName(env.file(data::kLokal)));
    const auto fenster = talverin::ProgrammStarten(QStringLiteral("6"));
    qunsetenv(kBeispieldatenVariable);
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(label(fenster.get(), "lbBasis").contains(QStringLiteral("Block6")));
    EXPECT_EQ(label(fenster.get(), "lbMwSt"), "MwSt: 7,5 %");
    // Its block is written into the sample file; the real guest keeps none.
    fenster->BlockAnlegen();
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tbBlockbuchung WHERE IDBelegung = 6").toInt(), 1);
    plat::db::Database echt = plat::db::Database::open(frontend, plat::db::passwordConnect());
    EXPECT_EQ(echt.openRecordset(QStringLiteral("SELECT COUNT(*) FROM tbBlockbuchung")).value(0).toInt(), 0);
    echt.close();
    EXPECT_TRUE(antworten.records().isEmpty());
}

// On a screen lower than the window with its frame, under a window manager
// that frames it after it was shown: the window opens wholly on the
// screen's available area.
TEST(TalverinFensterlage, AufEinemKleinenBildschirmGanzZuSehen)
{
    if (!testsupport::fensterverwalterDa())
        GTEST_SKIP() << "Xvfb und openbox fehlen";
    testsupport::aufFensterverwalterLaufen(QStringLiteral("test_handovers"),
                                           QStringLiteral("Talverin.OnTheManagedScreen*"), QSize(800, 480));
}

TEST_F(Talverin, OnTheManagedScreenTheWindowOpensWhollyOnIt)
{
    if (!testsupport::aufDemFensterverwalter())
        GTEST_SKIP() << "nur im Kindprozess des Tests darüber";
    // As the programs' application object does.
    plat::keepWindowPlaces();
    const auto fenster = talverin::ProgrammStarten(QStringLiteral("1"));
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
    (void)QTest::qWaitFor([&] { return fenster->frameGeometry() != fenster->geometry(); }, 5000);
    EXPECT_NE(fenster->frameGeometry(), fenster->geometry()) << "kein Rahmen";
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    (void)QTest::qWaitFor([&] { return frei.contains(fenster->frameGeometry()); }, 5000);
    const QRect r = fenster->frameGeometry();
    EXPECT_TRUE(frei.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

} // namespace
} // namespace uebergabetest
