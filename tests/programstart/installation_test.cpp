// The installation number from the program's name and the names of each
// installation's files and settings values.
#include "common/installationsvariable.h"
#include "main/startup/installation.h"
#include "platform/core/error.h"
#include "tests/programstart/startumgebung.h"

#include <gtest/gtest.h>

using namespace stavenor;

TEST(Installation, NummerIstDieGanzeZahlAmAnfangDesProgrammnamens)
{
    const struct {
        const char *name;
        short nummer;
    } faelle[] = {
        {"Stavenor", 0}, {"1Stavenor", 1}, {"2Stavenor", 2}, {"3Stavenor", 3},
        {"12Stavenor", 12}, {"007Stavenor", 7}, {"", 0}, {"Stavenor2", 0},
        {"32767x", 32767},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(InstallationsnummerAusName(QString::fromUtf8(f.name)), f.nummer) << f.name;
}

TEST(Installation, ZuGrosseNummerIstEinUeberlauf)
{
    try {
        InstallationsnummerAusName(QStringLiteral("32768Stavenor"));
        FAIL() << "no overflow";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::Overflow);
    }
}

TEST(Installation, NamenDerDateienUndEinstellungswerteJeInstallation)
{
    starttest::Startordner ordner;
    const struct {
        short n;
        const char *zentral, *pfad, *beispielPfad, *lokalDB, *sicherung;
        const char *dateiZentral, *dateiQuelldaten, *dateiBeispiel, *dateiLokal;
    } faelle[] = {
        {0, "Zentral", "Pfad", "BeispielPfad", "LokalDB", "Excel", "Zentral.mdb", "Stavenor.mdb", "Beispiel.mdb",
         "Lokal.mdb"},
        {1, "Zentra1", "Pfa1", "BeispielPfa1", "lokalD1", "Exce1", "Zentra1.mdb", "Staveno1.mdb", "Beispie1.mdb",
         "Loka1.mdb"},
        {2, "Zentra2", "Pfa2", "BeispielPfa2", "lokalD2", "Exce2", "Zentra2.mdb", "Staveno2.mdb", "Beispie2.mdb",
         "Loka2.mdb"},
    };
    // Installation 0 after 2: every name goes back to its first form.
    for (const auto &f : {faelle[0], faelle[2], faelle[1], faelle[0]}) {
        InstallationsnamenSetzen(f.n);
        EXPECT_EQ(Installationsnummer, f.n);
        EXPECT_EQ(SchlüsselZentral, QString::fromUtf8(f.zentral));
        EXPECT_EQ(SchlüsselPfad, QString::fromUtf8(f.pfad));
        EXPECT_EQ(SchlüsselBeispielPfad, QString::fromUtf8(f.beispielPfad));
        EXPECT_EQ(SchlüsselLokalDB, QString::fromUtf8(f.lokalDB));
        // The programs started from here open the same front end.
        EXPECT_EQ(LokalDBSchluesselAusUmgebung(), SchlüsselLokalDB);
        EXPECT_EQ(SchlüsselSicherung, QString::fromUtf8(f.sicherung));
        EXPECT_EQ(DateiZentral, QString::fromUtf8(f.dateiZentral));
        EXPECT_EQ(DateiQuelldaten, QString::fromUtf8(f.dateiQuelldaten));
        EXPECT_EQ(DateiBeispiel, QString::fromUtf8(f.dateiBeispiel));
        EXPECT_EQ(DateiLokal, QString::fromUtf8(f.dateiLokal));
        EXPECT_EQ(DateiBlockbuchung, QStringLiteral("Talverin.exe"));
        EXPECT_EQ(PfadLokal(), ordner.datei(QString::fromUtf8(f.dateiLokal)));
    }
}
