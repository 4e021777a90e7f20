// The article record.
#include "main/startup/clsartikel.h"

#include "main/startup/feldwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

namespace stavenor {

void clsArtikel::Preis_Bemerkung_emitteln(const QString &sBez)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Preis, Bem_ArtKategorie, MWST_SL, KeinDatum, istVerpflegung, IDArtKategorie "
                       "FROM tbArtKategorie WHERE ArtKategorie = ?"),
        {sBez});
    if (rs.eof()) {
        dblPreis = 0;
        Art_Bem.clear();
        MWST_SL = 0;
        Kein_Datum = false;
        IstVerpflegung = false;
        idArtikel = 0;
    } else {
        const plat::db::Value preis = rs.value(0);
        dblPreis = preis.isNull() ? 0.0 : plat::CDbl(preis);
        Art_Bem = alsTextOderLeer(rs.value(1));
        const plat::db::Value mwst = rs.value(2);
        MWST_SL = mwst.isNull() ? short(0) : alsInteger(mwst);
        const plat::db::Value keinDatum = rs.value(3);
        Kein_Datum = !keinDatum.isNull() && plat::CDbl(keinDatum) != 0;
        const plat::db::Value verpflegung = rs.value(4);
        IstVerpflegung = !verpflegung.isNull() && plat::CDbl(verpflegung) > 0;
        idArtikel = alsLong(rs.value(5));
    }
    Art_Bez = sBez;
}

} // namespace stavenor
