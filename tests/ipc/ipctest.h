// Helpers of the tests that run a second program: the test program of this
// folder, started as a child process, and bounded waits on the event loop.
#pragma once

#include "tests/support/testenv.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <ostream>

// Texts in assertion messages read as text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

namespace ipctest {

// Waits, running the event loop, until `done` holds; false when it still does
// not after a generous bound (a failure, never a measure of speed).
inline bool waitUntil(const std::function<bool()> &done) { return QTest::qWaitFor(done, 30000); }

inline QString testProgram() { return testsupport::testBinFolder() + QStringLiteral("/ipc_testprogramm"); }

// The test program as a child process; killed and reaped when the object goes.
class Programm {
public:
    explicit Programm(const QStringList &arguments)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(testProgram(), arguments);
        process.waitForStarted(30000);
    }
    ~Programm()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(30000);
        }
    }
    Programm(const Programm &) = delete;
    Programm &operator=(const Programm &) = delete;

    qint64 pid() const { return process.processId(); }
    bool running() const { return process.state() == QProcess::Running; }

    // Writes one command line to the program's standard input.
    void send(const QByteArray &line)
    {
        process.write(line + '\n');
        process.waitForBytesWritten(30000);
    }

    // The next line the program prints; "" when none comes (or it ended).
    QString nextLine()
    {
        while (!process.canReadLine()) {
            if (process.state() == QProcess::NotRunning || !process.waitForReadyRead(30000))
                return process.canReadLine() ? QString::fromUtf8(process.readLine()).trimmed() : QString();
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    // Waits for the program to end by itself; false when it does not.
    bool ended() { return process.state() == QProcess::NotRunning || process.waitForFinished(30000); }

    QProcess process;
};

// Runs the test program to its end and returns what it printed.
inline QString runToEnd(const QStringList &arguments, int *exitCode = nullptr)
{
    Programm programm(arguments);
    programm.ended();
    if (exitCode)
        *exitCode = programm.process.exitStatus() == QProcess::NormalExit ? programm.process.exitCode() : -1;
    return QString::fromUtf8(programm.process.readAllStandardOutput()).trimmed();
}

} // namespace ipctest
