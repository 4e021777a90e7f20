// The database-paths dialog: what it shows at load, the file choices and
// their checks, saving, naming the installation, the sample-data switch and
// the ways out.
#include "tests/programstart/startumgebung.h"

#include "main/startup/frmdatenbank.h"
#include "main/startup/frmmaskeaufbauen.h"
#include "main/startup/hauptfenster.h"
#include "main/startup/installation.h"
#include "main/startup/programmstart.h"
#include "main/startup/verknuepfungen.h"
#include "platform/core/dialogs.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace stavenor;
using starttest::Startordner;

namespace {

const QString kFalsch = QStringLiteral("Der Datenbankpfad ist nicht korrekt. Bitte überprüfen Sie die Einstellungen.");

struct Dialogtest : ::testing::Test {
    Startordner ordner;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv{antworten};
    QString quelle, zentral;

    void SetUp() override
    {
        plat::setApplicationTitle(QStringLiteral("Stavenor"));
        ordner.ausgelieferteDateien();
        quelle = ordner.datei(QStringLiteral("Stavenor.mdb"));
        zentral = ordner.datei(QStringLiteral("Zentral.mdb"));
        FensterTitel = QStringLiteral("Haus am See");
    }
    void TearDown() override { frmDatenbank::Entladen(); }

    template <typename T> T *feld(const char *name)
    {
        return frmDatenbank::Laden().findChild<T *>(QString::fromUtf8(name));
    }
    QString text(const char *name) { return feld<QLineEdit>(name)->text(); }
};

} // namespace

TEST_F(Dialogtest, LadenZeigtNurPfadeDieIhrenTestBestehen)
{
    Startordner::setzen(QStringLiteral("Pfad"), zentral); // a file without tblTarife
    Startordner::setzen(QStringLiteral("Zentral"), zentral);
    Startordner::setzen(QStringLiteral("Excel"), QStringLiteral("/nirgends/Sicherung.mdb"));
    frmDatenbank &d = frmDatenbank::Laden();
    EXPECT_TRUE(DatenbankFensterGeladen);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Pfade einstellen"));
    EXPECT_EQ(text("txtDatenbankAktuell"), QString());
    EXPECT_EQ(text("txtZentrale"), zentral);
    EXPECT_EQ(text("txtExcelSicherung"), QStringLiteral("/nirgends/Sicherung.mdb")) << "shown untested";
    EXPECT_EQ(feld<QLabel>("lbQuelldaten")->text(), QStringLiteral("Quelldaten (Stavenor.mdb)"));
    EXPECT_EQ(feld<QLabel>("lbZentral")->text(), QStringLiteral("Gemeinsame Daten (Zentral.mdb)"));
    EXPECT_TRUE(antworten.records().isEmpty());

    frmDatenbank::Entladen();
    EXPECT_FALSE(DatenbankFensterGeladen);
    InstallationsnamenSetzen(2);
    EXPECT_EQ(feld<QLabel>("lbQuelldaten")->text(), QStringLiteral("Quelldaten (Staveno2.mdb)"));
    EXPECT_EQ(feld<QLabel>("lbZentral")->text(), QStringLiteral("Gemeinsame Daten (Zentra2.mdb)"));
    EXPECT_EQ(text("txtZentrale"), QString()) << "installation 2 has its own values";
}

TEST_F(Dialogtest, FrontendAlsDatendateiWirdAbgelehntUndLeertDasFeld)
{
    frmDatenbank &d = frmDatenbank::Laden();
    d.DatenbankAktuellSetzen(quelle);
    d.ZentraleSetzen(zentral);
    for (const QString &name : {QStringLiteral("Lokal.mdb"), QStringLiteral("LOKAL.MDB")}) {
        antworten.answerFile(ordner.datei(name)).answer(plat::vbOK);
        d.cmdÄndern_Click();
        antworten.answerFile(ordner.datei(name)).answer(plat::vbOK);
        d.cmdÄndernZentral_Click();
    }
    EXPECT_EQ(d.DatenbankAktuell(), QString());
    EXPECT_EQ(d.Zentrale(), QString());
    const QList<plat::DialogRecord> m = antworten.messages();
    ASSERT_EQ(m.size(), 4);
    for (const plat::DialogRecord &r : m) {
        EXPECT_EQ(r.text, kFalsch);
        EXPECT_EQ(r.icon, plat::Icon::Exclamation);
        EXPECT_EQ(r.title, QStringLiteral("Stavenor")) << "the program's name, not FensterTitel";
    }
}

