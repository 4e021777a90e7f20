// Clipboard hand-back: the file is written first, so that a reader in another
// process finds the text the moment the writer goes on (and even after it has
// ended); the system clipboard is set as well for the user's own pasting, but
// never read back in its place.
#include "platform/ipc/clipboard.h"

#include "platform/core/programidentity.h"
#include "platform/ipc/runtimefolder.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

#include <optional>

namespace plat::ipc {

namespace {

QClipboard *systemClipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}

} // namespace

namespace {

std::optional<QString> &setScope()
{
    static std::optional<QString> scope;
    return scope;
}

} // namespace

QString handBackScopeFor(const QString &installation, const QString &sampleFile)
{
    return installation + QLatin1Char('\n') + sampleFile;
}

void setHandBackScope(const QString &scope)
{
    setScope() = scope;
}

QString handBackScope()
{
    if (setScope())
        return *setScope();
    return handBackScopeFor(qEnvironmentVariable("STAVENOR_INSTALLATION"), qEnvironmentVariable("STAVENOR_BEISPIELDATEN"));
}

QString clipboardFile()
{
    const QString runtime = runtimeFolder();
    if (runtime.isEmpty())
        return QString();
    const QString key = QDir::cleanPath(plat::programFolder()) + QLatin1Char('\n') + handBackScope();
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return runtime + QStringLiteral("/zwischenablage-") + QString::fromLatin1(hash) + QStringLiteral(".txt");
}

void setClipboardText(const QString &text)
{
    const QString path = clipboardFile();
    if (!path.isEmpty()) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toUtf8());
            file.commit();
        }
    }
    if (QClipboard *clipboard = systemClipboard())
        clipboard->setText(text);
}

QString clipboardText()
{
    const QString path = clipboardFile();
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(file.read(4096));
    return QString();
}

void clearClipboard()
{
    const QString path = clipboardFile();
    if (!path.isEmpty())
        QFile::remove(path);
    if (QClipboard *clipboard = systemClipboard())
        clipboard->clear();
}

} // namespace plat::ipc
