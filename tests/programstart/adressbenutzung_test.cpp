// The real program asks a second installation once, on its first start,
// whether it shares the first installation's addresses; installation 0 and
// an installation that has chosen are never asked.
#include "tests/gui/runningprogram.h"
#include "tests/programstart/startumgebung.h"

#include "main/startup/installation.h"
#include "main/startup/programmstart.h"
#include "main/startup/programmwerte.h"
#include "main/startup/verknuepfungen.h"
#include "platform/core/dialogs.h"

#include <QFile>

#include <gtest/gtest.h>

using plat::DialogRecord;
using starttest::Startordner;
using testgui::RunningProgram;

namespace {

const QString kFrage = QStringLiteral("Adressenbenutzung");

QString programm(Startordner &ordner, const QString &name)
{
    const QString link = ordner.datei(name);
    QFile::link(testsupport::builtProgramFolder() + QStringLiteral("/Stavenor"), link);
    return link;
}

bool gefragt(const QList<DialogRecord> &records)
{
    for (const DialogRecord &r : records)
        if (r.kind == DialogRecord::Kind::Window && r.title == kFrage)
            return true;
    return false;
}

// The files of installation n (0 or 1) with their paths stored; the first
// installation's shared-data file beside them.
void einrichten(Startordner &ordner, short n)
{
    ordner.kopieren(QStringLiteral("Lokal.mdb"), ordner.datei(n == 0 ? "Lokal.mdb" : "Loka1.mdb"));
    ordner.kopieren(QStringLiteral("Beispiel.mdb"), ordner.datei(n == 0 ? "Beispiel.mdb" : "Beispie1.mdb"));
    const QString quelle = ordner.datei(QStringLiteral("eigen/Stavenor.mdb"));
    const QString zentral = ordner.datei(QStringLiteral("eigen/Zentral.mdb"));
    ordner.kopieren(QStringLiteral("Stavenor.mdb"), quelle);
    ordner.kopieren(QStringLiteral("Zentral.mdb"), zentral);
    Startordner::setzen(n == 0 ? QStringLiteral("Pfad") : QStringLiteral("Pfa1"), quelle);
    Startordner::setzen(n == 0 ? QStringLiteral("Zentral") : QStringLiteral("Zentra1"), zentral);
    if (n == 1) {
        const QString erste = ordner.datei(QStringLiteral("null/Zentral.mdb"));
        ordner.kopieren(QStringLiteral("Zentral.mdb"), erste);
        Startordner::setzen(QStringLiteral("Zentral"), erste);
    }
}

TEST(Adressbenutzung, InstallationNullIsNeverAsked)
{
    Startordner ordner;
    einrichten(ordner, 0);
    RunningProgram p(programm(ordner, QStringLiteral("Stavenor")));
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Initialisierung")));
    EXPECT_FALSE(gefragt(p.records()));
    EXPECT_FALSE(Startordner::werte().contains(QStringLiteral("Instanz0")));
}

TEST(Adressbenutzung, ASecondInstallationIsAskedUntilItChoosesAndKeepsItsOwnAddressesMeanwhile)
{
    Startordner ordner;
    einrichten(ordner, 1);
    {
        RunningProgram p(programm(ordner, QStringLiteral("1Stavenor")));
        ASSERT_TRUE(p.waitForCaption(kFrage));
        // Closed by its frame: nothing is stored and the start goes on.
        p.answer("Schließen\n");
        ASSERT_TRUE(p.waitForCaption(QStringLiteral("Initialisierung")));
        EXPECT_FALSE(Startordner::werte().contains(QStringLiteral("Instanz1")));
        EXPECT_EQ(starttest::linkZiel(ordner.datei(QStringLiteral("Loka1.mdb")), QStringLiteral("Address")),
                  starttest::kanonisch(ordner.datei(QStringLiteral("eigen/Zentral.mdb"))));
        p.close();
    }
    {
        RunningProgram p(programm(ordner, QStringLiteral("1Stavenor")));
        ASSERT_TRUE(p.waitForCaption(kFrage));
        p.answer("Schließen\n");
        ASSERT_TRUE(p.waitForCaption(QStringLiteral("Initialisierung")));
        p.close();
    }
    // Once chosen, the start asks nothing; a new front end then links the
    // addresses of the first installation.
    Startordner::setzen(QStringLiteral("Instanz1"), QStringLiteral("AdrAusBel"));
    QFile::remove(ordner.datei(QStringLiteral("Loka1.mdb")));
    ordner.kopieren(QStringLiteral("Lokal.mdb"), ordner.datei(QStringLiteral("Loka1.mdb")));
    RunningProgram p(programm(ordner, QStringLiteral("1Stavenor")));
    ASSERT_TRUE(p.waitForCaption(QStringLiteral("Initialisierung")));
    EXPECT_FALSE(gefragt(p.records()));
    EXPECT_EQ(starttest::linkZiel(ordner.datei(QStringLiteral("Loka1.mdb")), QStringLiteral("Address")),
              starttest::kanonisch(ordner.datei(QStringLiteral("null/Zentral.mdb"))));
}

// A choice made after an earlier start was left without one: the links
// already work, so the address link follows the choice at once.
TEST(Adressbenutzung, AChoiceMadeWhenTheLinksWorkMovesTheAddressLink)
{
    Startordner ordner;
    ordner.ausgelieferteDateien(1);
    const QString erste = ordner.datei(QStringLiteral("erste/Zentral.mdb"));
    ordner.kopieren(QStringLiteral("Zentral.mdb"), erste);
    Startordner::setzen(QStringLiteral("Zentral"), erste);
    const QString lokal = ordner.datei(QStringLiteral("Loka1.mdb"));
    const QString zentra1 = ordner.datei(QStringLiteral("Zentra1.mdb"));
    Startordner::setzen(QStringLiteral("Zentra1"), zentra1);
    Startordner::setzen(QStringLiteral("Pfa1"), ordner.datei(QStringLiteral("Staveno1.mdb")));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    stavenor::InstallationsnamenSetzen(1);
    stavenor::AdressenAusHauptinstanz = false;
    stavenor::AlleVerknüpfungenErneuern(ordner.datei(QStringLiteral("Staveno1.mdb")), zentra1);
    ASSERT_TRUE(stavenor::VerknüpfungTesten());
    ASSERT_EQ(starttest::linkZiel(lokal, QStringLiteral("Address")), starttest::kanonisch(zentra1));

    stavenor::AdressbenutzungWahl() = [] { return QStringLiteral("AdrAusBel"); };
    stavenor::AdressbenutzungKlären(1);
    EXPECT_EQ(Startordner::wert(QStringLiteral("Instanz1")), "AdrAusBel");
    EXPECT_TRUE(stavenor::AdressenAusHauptinstanz);
    EXPECT_EQ(starttest::linkZiel(lokal, QStringLiteral("Address")), starttest::kanonisch(erste));
    EXPECT_EQ(starttest::linkZiel(lokal, QStringLiteral("tblBelegung")), starttest::kanonisch(zentra1));

    // Installation 2, own addresses, no files yet: the choice is stored and
    // nothing else happens.
    stavenor::AdressbenutzungWahl() = [] { return QStringLiteral("AdrEinzeln"); };
    stavenor::InstallationsnamenSetzen(2);
    stavenor::AdressbenutzungKlären(2);
    EXPECT_EQ(Startordner::wert(QStringLiteral("Instanz2")), "AdrEinzeln");
    EXPECT_FALSE(stavenor::AdressenAusHauptinstanz);
    EXPECT_TRUE(antworten.records().isEmpty());
    stavenor::AdressbenutzungWahl() = nullptr;
}

} // namespace
