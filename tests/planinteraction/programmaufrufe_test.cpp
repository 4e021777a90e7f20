// The programs and documents of the plan's menu: command lines with the
// installation number, and the messages for missing programs and files.
#include "main/plan/programmaufrufe.h"
#include "main/startup/adressprogramm.h"
#include "common/installationsvariable.h"
#include "main/startup/installation.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/settingsstore.h"
#include "platform/db/database.h"
#include "platform/ipc/programstarter.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

using namespace stavenor;

namespace {

class Programmaufrufe : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs dialoge{antworten};
    plat::ipc::StartRecorder starts;

    void SetUp() override
    {
        FensterTitel = QStringLiteral("Pension Seeblick");
        Installationsnummer = 0;
    }
    void TearDown() override { Installationsnummer = 0; }

    void programm(const QString &name)
    {
        QFile f(env.file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QString pfad(const QString &name) const { return QFileInfo(env.file(name)).absoluteFilePath(); }
};

} // namespace

TEST_F(Programmaufrufe, ProgrammeBekommenDieInstallationsnummer)
{
    for (const char *p : {"Drevmark", "Feltrix", "Quorrel", "Grumlak", "Pelvad"})
        programm(QString::fromLatin1(p));
    for (short n : {short(0), short(1)}) {
        SCOPED_TRACE(n);
        Installationsnummer = n;
        starts.calls.clear();
        int geschlossen = 0;
        antworten.answer(plat::vbOK);
        DatenbankUpdateStarten([&] { ++geschlossen; });
        PlanDruckprogrammStarten();
        DatenexportStarten();
        DatenimportStarten();
        ASSERT_EQ(starts.calls.size(), 4);
        const QString nr = QString::number(n);
        EXPECT_EQ(starts.calls[0].binary, pfad(QStringLiteral("Feltrix")));
        EXPECT_EQ(starts.calls[0].arguments, nr);
        EXPECT_EQ(starts.calls[1].binary, pfad(QStringLiteral("Drevmark")));
        EXPECT_EQ(starts.calls[1].arguments, nr);
        EXPECT_EQ(starts.calls[2].binary, pfad(QStringLiteral("Grumlak")));
        EXPECT_EQ(starts.calls[2].arguments, QString());
        EXPECT_EQ(starts.calls[3].binary, pfad(QStringLiteral("Pelvad")));
        EXPECT_EQ(geschlossen, 1);
    }
    EXPECT_FALSE(antworten.unexpected());
}

// A program folder on a share whose path holds "x.exe ": every start names
// the program folder's own binary and hands the arguments on whole, never
// the "Kasse.exe" beside the folder.
TEST_F(Programmaufrufe, EinProgrammordnerMitExeImPfadStartetDasRichtigeProgramm)
{
    programm(QStringLiteral("Kasse.exe"));
    QDir(env.programFolder()).mkdir(QStringLiteral("Kasse.exe Haus"));
    const QString ordner = pfad(QStringLiteral("Kasse.exe Haus"));
    const QByteArray vorher = qgetenv("STAVENOR_PROGRAMMORDNER");
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(ordner));
    for (const char *p : {"Kasse.exe Haus/Feltrix", "Kasse.exe Haus/Drevmark", "Kasse.exe Haus/Pelvad",
                          "Kasse.exe Haus/Grumlak", "Kasse.exe Haus/adress", "Kasse.exe Haus/Wendrip"})
        programm(QString::fromLatin1(p));
    Installationsnummer = 1;
    antworten.answer(plat::vbOK);
    DatenbankUpdateStarten([] {});
    PlanDruckprogrammStarten();
    DatenimportStarten();
    DatenexportStarten();
    AdressprogrammStarten(QStringLiteral("17"), {}, false);
    InternetAuftrittStarten();
    qputenv("STAVENOR_PROGRAMMORDNER", vorher);

    struct Erwartet {
        const char *binary, *argumente;
    } erwartet[] = {{"Feltrix", "1"}, {"Drevmark", "1"}, {"Pelvad", ""},
                    {"Grumlak", ""},  {"adress", "17"},  {"Wendrip", "1"}};
    ASSERT_EQ(starts.calls.size(), 6) << antworten.messageTexts().join(QLatin1Char('|')).toStdString();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(starts.calls[i].binary, ordner + QLatin1Char('/') + QLatin1String(erwartet[i].binary)) << i;
        EXPECT_EQ(starts.calls[i].arguments, QLatin1String(erwartet[i].argumente)) << i;
    }
    EXPECT_FALSE(antworten.unexpected());
}