TEST_F(Dialogtest, DateiwahlMitFilterStartordnerUndTest)
{
    frmDatenbank &d = frmDatenbank::Laden();
    // A file of the other kind fails its test.
    antworten.answerFile(zentral).answer(plat::vbOK);
    d.cmdÄndern_Click();
    EXPECT_EQ(d.DatenbankAktuell(), QString());
    EXPECT_EQ(antworten.messageTexts(), QStringList{kFalsch});

    antworten.clear();
    antworten.answerFile(quelle).answerFile(zentral);
    d.cmdÄndern_Click();
    d.cmdÄndernZentral_Click();
    EXPECT_EQ(d.DatenbankAktuell(), quelle);
    EXPECT_EQ(d.Zentrale(), zentral);
    ASSERT_EQ(antworten.records().size(), 2);
    const plat::DialogRecord &q = antworten.records()[0];
    EXPECT_FALSE(q.save);
    EXPECT_EQ(q.filter, QStringLiteral("Stavenor.mdb(Stavenor.mdb)|Stavenor.mdb|Access Datenbanken (*.mdb)|*.mdb|"));
    EXPECT_EQ(q.proposed, QStringLiteral("Stavenor.mdb"));
    EXPECT_EQ(QDir::cleanPath(q.folder), QDir::cleanPath(ordner.programmordner())) << "empty field: program folder";
    const plat::DialogRecord &z = antworten.records()[1];
    EXPECT_EQ(z.filter, QStringLiteral("Zentral.mdb(Zentral.mdb)|Zentral.mdb|Access Datenbanken (*.mdb)|*.mdb|"));
    EXPECT_EQ(z.proposed, QStringLiteral("Zentral.mdb"));
    EXPECT_EQ(z.folder, ordner.programmordner() + QLatin1Char('/')) << "the source-data file's folder";

    // Cancel changes nothing and says nothing.
    antworten.clear();
    antworten.cancelFile().cancelFile().cancelFile();
    d.cmdÄndern_Click();
    d.cmdÄndernZentral_Click();
    d.cmdÄndernExcel_Click();
    EXPECT_EQ(d.DatenbankAktuell(), quelle);
    EXPECT_TRUE(antworten.messages().isEmpty());
}

TEST_F(Dialogtest, ZuKurzesQuelldatenfeldVerhindertDieDateiwahl)
{
    frmDatenbank &d = frmDatenbank::Laden();
    d.DatenbankAktuellSetzen(QStringLiteral("C:\\x.mdb"));
    antworten.answer(plat::vbOK).answer(plat::vbOK);
    d.cmdÄndern_Click();
    d.cmdÄndernZentral_Click();
    ASSERT_EQ(antworten.records().size(), 2);
    for (const plat::DialogRecord &r : antworten.records()) {
        EXPECT_EQ(r.kind, plat::DialogRecord::Kind::Message);
        EXPECT_EQ(r.icon, plat::Icon::Information);
        EXPECT_EQ(r.title, QStringLiteral("Haus am See"));
    }
}

TEST_F(Dialogtest, SicherungsortWirdUngeprueftUebernommenUndGespeichert)
{
    frmDatenbank &d = frmDatenbank::Laden();
    antworten.answerFile(QStringLiteral("/gibt/es/nicht/Stavenor.mdb"));
    d.cmdÄndernExcel_Click();
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_TRUE(antworten.records()[0].save);
    EXPECT_EQ(antworten.records()[0].folder, ordner.datei(QStringLiteral("Sicherungen")));
    EXPECT_EQ(d.ExcelSicherung(), QStringLiteral("/gibt/es/nicht/Stavenor.mdb"));
}

