// The merge-data files of the document runs.
#include "main/documents/datendatei.h"

#include "main/documents/dokumentfehler.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/textfile.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace stavenor {

void DatendateiSchreiben(const QString &pfad, const QString &inhalt)
{
    const QString neu = pfad + QStringLiteral(".neu");
    {
        plat::TextFile datei(neu, plat::TextFile::Mode::Output);
        datei.printLine(inhalt);
        datei.close();
    }
    std::error_code fehler;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(neu).toStdString()),
                            std::filesystem::path(QFile::encodeName(pfad).toStdString()), fehler);
    if (fehler) {
        QFile::remove(neu);
        throw plat::VbError(fehler == std::errc::permission_denied ? plat::err::PermissionDenied
                                                                   : plat::err::PathFileAccess);
    }
}

bool DatendateiErstellen(const QString &pfad, const std::function<std::optional<QString>()> &bauen)
{
    std::optional<QString> inhalt;
    try {
        inhalt = bauen();
        if (!inhalt)
            return false;
        DatendateiSchreiben(pfad, *inhalt);
    } catch (const plat::VbError &e) {
        if (e.number() == plat::err::FileNotFound) {
            FehlerMelden(e);
            return false;
        }
        const bool gesperrt = e.number() == plat::err::PermissionDenied || e.number() == plat::err::PathFileAccess;
        if (!inhalt || !gesperrt) {
            plat::msgBox(MitStelle(e, 2), plat::vbOKOnly, FensterTitel);
            return false;
        }
        // The file was held by another program: once more, and a second
        // failure goes to the caller.
        DatendateiSchreiben(pfad, *inhalt);
    }
    return true;
}

} // namespace stavenor