TEST_F(Programmaufrufe, DatenbankUpdateAbgebrochenLässtStavenorOffen)
{
    programm(QStringLiteral("Feltrix"));
    int geschlossen = 0;
    antworten.answer(plat::vbCancel);
    DatenbankUpdateStarten([&] { ++geschlossen; });
    EXPECT_TRUE(starts.calls.isEmpty());
    EXPECT_EQ(geschlossen, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_TRUE(antworten.messages()[0].text.endsWith(QStringLiteral("Netzwerk geschlossen werden. Möchten Sie den Vorgang fortsetzen?")));
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
}

TEST_F(Programmaufrufe, FehlendeProgrammeUndDokumenteMeldenSich)
{
    antworten.answer(plat::vbOK).answer(plat::vbOK).answer(plat::vbOK);
    AdressverwaltungStarten();
    HandbuchÖffnen();
    InternetHilfeÖffnen();
    PlanDruckprogrammStarten();
    const QList<plat::DialogRecord> m = antworten.messages();
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[0].text, QStringLiteral("Die Adressverwaltung ist als Zusatzmodul erhältlich."));
    EXPECT_EQ(m[0].icon, plat::Icon::None);
    EXPECT_EQ(m[1].text, QStringLiteral("Das Handbuch benötigt das Programm  'Acrobat Reader'. Sie können das Programm "
                                        "installieren, indem Sie die Installations CD des Radiridev in dasCD Rom Laufwerk "
                                        "legen und auf 'Acrobat Reader installieren' klicken."));
    EXPECT_EQ(m[1].icon, plat::Icon::Exclamation);
    EXPECT_EQ(m[2].text, QStringLiteral("Datei nicht gefunden"));
    EXPECT_EQ(m[2].icon, plat::Icon::Information);
    EXPECT_EQ(m[2].title, QStringLiteral("Pension Seeblick"));
    EXPECT_TRUE(starts.calls.isEmpty());
}

TEST_F(Programmaufrufe, VorhandeneDokumenteWerdenGeöffnet)
{
    programm(QStringLiteral("adress"));
    programm(QStringLiteral("StavenorHandbuch.pdf"));
    programm(QStringLiteral("index.html"));
    AdressverwaltungStarten();
    HandbuchÖffnen();
    InternetHilfeÖffnen();
    EXPECT_TRUE(antworten.messages().isEmpty());
    ASSERT_EQ(starts.calls.size(), 3);
    EXPECT_EQ(starts.calls[0].binary, pfad(QStringLiteral("adress")));
    EXPECT_EQ(starts.calls[1].url.toLocalFile(), pfad(QStringLiteral("StavenorHandbuch.pdf")));
    EXPECT_EQ(starts.calls[2].url.toLocalFile(), pfad(QStringLiteral("index.html")));
}

TEST_F(Programmaufrufe, DieAdressverwaltungArbeitetAufDenGezeigtenDaten)
{
    programm(QStringLiteral("adress"));
    const bool beispielVorher = Beispieldaten;
    const QString pfadVorher = PfadBeispiel;
    PfadBeispiel = env.file(QStringLiteral("Beispiel.mdb"));
    // The sample data shown: the program is told their file; the real data
    // shown again: it opens its front end.
    for (bool beispiel : {true, false}) {
        Beispieldaten = beispiel;
        AdressverwaltungStarten();
        EXPECT_EQ(qEnvironmentVariable(kBeispieldatenVariable).toStdString(),
                  (beispiel ? PfadBeispiel : QString()).toStdString());
    }
    EXPECT_EQ(starts.calls.size(), 2);
    EXPECT_TRUE(antworten.messages().isEmpty());
    Beispieldaten = beispielVorher;
    PfadBeispiel = pfadVorher;
}

