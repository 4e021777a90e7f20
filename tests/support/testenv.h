// Test support: every test gets its own program folder, settings folder and
// runtime folder, so that no test sees another's files, settings or windows.
#pragma once

#include "platform/ipc/runtimefolder.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// Creates temporary folders and points STAVENOR_PROGRAMMORDNER,
// XDG_CONFIG_HOME and XDG_RUNTIME_DIR at them for its lifetime (and
// VELMORA_DRUCK_PDF at druck.pdf in the program folder, so printing writes a PDF); the previous
// values are restored when it is destroyed. The program folder receives a copy
// of the shipped configuration file.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment &) = delete;
    TestEnvironment &operator=(const TestEnvironment &) = delete;

    QString programFolder() const { return program_.path(); }
    QString configFolder() const { return config_.path(); }
    QString runtimeFolder() const { return runtime_.path(); }
    // A path inside the program folder.
    QString file(const QString &name) const;
    // The path of a working file (merge data, list data, merge results) of
    // the workstation whose runtime folder is current (plat::ipc::workingFile;
    // defined here, so that only the test programs that call it link the
    // layer's runtime folder).
    static QString workingFile(const QString &name) { return plat::ipc::workingFile(name); }

private:
    QTemporaryDir program_;
    QTemporaryDir config_;
    QTemporaryDir runtime_;
    QByteArray oldProgram_, oldConfig_, oldRuntime_, oldPrint_;
    bool hadProgram_, hadConfig_, hadRuntime_, hadPrint_;
};

// A further workstation running from the test's program folder: a runtime
// folder of its own, and with it working files of its own. While a
// Workstation::Current lives, XDG_RUNTIME_DIR names that folder; the
// previous one comes back when it goes.
class Workstation {
public:
    Workstation();
    QString runtimeFolder() const { return runtime_.path(); }

    class Current {
    public:
        explicit Current(const Workstation &workstation);
        ~Current();
        Current(const Current &) = delete;
        Current &operator=(const Current &) = delete;

    private:
        QByteArray old_;
    };

private:
    QTemporaryDir runtime_;
};

// The built program folder, for the binaries of the four programs only: its
// data files, templates and configuration belong to the user, who may have run
// the programs on them. Tests copy those from shippedFolder().
QString builtProgramFolder();
// The pristine files the program folder ships with (database files in their
// shipped state, Word templates, the configuration file), as the build made
// them; no program ever writes there.
QString shippedFolder();
// The folder of the test helper binaries.
QString testBinFolder();
// The repository's top folder.
QString sourceFolder();

// Runs a program to its end (no time limit: the test run's own limit
// applies) and puts its output, standard error included, into `output`;
// false when it could not run or failed.
bool runProgram(const QString &program, const QStringList &arguments, QByteArray *output = nullptr);

} // namespace testsupport
