// The real Feltrix binary, started offscreen in a test program folder: its
// command line, its window and summary, and the installer mode's exit code.
#include "platform/core/settingsstore.h"
#include "tests/gui/runningprogram.h"
#include "tests/updater/updater_support.h"

#include <QDir>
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

} // namespace
