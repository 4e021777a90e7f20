// Real programs started by a test: they take their answers from the answer
// file and record every dialog and window caption; the four programs of the
// program folder show their captions and end when their windows are closed.
#include "tests/gui/runningprogram.h"
#include "tests/support/testenv.h"

#include "data/clstabfelder.h"
#include "data/schemaschritte.h"
#include "platform/core/settingsstore.h"
#include "platform/db/database.h"

#include <QFile>
#include <QProcess>

#include <string_view>

#include <gtest/gtest.h>

using plat::DialogRecord;
using testgui::RunningProgram;

namespace {

QStringList captions(const QList<DialogRecord> &records)
{
    QStringList out;
    for (const DialogRecord &r : records)
        if (r.kind == DialogRecord::Kind::Window)
            out << r.title;
    return out;
}

QList<DialogRecord> dialogsOf(const QList<DialogRecord> &records)
{
    QList<DialogRecord> out;
    for (const DialogRecord &r : records)
        if (r.kind != DialogRecord::Kind::Window)
            out << r;
    return out;
}

// Stavenor opens its plan only on data files that it finds through its
// settings and that are of the current schema: the shipped files, brought up
// to date as the updater does it, named in the settings.
void datenbankenEinrichten(const testsupport::TestEnvironment &env)
{
    for (const char *name : {"Lokal.mdb", "Zentral.mdb", "Stavenor.mdb", "Beispiel.mdb"})
        ASSERT_TRUE(QFile::copy(testsupport::shippedFolder() + "/" + name, env.file(QString::fromUtf8(name))));
    plat::ScriptedAnswerer antworten;
    plat::ScopedDialogs aktiv(antworten);
    data::TextProtokoll protokoll;
    data::clsTabFelder tf(protokoll, data::UpdatePfade{env.file("Zentral.mdb"), env.file("Stavenor.mdb"),
                                                       env.file("Beispiel.mdb"), env.file("Lokal.mdb")});
    data::SchemaMigrationen keine;
    ASSERT_TRUE(data::DatenbankenAktualisieren(tf, keine));
    plat::saveSetting("Velmora", "Startup", "Pfad", env.file("Stavenor.mdb"));
    plat::saveSetting("Velmora", "Startup", "Zentral", env.file("Zentral.mdb"));
    plat::saveSetting("Velmora", "Startup", "LokalDB", env.file("Lokal.mdb"));
}

} // namespace

TEST(ProgrammLauf, DieVierProgrammeZeigenIhrenFenstertitelUndEndenBeimSchliessen)
{
    const struct {
        const char *binary;
        QStringList arguments; // Feltrix without an argument ends at once
        const char *caption;
        bool datenbanken;    // needs its data files set up
        const char *answers;      // Stavenor's first start asks whether to look at the sample data
        const char *closeAnswers; // and closing it whether to back up the databases
        int dialogs;
    } programs[] = {
        {"Stavenor", {}, "Stavenor", true, "Nein\n", "Nein\n", 2},
        // The address program on an empty address table opens a new address.
        {"adress", {}, "Adressverwaltung - Detail   Version 4.01", true, "", "", 0},
        // The block-booking program on the reservation it was started with.
        {"Talverin", {"1"}, "Blockbuchungen Version 4.05", true, "", "", 0},
        {"Feltrix", {"0"}, "Update der Datenbank Version 4.06", false, "", "", 0},
    };
    for (const auto &p : programs) {
        testsupport::TestEnvironment env;
        if (p.datenbanken)
            datenbankenEinrichten(env);
        if (QByteArray(p.binary) == "Talverin") {
            plat::db::Database lokal = plat::db::Database::open(env.file("Lokal.mdb"), plat::db::passwordConnect());
            lokal.execute("INSERT INTO tblBelegung (ID, Kürzel, Abgerechnet) VALUES (1, 'Probe', 0)");
            lokal.close();
        }
        RunningProgram program(testsupport::builtProgramFolder() + "/" + p.binary, p.arguments, p.answers);
        EXPECT_TRUE(program.waitForCaption(QString::fromUtf8(p.caption)))
            << p.binary << " showed " << captions(program.records()).join(" | ").toStdString();
        program.answer("Schließen\n" + QByteArray(p.closeAnswers));
        ASSERT_TRUE(program.waitForEnd()) << p.binary;
        EXPECT_EQ(program.process().exitStatus(), QProcess::NormalExit) << p.binary;
        EXPECT_EQ(program.process().exitCode(), 0) << p.binary;
        EXPECT_EQ(dialogsOf(program.records()).size(), p.dialogs) << p.binary;
    }
}

TEST(ProgrammLauf, BlockbuchungsprogrammOhneReservierungEndetOhneFenster)
{
    for (const QStringList &arguments : {QStringList{}, QStringList{"0"}, QStringList{"abc"}}) {
        testsupport::TestEnvironment env;
        RunningProgram program(testsupport::builtProgramFolder() + "/Talverin", arguments);
        ASSERT_TRUE(program.waitForEnd()) << arguments.join(" ").toStdString();
        EXPECT_EQ(program.process().exitCode(), 0);
        EXPECT_TRUE(program.records().isEmpty());
    }
}

