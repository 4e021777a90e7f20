// File test.
#include "main/startup/dateiexistiert.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/files.h"

namespace stavenor {

bool DateiExistiert(const QString &path)
{
    try {
        if (plat::files::exists(path))
            return true;
        // The callers name the programs of the program folder "X.exe"; the
        // binaries carry no extension.
        const QString normalized = plat::files::normalizePath(path);
        return normalized.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive)
            && !plat::files::hasWildcards(normalized) && plat::files::exists(normalized.chopped(4));
    } catch (const plat::VbError &e) {
        // No title of its own: the box carries the program's title.
        plat::msgBox(e.description() + QStringLiteral("(") + QString::number(e.number()) + QStringLiteral("/3)"),
                     plat::vbOKOnly);
        return false;
    }
}

} // namespace stavenor
