// The reservation dialog's hand-over to the block-booking program: the VAT
// rate and the settings rows, the start, the save before it, closing a running
// block-booking program, following what it writes, the end of the watch and
// the remark copy to the block.
#include "tests/handovers/uebergabe_support.h"

#include "common/installationsvariable.h"
#include "main/startup/einstellungswerte.h"
#include "platform/core/twips.h"

#include <QCoreApplication>

using namespace stavenor;
using plat::statecolor::Green;

namespace uebergabetest {
namespace {

class Blockuebergabe : public UebergabeTest {
protected:
    void SetUp() override
    {
        UebergabeTest::SetUp();
        programmAnlegen("Talverin");
    }
    // The save of the button, as the dialog's save would answer.
    static void speichernErgibt(bool ok)
    {
        ReservierungsFenster::Speichern() = [ok](ReservierungsFenster &) { return ok; };
    }
    static void klicken(ReservierungsFenster *f) { plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBlockbuchung"))); }
};

TEST_F(Blockuebergabe, WritesTheVatRateOfTheDepartureAsGermanText)
{
    restest::Zeile z;
    z.id = 1234;
    z.von = QDate(2010, 8, 12);
    z.bis = QDate(2010, 8, 15);
    speichern(z);
    struct Fall {
        const char *satz;
        const char *bis;
        const char *erwartet;
    } fälle[] = {
        {"19", "15.08.2010", "19"},
        {"7.5", "15.08.2010", "7,5"},
        {"7", "", "7"},
    };
    speichernErgibt(true);
    for (const Fall &fall : fälle) {
        SCOPED_TRACE(fall.satz);
        sql("DELETE FROM tbSteuerschluessel");
        // A former standard rate until 2005 and the current one.
        sql("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, Standard, StandardGueltigBis) "
            "VALUES (1, 16, -1, ?)",
            {QDateTime(QDate(2005, 1, 1), QTime(0, 0))});
        sql("INSERT INTO tbSteuerschluessel (IDSteuerschluessel, Steuersatz, Standard) VALUES (2, ?, -1)",
            {QString::fromLatin1(fall.satz).toDouble()});
        objMwStFreigeben();
        ReservierungsFenster *f = öffnen(1234);
        ASSERT_NE(f, nullptr);
        plat::setText(s(f, "fldBis"), QString::fromLatin1(fall.bis));
        klicken(f);
        EXPECT_EQ(wert("SELECT F1 FROM tblParameter WHERE Satz = 'MWST'").toString(), fall.erwartet);
        frmReservierung::Instanz().Schließen();
    }
    EXPECT_EQ(starter.calls.size(), 3);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Blockuebergabe, StartsTheProgramWithTheIdAndRemembersIt)
{
    restest::Zeile z;
    z.id = 1234;
    speichern(z);
    // No row "MWST": nothing is written, the program starts all the same.
    sql("DELETE FROM tblParameter WHERE Satz = 'MWST'");
    speichernErgibt(true);
    ReservierungsFenster *f = öffnen(1234);
    ASSERT_NE(f, nullptr);
    klicken(f);
    ASSERT_EQ(starter.calls.size(), 1);
    EXPECT_TRUE(starter.calls.at(0).binary.endsWith(QStringLiteral("/Talverin")));
    EXPECT_EQ(starter.calls.at(0).arguments, "1234");
    EXPECT_TRUE(wert("SELECT F1 FROM tblParameter WHERE Satz = 'MWST'").isNull());
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblParameter WHERE Satz = 'MWST'").toInt(), 0);
    EXPECT_EQ(wert("SELECT F1 FROM tblParameter WHERE Satz = 'BlockBuchung'").toString(), "1234");
    EXPECT_EQ(AktualisierenAngefordert, 1);
    EXPECT_TRUE(s(f, "cmdBlockbuchung")->isEnabled());
    EXPECT_TRUE(f->Block().timeBlock.isActive());

    // The row exists now: a second hand-over updates it.
    sql("UPDATE tblParameter SET F1 = '1' WHERE Satz = 'BlockBuchung'");
    klicken(f);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblParameter WHERE Satz = 'BlockBuchung'").toInt(), 1);
    EXPECT_EQ(wert("SELECT F1 FROM tblParameter WHERE Satz = 'BlockBuchung'").toString(), "1234");
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Blockuebergabe, TheProgramWorksOnTheDataShown)
{
    restest::Zeile z;
    speichern(z);
    speichernErgibt(true);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    const bool beispielVorher = Beispieldaten;
    // The sample data shown: the program is told their file; the real data
    // shown again: it opens its front end.
    for (bool beispiel : {true, false}) {
        Beispieldaten = beispiel;
        klicken(f);
        EXPECT_EQ(qEnvironmentVariable(kBeispieldatenVariable).toStdString(),
                  (beispiel ? PfadBeispiel : QString()).toStdString());
    }
    Beispieldaten = beispielVorher;
    qunsetenv(kBeispieldatenVariable);
    EXPECT_EQ(starter.calls.size(), 2);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Blockuebergabe, ARefusedSaveStopsUnlessTheReservationIsBilled)
{
    restest::Zeile z;
    speichern(z);
    speichernErgibt(false);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbOK);
    klicken(f);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, "Die Reservierung konnte nicht gespeichert werden");
    EXPECT_EQ(antworten.messages().at(0).title, "Speicherkontrolle");
    EXPECT_EQ(antworten.messages().at(0).buttons, plat::Buttons::OK);
    EXPECT_TRUE(starter.calls.isEmpty());
    EXPECT_TRUE(s(f, "cmdBlockbuchung")->isEnabled());
    EXPECT_EQ(AktualisierenAngefordert, 0);

