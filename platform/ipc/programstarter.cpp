// Starting programs and opening documents. The existence checks stay here,
// in front of the Starter, so that a missing program gives the caller the same
// error number whether a test records the call or a process really starts.
#include "platform/ipc/programstarter.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace plat::ipc {

namespace {

class DesktopStarter : public Starter {
public:
    bool startDetached(const QString &binary, const QString &argumentText, qint64 *pid) override
    {
        QStringList arguments;
        if (!argumentText.isEmpty())
            arguments << argumentText;
        return QProcess::startDetached(binary, arguments, QString(), pid);
    }
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }

    // A local file or folder goes to the desktop's open command as a process
    // of the program's, whose end is watched: the command runs the program it
    // finds and ends with a failure (3: no program to run, 4: it failed) when
    // there was none. Without the command, the desktop services decide.
    bool openLocal(const QUrl &url, std::function<void()> failed) override
    {
        const QString befehl = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (befehl.isEmpty() || !url.isLocalFile())
            return openUrl(url);
        auto *prozess = new QProcess(QCoreApplication::instance());
        prozess->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(prozess, &QProcess::finished, prozess,
                         [prozess, failed](int code, QProcess::ExitStatus status) {
                             prozess->deleteLater();
                             if (status == QProcess::NormalExit && (code == 3 || code == 4) && failed)
                                 failed();
                         });
        prozess->start(befehl, {url.toLocalFile()});
        if (!prozess->waitForStarted()) {
            delete prozess;
            return false;
        }
        return true;
    }
};

Starter *installed = nullptr;

Starter &starter()
{
    static DesktopStarter desktop;
    return installed ? *installed : desktop;
}

bool endsWithExe(const QString &path) { return path.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive); }

// Starts a program file with an argument text; 0 or the VB error number.
int startFile(const QString &programFile, const QString &arguments, qint64 *pid)
{
    if (programFile.trimmed().isEmpty())
        return err::InvalidProcedureCall;
    const QFileInfo binary(programBinary(programFile));
    if (!binary.exists())
        return QFileInfo(binary.absolutePath()).isDir() ? err::FileNotFound : err::PathNotFound;
    if (!binary.isFile())
        return err::InvalidProcedureCall;
    return starter().startDetached(binary.absoluteFilePath(), arguments, pid) ? 0 : err::InvalidProcedureCall;
}

bool isWebAddress(const QString &target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(target).hasMatch() || target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)
        || target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
}

} // namespace

CommandLine splitCommandLine(const QString &commandLine)
{
    qsizetype start = 0;
    while (start < commandLine.size() && commandLine.at(start).isSpace())
        ++start;
    const QString text = commandLine.mid(start);
    CommandLine result;
    QString rest;
    if (text.startsWith(QLatin1Char('"'))) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), 1);
        result.program = close < 0 ? text.mid(1) : text.mid(1, close - 1);
        rest = close < 0 ? QString() : text.mid(close + 1);
    } else {
        qsizetype end = -1;
        for (qsizetype at = text.indexOf(QStringLiteral(".exe"), 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(QStringLiteral(".exe"), at + 1, Qt::CaseInsensitive)) {
            const qsizetype after = at + 4;
            if (after == text.size() || text.at(after).isSpace()) {
                end = after;
                break;
            }
        }
        if (end < 0) {
            end = 0;
            while (end < text.size() && !text.at(end).isSpace())
                ++end;
        }
        result.program = text.left(end);
        rest = text.mid(end);
    }
    qsizetype skip = 0;
    while (skip < rest.size() && rest.at(skip).isSpace())
        ++skip;
    result.arguments = rest.mid(skip);
    return result;
}

QString programBinary(const QString &programFile)
{
    const QString path = files::normalizePath(programFile);
    const QString asWritten = files::resolve(path);
    if (!endsWithExe(path) || QFileInfo(asWritten).isFile())
        return asWritten;
    return files::resolve(path.chopped(4));
}

Starter *setStarter(Starter *s)
{
    Starter *previous = installed;
    installed = s;
    return previous;
}

StartRecorder::StartRecorder() : previous_(setStarter(this)) {}

StartRecorder::~StartRecorder() { setStarter(previous_); }

bool StartRecorder::startDetached(const QString &binary, const QString &argumentText, qint64 *pid)
{
    if (pid)
        *pid = startSucceeds ? processId : 0;
    Call call;
    call.program = true;
    call.binary = binary;
    call.arguments = argumentText;
    calls.append(call);
    return startSucceeds;
}

bool StartRecorder::openUrl(const QUrl &url)
{
    Call call;
    call.url = url;
    calls.append(call);
    return openSucceeds;
}

int tryStartProgram(const QString &commandLine, qint64 *pid)
{
    const CommandLine parts = splitCommandLine(commandLine);
    return startFile(parts.program, parts.arguments, pid);
}

int tryStartProgramFile(const QString &programFile, const QString &arguments, qint64 *pid)
{
    return startFile(programFile, arguments, pid);
}

void startProgramFile(const QString &programFile, const QString &arguments, qint64 *pid)
{
    if (const int number = startFile(programFile, arguments, pid))
        throw VbError(number);
}

void startProgram(const QString &commandLine, qint64 *pid)
{
    if (const int number = tryStartProgram(commandLine, pid))
        throw VbError(number);
}

namespace {

int openTarget(const QString &target, const std::function<void()> &failedLater)
{
    if (target.trimmed().isEmpty())
        return shell::FileNotFound;
    if (isWebAddress(target)) {
        const QUrl url = target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)
            ? QUrl(QStringLiteral("http://") + target)
            : QUrl(target);
        return starter().openUrl(url) ? shell::Ok : shell::NoAssociation;
    }
    if (endsWithExe(target)) {
        switch (startFile(target, QString(), nullptr)) {
        case 0: return shell::Ok;
        case err::FileNotFound: return shell::FileNotFound;
        case err::PathNotFound: return shell::PathNotFound;
        default: return shell::NoAssociation;
        }
    }
    const QFileInfo file(files::resolve(target));
    if (!file.exists())
        return QFileInfo(file.absolutePath()).isDir() ? shell::FileNotFound : shell::PathNotFound;
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    const bool geöffnet = failedLater ? starter().openLocal(url, failedLater) : starter().openUrl(url);
    return geöffnet ? shell::Ok : shell::NoAssociation;
}

// The message that a file or folder could not be shown, naming where it lies.
QString nichtGezeigtText(const QString &target)
{
    const QFileInfo ziel(files::resolve(target));
    const QString meldung =
        ziel.isDir()
            ? QStringLiteral("Der Ordner \"%1\" konnte nicht geöffnet werden, weil auf diesem Rechner kein Programm "
                             "zum Anzeigen von Ordnern eingerichtet ist. Sie finden ihn unter:\n%2")
            : QStringLiteral("Die Datei \"%1\" konnte nicht angezeigt werden, weil auf diesem Rechner kein Programm "
                             "zum Anzeigen eingerichtet ist. Sie finden sie unter:\n%2");
    return meldung.arg(ziel.fileName(), QDir::toNativeSeparators(ziel.absoluteFilePath()));
}

} // namespace

int openDocument(const QString &target)
{
    return openTarget(target, {});
}

int openDocumentOrTell(const QString &target)
{
    const QString meldung = nichtGezeigtText(target);
    const int ergebnis = openTarget(target, [meldung] { msgBox(meldung, vbOKOnly + vbExclamation); });
    if (ergebnis == shell::NoAssociation && !isWebAddress(target))
        msgBox(meldung, vbOKOnly + vbExclamation);
    return ergebnis;
}

} // namespace plat::ipc
