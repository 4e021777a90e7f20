// The installation number and the names of an installation.
#include "main/startup/installation.h"

#include "common/installationsvariable.h"
#include "platform/core/error.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/ipc/clipboard.h"

#include <QFile>

namespace stavenor {

short InstallationsnummerAusName(const QString &programmname)
{
    qint64 n = 0;
    for (const QChar c : programmname) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        n = n * 10 + (c.unicode() - '0');
        if (n > 32767)
            throw plat::VbError(plat::err::Overflow);
    }
    return short(n);
}

void InstallationsnamenSetzen(short n)
{
    if (n == 0) {
        SchlüsselZentral = QStringLiteral("Zentral");
        SchlüsselPfad = QStringLiteral("Pfad");
        SchlüsselBeispielPfad = QStringLiteral("BeispielPfad");
        SchlüsselLokalDB = QStringLiteral("LokalDB");
        SchlüsselSicherung = QStringLiteral("Excel");
        DateiZentral = QStringLiteral("Zentral.mdb");
        DateiQuelldaten = QStringLiteral("Stavenor.mdb");
        DateiBeispiel = QStringLiteral("Beispiel.mdb");
        DateiLokal = QStringLiteral("Lokal.mdb");
    } else {
        const QString z = QString::number(n);
        SchlüsselZentral = QStringLiteral("Zentra") + z;
        SchlüsselPfad = QStringLiteral("Pfa") + z;
        SchlüsselBeispielPfad = QStringLiteral("BeispielPfa") + z;
        SchlüsselLokalDB = QStringLiteral("lokalD") + z;
        SchlüsselSicherung = QStringLiteral("Exce") + z;
        DateiZentral = QStringLiteral("Zentra") + z + QStringLiteral(".mdb");
        DateiQuelldaten = QStringLiteral("Staveno") + z + QStringLiteral(".mdb");
        DateiBeispiel = QStringLiteral("Beispie") + z + QStringLiteral(".mdb");
        DateiLokal = QStringLiteral("Loka") + z + QStringLiteral(".mdb");
    }
    DateiBlockbuchung = QStringLiteral("Talverin.exe");
    Installationsnummer = n;
    // The programs this Stavenor starts inherit its installation.
    qputenv(kInstallationsVariable, QByteArray::number(n));
}

void BeispieldateiWeitergeben()
{
    const bool beispiel = Beispieldaten && !PfadBeispiel.isEmpty();
    if (beispiel)
        qputenv(kBeispieldatenVariable, QFile::encodeName(PfadBeispiel));
    else
        qunsetenv(kBeispieldatenVariable);
    // The started program hands its answer back for these data.
    plat::ipc::setHandBackScope(plat::ipc::handBackScopeFor(qEnvironmentVariable(kInstallationsVariable),
                                                            beispiel ? PfadBeispiel : QString()));
}

QString ImProgrammordner(const QString &name)
{
    return plat::files::joinPath(plat::programFolder(), name);
}

QString PfadLokal()
{
    return ImProgrammordner(DateiLokal);
}

} // namespace stavenor
