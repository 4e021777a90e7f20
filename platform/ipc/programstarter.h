// Starting programs and opening documents, in place of VB's Shell and the
// shell's ShellExecute. The callers build Windows-style command lines and
// paths ("<program folder>\Feltrix.exe 1"); a program named "X.exe" is the
// binary "X" of that folder, found without regard to case. What really starts
// a process or opens a document is a replaceable Starter, so that tests record
// the calls instead.
#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QUrl>

namespace plat::ipc {

// A Windows-style command line taken apart: the program file as written and
// everything after it.
struct CommandLine {
    QString program;   // "/opt/x\Feltrix.exe", without quotes
    QString arguments; // "1"; the text after the program name and its blank(s)
};

// Splits a command line: a program path in double quotes ends at the closing
// quote; otherwise it ends after the first ".exe" (in any case) that is
// followed by a blank or the end, so that folders may hold blanks; otherwise
// at the first blank. Leading blanks of the arguments are dropped, the rest
// is kept as it stands (blanks inside included).
CommandLine splitCommandLine(const QString &commandLine);

// The binary a program file names: "\" read as "/", a final ".exe" dropped
// unless the file exists with it, folder and name found without regard to case.
QString programBinary(const QString &programFile);

// What really starts processes and opens documents.
class Starter {
public:
    virtual ~Starter() = default;
    // Starts `binary` as a process of its own that outlives the caller, with
    // `argumentText` as its one argument (no argument when it is empty), and
    // puts the started process's ID into `pid` when it is given. Returns
    // false when the process could not be started.
    virtual bool startDetached(const QString &binary, const QString &argumentText, qint64 *pid = nullptr) = 0;
    // Opens a file or web address with the desktop's default application.
    // Returns false when nothing could open it.
    virtual bool openUrl(const QUrl &url) = 0;
    // The same for a file or folder the user is shown; when the desktop's
    // open command, started, then finds no program for it, `failed` runs
    // (from the event loop, after this has returned).
    virtual bool openLocal(const QUrl &url, std::function<void()> failed)
    {
        (void)failed;
        return openUrl(url);
    }
};

// Installs a starter (not owned; nullptr: back to the desktop's) and returns
// the previous one (nullptr for the desktop's).
Starter *setStarter(Starter *starter);

// A starter for tests: records every call, starts nothing, and is installed
// for its lifetime (the previous starter comes back when it is destroyed).
class StartRecorder : public Starter {
public:
    struct Call {
        bool program = false;  // a program start, else a document or address opened
        QString binary;        // program start: the binary
        QString arguments;     // program start: the argument text
        QUrl url;              // document: what was opened
    };

    StartRecorder();
    ~StartRecorder() override;
    StartRecorder(const StartRecorder &) = delete;
    StartRecorder &operator=(const StartRecorder &) = delete;

    bool startDetached(const QString &binary, const QString &argumentText, qint64 *pid = nullptr) override;
    bool openUrl(const QUrl &url) override;

    QList<Call> calls;
    // What the recorded calls report back: success, and the process ID of a
    // recorded program start.
    bool startSucceeds = true;
    qint64 processId = 0;
    bool openSucceeds = true;

private:
    Starter *previous_;
};

// VB's Shell on a Windows-style command line: starts the program's binary
// detached with the argument text. Returns 0 when it was started, else the VB
// error number: 53 when the folder exists but holds no such program, 76 when
// the folder does not exist, 5 when the file exists but cannot be started
// (also for an empty command line). A started process's ID goes into `pid`
// when it is given. Never throws.
int tryStartProgram(const QString &commandLine, qint64 *pid = nullptr);

// As tryStartProgram, but throws VbError with that number on failure, as VB's
// Shell raises it into the caller's error trap.
void startProgram(const QString &commandLine, qint64 *pid = nullptr);

// The same for a program file and its argument text given apart, so that
// nothing in the program's path (blanks, ".exe " in a folder name) is read as
// the end of the program: what the programs use for their own binaries.
int tryStartProgramFile(const QString &programFile, const QString &arguments, qint64 *pid = nullptr);
void startProgramFile(const QString &programFile, const QString &arguments, qint64 *pid = nullptr);

// ShellExecute's results the callers see: greater than 32 is success.
namespace shell {
constexpr int Ok = 42;
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int NoAssociation = 31;
} // namespace shell

// The shell's "open" of a document, folder or web address (http:, https:,
// mailto:, or a text starting with "www."): opens it with the desktop's
// default application and returns a value greater than 32 on success;
// failures return 32 or less (2: no such file, 3: no such folder, 31: nothing
// opened it). A file "X.doc" that does not exist opens an existing "X.docx";
// a program file ("<program folder>\X.exe") is started as a program without
// arguments. Never throws.
int openDocument(const QString &target);

// openDocument for a file or folder shown to the user: when it exists but no
// program of the desktop could be started for it (31), or the desktop's open
// command reports later that it found none, a message names it and where it
// lies, so that the user can open it by hand; other results come back
// without a message, for the caller's own. Never throws.
int openDocumentOrTell(const QString &target);

} // namespace plat::ipc