    // Billed: the save button is disabled, the reservation counts as saved.
    f->Abrechnen(1);
    ASSERT_FALSE(s(f, "cmdReservieren")->isEnabled());
    klicken(f);
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(starter.calls.size(), 1);
}

TEST_F(Blockuebergabe, AMissingProgramShowsTheErrorAndLeavesTheButtonDisabled)
{
    QFile::remove(env.file(QStringLiteral("Talverin")));
    restest::Zeile z;
    speichern(z);
    speichernErgibt(true);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbOK);
    klicken(f);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages().at(0).text, plat::VbError::standardDescription(53));
    EXPECT_EQ(antworten.messages().at(0).title, restest::kTitel);
    EXPECT_TRUE(starter.calls.isEmpty());
    EXPECT_FALSE(s(f, "cmdBlockbuchung")->isEnabled());
    EXPECT_EQ(AktualisierenAngefordert, 0);
}

TEST_F(Blockuebergabe, ClosesARunningBlockBookingProgramFirst)
{
    restest::Zeile z;
    speichern(z);
    speichernErgibt(true);
    Fensterprogramm laufend(QStringLiteral("Blockbuchungen (Test)"));
    ASSERT_TRUE(warten([] { return FensterSuchen(true, QStringLiteral("blockbuchungen (test)")); }));
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    klicken(f);
    EXPECT_TRUE(beendet(laufend.prozess));
    EXPECT_EQ(starter.calls.size(), 1);
}

TEST_F(Blockuebergabe, TheWatchShowsWhatTheProgramWritesAndKeepsOtherEdits)
{
    restest::Zeile z;
    speichern(z);
    speichernErgibt(true);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    // The program runs and has not shown its window yet.
    starter.processId = QCoreApplication::applicationPid();
    klicken(f);
    EXPECT_EQ(text(f, "Änderung"), "Nein");

    // What the block-booking program writes.
    sql("INSERT INTO tbBlockbuchung (IDBlockbuchung, IDBelegung, Master) VALUES (1, 1, -1)");
    sql("UPDATE tblBelegung SET PreisProNacht = 50, Preis = 150, Fix = -1, Checked = -1 WHERE ID = 1");
    f->Block().timeBlock_Timer();
    EXPECT_EQ(text(f, "cboTarif"), "50,00");
    EXPECT_EQ(text(f, "fldPreis"), "150,00");
    EXPECT_EQ(plat::checkValue(s(f, "chFix")), 1);
    EXPECT_EQ(text(f, "lbChecked"), "&Checked in");
    EXPECT_EQ(farbe(f, "lbChecked"), Green);
    EXPECT_EQ(farbe(f, "cmdHeute"), Green);
    EXPECT_EQ(farbe(f, "cmdBlockbuchung"), Green);
    EXPECT_TRUE(s(f, "cmdBemBlock")->isEnabled());
    EXPECT_EQ(text(f, "Änderung"), "Nein");
    EXPECT_TRUE(f->Block().timeBlock.isActive());

    // A remark typed meanwhile keeps the reservation marked changed.
    plat::setText(s(f, "fldInfo"), QStringLiteral("Spätanreise"));
    sql("UPDATE tblBelegung SET PreisProNacht = 55 WHERE ID = 1");
    f->Block().timeBlock_Timer();
    EXPECT_EQ(text(f, "cboTarif"), "55,00");
    EXPECT_EQ(text(f, "fldInfo"), "Spätanreise");
    EXPECT_EQ(text(f, "Änderung"), "Ja");

    // The program deletes the base reservation: the next tick closes the
    // dialog without a question.
    sql("DELETE FROM tblBelegung WHERE ID = 1");
    f->Block().timeBlock_Timer();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->Block().timeBlock.isActive());
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Blockuebergabe, TheWatchEndsOnceTheStartedProgramHasGone)
{
    restest::Zeile z;
    speichern(z);
    speichernErgibt(true);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    // A started process that has shown no window yet keeps the watch on.
    QProcess programm;
    programm.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(programm.waitForStarted(30000));
    starter.processId = programm.processId();
    klicken(f);
    f->Block().timeBlock_Timer();
    f->Block().timeBlock_Timer();
    EXPECT_TRUE(f->Block().timeBlock.isActive());
    EXPECT_FALSE(f->Block().timerKontrolle.isActive());
    // It ends without a window: the next tick hands over to the final refresh.
    programm.kill();
    programm.waitForFinished(30000);
    f->Block().timeBlock_Timer();
    EXPECT_FALSE(f->Block().timeBlock.isActive());
    EXPECT_TRUE(f->Block().timerKontrolle.isActive());
    sql("UPDATE tblBelegung SET Preis = 99 WHERE ID = 1");
    f->Block().timerKontrolle_Timer();
    EXPECT_EQ(text(f, "fldPreis"), "99,00");
    EXPECT_FALSE(f->Block().timerKontrolle.isActive());
    EXPECT_FALSE(f->Block().timeBlock.isActive());
}