TEST(ProgrammLauf, AntwortenAusDerDateiUndAufzeichnungVonDialogenUndTiteln)
{
    testsupport::TestEnvironment env;
    RunningProgram probe(testsupport::testBinFolder() + "/dialogprobe", {}, "Meldung: Ja\nEingabe: 42\n");
    ASSERT_TRUE(probe.waitForCaption("Antwort 6 42")) << captions(probe.records()).join(" | ").toStdString();

    const QList<DialogRecord> records = probe.records();
    EXPECT_EQ(captions(records).mid(0, 3), QStringList({"Erster Titel", "Zweiter Titel", "Antwort 6 42"}));
    const QList<DialogRecord> dialogs = dialogsOf(records);
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[0].kind, DialogRecord::Kind::Message);
    EXPECT_EQ(dialogs[0].text, "Weiter?");
    EXPECT_EQ(dialogs[0].title, "Probe"); // no title of its own: the program's title
    EXPECT_EQ(dialogs[0].buttons, plat::Buttons::YesNo);
    EXPECT_EQ(dialogs[0].icon, plat::Icon::Question);
    EXPECT_EQ(dialogs[0].answer, plat::vbYes);
    EXPECT_EQ(dialogs[1].kind, DialogRecord::Kind::Input);
    EXPECT_EQ(dialogs[1].text, "Wert?");
    EXPECT_EQ(dialogs[1].proposed, "5");
    EXPECT_EQ(dialogs[1].answerText, "42");
    for (const DialogRecord &r : records)
        EXPECT_FALSE(r.unexpected) << r.describe().toStdString();
}

TEST(ProgrammLauf, SchliessenFragtUndNeinLaesstDasProgrammOffen)
{
    testsupport::TestEnvironment env;
    RunningProgram probe(testsupport::testBinFolder() + "/dialogprobe", {}, "Ja\nEingabe: 1\n");
    ASSERT_TRUE(probe.waitForCaption("Antwort 6 1"));

    // The close command and the answer to the question it causes.
    probe.answer("Schließen\nNein\n");
    const auto asked = [](int times) {
        return [times](const QList<DialogRecord> &rs) {
            int n = 0;
            for (const DialogRecord &r : rs)
                n += r.kind == DialogRecord::Kind::Message && r.text == "Wirklich beenden?";
            return n >= times;
        };
    };
    ASSERT_TRUE(probe.waitFor(asked(1)));
    EXPECT_EQ(probe.process().state(), QProcess::Running);

    probe.answer("Schließen\nJa\n");
    ASSERT_TRUE(probe.waitForEnd());
    EXPECT_TRUE(asked(2)(probe.records()));
    EXPECT_EQ(probe.process().exitCode(), 0);
}

TEST(ProgrammLauf, UnerwarteterDialogHaeltDasProgrammNichtAn)
{
    // No answers at all: the question is answered No at once and recorded as unexpected.
    testsupport::TestEnvironment env;
    RunningProgram probe(testsupport::testBinFolder() + "/dialogprobe");
    ASSERT_TRUE(probe.waitForCaption("Antwort 7 "));
    const QList<DialogRecord> dialogs = dialogsOf(probe.records());
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_TRUE(dialogs[0].unexpected);
    EXPECT_EQ(dialogs[0].answer, plat::vbNo);
    EXPECT_TRUE(dialogs[1].unexpected);
    EXPECT_TRUE(dialogs[1].cancelled);
}

TEST(ProgrammLauf, EinNichtAbgefangenerLaufzeitfehlerWirdGemeldetUndBeendetDasProgramm)
{
    testsupport::TestEnvironment env;
    RunningProgram probe(testsupport::testBinFolder() + "/dialogprobe", {"Fehler"}, "Meldung: OK\n");
    ASSERT_TRUE(probe.waitForEnd());
    EXPECT_EQ(probe.process().exitCode(), 1);
    const QList<DialogRecord> dialogs = dialogsOf(probe.records());
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].text, "Laufzeitfehler '13':\r\n\r\nTypen unverträglich");
    EXPECT_EQ(dialogs[0].title, "Probe");
    EXPECT_EQ(dialogs[0].buttons, plat::Buttons::OK);
    EXPECT_EQ(dialogs[0].icon, plat::Icon::Critical);
    EXPECT_FALSE(dialogs[0].unexpected);
}

// Qt's own widgets and dialogs speak German whatever language the desktop
// session has; the environment keeps the session's language for the C
// library and the programs the program starts.
TEST(ProgrammLauf, QtsEigeneDialogeSprechenDeutschInEinerEnglischenSitzung)
{
    testsupport::TestEnvironment env;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANG", "LC_ALL", "LC_TIME", "LC_NUMERIC", "LANGUAGE"})
        umgebung.insert(QString::fromLatin1(name), name == std::string_view("LANGUAGE") ? "en_US:en" : "en_US.UTF-8");
    QProcess probe;
    probe.setProcessEnvironment(umgebung);
    probe.start(testsupport::testBinFolder() + "/dialogprobe", {"Sprache"});
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(probe.exitCode(), 0);
    EXPECT_EQ(probe.readAllStandardOutput().toStdString(), "Februar\n1,5\nDez.\n,\nSuchen in:\nen_US.UTF-8\n");
}
