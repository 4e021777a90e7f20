// One article by its ID, and the article of a reservation's meal items.
#include "common/artkategorie.h"

#include "platform/core/dialogs.h"
#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

short ArtKategorieLesen(plat::db::Database db, qint32 artikelId, double &preis, QString &name, qint32 &mwstSchlüssel,
                        bool &keinDatum)
{
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT IDArtKategorie, ArtKategorie, Preis, istVerpflegung, MWST_SL, KeinDatum "
                       "FROM tbArtKategorie WHERE IDArtKategorie = ?"),
        {artikelId});
    if (rs.eof()) {
        preis = 0;
        name.clear();
        mwstSchlüssel = -1;
        keinDatum = true;
        return 0;
    }
    const auto feld = [&rs](const char *spalte) { return rs.value(QString::fromUtf8(spalte)); };
    preis = feld("Preis").isNull() ? 0.0 : plat::CDbl(feld("Preis"));
    name = feld("ArtKategorie").isNull() ? QString() : feld("ArtKategorie").toString();
    mwstSchlüssel = feld("MWST_SL").isNull() ? 0 : plat::CLng(feld("MWST_SL"));
    keinDatum = !feld("KeinDatum").isNull() && feld("KeinDatum").toBool();
    return feld("istVerpflegung").isNull() ? short(0) : short(plat::CInt(feld("istVerpflegung")));
}

qint32 VerpflegungArtikelFinden(plat::db::Database db, qint32 belegungId)
{
    try {
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT IDArtikel FROM tbRePosten WHERE IDBelegung = ? AND IstVerpflegung > 0 "
                           "ORDER BY IDRePosten"),
            {belegungId});
        if (rs.eof() || rs.value(0).isNull())
            return 0;
        return plat::CLng(rs.value(0));
    } catch (const plat::VbError &e) {
        plat::msgBox(e.description(), plat::vbOKOnly);
        return 0;
    }
}
