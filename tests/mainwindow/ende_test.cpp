// Closing the main window: the backup question, the close-anyway question,
// the address clean-ups of the exit and the end of the program.
#include "tests/mainwindow/hauptfenster_support.h"

#include "main/startup/programmstart.h"
#include "main/startup/programmwerte.h"

#include <QDir>
#include <QFileInfo>

using namespace hauptfenstertest;
using stavenor::frmMain;

namespace {

const QString kSicherungsfrage = QStringLiteral("Möchten Sie die Datenbanken jetzt sichern?");
const QString kTrotzdemFrage = QStringLiteral(
    "Die automatische Datensicherung konnte nicht durchgeführt werden. Möchten Sie das Programm trotzdem "
    "schließen?");

} // namespace

class Programmende : public HauptfensterTest {
protected:
    // An address with the usage mark "Stammgast", the category of that name
    // not yet linked to it, and a category link of an address that is gone.
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        const QString lokal = QStringLiteral("Lokal.mdb");
        ausführen(lokal, QStringLiteral("INSERT INTO Address (LastName, BenutztVon1) VALUES ('Berg', 'Stammgast')"));
        adresse = abfrage(lokal, QStringLiteral("SELECT max(ID) FROM Address")).toInt();
        ausführen(lokal, QStringLiteral("INSERT INTO tbAdresskategorie (AdressKatName) VALUES ('Stammgast')"));
        kategorie = abfrage(lokal, QStringLiteral("SELECT max(IDAdresskategorie) FROM tbAdresskategorie")).toInt();
        ausführen(lokal, QStringLiteral("INSERT INTO tbAdress_zu_Adresskategorie (IDAdresse, IDAdressKategorie) "
                                        "VALUES (?, ?)"),
                  {adresse + 1000, kategorie});
    }

    // Whether the exit's address clean-ups ran on the data.
    bool aufgeräumt()
    {
        const QString lokal = QStringLiteral("Lokal.mdb");
        const int verwaist = abfrage(lokal, QStringLiteral("SELECT count(*) FROM tbAdress_zu_Adresskategorie "
                                                           "WHERE IDAdresse = ?"),
                                     {adresse + 1000})
                                 .toInt();
        const int verknüpft = abfrage(lokal, QStringLiteral("SELECT count(*) FROM tbAdress_zu_Adresskategorie "
                                                            "WHERE IDAdresse = ? AND IDAdressKategorie = ?"),
                                      {adresse, kategorie})
                                  .toInt();
        EXPECT_EQ(verwaist == 0, verknüpft == 1) << "the clean-ups run together";
        return verwaist == 0 && verknüpft == 1;
    }

    frmMain *gestartet()
    {
        frmMain *f = starten();
        EXPECT_NE(f, nullptr);
        EXPECT_TRUE(antworten.records().isEmpty());
        antworten.clear();
        return f;
    }

    int adresse = 0;
    int kategorie = 0;
};

TEST_F(Programmende, NeinZurSicherungBeendetDasProgrammNachDenAufraeumarbeiten)
{
    frmMain *f = gestartet();
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbNo);
    EXPECT_TRUE(f->close());

    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 1);
    EXPECT_EQ(boxen[0].text, kSicherungsfrage);
    EXPECT_EQ(boxen[0].buttons, plat::Buttons::YesNoCancel);
    EXPECT_EQ(boxen[0].icon, plat::Icon::None);
    EXPECT_EQ(boxen[0].title, kTitel);
    EXPECT_EQ(ende.sicherungen, 0);
    EXPECT_EQ(ende.beendet, 1);
    EXPECT_TRUE(aufgeräumt());
    EXPECT_FALSE(stavenor::HauptfensterGeladen);
    EXPECT_FALSE(stavenor::Hauptdatenbank.isOpen());
    EXPECT_EQ(stavenor::GeladenesHauptfenster(), nullptr);
}

TEST_F(Programmende, AbbrechenBehaeltDasFenster)
{
    frmMain *f = gestartet();
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbCancel);
    EXPECT_FALSE(f->close());
    EXPECT_EQ(antworten.messageTexts(), QStringList{kSicherungsfrage});
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(stavenor::HauptfensterGeladen);
    EXPECT_EQ(stavenor::GeladenesHauptfenster(), f);
    EXPECT_EQ(ende.beendet, 0);
    EXPECT_EQ(ende.sicherungen, 0);
    EXPECT_FALSE(aufgeräumt());
    EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen());
}

