// Article list.
#include "main/startup/artikelliste.h"

#include "main/startup/feldwerte.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

namespace stavenor {

void ArtikelListeEinlesen()
{
    ArtikelListe = {clsArtikel{}};
    try {
        plat::db::Recordset rs =
            Hauptdatenbank.openRecordset(QStringLiteral("SELECT ArtKategorie FROM tbArtKategorie ORDER BY ArtKategorie"));
        for (int i = 0; !rs.eof(); ++i) {
            ArtikelListe[i] = clsArtikel{};
            ArtikelListe[i].Preis_Bemerkung_emitteln(alsText(rs.value(0)));
            rs.moveNext();
            if (!rs.eof())
                ArtikelListe.append(clsArtikel{});
        }
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
