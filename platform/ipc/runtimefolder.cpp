// The per-user runtime folder.
#include "platform/ipc/runtimefolder.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace plat::ipc {

namespace {

// Whether the path is a folder of this user that no one else may enter: no
// link, owned by the user, no access for group and others.
bool privateFolder(const QByteArray &path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString runtimeFolderPath()
{
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        return QString();
    return QDir::cleanPath(base + QStringLiteral("/velmora"));
}

} // namespace

QString runtimeFolder()
{
    const QString folder = runtimeFolderPath();
    if (folder.isEmpty())
        return QString();
    const QString base = QFileInfo(folder).path();
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        QDir().mkpath(base);
        ::mkdir(path.constData(), 0700);
    }
    return privateFolder(path) ? folder : QString();
}

QString refusedRuntimeFolder()
{
    if (!runtimeFolder().isEmpty())
        return QString();
    const QString folder = runtimeFolderPath();
    return folder.isEmpty() ? QStringLiteral("$XDG_RUNTIME_DIR/velmora") : folder;
}

bool warnIfRuntimeFolderRefused(const QString &title)
{
    static bool warned = false;
    const QString refused = refusedRuntimeFolder();
    if (refused.isEmpty())
        return true;
    if (!warned) {
        warned = true;
        plat::msgBox(QStringLiteral("Der Ordner ") + refused
                         + QStringLiteral(" ist kein Ordner nur für Sie. Ob andere Programme des Systems laufen und "
                                          "welche Adresse das Adressprogramm zurückgibt, kann deshalb nicht erkannt "
                                          "werden."),
                     plat::vbOKOnly + plat::vbExclamation, title);
    }
    return false;
}

QString workingFolder()
{
    const QString runtime = runtimeFolder();
    if (!runtime.isEmpty()) {
        const QString folder = runtime + QStringLiteral("/Arbeitsdateien");
        if (QFileInfo(folder).isDir() || QDir().mkdir(folder))
            return folder;
    }
    static QTemporaryDir own(QDir::tempPath() + QStringLiteral("/velmora-arbeit-XXXXXX"));
    if (own.isValid())
        return own.path();
    throw VbError(err::PathNotFound);
}

QString workingFile(const QString &name)
{
    return files::resolveForWrite(files::joinPath(workingFolder(), name));
}

} // namespace plat::ipc
