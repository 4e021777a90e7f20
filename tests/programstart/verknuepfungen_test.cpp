// The front end's links as Stavenor tests and re-points them.
#include "tests/gui/modal.h"
#include "tests/programstart/startumgebung.h"

#include "data/dateirollen.h"
#include "main/startup/frmdatenbank.h"
#include "main/startup/installation.h"
#include "main/startup/programmstart.h"
#include "main/startup/verknuepfungen.h"
#include "platform/core/dialogs.h"
#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace stavenor;
using starttest::kanonisch;
using starttest::Startordner;

namespace {

// Moves the data files of a program folder elsewhere, as when they were put
// on a server: the front end's links then name files that are gone.
struct Verschoben {
    QString quelldaten;
    QString zentral;
};

Verschoben verschieben(Startordner &ordner, const QString &quellOrdner, const QString &zentralName)
{
    Verschoben v{ordner.datei(quellOrdner + QStringLiteral("/Stavenor.mdb")), ordner.datei(zentralName)};
    QDir().mkpath(ordner.datei(quellOrdner));
    EXPECT_TRUE(QFile::rename(ordner.datei(QStringLiteral("Stavenor.mdb")), v.quelldaten));
    EXPECT_TRUE(QFile::rename(ordner.datei(QStringLiteral("Zentral.mdb")), v.zentral));
    return v;
}

void tabelleAnlegen(const QString &datei, const QString &tabelle)
{
    plat::db::Database db = plat::db::Database::open(datei, plat::db::passwordConnect());
    plat::db::FieldDef feld;
    feld.name = QStringLiteral("Eintrag");
    db.createTable(tabelle, feld);
}

void linkAnlegen(const QString &frontend, const QString &tabelle, const QString &datei)
{
    plat::db::Database db = plat::db::Database::open(frontend, plat::db::passwordConnect());
    db.createLink(tabelle, QStringLiteral(";DATABASE=") + datei, tabelle);
}

} // namespace

TEST(Verknuepfungen, TestAbfrageBrauchtBeideDatendateien)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    EXPECT_TRUE(VerknüpfungTesten());

    QFile::rename(ordner.datei(QStringLiteral("Zentral.mdb")), ordner.datei(QStringLiteral("weg.mdb")));
    EXPECT_FALSE(VerknüpfungTesten()) << "shared-data file gone";
    QFile::rename(ordner.datei(QStringLiteral("weg.mdb")), ordner.datei(QStringLiteral("Zentral.mdb")));
    QFile::rename(ordner.datei(QStringLiteral("Stavenor.mdb")), ordner.datei(QStringLiteral("weg.mdb")));
    EXPECT_FALSE(VerknüpfungTesten()) << "source-data file gone";
    QFile::remove(ordner.datei(QStringLiteral("Lokal.mdb")));
    EXPECT_FALSE(VerknüpfungTesten()) << "front end gone";
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST(Verknuepfungen, AlleLinksFolgenDemDatenmodellAuchBeiIrrefuehrendenNamen)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    // The source-data file in a folder "Zentrale", the shared-data file named
    // without "Zentra".
    const Verschoben v = verschieben(ordner, QStringLiteral("Zentrale"), QStringLiteral("Gemeinsam.mdb"));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    ASSERT_FALSE(VerknüpfungTesten());

    AlleVerknüpfungenErneuern(v.quelldaten, v.zentral);

    EXPECT_TRUE(VerknüpfungTesten());
    const auto ziele = starttest::linkZiele(ordner.datei(QStringLiteral("Lokal.mdb")));
    ASSERT_FALSE(ziele.isEmpty());
    for (const auto &[tabelle, ziel] : ziele) {
        const bool gemeinsam = data::dateiRolle(tabelle) == plat::db::FileRole::SharedData;
        EXPECT_EQ(ziel, kanonisch(gemeinsam ? v.zentral : v.quelldaten)) << tabelle.toStdString();
    }
    EXPECT_TRUE(antworten.records().isEmpty());
}

