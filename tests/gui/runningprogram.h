// A real program of the system started by a test: it takes its dialog answers
// from an answer file and records its dialogs and window captions in a
// record file (see plat::programStart). Waiting is done on the record file's
// change notifications, bounded so that a program that never shows what the
// test waits for fails the test instead of hanging it.
#pragma once

#include "platform/core/dialogs.h"

#include <QProcess>
#include <QTemporaryDir>
#include <functional>

namespace testgui {

class RunningProgram {
public:
    // Starts `binary` with `arguments` and the answers given (lines of an
    // answer file, may be empty). The environment of the test is passed on.
    RunningProgram(const QString &binary, const QStringList &arguments = {}, const QByteArray &answers = {});
    // Kills the program if it still runs.
    ~RunningProgram();

    // Appends lines to the answer file.
    void answer(const QByteArray &lines);
    // Everything recorded so far.
    QList<plat::DialogRecord> records() const;
    // Waits until the records satisfy `done`; false when the program ended or
    // the bound passed first.
    bool waitFor(const std::function<bool(const QList<plat::DialogRecord> &)> &done);
    // Waits until a top-level window with this caption was shown.
    bool waitForCaption(const QString &caption);
    // Waits until the program ended by itself; false when it did not within the bound.
    bool waitForEnd();
    // Asks the program to close its windows ("Schließen") and waits for its end.
    bool close();

    QProcess &process() { return process_; }

private:
    QTemporaryDir dir_;
    QString answerFile_;
    QString recordFile_;
    QProcess process_;
};

} // namespace testgui
