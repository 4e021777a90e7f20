// A real program started by a test, driven through its answer and record files.
#include "tests/gui/runningprogram.h"

#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QTimer>
#include <gtest/gtest.h>

namespace testgui {

namespace {
// Upper bound of any wait: only reached when something is broken.
constexpr int boundMs = 60000;
} // namespace

RunningProgram::RunningProgram(const QString &binary, const QStringList &arguments, const QByteArray &answers)
    : answerFile_(dir_.filePath(QStringLiteral("antworten.txt"))),
      recordFile_(dir_.filePath(QStringLiteral("protokoll.txt")))
{
    QFile(recordFile_).open(QIODevice::WriteOnly);
    answer(answers);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_ANTWORTEN"), answerFile_);
    env.insert(QStringLiteral("VELMORA_PROTOKOLL"), recordFile_);
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(binary, arguments);
    if (!process_.waitForStarted(boundMs))
        ADD_FAILURE() << "cannot start " << binary.toStdString() << ": " << process_.errorString().toStdString();
}

RunningProgram::~RunningProgram()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(boundMs);
    }
}

void RunningProgram::answer(const QByteArray &lines)
{
    QFile f(answerFile_);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write(lines);
}

QList<plat::DialogRecord> RunningProgram::records() const
{
    return plat::readRecordFile(recordFile_);
}

bool RunningProgram::waitFor(const std::function<bool(const QList<plat::DialogRecord> &)> &done)
{
    if (done(records()))
        return true;
    QEventLoop loop;
    QFileSystemWatcher watcher({recordFile_});
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &loop, [&] {
        if (done(records()))
            loop.quit();
    });
    QObject::connect(&process_, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(boundMs);
    // Written between the first look and the watcher's start: look again.
    if (done(records()))
        return true;
    if (process_.state() != QProcess::NotRunning)
        loop.exec();
    return done(records());
}

bool RunningProgram::waitForCaption(const QString &caption)
{
    return waitFor([&](const QList<plat::DialogRecord> &rs) {
        for (const plat::DialogRecord &r : rs)
            if (r.kind == plat::DialogRecord::Kind::Window && r.title == caption)
                return true;
        return false;
    });
}

bool RunningProgram::waitForEnd()
{
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(boundMs);
}

bool RunningProgram::close()
{
    answer("Schließen\n");
    return waitForEnd();
}

} // namespace testgui