// Data files in a folder of the program folder: every link names its file
// relative to the front end, so a copy of the program folder works on the
// copy's files; a file outside the program folder keeps its full path.
TEST(Verknuepfungen, DateienImProgrammordnerWerdenRelativVerknuepft)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    const Verschoben v = verschieben(ordner, QStringLiteral("Daten"), QStringLiteral("Daten/Zentral.mdb"));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    AlleVerknüpfungenErneuern(v.quelldaten, v.zentral);
    ASSERT_TRUE(VerknüpfungTesten());
    const QString lokal = ordner.datei(QStringLiteral("Lokal.mdb"));
    {
        plat::db::Database fe = plat::db::Database::open(lokal, plat::db::passwordConnect());
        int n = 0;
        for (const plat::db::TableDef &def : fe.tableDefs()) {
            if (!def.isLinked())
                continue;
            ++n;
            const QString connect = fe.linkConnect(def.name);
            EXPECT_TRUE(connect == QLatin1String(";DATABASE=Daten/Zentral.mdb") ||
                        connect == QLatin1String(";DATABASE=Daten/Stavenor.mdb"))
                << def.name.toStdString() << ": " << connect.toStdString();
        }
        EXPECT_GT(n, 0);
    }

    // The program folder copied elsewhere: its front end reads its own files.
    QTemporaryDir kopie;
    ASSERT_TRUE(QDir().mkpath(kopie.filePath(QStringLiteral("Daten"))));
    for (const char *name : {"Lokal.mdb", "Daten/Zentral.mdb", "Daten/Stavenor.mdb"})
        ASSERT_TRUE(QFile::copy(ordner.datei(QString::fromUtf8(name)), kopie.filePath(QString::fromUtf8(name))));
    EXPECT_EQ(starttest::linkZiel(kopie.filePath(QStringLiteral("Lokal.mdb")), QStringLiteral("tblBelegung")),
              kanonisch(kopie.filePath(QStringLiteral("Daten/Zentral.mdb"))));
    EXPECT_EQ(starttest::linkZiel(kopie.filePath(QStringLiteral("Lokal.mdb")), QStringLiteral("tblParameter")),
              kanonisch(kopie.filePath(QStringLiteral("Daten/Stavenor.mdb"))));

    // Files outside the program folder: full paths.
    QTemporaryDir server;
    const QString zentral = server.filePath(QStringLiteral("Zentral.mdb"));
    const QString quelldaten = server.filePath(QStringLiteral("Stavenor.mdb"));
    ASSERT_TRUE(QFile::copy(v.zentral, zentral));
    ASSERT_TRUE(QFile::copy(v.quelldaten, quelldaten));
    AlleVerknüpfungenErneuern(quelldaten, zentral);
    plat::db::Database fe = plat::db::Database::open(lokal, plat::db::passwordConnect());
    EXPECT_EQ(fe.linkConnect(QStringLiteral("tblBelegung")), QStringLiteral(";DATABASE=") + zentral);
    EXPECT_EQ(fe.linkConnect(QStringLiteral("tblParameter")), QStringLiteral(";DATABASE=") + quelldaten);
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST(Verknuepfungen, FremdeTabelleBleibtBeiDerDateiAufDieIhrLinkZeigt)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    // A table the user keeps in the shared-data file, which is not named
    // "Zentra…", linked by name; the stored paths name the current files.
    const QString alteQuelle = ordner.datei(QStringLiteral("Stavenor.mdb"));
    const QString alteZentrale = ordner.datei(QStringLiteral("Gemeinsam.mdb"));
    QFile::rename(ordner.datei(QStringLiteral("Zentral.mdb")), alteZentrale);
    tabelleAnlegen(alteZentrale, QStringLiteral("tbEigeneListe"));
    linkAnlegen(ordner.datei(QStringLiteral("Lokal.mdb")), QStringLiteral("tbEigeneListe"), alteZentrale);
    Startordner::setzen(QStringLiteral("Pfad"), alteQuelle);
    Startordner::setzen(QStringLiteral("Zentral"), alteZentrale);

    // The files are copied to a new folder and chosen there.
    const QString neueQuelle = ordner.datei(QStringLiteral("neu/Stavenor.mdb"));
    const QString neueZentrale = ordner.datei(QStringLiteral("neu/Gemeinsam.mdb"));
    QDir().mkpath(ordner.datei(QStringLiteral("neu")));
    QFile::copy(alteQuelle, neueQuelle);
    QFile::copy(alteZentrale, neueZentrale);

    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    AlleVerknüpfungenErneuern(neueQuelle, neueZentrale);

    EXPECT_EQ(starttest::linkZiel(ordner.datei(QStringLiteral("Lokal.mdb")), QStringLiteral("tbEigeneListe")),
              kanonisch(neueZentrale));
    EXPECT_EQ(starttest::linkZiel(ordner.datei(QStringLiteral("Lokal.mdb")), QStringLiteral("tblBelegung")),
              kanonisch(neueZentrale));
    EXPECT_EQ(starttest::linkZiel(ordner.datei(QStringLiteral("Lokal.mdb")), QStringLiteral("tblParameter")),
              kanonisch(neueQuelle));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST(Verknuepfungen, AdressenEinerWeiterenInstallationAusDerErsten)
{
    Startordner ordner;
    ordner.ausgelieferteDateien(1);
    ordner.kopieren(QStringLiteral("Zentral.mdb"), ordner.datei(QStringLiteral("erste/Zentral.mdb")));
    Startordner::setzen(QStringLiteral("Zentral"), ordner.datei(QStringLiteral("erste/Zentral.mdb")));
    const QString lokal = ordner.datei(QStringLiteral("Loka1.mdb"));
    const QString zentra1 = ordner.datei(QStringLiteral("Zentra1.mdb"));
    const QString quelle1 = ordner.datei(QStringLiteral("Staveno1.mdb"));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);

    InstallationsnamenSetzen(1);
    AdressenAusHauptinstanz = true;
    AlleVerknüpfungenErneuern(quelle1, zentra1);
    EXPECT_EQ(starttest::linkZiel(lokal, QStringLiteral("Address")),
              kanonisch(ordner.datei(QStringLiteral("erste/Zentral.mdb"))));
    EXPECT_EQ(starttest::linkZiel(lokal, QStringLiteral("tblBelegung")), kanonisch(zentra1));

    // Own addresses again: Address goes back to the installation's own file.
    AdressenAusHauptinstanz = false;
    AlleVerknüpfungenErneuern(quelle1, zentra1);
    EXPECT_EQ(starttest::linkZiel(lokal, QStringLiteral("Address")), kanonisch(zentra1));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST(Verknuepfungen, ErsteInstallationLenktAddressNieUm)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    ordner.kopieren(QStringLiteral("Zentral.mdb"), ordner.datei(QStringLiteral("anders/Zentral.mdb")));
    Startordner::setzen(QStringLiteral("Zentral"), ordner.datei(QStringLiteral("anders/Zentral.mdb")));
    AdressenAusHauptinstanz = true;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    TabelleVerknüpfen(QStringLiteral("Address"), false, ordner.datei(QStringLiteral("Zentral.mdb")));
    EXPECT_EQ(starttest::linkZiel(ordner.datei(QStringLiteral("Lokal.mdb")), QStringLiteral("Address")),
              kanonisch(ordner.datei(QStringLiteral("Zentral.mdb"))));
}

