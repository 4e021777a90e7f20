// The merge-data files of the document runs.
#include "main/documents/datendatei.h"

#include "main/documents/dokumentfehler.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/textfile.h"


namespace stavenor {

void DatendateiSchreiben(const QString &pfad, const QString &inhalt)
{
    plat::replaceTextFile(pfad, inhalt + QStringLiteral("\r\n"));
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
