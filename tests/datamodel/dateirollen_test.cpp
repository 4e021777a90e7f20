// The table-to-file look-up and the rule by which a link finds its file.
#include "data/dateirollen.h"
#include "data/katalog.h"
#include "platform/db/tableroles.h"

#include <gtest/gtest.h>

using plat::db::FileRole;

TEST(Dateirollen, JedeTabelleHatDieDateiDesDatenmodells)
{
    struct Fall {
        const char *tabelle;
        FileRole rolle;
    };
    const Fall faelle[] = {
        {"tblBelegung", FileRole::SharedData},
        {"Address", FileRole::SharedData},
        {"tbSteuerschluessel", FileRole::SharedData},
        {"tbRabatt_betrag", FileRole::SharedData}, // as the main program spells it
        {"WEITEREGÄSTE", FileRole::SharedData},
        {"tblParameter", FileRole::SourceData},
        {"tbFeiertage", FileRole::SourceData},
        {"tbLänder", FileRole::SourceData},
        {"tbBlockbuchung", FileRole::SourceData},
        {"tbZahlart", FileRole::SourceData},
        // The four tables the programs reach only through the front end live
        // in the source-data file, so that backup and restore keep them.
        {"tbBelegArten", FileRole::SourceData},
        {"tbZusätze", FileRole::SourceData},
        {"tblTexte", FileRole::SourceData},
        {"TblHilfeDarstellung", FileRole::SourceData},
        // Not linked: the sample file's own table and the postcode source.
        {"tbSpaltenbreiten", FileRole::Unknown},
        {"tbPLZ", FileRole::Unknown},
        {"tbSonstwas", FileRole::Unknown},
    };
    for (const Fall &fall : faelle)
        EXPECT_EQ(data::dateiRolle(QString::fromUtf8(fall.tabelle)), fall.rolle) << fall.tabelle;
}

TEST(Dateirollen, DieDatenschichtFragtNachDerRegistrierungDenKatalog)
{
    plat::db::setTableRoleLookup({});
    EXPECT_EQ(plat::db::tableRole(QStringLiteral("tblBelegung")), FileRole::Unknown);
    data::dateiRollenRegistrieren();
    EXPECT_EQ(plat::db::tableRole(QStringLiteral("tblbelegung")), FileRole::SharedData);
    EXPECT_EQ(plat::db::tableRole(QStringLiteral("tbZimmernummern")), FileRole::SourceData);
}

TEST(Dateirollen, VerknuepfungenFolgenDemKatalogUndNurFremdeTabellenDemNamenDerDatei)
{
    struct Fall {
        const char *tabelle;
        const char *connect;
        FileRole rolle;
    };
    const Fall faelle[] = {
        // A folder named "Zentrale" does not make a source table shared.
        {"tblParameter", ";DATABASE=\\\\server\\Zentrale\\Stavenor.mdb", FileRole::SourceData},
        // A shared-data file named otherwise is still the shared-data file.
        {"tblBelegung", ";DATABASE=D:\\Daten\\Hotel.mdb", FileRole::SharedData},
        // Tables outside the data model keep the old rule.
        {"tbEigene", ";DATABASE=C:\\Daten\\ZENTRAL1.mdb", FileRole::SharedData},
        {"tbEigene", ";DATABASE=C:\\Daten\\Stavenor.mdb", FileRole::SourceData},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.tabelle);
        EXPECT_EQ(data::verknuepfungsRolle(QString::fromUtf8(fall.tabelle), QString::fromUtf8(fall.connect)), fall.rolle);
        EXPECT_EQ(data::verknuepfungsZiel(QString::fromUtf8(fall.tabelle), QString::fromUtf8(fall.connect),
                                          QStringLiteral("Z"), QStringLiteral("Q")),
                  fall.rolle == FileRole::SharedData ? QStringLiteral("Z") : QStringLiteral("Q"));
    }
}
