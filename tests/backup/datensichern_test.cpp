// The backup run: database and Word backups into new time-stamped folders,
// the hand-over to the outside backup program, and what a backup does when
// another workstation locks or writes the shared-data file.
#include "platform/ipc/programstarter.h"
#include "tests/backup/sicherungtest.h"

using namespace sicherungtest;
using stavenor::DatenSichern;
using stavenor::objDateien;
using stavenor::WordDateienWiederherstellen;

namespace {

class Sicherungslauf : public SicherungTest {
protected:
    const QString ersterOrdner = QStringLiteral("DB2010_10_29_13_49_40");
};

TEST_F(Sicherungslauf, dieDatenbankenLiegenDanachGeprueftImNeuenOrdner)
{
    stavenor::Hauptdatenbank = Database::open(lokal, plat::db::passwordConnect());
    stavenor::DBBeispielDokumente = Database::open(beispiel, plat::db::passwordConnect());

    const QString ordner = DatenSichern(QStringLiteral("Datenbank"), false);
    EXPECT_EQ(ordner, wurzel + ersterOrdner + QLatin1Char('/'));
    EXPECT_EQ(dateienIn(ordner), (QStringList{"Beispiel.mdb", "Stavenor.mdb", "Zentral.mdb"}));
    for (const QString &d : dateienIn(ordner))
        EXPECT_EQ(pruefung(ordner + d), QStringLiteral("ok")) << d.toStdString();
    EXPECT_EQ(zeilen(ordner + QStringLiteral("Zentral.mdb"), QStringLiteral("tblBelegung")), QStringList{"1;Meier"});
    EXPECT_EQ(zeilen(ordner + QStringLiteral("Stavenor.mdb"), QStringLiteral("tblTarife")), QStringList{"Sommer"});
    EXPECT_FALSE(stavenor::Hauptdatenbank.isOpen());
    EXPECT_FALSE(stavenor::DBBeispielDokumente.isOpen());
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

TEST_F(Sicherungslauf, dieDateienTragenDieNamenDerInstallation)
{
    stavenor::InstallationsnamenSetzen(1);
    setzen(QStringLiteral("Pfa1"), quelle);
    setzen(QStringLiteral("Zentra1"), zentral);
    setzen(QStringLiteral("Exce1"), wurzel);
    QFile::copy(beispiel, env.file(QStringLiteral("Beispie1.mdb")));
    const QString ordner = DatenSichern(QStringLiteral("Datenbank"), false);
    stavenor::InstallationsnamenSetzen(0);
    EXPECT_EQ(dateienIn(ordner), (QStringList{"Beispie1.mdb", "Staveno1.mdb", "Zentra1.mdb"}));
}

TEST_F(Sicherungslauf, eineWurzelImProgrammordnerSichertInDessenSicherungen)
{
    setzen(QStringLiteral("Excel"), env.file(QStringLiteral("Stavenor.mdb")));
    const QString ordner = DatenSichern(QStringLiteral("Datenbank"), false);
    EXPECT_EQ(ordner, env.file(QStringLiteral("Sicherungen/")) + ersterOrdner + QLatin1Char('/'));
    EXPECT_EQ(dateienIn(ordner).size(), 3);
}

TEST_F(Sicherungslauf, eineFehlendeWurzelMeldetDenPfad)
{
    stavenor::Hauptdatenbank = Database::open(lokal, plat::db::passwordConnect());
    setzen(QStringLiteral("Excel"), env.file(QStringLiteral("gibtsnicht/")));
    antworten.answer(plat::vbOK);
    EXPECT_EQ(DatenSichern(QStringLiteral("Datenbank"), false), QString());
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Der Pfad für die Datensicherung ist nicht korrekt. Bitte stellen Sie den Pfad neu ein."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_FALSE(stavenor::Hauptdatenbank.isOpen());
}

TEST_F(Sicherungslauf, eineFehlgeschlageneKopieEndetOhneMeldungUndEntferntIhrenOrdner)
{
    setzen(QStringLiteral("Zentral"), env.file(QStringLiteral("Gemeinsam/fehlt.mdb")));
    EXPECT_EQ(DatenSichern(QStringLiteral("Datenbank"), false), QString());
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
    // The source-data file copied before the failure goes with the folder.
    EXPECT_EQ(ordnerIn(wurzel), QStringList());
}

TEST_F(Sicherungslauf, eineUnlesbareDatendateiVerweigertDenZugriff)
{
    schreibeDatei(zentral, "keine Datenbank");
    for (const bool ohneMeldung : {false, true}) {
        SCOPED_TRACE(ohneMeldung);
        antworten.clear();
        if (!ohneMeldung)
            antworten.answer(plat::vbOK);
        EXPECT_EQ(DatenSichern(QStringLiteral("Datenbank"), ohneMeldung), QStringLiteral("Zugriff"));
        EXPECT_EQ(antworten.messageTexts(),
                  ohneMeldung ? QStringList()
                              : QStringList{QStringLiteral("Der Zugriff auf die Datenbanken wurde verweigert. Schließen "
                                                           "Sie den Stavenor auf allen Computern und versuchen es dann "
                                                           "noch einmal.")});
        EXPECT_TRUE(ordnerIn(wurzel).isEmpty()) << "the new folder is deleted again";
    }
}

TEST_F(Sicherungslauf, sabruntUebernimmtDieDatenbanksicherung)
{
    plat::ipc::StartRecorder starts;
    schreibeDatei(env.file(QStringLiteral("Sabrunt")), "#!/bin/sh\n");
    const QString ordner = DatenSichern(QStringLiteral("Datenbank"), false);
    EXPECT_EQ(ordner, wurzel + ersterOrdner + QLatin1Char('/'));
    EXPECT_TRUE(dateienIn(ordner).isEmpty());
    ASSERT_EQ(starts.calls.size(), 1);
    EXPECT_EQ(QFileInfo(starts.calls[0].binary).fileName(), QStringLiteral("Sabrunt"));
    EXPECT_EQ(starts.calls[0].arguments, QStringLiteral("Stavenor ") + quelle + QLatin1Char(' ') + ordner);
}

TEST_F(Sicherungslauf, dieWordDokumenteDesProgrammordnersWerdenGesichert)
{
    schreibeDatei(env.file(QStringLiteral("rechnung.docx")), "R");
    schreibeDatei(env.file(QStringLiteral("tages.docx")), "T");
    schreibeDatei(env.file(QStringLiteral("allgdat.doc")), "D");
    schreibeDatei(env.file(QStringLiteral("notiz.txt")), "N");
    antworten.answer(plat::vbOK);
    const QString ordner = DatenSichern(QStringLiteral("Word"), false);
    EXPECT_EQ(ordner, wurzel + QStringLiteral("WO2010_10_29_13_49_40"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Bitte schliessen Sie zum Sichern der Word-Dokumente zunächst "
                                                           "das Programm 'Microsoft Word'."));
    EXPECT_EQ(antworten.messages()[0].buttons, plat::Buttons::OKCancel);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Exclamation);
    EXPECT_EQ(dateienIn(ordner), (QStringList{"allgdat.doc", "rechnung.docx", "tages.docx"}));
    EXPECT_EQ(leseDatei(ordner + QStringLiteral("/rechnung.docx")), QByteArray("R"));
}

TEST_F(Sicherungslauf, eineWordSicherungOhneDokumenteOderMitAbbruch)
{
    antworten.answer(plat::vbOK);
    EXPECT_EQ(DatenSichern(QStringLiteral("Word"), false), wurzel + QStringLiteral("WO2010_10_29_13_49_40/"));
    schreibeDatei(env.file(QStringLiteral("rechnung.docx")), "R");
    antworten.answer(plat::vbCancel);
    EXPECT_EQ(DatenSichern(QStringLiteral("Word"), false), QString());
    EXPECT_TRUE(dateienIn(wurzel + QStringLiteral("WO2010_10_29_13_49_41")).isEmpty());
}

// Another workstation keeps the shared-data file locked past the busy
// timeout: the backup is refused as denied access.
TEST_F(Sicherungslauf, eineGesperrteDatendateiGibtZugriff)
{
    Helfer sperre;
    sperre.start({QStringLiteral("sperren"), zentral, plat::db::passwordConnect()});
    ASSERT_TRUE(sperre.warteAuf("bereit")) << sperre.gelesen.toStdString();
    antworten.answer(plat::vbOK);
    EXPECT_EQ(DatenSichern(QStringLiteral("Datenbank"), false), QStringLiteral("Zugriff"));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text, QStringLiteral("Der Zugriff auf die Datenbanken wurde verweigert. Schließen "
                                                           "Sie den Stavenor auf allen Computern und versuchen es dann "
                                                           "noch einmal."));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_TRUE(ordnerIn(wurzel).isEmpty());
    EXPECT_TRUE(sperre.beenden().contains("ende"));
}