TEST(Verknuepfungen, LeererPfadDerErstenInstallationScheitertMitMeldung)
{
    Startordner ordner;
    ordner.ausgelieferteDateien(2);
    InstallationsnamenSetzen(2);
    AdressenAusHauptinstanz = true;
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbOK);
    plat::ScopedDialogs aktiv(antworten);
    const QString vorher = starttest::linkZiel(ordner.datei(QStringLiteral("Loka2.mdb")), QStringLiteral("Address"));
    TabelleVerknüpfen(QStringLiteral("Address"), false, ordner.datei(QStringLiteral("Zentra2.mdb")));
    ASSERT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::Information);
    EXPECT_EQ(starttest::linkZiel(ordner.datei(QStringLiteral("Loka2.mdb")), QStringLiteral("Address")), vorher);
}

TEST(Verknuepfungen, TabelleVorhandenVergleichtGenau)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    EXPECT_TRUE(TabelleVorhanden(QStringLiteral("tblBelegung")));
    EXPECT_FALSE(TabelleVorhanden(QStringLiteral("TBLBELEGUNG")));
    EXPECT_FALSE(TabelleVorhanden(QStringLiteral("tbGibtEsNicht")));
    EXPECT_TRUE(antworten.records().isEmpty());
}

TEST(Verknuepfungen, FehlendesFrontendFuehrtInDieEinrichtungDerPfade)
{
    Startordner ordner;
    plat::ScriptedAnswerer antworten;
    antworten.answer(plat::vbOK);
    plat::ScopedDialogs aktiv(antworten);
    bool dialogGezeigt = false;
    testgui::onNextModal([&](QWidget *dialog) {
        dialogGezeigt = dialog == frmDatenbank::Instanz();
        dialog->close();
    });
    EXPECT_FALSE(TabelleVorhanden(QStringLiteral("tblBelegung")));
    EXPECT_TRUE(dialogGezeigt);
    ASSERT_EQ(antworten.messageTexts(), QStringList{QStringLiteral("Bitte geben Sie zunächst die Pfade für die Datenbanken ein.")});
    EXPECT_EQ(antworten.messages()[0].icon, plat::Icon::None);
    EXPECT_FALSE(DatenbankFensterGeladen);
}

TEST(Verknuepfungen, NeuerLinkNurMitNeuUndNurWoDieTabelleLiegt)
{
    Startordner ordner;
    ordner.ausgelieferteDateien();
    const QString lokal = ordner.datei(QStringLiteral("Lokal.mdb"));
    const QString quelle = ordner.datei(QStringLiteral("Stavenor.mdb"));
    tabelleAnlegen(quelle, QStringLiteral("tbNeu"));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);

    TabelleVerknüpfen(QStringLiteral("tbNeu"), false, quelle);
    EXPECT_FALSE(TabelleVorhanden(QStringLiteral("tbNeu"))) << "re-pointing creates nothing";
    TabelleVerknüpfen(QStringLiteral("tbNeu"), true, quelle);
    EXPECT_EQ(starttest::linkZiel(lokal, QStringLiteral("tbNeu")), kanonisch(quelle));
    TabelleVerknüpfen(QStringLiteral("tbNeu"), true, QString());
    EXPECT_TRUE(antworten.records().isEmpty()) << "an empty path does nothing";

    // A file that lacks the table: the engine's message, the link unchanged.
    antworten.answer(plat::vbOK);
    TabelleVerknüpfen(QStringLiteral("tbNeu"), false, ordner.datei(QStringLiteral("Zentral.mdb")));
    EXPECT_EQ(antworten.messages().size(), 1);
    EXPECT_EQ(starttest::linkZiel(lokal, QStringLiteral("tbNeu")), kanonisch(quelle));
}
