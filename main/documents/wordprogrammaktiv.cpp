// The text block 'WordProgramm'.
#include "main/documents/wordprogrammaktiv.h"

#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

namespace stavenor {

bool WordProgrammAktiv()
{
    try {
        plat::db::Recordset rs =
            Hauptdatenbank.openRecordset(QStringLiteral("SELECT Textbaustein, Inhalt FROM tblTexte WHERE Textbaustein = ?"),
                                         {QStringLiteral("WordProgramm")});
        if (rs.eof())
            return true;
        const QVariant inhalt = rs.value(QStringLiteral("Inhalt"));
        return !inhalt.isNull() && inhalt.toString() == QLatin1String("Ja");
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

} // namespace stavenor