TEST_F(Dialogtest, SpeichernMitEinemSchlechtenPfadLeertBeideFelder)
{
    frmDatenbank &d = frmDatenbank::Laden();
    d.DatenbankAktuellSetzen(quelle);
    d.ZentraleSetzen(quelle); // no tblBelegung there
    d.ExcelSicherungSetzen(QStringLiteral("/x/Stavenor.mdb"));
    antworten.answer(plat::vbOK);
    d.cmdSchliessen_Click();
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Bitte überprüfen Sie die Datenbankpfade."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Stavenor"));
    EXPECT_EQ(d.DatenbankAktuell(), QString());
    EXPECT_EQ(d.Zentrale(), QString());
    EXPECT_TRUE(Startordner::werte().isEmpty()) << "nothing stored";
    EXPECT_EQ(frmDatenbank::Instanz(), &d);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Dialogtest, SpeichernAusDemStartVerknuepftSpeichertUndSchliesst)
{
    // The files moved into another folder: the links name files that are gone.
    QDir().mkpath(ordner.datei(QStringLiteral("server")));
    const QString neuQuelle = ordner.datei(QStringLiteral("server/Stavenor.mdb"));
    const QString neuZentral = ordner.datei(QStringLiteral("server/Zentral.mdb"));
    QFile::rename(quelle, neuQuelle);
    QFile::rename(zentral, neuZentral);
    frmDatenbank &d = frmDatenbank::Laden();
    d.DatenbankAktuellSetzen(neuQuelle);
    d.ZentraleSetzen(neuZentral);
    d.ExcelSicherungSetzen(QString());
    d.cmdSchliessen_Click();

    EXPECT_EQ(frmDatenbank::Instanz(), nullptr);
    EXPECT_FALSE(DatenbankFensterGeladen);
    EXPECT_TRUE(VerknüpfungTesten());
    EXPECT_EQ(Startordner::wert(QStringLiteral("Pfad")), neuQuelle);
    EXPECT_EQ(Startordner::wert(QStringLiteral("Zentral")), neuZentral);
    EXPECT_TRUE(Startordner::werte().contains(QStringLiteral("Excel"))) << "stored even when empty";
    EXPECT_EQ(Startordner::wert(QStringLiteral("Excel")), QString());
    EXPECT_FALSE(MaskeGeladen) << "from the start the dialog only closes";
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Dialogtest, SpeichernAusDemPlanBautDenPlanUeberDasStartfensterNeuAuf)
{
    starttest::TestHauptfenster alt, neu;
    HauptfensterFabrikSetzen([&] { return &alt; });
    HauptfensterLaden();
    HauptfensterFabrikSetzen([&] { return &neu; });
    frmDatenbank &d = frmDatenbank::Laden();
    d.DatenbankAktuellSetzen(quelle);
    d.ZentraleSetzen(zentral);
    d.cmdSchliessen_Click();

    EXPECT_EQ(GeladenesHauptfenster(), &neu);
    EXPECT_TRUE(HauptfensterGeladen);
    EXPECT_FALSE(HauptfensterNeuLaden);
    EXPECT_TRUE(MaskeGeladen) << "the start window built the new plan window";
    EXPECT_EQ(frmDatenbank::Instanz(), nullptr);
}

TEST_F(Dialogtest, BeispieldatenschalterBehaeltSeinenWertFuerDenLauf)
{
    EXPECT_EQ(frmDatenbank::Beispieldaten(), 0);
    frmDatenbank::BeispieldatenSetzen(1);
    EXPECT_TRUE(Beispieldaten);
    EXPECT_EQ(frmDatenbank::Beispieldaten(), 1);
    frmDatenbank::Laden().hide();
    EXPECT_EQ(frmDatenbank::Beispieldaten(), 1) << "hidden but loaded keeps it";
    frmDatenbank::Entladen();
    EXPECT_TRUE(Beispieldaten) << "an unload keeps it too";
    EXPECT_EQ(frmDatenbank::Beispieldaten(), 1);
    EXPECT_TRUE(frmDatenbank::Laden().findChild<QCheckBox *>(QStringLiteral("chBeispieldaten"))->isChecked())
        << "the box of a new load shows it";

    // A tick the user gives the box, then saving, switches nothing.
    frmDatenbank::BeispieldatenSetzen(0);
    frmDatenbank &d = frmDatenbank::Laden();
    d.DatenbankAktuellSetzen(quelle);
    d.ZentraleSetzen(zentral);
    d.findChild<QCheckBox *>(QStringLiteral("chBeispieldaten"))->click();
    d.cmdSchliessen_Click();
    EXPECT_FALSE(Beispieldaten);
    EXPECT_EQ(frmDatenbank::Beispieldaten(), 0);

    // Switched on while the dialog was not loaded (the settings loader's Yes):
    // the box shows it.
    frmDatenbank::Entladen();
    Beispieldaten = true;
    EXPECT_EQ(frmDatenbank::Beispieldaten(), 1);
    EXPECT_TRUE(frmDatenbank::Laden().findChild<QCheckBox *>(QStringLiteral("chBeispieldaten"))->isChecked());
}

