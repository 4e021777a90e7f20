#include "main/invoicewindow/postenschreiben.h"

#include "common/transaktion.h"
#include "main/startup/programmwerte.h"

#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QString kFelder = QStringLiteral(
    "IDRePosten, AbgerechnetPo, IDAdressePo, AnzGästePo, DatumPo, DatumPoBis, IDBelegung, ArtikelPo, MengePo, "
    "PreisPo, IDSteuerschlüssel, BemerkungPo, KeinDatum, IDArtikel, IstVerpflegung");

const QString kSatzFehlt =
    QStringLiteral("Dieser MwSt-Satz ist nicht mehr vorhanden. Bitte wählen Sie einen Eintrag aus der Liste.");

} // namespace

bool PostenAbgerechnet(plat::db::Database db, qint32 id)
{
    plat::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT AbgerechnetPo FROM tbRePosten WHERE IDRePosten = ?"), {id});
    if (!rs.eof() && rs.value(0).toString() == QStringLiteral("Ja"))
        return true;
    rs = db.openRecordset(QStringLiteral("SELECT tbRechnungen.IST_Rechnung FROM tbRechnungen_zu_Posten INNER JOIN "
                                         "tbRechnungen ON tbRechnungen.ReNummer = tbRechnungen_zu_Posten.IDRechnung "
                                         "WHERE tbRechnungen_zu_Posten.IDPostenRe = ? "
                                         "AND tbRechnungen.IST_Rechnung IN ('R', 'Y')"),
                          {id});
    return !rs.eof();
}

qint32 PostenSatzSchreiben(qint32 id, const QVariantMap &felder, bool offenGezeigt)
{
    return InEinerTransaktion(Hauptdatenbank, [&]() -> qint32 {
        if (id != 0 && offenGezeigt && PostenAbgerechnet(Hauptdatenbank, id))
            return 0;
        // The VAT key names a rate that exists when the row is stored.
        if (Hauptdatenbank
                .openRecordset(QStringLiteral("SELECT 1 FROM tbSteuerschluessel WHERE IDSteuerschluessel = ?"),
                               {felder.value(QStringLiteral("IDSteuerschlüssel"))})
                .eof())
            throw plat::VbError(0, kSatzFehlt);
        plat::db::Recordset rs =
            Hauptdatenbank.openRecordset(QStringLiteral("SELECT ") + kFelder +
                                             QStringLiteral(" FROM tbRePosten WHERE IDRePosten = ?"),
                                         {id});
        if (id == 0) {
            rs.addNew();
        } else {
            if (rs.eof())
                throw plat::VbError(3021);
            rs.edit();
        }
        for (auto it = felder.cbegin(); it != felder.cend(); ++it)
            rs.setValue(it.key(), it.value());
        rs.update();
        rs.moveToLastModified();
        return plat::CLng(rs.value(QStringLiteral("IDRePosten")));
    });
}

bool PostenSatzLöschen(qint32 id)
{
    return InEinerTransaktion(Hauptdatenbank, [&] {
        if (PostenAbgerechnet(Hauptdatenbank, id))
            return false;
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen_zu_Posten WHERE IDPostenRe = ?"), {id});
        Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRePosten WHERE IDRePosten = ?"), {id});
        return true;
    });
}

qint32 RechnungsadresseBelegung(qint32 IDBelegung)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ID, IDAdressRechnung FROM tblBelegung WHERE ID = ?"), {IDBelegung});
    if (rs.eof())
        throw plat::VbError(3021);
    return plat::CLng(rs.value(1));
}

void ArtikelvorgabeSchreiben(const QString &name, double preis, const QVariant &mwstSchluessel, const QString &bemerkung)
{
    InEinerTransaktion(Hauptdatenbank, [&] {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT ArtKategorie, Preis, IstStandard, istVerpflegung, MWST_SL, Bem_ArtKategorie "
                           "FROM tbArtKategorie WHERE ArtKategorie = ?"),
            {name});
        if (rs.eof()) {
            rs.addNew();
            rs.setValue(QStringLiteral("istVerpflegung"), 0);
        } else {
            rs.edit();
        }
        rs.setValue(QStringLiteral("ArtKategorie"), name);
        rs.setValue(QStringLiteral("Preis"), preis);
        rs.setValue(QStringLiteral("IstStandard"), 0);
        rs.setValue(QStringLiteral("MWST_SL"), mwstSchluessel);
        rs.setValue(QStringLiteral("Bem_ArtKategorie"), bemerkung);
        rs.update();
    });
}

void ArtikelvorgabeLöschen(const QString &name)
{
    Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbArtKategorie WHERE ArtKategorie = ?"), {name});
}

} // namespace stavenor
