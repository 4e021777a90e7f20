// The meal postings' stand-in.
#include "main/invoicing/verpflegunganlegen_standin.h"

#include "main/startup/programmwerte.h"

namespace stavenor {

QList<VerpflegungAufruf> &VerpflegungAufrufe()
{
    static QList<VerpflegungAufruf> aufrufe;
    return aufrufe;
}

void VerpflegungAnlegen(qint32 idBelegung, qint32 idArtikel, bool Löschen)
{
    VerpflegungAufrufe().append({idBelegung, idArtikel, Löschen});
    if (Löschen)
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRePosten WHERE IDBelegung = ? AND IstVerpflegung > 0"),
                               {idBelegung});
}

} // namespace stavenor
