// The settings loader, run on a whole installation, leaves what the readers
// of document options, search fields, further-documents entries and articles
// read in the program-wide values.
#include "tests/lookups/lookups_support.h"

#include "data/clstabfelder.h"
#include "data/schemaschritte.h"
#include "main/startup/artikelliste.h"
#include "main/startup/clspfade.h"
#include "tests/support/aufzeichnendeladefenster.h"
#include "main/startup/parametereinlesen.h"

using namespace stavenor;

namespace {

const QStringList kDateien{data::kLokal, data::kZentral, data::kStavenor, data::kBeispiel, data::kFeiertag};

void kopieren(const QString &von, const QString &nach)
{
    for (const QString &name : kDateien) {
        const QString ziel = nach + QLatin1Char('/') + name;
        QFile::remove(ziel);
        ASSERT_TRUE(QFile::copy(von + QLatin1Char('/') + name, ziel)) << name.toStdString();
        QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Brings the shipped files in `ordner` to the current schema. The steps link
// the tables they create by the files' full paths, so every test runs them
// on its own folder.
void schemaAktualisieren(const QString &ordner)
{
    data::UpdatePfade pfade;
    pfade.zentral = ordner + QLatin1Char('/') + data::kZentral;
    pfade.quelldaten = ordner + QLatin1Char('/') + data::kStavenor;
    pfade.beispiel = ordner + QLatin1Char('/') + data::kBeispiel;
    pfade.lokal = ordner + QLatin1Char('/') + data::kLokal;
    data::TextProtokoll protokoll;
    plat::ScriptedAnswerer stumm;
    stumm.setFailureHandler([](const QString &) {});
    plat::ScopedDialogs aktiv(stumm);
    data::clsTabFelder tf(protokoll, pfade);
    data::SchemaMigrationen keine;
    if (!data::DatenbankenAktualisieren(tf, keine) || tf.ErfolgLos)
        ADD_FAILURE() << "schema steps failed:\n" << protokoll.text().toStdString();
}

class ParameterEinlesenTest : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv{antworten};

    void SetUp() override
    {
        kopieren(testsupport::shippedFolder(), env.programFolder());
        schemaAktualisieren(env.programFolder());
        EinstellungswerteZuruecksetzen();
        InstallationsnamenSetzen(0);
    }
    void TearDown() override { EinstellungswerteZuruecksetzen(); }

    bool laden()
    {
        RecordingLoaderWindows fenster;
        return ParameterEinlesen(fenster);
    }
};

TEST_F(ParameterEinlesenTest, DieLeserSindEingebunden)
{
    // A first start answered No writes the standard data.
    antworten.answer(plat::vbNo);
    ASSERT_TRUE(laden());
    EinstellungswerteZuruecksetzen();
    antworten.clear();

    plat::db::Database quelle = plat::db::Database::open(env.file(data::kStavenor), plat::db::passwordConnect());
    quelle.execute(QStringLiteral("DELETE FROM tblParameter WHERE Satz IN ('ZahlungR', 'Such_Ort', 'Menünamen')"));
    quelle.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES ('ZahlungR', 'Nein'), "
                                  "('Such_Ort', 'Nein')"));
    quelle.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F2) VALUES ('Menünamen', 'Meldeschein')"));
    quelle.close();
    plat::db::Database zentral = plat::db::Database::open(env.file(data::kZentral), plat::db::passwordConnect());
    zentral.execute(QStringLiteral("DELETE FROM tbArtKategorie"));
    zentral.execute(QStringLiteral("INSERT INTO tbArtKategorie (ArtKategorie, Preis) VALUES ('Sauna', 12.5), "
                                   "('Fahrrad', 8)"));
    zentral.close();
    strZahlungR.clear();
    SucheOrt = 1;
    objPfade = clsPfade();
    ArtikelListe = {clsArtikel{}};

    ASSERT_TRUE(laden());

    EXPECT_TRUE(antworten.messages().isEmpty()) << antworten.messageTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(strZahlungR, QStringLiteral("Nein"));
    EXPECT_EQ(strZahlungB, QStringLiteral("Ja"));
    EXPECT_EQ(SucheOrt, 0);
    EXPECT_EQ(SucheNachname, 1);
    EXPECT_EQ(objPfade.strMenüName(2), QStringLiteral("Meldeschein"));
    EXPECT_EQ(objPfade.strMenüName(1), QStringLiteral("Dokument 1"));
    ASSERT_EQ(ArtikelListe.size(), 2);
    EXPECT_EQ(ArtikelListe[0].Art_Bez, QStringLiteral("Fahrrad"));
    EXPECT_DOUBLE_EQ(ArtikelListe[1].dblPreis, 12.5);
}

} // namespace
