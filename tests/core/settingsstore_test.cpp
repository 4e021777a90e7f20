// The settings store in place of the registry: per user, case-insensitive
// names, missing values empty, deleting single values and whole sections.
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"
#include "tests/support/testenv.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using plat::deleteSetting;
using plat::getSetting;
using plat::saveSetting;

namespace {
const QString app = QStringLiteral("Velmora");
}

TEST(Einstellungen, NamenOhneRuecksichtAufGrossUndKleinschreibung)
{
    testsupport::TestEnvironment env;
    saveSetting(app, "Startup", "LokalDB", "/daten/Lokal.mdb");
    EXPECT_EQ(getSetting(app, "Startup", "lokaldb"), "/daten/Lokal.mdb");
    EXPECT_EQ(getSetting(app, "STARTUP", "LOKALDB"), "/daten/Lokal.mdb");

    // Writing under another spelling replaces the value instead of adding a second one.
    saveSetting(app, "startup", "lokaldb", "/neu/Lokal.mdb");
    EXPECT_EQ(getSetting(app, "Startup", "LokalDB"), "/neu/Lokal.mdb");
    QFile f(plat::settingsFile(app));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ini = f.readAll();
    EXPECT_EQ(ini.count("Lokal.mdb"), 1) << ini.constData();
    EXPECT_EQ(ini.count("[Startup]"), 1) << ini.constData();
}

TEST(Einstellungen, FehlenderWertIstLeerOderDerVorgegebene)
{
    testsupport::TestEnvironment env;
    EXPECT_EQ(getSetting(app, "Startup", "Pfad"), QString());
    EXPECT_EQ(getSetting(app, "Startup", "Pfad", "vorgabe"), "vorgabe");
    saveSetting(app, "Startup", "Zentral", "z");
    EXPECT_EQ(getSetting(app, "Startup", "Pfad"), QString());
    EXPECT_EQ(getSetting(app, "Adresse", "Zentral"), QString());
    EXPECT_EQ(getSetting("Andere", "Startup", "Zentral"), QString());
}

TEST(Einstellungen, WerteKommenUnveraendertZurueck)
{
    testsupport::TestEnvironment env;
    const QString values[] = {
        "", " mit Blanks ", "a,b", "x;y", "\"zitiert\"", "@Variant(0)", "C:\\Programme\\Stavenor\\Zentral.mdb",
        "Zeile 1\r\nZeile 2", "Grüße aus Köln", "=gleich=", "#keinKommentar", "123",
    };
    for (const QString &v : values) {
        saveSetting(app, "Werte", "Wert", v);
        EXPECT_EQ(getSetting(app, "Werte", "Wert", "fehlt"), v) << v.toStdString();
    }
}

TEST(Einstellungen, NamenMitSonderzeichenBleibenEineEbene)
{
    testsupport::TestEnvironment env;
    saveSetting(app, "Startup", "Pfad/1", "a");
    saveSetting(app, "Startup", "Pfad\\2", "b");
    saveSetting(app, "Startup", "Menü_Export 3", "c");
    saveSetting(app, "Startup", "100%", "d");
    EXPECT_EQ(getSetting(app, "Startup", "pfad/1"), "a");
    EXPECT_EQ(getSetting(app, "Startup", "Pfad\\2"), "b");
    EXPECT_EQ(getSetting(app, "Startup", "MENÜ_EXPORT 3"), "c");
    EXPECT_EQ(getSetting(app, "Startup", "100%"), "d");
    EXPECT_EQ(getSetting(app, "Startup", "Pfad"), QString());
    deleteSetting(app, "Startup");
    EXPECT_EQ(getSetting(app, "Startup", "pfad/1"), QString());
}

TEST(Einstellungen, EinzelnenWertLoeschen)
{
    testsupport::TestEnvironment env;
    saveSetting(app, "Startup", "Pfad", "p");
    saveSetting(app, "Startup", "Zentral", "z");
    deleteSetting(app, "startup", "PFAD");
    EXPECT_EQ(getSetting(app, "Startup", "Pfad", "fehlt"), "fehlt");
    EXPECT_EQ(getSetting(app, "Startup", "Zentral"), "z");
    // Deleting what is not there is no error.
    EXPECT_NO_THROW(deleteSetting(app, "Startup", "Pfad"));
    EXPECT_NO_THROW(deleteSetting(app, "Gibtsnicht", "Pfad"));
    EXPECT_NO_THROW(deleteSetting(app, "Gibtsnicht"));
}

TEST(Einstellungen, AbschnittLoeschenEntferntAlleSeineWerteUndSonstNichts)
{
    testsupport::TestEnvironment env;
    for (const char *key : {"Pfad", "Zentral", "BeispielPfad", "LokalDB", "Pfad1", "Zentral1", "Internet", "Excel"})
        saveSetting(app, "Startup", key, QStringLiteral("wert ") + key);
    saveSetting(app, "Adresse", "WordOrdner", "/w");
    saveSetting(app, "Adresse", "DatenOrdner", "/d");
    saveSetting("Andere", "Startup", "Pfad", "bleibt");

    deleteSetting(app, "Startup");

    for (const char *key : {"Pfad", "Zentral", "BeispielPfad", "LokalDB", "Pfad1", "Zentral1", "Internet", "Excel"})
        EXPECT_EQ(getSetting(app, "Startup", key, "fehlt"), "fehlt") << key;
    EXPECT_EQ(getSetting(app, "Adresse", "WordOrdner"), "/w");
    EXPECT_EQ(getSetting(app, "Adresse", "DatenOrdner"), "/d");
    EXPECT_EQ(getSetting("Andere", "Startup", "Pfad"), "bleibt");

    // The section can be written again afterwards.
    saveSetting(app, "Startup", "BeispielPfad", "/b");
    EXPECT_EQ(getSetting(app, "Startup", "BeispielPfad"), "/b");
}

TEST(Einstellungen, LiegenImKonfigurationsordnerDesBenutzers)
{
    testsupport::TestEnvironment env;
    EXPECT_EQ(plat::settingsFile(app), env.configFolder() + "/Velmora/Velmora.ini");
    saveSetting(app, "Startup", "Version", "4.10");
    EXPECT_TRUE(QFileInfo::exists(env.configFolder() + "/Velmora/Velmora.ini"));

    // Another user (another configuration folder) sees nothing of it.
    testsupport::TestEnvironment other;
    EXPECT_EQ(getSetting(app, "Startup", "Version"), QString());
}

TEST(Einstellungen, NichtSchreibbarerOrdnerGibtFehler75)
{
    testsupport::TestEnvironment env;
    QFile blocker(env.configFolder() + "/Velmora");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder belongs
    blocker.close();
    try {
        saveSetting(app, "Startup", "Pfad", "p");
        FAIL() << "no error";
    } catch (const plat::VbError &e) {
        EXPECT_EQ(e.number(), plat::err::PathFileAccess);
    }
}