TEST_F(Dialogtest, NameDerInstallationWirdTitelUndSteht_imTitelSatz)
{
    InstallationsnamenSetzen(1);
    ordner.ausgelieferteDateien(1);
    const QString lokal = ordner.datei(QStringLiteral("Loka1.mdb"));
    auto titel = [&] {
        return starttest::abfrage(lokal, QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = 'titel'")).toString();
    };
    auto anzahl = [&] {
        return starttest::abfrage(lokal, QStringLiteral("SELECT count(*) FROM tblParameter WHERE Satz = 'titel'")).toInt();
    };
    frmDatenbank &d = frmDatenbank::Laden();
    antworten.answerInput(QStringLiteral("Haus Nord"));
    d.cmdName_Click();
    EXPECT_EQ(FensterTitel, QStringLiteral("Haus Nord"));
    EXPECT_EQ(titel(), QStringLiteral("Haus Nord"));
    ASSERT_EQ(antworten.records().size(), 1);
    EXPECT_EQ(antworten.records()[0].text, QStringLiteral("Bitte wählen Sie einem Namen für diese Anwendung:"));
    EXPECT_EQ(antworten.records()[0].title, QStringLiteral("Namen vergeben"));
    EXPECT_EQ(antworten.records()[0].proposed, QStringLiteral("1. Instanz")) << "never the current title";

    // Cancel gives "Stavenor" and the installation number; the row is edited.
    antworten.cancelInput();
    d.cmdName_Click();
    EXPECT_EQ(FensterTitel, QStringLiteral("Stavenor 1"));
    EXPECT_EQ(titel(), QStringLiteral("Stavenor 1"));
    EXPECT_EQ(anzahl(), 1);
}

TEST_F(Dialogtest, TitelOhneFrontendWirdGemeldet)
{
    QFile::remove(ordner.datei(QStringLiteral("Lokal.mdb")));
    frmDatenbank &d = frmDatenbank::Laden();
    antworten.answerInput(QStringLiteral("Haus Nord")).answer(plat::vbOK);
    d.cmdName_Click();
    EXPECT_EQ(FensterTitel, QStringLiteral("Haus Nord"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
}

TEST_F(Dialogtest, AbbrechenUndEnde)
{
    // Working links: Cancel closes.
    frmDatenbank::Laden().cmdAbbrechen_Click();
    EXPECT_EQ(frmDatenbank::Instanz(), nullptr);
    EXPECT_FALSE(EndeAngefordert);

    // Broken links with the plan window loaded: Cancel closes too.
    QFile::rename(zentral, ordner.datei(QStringLiteral("weg.mdb")));
    starttest::TestHauptfenster plan;
    HauptfensterFabrikSetzen([&] { return &plan; });
    HauptfensterLaden();
    frmDatenbank::Laden().cmdAbbrechen_Click();
    EXPECT_EQ(frmDatenbank::Instanz(), nullptr);
    EXPECT_FALSE(EndeAngefordert);

    // Broken links before the plan window exists: the program ends.
    HauptfensterEntladen();
    frmDatenbank::Laden().cmdAbbrechen_Click();
    EXPECT_TRUE(EndeAngefordert);
    EndeAngefordert = false;

    frmDatenbank::Laden().cmdEnde_Click();
    EXPECT_TRUE(EndeAngefordert);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST_F(Dialogtest, PfadfelderSindBisF2Schreibgeschuetzt)
{
    frmDatenbank::Laden();
    QLineEdit *feld = this->feld<QLineEdit>("txtZentrale");
    QLineEdit *anderes = this->feld<QLineEdit>("txtExcelSicherung");
    EXPECT_TRUE(feld->isReadOnly());
    QTest::keyClick(feld, Qt::Key_F2);
    EXPECT_FALSE(feld->isReadOnly());
    EXPECT_TRUE(anderes->isReadOnly());
}
