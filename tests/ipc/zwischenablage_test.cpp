// The clipboard hand-back between processes: a text set by one program is
// read by another after the first has ended; clearing empties file and
// clipboard alike.
#include "ipctest.h"

#include "platform/ipc/clipboard.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <gtest/gtest.h>

using ipctest::runToEnd;

TEST(Zwischenablage, einTextUeberstehtDasEndeDesSchreibendenProgrammsBisZumLeeren)
{
    testsupport::TestEnvironment env;
    int exitCode = -1;
    runToEnd({"ablage-setzen", "4711"}, &exitCode);
    ASSERT_EQ(exitCode, 0);

    EXPECT_EQ(runToEnd({"ablage-lesen"}), "4711");
    EXPECT_EQ(plat::ipc::clipboardText(), "4711");

    runToEnd({"ablage-leeren"}, &exitCode);
    ASSERT_EQ(exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(plat::ipc::clipboardFile()));
    EXPECT_EQ(runToEnd({"ablage-lesen"}), "");
    EXPECT_EQ(plat::ipc::clipboardText(), "");
}

TEST(Zwischenablage, setzenUndLeerenGeltenFuerDateiUndSystemablage)
{
    testsupport::TestEnvironment env;
    QClipboard *system = QGuiApplication::clipboard();

    plat::ipc::setClipboardText("12");
    EXPECT_EQ(system->text(), "12");
    QFile file(plat::ipc::clipboardFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "12");
    file.close();

    // The hand-back file wins over what else is on the system clipboard.
    system->setText("Müller");
    EXPECT_EQ(plat::ipc::clipboardText(), "12");

    plat::ipc::clearClipboard();
    EXPECT_EQ(system->text(), "");
    EXPECT_FALSE(QFileInfo::exists(plat::ipc::clipboardFile()));
    EXPECT_EQ(plat::ipc::clipboardText(), "");

    // Without a hand-back, what else is on the system clipboard is no answer.
    system->setText("4711");
    EXPECT_EQ(plat::ipc::clipboardText(), "");
    system->clear();
}

// A hand-back belongs to the installation and the data file it was written
// for: one of installation 2 or of the sample data is not read by
// installation 1 on its live data, nor the other way round.
TEST(Zwischenablage, eineUebergabeGiltNurFuerIhreInstallationUndDatendatei)
{
    testsupport::TestEnvironment env;
    struct Umgebung {
        const char *installation;
        const char *beispiel;
    } const umgebungen[] = {{"1", ""}, {"2", ""}, {"1", "/daten/Beispiel.mdb"}};
    const auto setzen = [](const Umgebung &u) {
        qputenv("STAVENOR_INSTALLATION", u.installation);
        if (*u.beispiel)
            qputenv("STAVENOR_BEISPIELDATEN", u.beispiel);
        else
            qunsetenv("STAVENOR_BEISPIELDATEN");
    };
    for (int schreiber = 0; schreiber < 3; ++schreiber) {
        setzen(umgebungen[schreiber]);
        int exitCode = -1;
        ipctest::runToEnd({"ablage-setzen", QString::number(10 + schreiber)}, &exitCode);
        ASSERT_EQ(exitCode, 0);
    }
    for (int leser = 0; leser < 3; ++leser) {
        setzen(umgebungen[leser]);
        EXPECT_EQ(plat::ipc::clipboardText(), QString::number(10 + leser)) << leser;
        EXPECT_EQ(ipctest::runToEnd({"ablage-lesen"}), QString::number(10 + leser)) << leser;
    }
    plat::ipc::clearClipboard();
    EXPECT_EQ(plat::ipc::clipboardText(), "");
    setzen(umgebungen[1]);
    EXPECT_EQ(plat::ipc::clipboardText(), "11") << "another installation's hand-back stays";
    qunsetenv("STAVENOR_INSTALLATION");
    qunsetenv("STAVENOR_BEISPIELDATEN");
}
