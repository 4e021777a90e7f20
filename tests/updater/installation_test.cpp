// The installation the command line names, the settings value names of the
// installations, the paths read at start, and what the error traps make of
// a failure.
#include "updater/fehlerfalle.h"
#include "updater/installation.h"
#include "platform/core/error.h"
#include "platform/core/settingsstore.h"
#include "tests/updater/updater_support.h"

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

TEST(Installation, PfadeAusDemEinstellungsspeicher_LeereWerteNennenDieDateiImProgrammordner)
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

    speichern("Pfad", QString());
    const data::UpdatePfade null = feltrix::pfadeLesen(0);
    EXPECT_EQ(null.zentral, QStringLiteral("/falsch/Zentral.mdb"));
    EXPECT_EQ(null.quelldaten, env.file(QStringLiteral("Stavenor.mdb")));
    EXPECT_EQ(null.beispiel, env.file(QStringLiteral("Beispiel.mdb")));
    EXPECT_EQ(null.lokal, env.file(QStringLiteral("Lokal.mdb")));

    EXPECT_EQ(feltrix::pfadeLesen(1).zentral, env.file(QStringLiteral("Zentra1.mdb")));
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