TEST_F(Sicherungslauf, waehrendEinAndererSchreibtEntstehtEineStimmigeKopie)
{
    Helfer schreiber;
    schreiber.start({QStringLiteral("schreiben"), zentral, plat::db::passwordConnect()});
    ASSERT_TRUE(schreiber.warteAuf("bereit")) << schreiber.gelesen.toStdString();
    const QString ordner = DatenSichern(QStringLiteral("Datenbank"), false);
    const QByteArray ende = schreiber.beenden();
    ASSERT_TRUE(ende.startsWith("fertig")) << ende.toStdString();
    ASSERT_FALSE(ordner.isEmpty());
    for (const QString &d : {QStringLiteral("Stavenor.mdb"), QStringLiteral("Zentral.mdb"), QStringLiteral("Beispiel.mdb")})
        EXPECT_EQ(pruefung(ordner + d), QStringLiteral("ok")) << d.toStdString();
    const QStringList kopie = zeilen(ordner + QStringLiteral("Zentral.mdb"), QStringLiteral("tblBelegung"));
    ASSERT_GE(kopie.size(), 2);
    EXPECT_EQ(kopie.first(), QStringLiteral("1;Meier"));
    // The copy is the file as it was at one moment: a gap-free run of rows.
    EXPECT_EQ(kopie.last(), QStringLiteral("%1;Schreiber %2").arg(kopie.size()).arg(kopie.size() - 2));
    EXPECT_TRUE(antworten.messageTexts().isEmpty());
}

} // namespace

