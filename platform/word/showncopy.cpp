// The copies that written results are shown from.
#include "platform/word/showncopy.h"

#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/ipc/runtimefolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace plat::word {

namespace {

// Whether a word processor holds the file open: the lock files LibreOffice
// and Word leave beside an open document.
bool heldOpen(const QFileInfo &file)
{
    const QDir dir = file.dir();
    return dir.exists(QStringLiteral(".~lock.") + file.fileName() + QLatin1Char('#'))
        || dir.exists(QStringLiteral("~$") + file.fileName().mid(2));
}

} // namespace

QString shownCopy(const QString &path)
{
    const QFileInfo result(path);
    if (!result.isFile())
        return path;
    QDir dir;
    try {
        dir = QDir(plat::ipc::workingFolder());
    } catch (const VbError &) {
        return path;
    }
    const QString base = result.completeBaseName();
    const QString suffix = result.suffix().isEmpty() ? QString() : QLatin1Char('.') + result.suffix();

    // "<base> yyyyMMdd-HHmmsszzz[-n].<suffix>": the copies of this result.
    static const QString stamp = QStringLiteral(" \\d{8}-\\d{9}(-\\d+)?");
    const QRegularExpression ownCopy(QLatin1Char('^') + QRegularExpression::escape(base) + stamp
                                     + QRegularExpression::escape(suffix) + QLatin1Char('$'));
    for (const QFileInfo &earlier : dir.entryInfoList(QDir::Files)) {
        if (ownCopy.match(earlier.fileName()).hasMatch() && !heldOpen(earlier))
            QFile::remove(earlier.absoluteFilePath());
    }

    const QString name = base + QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    QString copy = dir.filePath(name + suffix);
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = dir.filePath(name + QLatin1Char('-') + QString::number(n) + suffix);
    return files::copyFile(path, copy, true) ? copy : path;
}

} // namespace plat::word
