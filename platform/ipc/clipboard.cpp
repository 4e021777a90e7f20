// Clipboard hand-back: the file is written first, so that a reader in another
// process finds the text the moment the writer goes on (and even after it has
// ended); the system clipboard is set as well for the user's own pasting.
#include "platform/ipc/clipboard.h"

#include "platform/ipc/runtimefolder.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>

namespace plat::ipc {

namespace {
QClipboard *systemClipboard()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
} // namespace

QString clipboardFile() { return runtimeFolder() + QStringLiteral("/zwischenablage.txt"); }

void setClipboardText(const QString &text)
{
    QSaveFile file(clipboardFile());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
    if (QClipboard *clipboard = systemClipboard())
        clipboard->setText(text);
}

QString clipboardText()
{
    QFile file(clipboardFile());
    if (file.open(QIODevice::ReadOnly))
        return QString::fromUtf8(file.readAll());
    if (QClipboard *clipboard = systemClipboard())
        return clipboard->text();
    return QString();
}

void clearClipboard()
{
    QFile::remove(clipboardFile());
    if (QClipboard *clipboard = systemClipboard())
        clipboard->clear();
}

} // namespace plat::ipc