// The stored documents (invoices, registrations, confirmations, offers) are
// part of the Word backup, each folder under its name; the restore puts them
// back beside what was written since, and deleting the backup takes its
// document folders along. The backups themselves are not backed up.
TEST_F(Sicherungslauf, dieDokumentordnerGehenMitInDieWordSicherungUndKommenZurueck)
{
    QDir programm(env.programFolder());
    for (const char *name : {"Rechnungen", "Bestätigungen", "Angebote"})
        programm.mkpath(QString::fromUtf8(name));
    schreibeDatei(env.file(QStringLiteral("rechnung.docx")), "V");
    schreibeDatei(env.file(QStringLiteral("Bestätigungen/K1.docx")), "B");
    schreibeDatei(env.file(QStringLiteral("Rechnungen/R1.docx")), "alt");
    schreibeDatei(wurzel + QStringLiteral("alt.txt"), "S");
    antworten.answer(plat::vbOK);
    const QString ordner = DatenSichern(QStringLiteral("Word"), false);
    ASSERT_EQ(ordner, wurzel + QStringLiteral("WO2010_10_29_13_49_40"));
    EXPECT_EQ(dateienIn(ordner), QStringList{"rechnung.docx"});
    EXPECT_EQ(ordnerIn(ordner + QLatin1Char('/')), (QStringList{"Bestätigungen", "Rechnungen"}))
        << "empty document folders and the backups stay out";
    EXPECT_EQ(leseDatei(ordner + QStringLiteral("/Bestätigungen/K1.docx")), QByteArray("B"));
    EXPECT_EQ(leseDatei(ordner + QStringLiteral("/Rechnungen/R1.docx")), QByteArray("alt"));

    ASSERT_TRUE(QFile::remove(env.file(QStringLiteral("Bestätigungen/K1.docx"))));
    schreibeDatei(env.file(QStringLiteral("Rechnungen/R1.docx")), "neu");
    schreibeDatei(env.file(QStringLiteral("Rechnungen/R2.docx")), "später");
    EXPECT_TRUE(WordDateienWiederherstellen(ordner));
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("Bestätigungen/K1.docx"))), QByteArray("B"));
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("Rechnungen/R1.docx"))), QByteArray("alt"));
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("Rechnungen/R2.docx"))), QByteArray("später"));

    // A document folder missing in the program folder is made by the restore.
    ASSERT_TRUE(QDir(env.file(QStringLiteral("Bestätigungen"))).removeRecursively());
    EXPECT_TRUE(WordDateienWiederherstellen(ordner));
    EXPECT_EQ(leseDatei(env.file(QStringLiteral("Bestätigungen/K1.docx"))), QByteArray("B"));

    QString weg = ordner;
    EXPECT_TRUE(objDateien().OrdnerLoeschen(weg));
    EXPECT_FALSE(QFileInfo::exists(ordner));
}