TEST_F(Programmaufrufe, StatistikOhneProgrammIstZusatzmodul)
{
    Hauptdatenbank = plat::db::Database::create(env.file(QStringLiteral("Lokal.mdb")));
    Hauptdatenbank.execute(QStringLiteral("CREATE TABLE tblBelegung (ID INTEGER PRIMARY KEY, Von DATETIME, Gelöscht BOOLEAN, Belegungsart INTEGER)"));
    Hauptdatenbank.execute(QStringLiteral("CREATE TABLE tbBelegArten (BelegungsID INTEGER, BelegungsArt TEXT)"));
    Hauptdatenbank.execute(QStringLiteral("CREATE TABLE tbBlockbuchung (IDBlockbuchung INTEGER, IDBelegung INTEGER)"));
    Hauptdatenbank.execute(QStringLiteral("CREATE TABLE tbZahlung (IDZahlung INTEGER, IdBelegung INTEGER)"));
    antworten.answer(plat::vbOK);
    StatistikStarten(nullptr);
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].text,
              QStringLiteral("Die Auswertung für das statistische Landesamt ist als Zusatzmodul erhältlich."));
    EXPECT_EQ(antworten.messages()[0].title, QStringLiteral("Zusatzmodule"));
    programm(QStringLiteral("Quorrel"));
    Installationsnummer = 2;
    antworten.clear();
    StatistikStarten(nullptr);
    ASSERT_EQ(starts.calls.size(), 1);
    EXPECT_EQ(starts.calls[0].arguments, QStringLiteral("Instanz:2"));
    Hauptdatenbank.close();
}

TEST_F(Programmaufrufe, InternetAuftrittMitDateisuche)
{
    // No loader: the error number, the search question, No gives up.
    antworten.answer(plat::vbOK).answer(plat::vbNo).answer(plat::vbOK);
    InternetAuftrittStarten();
    QStringList texte = antworten.messageTexts();
    ASSERT_EQ(texte.size(), 3);
    EXPECT_EQ(texte[0], QStringLiteral("Laufzeitfehler '53':\r\n\r\nDatei nicht gefunden"));
    EXPECT_EQ(antworten.messages()[0].title, plat::applicationTitle());
    EXPECT_EQ(antworten.messages()[1].title, QStringLiteral("Wendrip.exe suchen"));
    EXPECT_EQ(texte[2], QStringLiteral("Die Internetanwendung konnte nicht gestartet werden."));
    EXPECT_TRUE(starts.calls.isEmpty());
    const QString vorgabe = plat::getSetting(kAnwendung, kAbschnitt, QStringLiteral("Internet"));
    EXPECT_TRUE(vorgabe.endsWith(QStringLiteral("\\Wendrip.exe\" 0"))) << vorgabe.toStdString();
    EXPECT_TRUE(vorgabe.startsWith(QLatin1Char('"'))) << vorgabe.toStdString();

    // Yes with a chosen file starts it and stores it for the next use.
    QDir(env.programFolder()).mkdir(QStringLiteral("lader"));
    programm(QStringLiteral("lader/Wendrip.exe"));
    antworten.clear();
    antworten.answer(plat::vbOK).answer(plat::vbYes).answerFile(pfad(QStringLiteral("lader/Wendrip.exe")));
    InternetAuftrittStarten();
    ASSERT_EQ(starts.calls.size(), 1);
    EXPECT_EQ(starts.calls[0].binary, pfad(QStringLiteral("lader/Wendrip.exe")));
    EXPECT_EQ(plat::getSetting(kAnwendung, kAbschnitt, QStringLiteral("Internet")),
              QLatin1Char('"') + pfad(QStringLiteral("lader/Wendrip.exe")) + QLatin1Char('"'));
    antworten.clear();
    InternetAuftrittStarten();
    EXPECT_EQ(starts.calls.size(), 2);
    EXPECT_TRUE(antworten.records().isEmpty());

    // An emptied value is rebuilt with the default command line.
    plat::saveSetting(kAnwendung, kAbschnitt, QStringLiteral("Internet"), QString());
    programm(QStringLiteral("Wendrip"));
    InternetAuftrittStarten();
    ASSERT_EQ(starts.calls.size(), 3);
    EXPECT_EQ(starts.calls[2].binary, pfad(QStringLiteral("Wendrip")));
    EXPECT_EQ(starts.calls[2].arguments, QStringLiteral("0"));
    EXPECT_FALSE(antworten.unexpected());
}
