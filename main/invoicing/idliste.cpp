// Comma lists of keys.
#include "main/invoicing/idliste.h"

#include "platform/core/error.h"

#include <QStringList>

namespace stavenor {

IdListe IdListeLesen(const QString &liste)
{
    IdListe l;
    QStringList platzhalter;
    for (const QString &teil : liste.split(QLatin1Char(','))) {
        const QString t = teil.trimmed();
        if (t.isEmpty())
            continue;
        bool ok = false;
        const qlonglong id = t.toLongLong(&ok);
        if (!ok)
            throw plat::VbError(plat::err::SqlSyntax);
        l.werte << id;
        platzhalter << QStringLiteral("?");
    }
    l.platzhalter = platzhalter.isEmpty() ? QStringLiteral("NULL") : platzhalter.join(QStringLiteral(", "));
    return l;
}

} // namespace stavenor
