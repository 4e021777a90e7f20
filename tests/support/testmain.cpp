// Entry of every test program: a QApplication on the offscreen platform, so
// that windows and dialogs can be driven without a display, and a dialog no
// test scripted fails the test that showed it.
//
// Before anything else runs, the program folder, the settings folder and the
// runtime folder point at empty temporary folders of this test program, so that
// code running outside a test's own TestEnvironment never reads or writes the
// user's settings, windows or program folder.
#include "platform/core/dialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir programm, einstellungen, laufzeit;
    qputenv("STAVENOR_PROGRAMMORDNER", QFile::encodeName(programm.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    QFile::setPermissions(laufzeit.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("VELMORA_DRUCK_PDF", QFile::encodeName(programm.filePath(QStringLiteral("druck.pdf"))));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    plat::ScriptedAnswerer::setDefaultFailureHandler(
        [](const QString &message) { ADD_FAILURE() << message.toStdString(); });
    return RUN_ALL_TESTS();
}