TEST_F(Blockuebergabe, TheWatchFollowsTheStartedProgramsWindowUntilItCloses)
{
    restest::Zeile z;
    speichern(z);
    speichernErgibt(true);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    // The started program's window holds back its closing until told.
    Fensterprogramm talverin(QStringLiteral("Blockbuchungen Version 4.05"), {QStringLiteral("--schliessen-wartet")});
    ASSERT_TRUE(warten([] { return FensterSuchen(true, QStringLiteral("Blockbuchung")); }));
    starter.processId = talverin.prozess.processId();
    klicken(f);
    QProcess &p = talverin.prozess;
    ASSERT_TRUE(warten([&p] { return p.canReadLine(); }));
    EXPECT_EQ(p.readLine().trimmed(), "schliesst");
    f->Block().timeBlock_Timer();
    EXPECT_TRUE(f->Block().timeBlock.isActive());
    // The window closes while the process still runs: the watch ends.
    talverin.prozess.write("weiter\n");
    ASSERT_TRUE(warten([] { return !FensterSuchen(true, QStringLiteral("Blockbuchung")); }));
    f->Block().timeBlock_Timer();
    EXPECT_FALSE(f->Block().timeBlock.isActive());
    EXPECT_TRUE(f->Block().timerKontrolle.isActive());
}

TEST_F(Blockuebergabe, ATickDuringASaveWaitsUntilTheSaveHasEnded)
{
    restest::Zeile z;
    speichern(z);
    ReservierungsFenster *f = öffnen(1);
    ASSERT_NE(f, nullptr);
    sql("UPDATE tblBelegung SET Preis = 77 WHERE ID = 1");
    {
        const plat::EventGate::Hold speichert(f->Tor());
        ASSERT_TRUE(QMetaObject::invokeMethod(&f->Block().timeBlock, "timeout", Qt::DirectConnection));
        ASSERT_TRUE(QMetaObject::invokeMethod(&f->Block().timerKontrolle, "timeout", Qt::DirectConnection));
        EXPECT_EQ(text(f, "fldPreis"), "165,00");
    }
    EXPECT_EQ(text(f, "fldPreis"), "77,00");
    EXPECT_FALSE(f->Block().timerKontrolle.isActive());
}

TEST_F(Blockuebergabe, TheRemarkGoesToEveryMemberOfTheBlock)
{
    blockAnlegen();
    ReservierungsFenster *f = öffnen(2);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(s(f, "cmdBemBlock")->isEnabled());
    plat::setText(s(f, "fldInfo"), QStringLiteral("Gruppe O'Neill"));
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBemBlock")));
    for (qint32 id : {1, 2, 3})
        EXPECT_EQ(wert("SELECT Info FROM tblBelegung WHERE ID = ?", {id}).toString(), "Gruppe O'Neill") << id;
    for (qint32 id : {5, 6})
        EXPECT_TRUE(wert("SELECT Info FROM tblBelegung WHERE ID = ?", {id}).isNull()) << id;

    plat::setText(s(f, "fldInfo"), QString());
    plat::press(qobject_cast<QAbstractButton *>(s(f, "cmdBemBlock")));
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblBelegung WHERE Info IS NULL").toInt(), 6);
    frmReservierung::Instanz().Schließen();

    // A reservation in no block changes nothing.
    f = öffnen(6);
    ASSERT_NE(f, nullptr);
    plat::setText(s(f, "fldInfo"), QStringLiteral("Allein"));
    f->Block().cmdBemBlock_Click();
    EXPECT_EQ(wert("SELECT COUNT(*) FROM tblBelegung WHERE Info IS NULL").toInt(), 6);
    EXPECT_TRUE(antworten.records().isEmpty());
}

} // namespace
} // namespace uebergabetest
