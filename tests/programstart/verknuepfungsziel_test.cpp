// The file a front-end link goes to when the links are re-pointed: the data
// model's file for its tables, for any other table the file its link names
// now, and only failing that the letters "Zentra".
#include "data/verknuepfungsziel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using plat::db::FileRole;

TEST(Verknuepfungsziel, TabellenDesDatenmodellsFolgenDemKatalogNichtDemPfad)
{
    const data::DatenPfade gespeichert{QStringLiteral("/daten/Zentral.mdb"), QStringLiteral("/daten/Stavenor.mdb")};
    const struct {
        const char *tabelle;
        const char *connect;
        const char *linkDatei;
        FileRole rolle;
    } faelle[] = {
        // a source-data file in a folder "Zentrale" is still the source-data file
        {"tbZimmernummern", ";DATABASE=/Zentrale/Stavenor.mdb", "/Zentrale/Stavenor.mdb", FileRole::SourceData},
        {"tblParameter", ";DATABASE=/srv/Zentrale/Daten.mdb", "/srv/Zentrale/Daten.mdb", FileRole::SourceData},
        // a shared-data file named otherwise is still the shared-data file
        {"tblBelegung", ";DATABASE=/srv/Gemeinsam.mdb", "/srv/Gemeinsam.mdb", FileRole::SharedData},
        {"Address", ";DATABASE=/daten/Stavenor.mdb", "/daten/Stavenor.mdb", FileRole::SharedData},
        {"TBLBELEGUNG", ";DATABASE=x.mdb", "x.mdb", FileRole::SharedData},
        {"tbKategorie", ";DATABASE=/Zentral.mdb", "/Zentral.mdb", FileRole::SourceData},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(data::verknuepfungsDatei(QString::fromUtf8(f.tabelle), QString::fromUtf8(f.linkDatei),
                                           QString::fromUtf8(f.connect), gespeichert),
                  f.rolle)
            << f.tabelle << " " << f.connect;
}

TEST(Verknuepfungsziel, FremdeTabelleBehaeltIhreDateiUndFaelltSonstAufDieBuchstabenZurueck)
{
    QTemporaryDir dir;
    const QString zentraleOrdner = dir.filePath(QStringLiteral("Zentrale"));
    QDir().mkpath(zentraleOrdner);
    const QString quelldaten = zentraleOrdner + QStringLiteral("/Stavenor.mdb");
    const QString gemeinsam = dir.filePath(QStringLiteral("Gemeinsam.mdb"));
    for (const QString &p : {quelldaten, gemeinsam}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const data::DatenPfade gespeichert{gemeinsam, quelldaten};
    const data::DatenPfade neu{QStringLiteral("/neu/Zentral.mdb"), QStringLiteral("/neu/Stavenor.mdb")};
    const QString fremd = QStringLiteral("tbEigeneListe");

    const struct {
        QString linkDatei;
        const char *connect;
        FileRole rolle;
        const char *warum;
    } faelle[] = {
        {quelldaten, ";DATABASE=x", FileRole::SourceData, "names the stored source-data file"},
        {gemeinsam, ";DATABASE=x", FileRole::SharedData, "names the stored shared-data file"},
        // the same file, written with other letters and separators
        {dir.filePath(QStringLiteral("ZENTRALE\\stavenor.MDB")), ";DATABASE=x", FileRole::SourceData,
         "other letter case and backslashes"},
        {dir.filePath(QStringLiteral("Zentrale/../Gemeinsam.mdb")), ";DATABASE=x", FileRole::SharedData,
         "a path through .."},
        {QStringLiteral("/woanders/Alt.mdb"), ";DATABASE=/woanders/Zentral.mdb", FileRole::SharedData,
         "neither: the letters decide"},
        {QStringLiteral("/woanders/Alt.mdb"), ";DATABASE=/woanders/Alt.mdb", FileRole::SourceData,
         "neither, no letters: source data"},
        {QString(), ";DATABASE=", FileRole::SourceData, "empty link file"},
    };
    for (const auto &f : faelle) {
        const FileRole rolle =
            data::verknuepfungsDatei(fremd, f.linkDatei, QString::fromUtf8(f.connect), gespeichert);
        EXPECT_EQ(rolle, f.rolle) << f.warum;
        EXPECT_EQ(data::verknuepfungsZielPfad(fremd, f.linkDatei, QString::fromUtf8(f.connect), gespeichert, neu),
                  f.rolle == FileRole::SharedData ? neu.zentral : neu.quelldaten)
            << f.warum;
    }

    // Empty stored paths never match an empty link file.
    EXPECT_EQ(data::verknuepfungsDatei(fremd, QString(), QStringLiteral(";DATABASE=Zentra"), data::DatenPfade{}),
              FileRole::SharedData);
}
