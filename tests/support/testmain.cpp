// Entry of every test program: a QApplication on the offscreen platform, so
// that windows and dialogs can be driven without a display, and a dialog no
// test scripted fails the test that showed it.
#include "platform/core/dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    plat::ScriptedAnswerer::setDefaultFailureHandler(
        [](const QString &message) { ADD_FAILURE() << message.toStdString(); });
    return RUN_ALL_TESTS();
}
