// The window search across programs: two test programs titled like Vovizu and
// Talverin announce their windows; the search finds, closes and watches them.
#include "ipctest.h"

#include "main/startup/fenstersuchen.h"
#include "platform/ipc/clipboard.h"
#include "platform/ipc/windowregistry.h"
#include "platform/ipc/runtimefolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using ipctest::Programm;
using ipctest::waitUntil;
using stavenor::FensterSuchen;

namespace {

const QString kVovizu = QStringLiteral("Adressverwaltung Version 4.01");
const QString kTalverin = QStringLiteral("Blockbuchungen Version 4.05");

// The titles announced by one process.
QStringList titlesOf(qint64 pid)
{
    QStringList titles;
    for (const auto &w : plat::ipc::announcedWindows())
        if (w.pid == pid)
            titles << w.title;
    return titles;
}

QString entryFileOf(qint64 pid)
{
    return plat::ipc::runtimeFolder() + QStringLiteral("/windows/") + QString::number(pid) + QStringLiteral(".json");
}

class FensterSuchenZwischenProgrammen : public ::testing::Test {
protected:
    testsupport::TestEnvironment env;
};

} // namespace

TEST_F(FensterSuchenZwischenProgrammen, meldetNurDasProgrammMitPassendemTitelUndSchliesstNurDieses)
{
    Programm vovizu({"fenster", kVovizu});
    Programm talverin({"fenster", kTalverin});
    ASSERT_TRUE(waitUntil([] { return FensterSuchen(true, "Adressverwaltung") && FensterSuchen(true, "Blockbuchung"); }));

    EXPECT_EQ(titlesOf(vovizu.pid()), QStringList{kVovizu});
    EXPECT_EQ(titlesOf(talverin.pid()), QStringList{kTalverin});
    for (const char *text : {"adressverwaltung", "ADRESSVERWALTUNG", "version 4.01"})
        EXPECT_TRUE(FensterSuchen(true, text)) << text;
    EXPECT_FALSE(FensterSuchen(true, "Update der Datenbank"));

    // Only reporting leaves both running.
    EXPECT_TRUE(vovizu.running());

    EXPECT_TRUE(FensterSuchen(false, "adressverwaltung"));
    ASSERT_TRUE(vovizu.ended());
    EXPECT_EQ(vovizu.process.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(FensterSuchen(true, "adressverwaltung"));
    EXPECT_TRUE(talverin.running());
    EXPECT_TRUE(FensterSuchen(true, "blockbuchung"));
}

TEST_F(FensterSuchenZwischenProgrammen, findetEinFensterUnterSeinemNeuenTitel)
{
    Programm programm({"fenster", kTalverin});
    ASSERT_TRUE(waitUntil([] { return FensterSuchen(true, "blockbuchungen"); }));

    programm.send("titel Adressverwaltung - Detail   Version 4.01");
    ASSERT_TRUE(waitUntil([] { return FensterSuchen(true, "adressverwaltung - detail"); }));
    EXPECT_FALSE(FensterSuchen(true, "blockbuchungen"));
    EXPECT_EQ(titlesOf(programm.pid()), QStringList{"Adressverwaltung - Detail   Version 4.01"});
}

TEST_F(FensterSuchenZwischenProgrammen, findetUndSchliesstEineMeldungMitPassendemTitel)
{
    Programm programm({"fenster", kTalverin});
    ASSERT_TRUE(waitUntil([] { return FensterSuchen(true, "blockbuchungen"); }));
    EXPECT_FALSE(FensterSuchen(true, "adressverwaltung"));

    programm.send("meldung Adressverwaltung");
    ASSERT_TRUE(waitUntil([] { return FensterSuchen(true, "adressverwaltung"); }));
    EXPECT_EQ(titlesOf(programm.pid()), (QStringList{kTalverin, "Adressverwaltung"}));

    // Closing the message box leaves the program's main window alone.
    EXPECT_TRUE(FensterSuchen(false, "adressverwaltung"));
    ASSERT_TRUE(waitUntil([] { return !FensterSuchen(true, "adressverwaltung"); }));
    EXPECT_TRUE(programm.running());
    EXPECT_EQ(titlesOf(programm.pid()), QStringList{kTalverin});
}

TEST_F(FensterSuchenZwischenProgrammen, meldetEinBeendetesProgrammNichtMehrUndRaeumtSeinenEintragAuf)
{
    Programm programm({"fenster", kVovizu});
    ASSERT_TRUE(waitUntil([] { return FensterSuchen(true, "adressverwaltung"); }));
    const qint64 pid = programm.pid();
    ASSERT_TRUE(QFileInfo::exists(entryFileOf(pid)));

    programm.process.kill();
    ASSERT_TRUE(programm.ended());

    EXPECT_FALSE(FensterSuchen(true, "adressverwaltung"));
    EXPECT_FALSE(FensterSuchen(false, "adressverwaltung"));
    EXPECT_FALSE(QFileInfo::exists(entryFileOf(pid)));
}

TEST_F(FensterSuchenZwischenProgrammen, einSchliessendesFensterGiltErstNachSeinenSchliessroutinenAlsGeschlossen)
{
    plat::ipc::clearClipboard();
    Programm vovizu({"fenster", kVovizu, "--schliessen-wartet", "--schliessen-schreibt", "4711"});
    ASSERT_TRUE(waitUntil([] { return FensterSuchen(true, "adressverwaltung"); }));

    EXPECT_TRUE(FensterSuchen(false, "adressverwaltung"));
    ASSERT_EQ(vovizu.nextLine(), "schliesst");
    // The close handler is running: the window is still there, nothing handed back yet.
    EXPECT_TRUE(FensterSuchen(true, "adressverwaltung"));
    EXPECT_EQ(plat::ipc::clipboardText(), "");

    vovizu.send("weiter");
    ASSERT_TRUE(waitUntil([] { return !FensterSuchen(true, "adressverwaltung"); }));
    EXPECT_EQ(plat::ipc::clipboardText(), "4711");
    EXPECT_TRUE(vovizu.ended());
}
