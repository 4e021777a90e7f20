// The captions row and the comma test.
#include "main/startup/beschriftunglesen.h"

#include "main/startup/hauptfenster.h"
#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/db/recordset.h"

namespace stavenor {

QString BeschriftungLesen(const QString &feld)
{
    try {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT Satz, F1, F2, F3, F4, F5 FROM tblParameter WHERE Satz = ?"),
            {QStringLiteral("Beschriftungen")});
        if (rs.eof())
            return QStringLiteral("Bezeichnung");
        // Only the fields of the statement (F1 to F5) can be named.
        if (rs.fieldIndex(feld) < 1)
            throw plat::VbError(plat::err::ItemNotFound);
        const QVariant wert = rs.value(feld);
        return wert.isNull() ? QStringLiteral("Bezeichnung") : wert.toString();
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbInformation, FensterTitel);
        return QString();
    }
}

QString ZimmerÜberschrift()
{
    const Hauptfenster *plan = GeladenesHauptfenster();
    return plan ? plan->ZimmerÜberschriftText() : BeschriftungLesen(QStringLiteral("F2"));
}

bool KommaVorhanden(const QString &text)
{
    return text.contains(QLatin1Char(','));
}

} // namespace stavenor
