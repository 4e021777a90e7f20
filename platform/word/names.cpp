// Template and document file names.
#include "platform/word/names.h"

#include "platform/core/files.h"

namespace plat::word {

QString documentPath(const QString &name)
{
    QString path = plat::files::normalizePath(name);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString last = path.mid(slash + 1);
    if (last.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive))
        path += QLatin1Char('x');
    else if (!last.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive))
        path += QLatin1String(".docx");
    // Not resolve(): an old binary "X.doc" beside "X.docx" must not be taken.
    return plat::files::resolveForWrite(path);
}

QString safeFileName(const QString &shortInfo)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString name = shortInfo;
    for (QChar &c : name)
        if (c.unicode() < 0x20 || forbidden.contains(c))
            c = QLatin1Char('_');
    return name;
}

QString storedDocumentPath(const QString &folder, const QString &shortInfo)
{
    return plat::files::resolveForWrite(plat::files::joinPath(folder, safeFileName(shortInfo) + QStringLiteral(".docx")));
}

} // namespace plat::word
