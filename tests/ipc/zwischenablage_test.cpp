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

    // Without a hand-back, the system clipboard's text is read.
    system->setText("Müller");
    EXPECT_EQ(plat::ipc::clipboardText(), "Müller");
    system->clear();
}
