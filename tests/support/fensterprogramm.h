// A second program showing a window with a given title (the test binary
// ipc_testprogramm in its mode "fenster"), for tests of the window search and
// of programs closed before a start; killed when the object goes.
#pragma once

#include "tests/support/testenv.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

class Fensterprogramm {
public:
    explicit Fensterprogramm(const QString &titel, const QStringList &weitere = {})
    {
        prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess.start(testBinFolder() + QStringLiteral("/ipc_testprogramm"),
                      QStringList{QStringLiteral("fenster"), titel} + weitere);
        prozess.waitForStarted(30000);
    }
    ~Fensterprogramm()
    {
        if (prozess.state() != QProcess::NotRunning) {
            prozess.kill();
            prozess.waitForFinished(30000);
        }
    }
    Fensterprogramm(const Fensterprogramm &) = delete;
    Fensterprogramm &operator=(const Fensterprogramm &) = delete;
    QProcess prozess;
};

// Whether the process has ended, or ends within 30 seconds. A process that
// ended while events ran is already known as not running, and waiting for
// it would answer false.
inline bool beendet(QProcess &prozess)
{
    return prozess.state() == QProcess::NotRunning || prozess.waitForFinished(30000);
}

} // namespace testsupport