TEST_F(Programmende, EineGelungeneSicherungNenntIhrenOrdnerUndBeendetDasProgramm)
{
    frmMain *f = gestartet();
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    EXPECT_TRUE(f->close());

    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 2);
    EXPECT_EQ(boxen[1].text, QStringLiteral("Die Daten wurden in folgendes Verzeichnis gesichert: ") + ende.sicherung);
    EXPECT_EQ(boxen[1].icon, plat::Icon::Information);
    EXPECT_EQ(boxen[1].title, kTitel);
    EXPECT_EQ(ende.sicherungen, 1);
    EXPECT_EQ(ende.beendet, 1);
    EXPECT_TRUE(aufgeräumt()) << "the main database the backup released was opened again";
}

struct Sicherungsfall {
    const char *ergebnis; // what the backup gives
    int antwort;          // to the close-anyway question
};

class GescheiterteSicherung : public Programmende, public testing::WithParamInterface<Sicherungsfall> {};

TEST_P(GescheiterteSicherung, DieZweiteFrageEntscheidetUndDieDatenbankIstDanachOffen)
{
    const Sicherungsfall fall = GetParam();
    const bool beendet = fall.antwort == plat::vbYes;
    ende.sicherung = QString::fromUtf8(fall.ergebnis);
    frmMain *f = gestartet();
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbYes).answer(fall.antwort);
    EXPECT_EQ(f->close(), beendet);

    const QList<plat::DialogRecord> boxen = antworten.messages();
    ASSERT_EQ(boxen.size(), 2);
    EXPECT_EQ(boxen[1].text, kTrotzdemFrage);
    EXPECT_EQ(boxen[1].title, QStringLiteral("Datensicherung"));
    EXPECT_EQ(boxen[1].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(boxen[1].defaultButton, 2);
    EXPECT_EQ(boxen[1].icon, plat::Icon::None);
    EXPECT_EQ(ende.sicherungen, 1);
    EXPECT_EQ(ende.beendet, beendet ? 1 : 0);
    EXPECT_EQ(f->isVisible(), !beendet);
    EXPECT_EQ(stavenor::HauptfensterGeladen, !beendet);
    if (beendet) {
        EXPECT_TRUE(aufgeräumt()) << "the clean-ups reach the data after the released database";
    } else {
        EXPECT_TRUE(stavenor::Hauptdatenbank.isOpen()) << "the window works on";
        EXPECT_FALSE(aufgeräumt());
    }
}

INSTANTIATE_TEST_SUITE_P(Programmende, GescheiterteSicherung,
                         testing::Values(Sicherungsfall{"", plat::vbNo}, Sicherungsfall{"Zugriff", plat::vbNo},
                                         Sicherungsfall{"", plat::vbYes}, Sicherungsfall{"Zugriff", plat::vbYes}));

TEST_F(Programmende, DieEchteSicherungGibtDieDatenbankFreiUndDasEndeErreichtSieTrotzdem)
{
    endedienste = &stavenor::ProgrammEndedienste();
    frmMain *f = gestartet();
    ASSERT_NE(f, nullptr);
    antworten.answer(plat::vbYes).answer(plat::vbOK);
    EXPECT_TRUE(f->close());

    const QStringList texte = antworten.messageTexts();
    ASSERT_EQ(texte.size(), 2) << texte.join(QStringLiteral(" | ")).toStdString();
    const QString vorne = QStringLiteral("Die Daten wurden in folgendes Verzeichnis gesichert: ");
    ASSERT_TRUE(texte[1].startsWith(vorne));
    const QString ordner = texte[1].mid(vorne.size());
    EXPECT_TRUE(QFileInfo(QDir(ordner).filePath(QStringLiteral("Zentral.mdb"))).isFile()) << ordner.toStdString();
    EXPECT_TRUE(stavenor::EndeAngefordert);
    EXPECT_TRUE(aufgeräumt());
}

TEST_F(Programmende, DerNeuaufbauFragtNichtsUndBeendetNichts)
{
    frmMain *f = gestartet();
    ASSERT_NE(f, nullptr);
    stavenor::HauptfensterNeuLaden = true;
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(antworten.records().isEmpty());
    EXPECT_EQ(ende.beendet, 0);
    EXPECT_EQ(ende.sicherungen, 0);
    EXPECT_FALSE(stavenor::HauptfensterGeladen);
    EXPECT_FALSE(aufgeräumt());
}
