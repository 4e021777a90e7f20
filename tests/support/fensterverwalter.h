// A virtual screen with a window manager on it, for the tests of where a
// framed window opens: the manager frames a window only after it was shown,
// as desktops do. The test runs the part that shows the windows on that
// screen in a child process, a test of its own program chosen by filter,
// which finds the screen named in VELMORA_FENSTERVERWALTER and skips without.
#pragma once

#include "tests/support/testenv.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

// Whether the virtual screen and the window manager are installed.
inline bool fensterverwalterDa()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
}

// Whether this process is the child that runs on the managed screen.
inline bool aufDemFensterverwalter() { return !qEnvironmentVariableIsEmpty("VELMORA_FENSTERVERWALTER"); }

// Runs the test `filter` of the test program `programm` (in the tests' bin
// folder) on a new screen of `größe` with the window manager, and expects it
// to pass.
inline void aufFensterverwalterLaufen(const QString &programm, const QString &filter, QSize größe = QSize(1280, 1024))
{
    QProcess bildschirm;
    bildschirm.start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                      QStringLiteral("%1x%2x24").arg(größe.width()).arg(größe.height())});
    ASSERT_TRUE(bildschirm.waitForStarted());
    while (!bildschirm.canReadLine())
        ASSERT_TRUE(bildschirm.waitForReadyRead(30000));
    const QString anzeige = QLatin1Char(':') + QString::fromLatin1(bildschirm.readLine().trimmed());
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), anzeige);
    QProcess verwalter;
    verwalter.setProcessEnvironment(umgebung);
    verwalter.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The window manager runs its start command once it manages the screen.
    verwalter.start(QStandardPaths::findExecutable(QStringLiteral("openbox")),
                    {QStringLiteral("--startup"), QStringLiteral("echo bereit")});
    ASSERT_TRUE(verwalter.waitForStarted());
    for (QByteArray zeile; zeile != "bereit"; zeile = verwalter.readLine().trimmed())
        while (!verwalter.canReadLine())
            ASSERT_TRUE(verwalter.waitForReadyRead(30000));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    umgebung.insert(QStringLiteral("VELMORA_FENSTERVERWALTER"), anzeige);
    QProcess kind;
    kind.setProcessEnvironment(umgebung);
    kind.setProcessChannelMode(QProcess::ForwardedChannels);
    kind.start(testBinFolder() + QLatin1Char('/') + programm, {QStringLiteral("--gtest_filter=") + filter});
    EXPECT_TRUE(kind.waitForFinished(120000));
    EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kind.exitCode(), 0);
    verwalter.kill();
    verwalter.waitForFinished();
    bildschirm.kill();
    bildschirm.waitForFinished();
}

} // namespace testsupport
