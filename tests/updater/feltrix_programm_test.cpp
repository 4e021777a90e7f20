// The real Feltrix binary, started offscreen in a test program folder: its
// command line, its window and summary, and the installer mode's exit code.
#include "platform/core/settingsstore.h"
#include "tests/gui/runningprogram.h"
#include "tests/updater/updater_support.h"

#include <QDir>
#include <QMap>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace updatertest;

namespace {

QString feltrix()
{
    return testsupport::builtProgramFolder() + QStringLiteral("/Feltrix");
}

bool istMeldung(const plat::DialogRecord &r)
{
    return r.kind == plat::DialogRecord::Kind::Message;
}

// A run of the binary that needs no answers: its exit code, what it wrote to
// standard error and what it recorded.
struct Ergebnis {
    bool beendet = false;
    int exitCode = -1;
    QString fehlerausgabe;
    QList<plat::DialogRecord> records;
};

Ergebnis unbeantwortet(const QStringList &argumente)
{
    QTemporaryDir dir;
    const QString protokoll = dir.filePath(QStringLiteral("protokoll.txt"));
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_PROTOKOLL"), protokoll);
    p.setProcessEnvironment(env);
    p.start(feltrix(), argumente);
    Ergebnis e;
    e.beendet = p.waitForFinished(300000);
    e.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.fehlerausgabe = QString::fromUtf8(p.readAllStandardError());
    e.records = plat::readRecordFile(protokoll);
    return e;
}

TEST(FeltrixProgramm, OhneArgumentEndetEsSofortOhneFenster)
{
    testsupport::TestEnvironment env;
    const Ergebnis e = unbeantwortet({});
    EXPECT_TRUE(e.beendet);
    EXPECT_EQ(e.exitCode, 0);
    EXPECT_TRUE(e.records.isEmpty());
}

TEST(FeltrixProgramm, InstallationDreiOderMehrIstUnzulaessig)
{
    testsupport::TestEnvironment env;
    for (const char *argument : {"3", "12"}) {
        SCOPED_TRACE(argument);
        testgui::RunningProgram p(feltrix(), {QString::fromUtf8(argument)}, "Meldung: OK\n");
        ASSERT_TRUE(p.waitForEnd());
        const QList<plat::DialogRecord> records = p.records();
        ASSERT_EQ(records.size(), 1);
        EXPECT_TRUE(istMeldung(records[0]));
        EXPECT_EQ(records[0].text, QStringLiteral("Unzulässiger Dateiname"));
        EXPECT_EQ(records[0].title, QStringLiteral("Feltrix"));
        EXPECT_FALSE(records[0].unexpected);
    }
}

TEST(FeltrixProgramm, KeinWordLaeuftSofortAufDenGespeichertenPfadenUndBleibtOffen)
{
    ShippedFolder ordner;
    // The files lie in a folder of their own, named in the settings store.
    const QString daten = ordner.env.file(QStringLiteral("daten"));
    ASSERT_TRUE(QDir().mkpath(daten));
    const data::UpdatePfade pfade = ordner.pfade();
    const QList<std::pair<QString, QString>> werte{{QStringLiteral("Zentral"), pfade.zentral},
                                                   {QStringLiteral("Pfad"), pfade.quelldaten},
                                                   {QStringLiteral("BeispielPfad"), pfade.beispiel},
                                                   {QStringLiteral("LokalDB"), pfade.lokal}};
    for (const auto &[wert, pfad] : werte) {
        const QString neu = daten + QLatin1Char('/') + QFileInfo(pfad).fileName();
        ASSERT_TRUE(QFile::rename(pfad, neu));
        plat::saveSetting(QStringLiteral("Velmora"), QStringLiteral("Startup"), wert, neu);
    }

    testgui::RunningProgram p(feltrix(), {QStringLiteral("KeinWord")}, "Meldung: OK\n");
    ASSERT_TRUE(p.waitFor([](const QList<plat::DialogRecord> &rs) {
        return std::any_of(rs.begin(), rs.end(), [](const plat::DialogRecord &r) { return istMeldung(r); });
    }));
    QList<plat::DialogRecord> meldungen;
    bool fenster = false;
    for (const plat::DialogRecord &r : p.records()) {
        if (istMeldung(r))
            meldungen << r;
        fenster = fenster || (r.kind == plat::DialogRecord::Kind::Window &&
                              r.title == QStringLiteral("Update der Datenbank Version 4.06"));
    }
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Alle Tabellen und Felder wurden angelegt."));
    EXPECT_TRUE(fenster);
    EXPECT_EQ(p.process().state(), QProcess::Running) << "the window stays open after the summary";
    EXPECT_TRUE(p.close());

    EXPECT_TRUE(oeffnen(daten + QStringLiteral("/Zentral.mdb")).tableExists(QStringLiteral("tbAdresskategorie")));
    EXPECT_TRUE(QFileInfo(daten + QStringLiteral("/WordAusdrucke")).isDir());
    EXPECT_FALSE(QFileInfo::exists(ordner.env.file(QStringLiteral("WordAusdrucke"))));
}

TEST(FeltrixProgramm, InstallEndetNachDenSchrittenOhneDialogMitDemErgebnisAlsExitcode)
{
    struct Fall {
        const char *name;
        std::function<void(ShippedFolder &)> vorbereiten;
        bool erfolg;
    };
    const QList<Fall> faelle{
        {"ausgelieferte Dateien", [](ShippedFolder &) {}, true},
        {"Datendatei, die keine Datenbank ist",
         [](ShippedFolder &o) {
             QFile f(o.pfade().zentral);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("keine Datenbank");
         },
         false},
        {"ein Schritt schlaegt fehl: keine Blockbuchungen",
         [](ShippedFolder &o) {
             QFile::remove(o.pfade().quelldaten);
             QList<plat::db::TableDef> tabellen;
             for (const plat::db::TableDef &t : data::basisSchema(data::Datei::Quelldaten))
                 if (t.name != QLatin1String("tbBlockbuchung"))
                     tabellen << t;
             dateiAusSchema(o.pfade().quelldaten, tabellen);
         },
         false},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        ShippedFolder ordner;
        fall.vorbereiten(ordner);
        const Ergebnis e = unbeantwortet({QStringLiteral("Install")});
        ASSERT_TRUE(e.beendet);
        EXPECT_EQ(e.exitCode == 0, fall.erfolg) << e.exitCode;
        EXPECT_TRUE(std::none_of(e.records.begin(), e.records.end(), istMeldung));
        EXPECT_TRUE(e.fehlerausgabe.contains(QStringLiteral("Meldung")) != fall.erfolg)
            << e.fehlerausgabe.right(2000).toStdString();
        EXPECT_FALSE(QFileInfo::exists(ordner.env.file(QStringLiteral("WordAusdrucke"))));
        if (fall.erfolg) {
            EXPECT_TRUE(e.fehlerausgabe.contains(QStringLiteral("Neue Felder für die Beipieldatenbank:")));
        }
    }
}

// An installation whose data lie in a folder of their own, after the main
// program's repair road deleted the stored shared-data path: "Install" takes
// no file of the program folder for it, so no link of the front end moves and
// nothing is stored for the path; the steps that need it fail and say so.
TEST(FeltrixProgramm, InstallLaesstDieVerknuepfungenEinerEingerichtetenInstallation)
{
    ShippedFolder ordner;
    const data::UpdatePfade pfade = ordner.pfade();
    ASSERT_EQ(unbeantwortet({QStringLiteral("Install")}).exitCode, 0) << "the installer's first run";

    const QString daten = ordner.env.file(QStringLiteral("daten"));
    ASSERT_TRUE(QDir().mkpath(daten));
    const QString zentral = daten + QStringLiteral("/Zentral.mdb");
    const QString quelldaten = daten + QStringLiteral("/Stavenor.mdb");
    ASSERT_TRUE(QFile::copy(pfade.zentral, zentral));
    ASSERT_TRUE(QFile::copy(pfade.quelldaten, quelldaten));
    QMap<QString, QString> vorher;
    {
        plat::db::Database fe = oeffnen(pfade.lokal);
        for (const plat::db::TableDef &def : fe.tableDefs()) {
            if (!def.isLinked())
                continue;
            const bool zentrale = data::gleicheDatei(fe.linkFile(def.name), pfade.zentral);
            fe.refreshLink(def.name, QStringLiteral(";DATABASE=") + (zentrale ? zentral : quelldaten));
            vorher[def.name] = fe.linkConnect(def.name);
        }
    }
    ASSERT_FALSE(vorher.isEmpty());
    const QString app = QStringLiteral("Velmora");
    const QString abschnitt = QStringLiteral("Startup");
    plat::saveSetting(app, abschnitt, QStringLiteral("Pfad"), quelldaten);
    plat::deleteSetting(app, abschnitt, QStringLiteral("Zentral"));

    const Ergebnis e = unbeantwortet({QStringLiteral("Install")});
    ASSERT_TRUE(e.beendet);
    EXPECT_EQ(e.exitCode, 1) << "the steps on the missing path failed";
    EXPECT_TRUE(e.fehlerausgabe.contains(QStringLiteral("Meldung"))) << e.fehlerausgabe.right(2000).toStdString();
    EXPECT_EQ(plat::getSetting(app, abschnitt, QStringLiteral("Zentral")), QString());
    plat::db::Database fe = oeffnen(pfade.lokal);
    for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
        EXPECT_EQ(fe.linkConnect(it.key()), it.value()) << it.key().toStdString();
    QStringList neueVerknuepfungen;
    for (const plat::db::TableDef &def : fe.tableDefs())
        if (def.isLinked() && !vorher.contains(def.name))
            neueVerknuepfungen << def.name;
    EXPECT_TRUE(neueVerknuepfungen.isEmpty()) << neueVerknuepfungen.join(QStringLiteral(", ")).toStdString();
}

// A fresh installation gets the program folder's files stored as its paths.
TEST(FeltrixProgramm, InstallSpeichertDiePfadeEinerFrischenInstallation)
{
    ShippedFolder ordner;
    const data::UpdatePfade pfade = ordner.pfade();
    const Ergebnis e = unbeantwortet({QStringLiteral("Install")});
    ASSERT_TRUE(e.beendet);
    EXPECT_EQ(e.exitCode, 0);
    const QString app = QStringLiteral("Velmora");
    const QString abschnitt = QStringLiteral("Startup");
    EXPECT_TRUE(data::gleicheDatei(plat::getSetting(app, abschnitt, QStringLiteral("Zentral")), pfade.zentral));
    EXPECT_TRUE(data::gleicheDatei(plat::getSetting(app, abschnitt, QStringLiteral("Pfad")), pfade.quelldaten));
    EXPECT_TRUE(data::gleicheDatei(plat::getSetting(app, abschnitt, QStringLiteral("BeispielPfad")), pfade.beispiel));
    EXPECT_TRUE(data::gleicheDatei(plat::getSetting(app, abschnitt, QStringLiteral("LokalDB")), pfade.lokal));

    // Every link of the front end names its file beside it by name alone, so
    // that a copied or moved program folder works on its own files.
    plat::db::Database fe = oeffnen(pfade.lokal);
    int verknuepfungen = 0;
    for (const plat::db::TableDef &def : fe.tableDefs()) {
        if (!def.isLinked())
            continue;
        ++verknuepfungen;
        const QString connect = fe.linkConnect(def.name);
        EXPECT_TRUE(connect == QLatin1String(";DATABASE=Zentral.mdb") || connect == QLatin1String(";DATABASE=Stavenor.mdb"))
            << def.name.toStdString() << ": " << connect.toStdString();
    }
    EXPECT_GT(verknuepfungen, 30);
}

// Settings that cannot be written end "Install" with a German message that
// names the settings file, and exit code 1.
TEST(FeltrixProgramm, InstallOhneSchreibbareEinstellungenMeldetDieDateiUndEndetMitEins)
{
    ShippedFolder ordner;
    const QString einstellungen = plat::settingsFile(QStringLiteral("Velmora"));
    QFile::remove(einstellungen);
    // A folder in the file's place: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(einstellungen));
    const Ergebnis e = unbeantwortet({QStringLiteral("Install")});
    ASSERT_TRUE(e.beendet);
    EXPECT_EQ(e.exitCode, 1);
    EXPECT_TRUE(e.fehlerausgabe.contains(
        QStringLiteral("Die Einstellungen konnten nicht gespeichert werden: ") + QDir::toNativeSeparators(einstellungen)))
        << e.fehlerausgabe.toStdString();
    EXPECT_TRUE(std::none_of(e.records.begin(), e.records.end(), istMeldung));
}

} // namespace
