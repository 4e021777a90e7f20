// The installation the command line names, the settings value names of the
// installations, the paths read at start, and what the error traps make of
// a failure.
#include "updater/fehlerfalle.h"
#include "updater/installation.h"
#include "data/grunddateien.h"
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"
#include "tests/updater/updater_support.h"

#include <functional>
#include <new>
#include <stdexcept>

namespace {

TEST(Installation, NummerAusDerBefehlszeile)
{
    const std::optional<int> ungueltig;
    const QList<std::pair<const char *, std::optional<int>>> faelle{
        {"0", 0},       {"1", 1},          {"2", 2},        {"2.4", 2},     {"2.5", 2},      {"1.5", 2},
        {"KeinWord", 0}, {"Install", 0},   {"install", 0},  {"-1", -1},     {"3", ungueltig}, {"2.6", ungueltig},
        {"12", ungueltig}, {"1e400", ungueltig},
    };
    for (const auto &[befehl, erwartet] : faelle)
        EXPECT_EQ(feltrix::installationsNummer(QString::fromUtf8(befehl)), erwartet) << befehl;
}

TEST(Installation, WertUndDateinamenJeInstallation)
{
    const feltrix::Namen null = feltrix::wertNamen(0);
    EXPECT_EQ(QStringList({null.zentral, null.quelldaten, null.beispiel, null.lokal}),
              (QStringList{"Zentral", "Pfad", "BeispielPfad", "LokalDB"}));
    const feltrix::Namen zwei = feltrix::wertNamen(2);
    EXPECT_EQ(QStringList({zwei.zentral, zwei.quelldaten, zwei.beispiel, zwei.lokal}),
              (QStringList{"Zentra2", "Pfa2", "BeispielPfa2", "lokalD2"}));
    const feltrix::Namen negativ = feltrix::wertNamen(-1);
    EXPECT_EQ(negativ.zentral, QStringLiteral("Zentra-1"));

    const feltrix::Namen dateien = feltrix::dateiNamen(1);
    EXPECT_EQ(QStringList({dateien.zentral, dateien.quelldaten, dateien.beispiel, dateien.lokal}),
              (QStringList{"Zentra1.mdb", "Staveno1.mdb", "Beispie1.mdb", "Loka1.mdb"}));
    EXPECT_EQ(feltrix::dateiNamen(0).lokal, QStringLiteral("Lokal.mdb"));
}

TEST(Installation, PfadeAusDemEinstellungsspeicher)
{
    testsupport::TestEnvironment env;
    auto speichern = [](const char *name, const QString &wert) {
        plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QString::fromUtf8(name), wert);
    };
    // Installation 0's values must not be taken for installation 2.
    speichern("Zentral", QStringLiteral("/falsch/Zentral.mdb"));
    speichern("Zentra2", QStringLiteral("/daten/Zentra2.mdb"));
    speichern("Pfa2", QStringLiteral("/daten/Staveno2.mdb"));
    speichern("BeispielPfa2", QStringLiteral("/prog/Beispie2.mdb"));
    speichern("lokalD2", QStringLiteral("/prog/Loka2.mdb"));

    const data::UpdatePfade zwei = feltrix::pfadeLesen(2);
    EXPECT_EQ(zwei.zentral, QStringLiteral("/daten/Zentra2.mdb"));
    EXPECT_EQ(zwei.quelldaten, QStringLiteral("/daten/Staveno2.mdb"));
    EXPECT_EQ(zwei.beispiel, QStringLiteral("/prog/Beispie2.mdb"));
    EXPECT_EQ(zwei.lokal, QStringLiteral("/prog/Loka2.mdb"));
}

// An empty value names the program folder's file only on a fresh
// installation, whose front end links to the program folder's own data files.
TEST(Installation, LeereWerteNennenDieDateiImProgrammordnerNurBeiFrischerInstallation)
{
    struct Fall {
        const char *name;
        std::function<void(const QString &lokal)> frontend;
        bool frisch;
    };
    const QList<Fall> faelle{
        {"kein Frontend", [](const QString &) {}, false},
        {"Frontend auf die Dateien des Programmordners", [](const QString &lokal) { data::frontendAnlegen(lokal); },
         true},
        {"Frontend auf Daten in einem anderen Ordner",
         [](const QString &lokal) {
             data::frontendAnlegen(lokal);
             plat::db::Database fe = plat::db::Database::open(lokal, plat::db::passwordConnect());
             fe.createLink(QStringLiteral("tbFremd"), QStringLiteral(";DATABASE=/netz/Zentral.mdb"),
                           QStringLiteral("tbFremd"));
         },
         false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        testsupport::TestEnvironment env;
        fall.frontend(env.file(QStringLiteral("Lokal.mdb")));
        plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("Zentral"),
                          QStringLiteral("/daten/Zentral.mdb"));
        const data::UpdatePfade null = feltrix::pfadeLesen(0);
        EXPECT_EQ(null.zentral, QStringLiteral("/daten/Zentral.mdb")) << "a stored value is taken as it is";
        const auto erwartet = [&](const char *datei) {
            return fall.frisch ? env.file(QString::fromUtf8(datei)) : QString();
        };
        EXPECT_EQ(null.quelldaten, erwartet("Stavenor.mdb"));
        EXPECT_EQ(null.beispiel, erwartet("Beispiel.mdb"));
        EXPECT_EQ(null.lokal, erwartet("Lokal.mdb"));

        feltrix::leerePfadeSpeichern(0);
        EXPECT_EQ(plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("Pfad")),
                  erwartet("Stavenor.mdb"));
        EXPECT_EQ(plat::getSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), QStringLiteral("Zentral")),
                  QStringLiteral("/daten/Zentral.mdb"));
    }
}

TEST(Fehlerfalle, SpeichermangelZaehltAlsFehlerMinus2147024882)
{
    auto fehler = [](auto werfen) {
        try {
            werfen();
        } catch (...) {
            return feltrix::fehlerAus(std::current_exception());
        }
        return feltrix::Fehler{};
    };
    const feltrix::Fehler speicher = fehler([] { throw std::bad_alloc(); });
    EXPECT_EQ(speicher.nummer, -2147024882);
    EXPECT_TRUE(speicher.speicherFehler());
    EXPECT_TRUE(fehler([] { throw plat::VbError(int(data::kFehlerSpeicher)); }).speicherFehler());

    const feltrix::Fehler jet = fehler([] { throw plat::VbError(3078, QStringLiteral("Tabelle fehlt")); });
    EXPECT_EQ(jet.nummer, 3078);
    EXPECT_EQ(jet.beschreibung, QStringLiteral("Tabelle fehlt"));
    EXPECT_FALSE(jet.speicherFehler());
    EXPECT_FALSE(fehler([] { throw std::logic_error("x"); }).speicherFehler());
}

} // namespace
