// The conversion of invoice payments into payment rows.
#include "main/startup/zahlungenumstellen.h"

#include "platform/db/recordset.h"

namespace stavenor {

int AlteZahlungenUmstellen(plat::db::Database &db)
{
    QVariantList nummern;
    {
        plat::db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT DISTINCT ReNummer FROM tbRechnungen WHERE BezahltDatumRe IS NOT NULL"));
        for (; !rs.eof(); rs.moveNext())
            nummern << rs.value(0);
    }
    int geschrieben = 0;
    for (const QVariant &nummer : nummern) {
        db.beginTrans();
        try {
            // Read again under the write lock: another workstation may have
            // converted this invoice since the list was read.
            plat::db::Recordset rs = db.openRecordset(
                QStringLiteral("SELECT ReNummer, BezahltDatumRe, BetragBrutto, Zahlart FROM tbRechnungen"
                               " WHERE ReNummer IS ? AND BezahltDatumRe IS NOT NULL"),
                {nummer});
            for (; !rs.eof(); rs.moveNext()) {
                db.execute(QStringLiteral("INSERT INTO tbZahlung (IdRechnung, ZahlDatum, Betrag, Zahlart, WasBezahlt)"
                                          " VALUES (?, ?, ?, ?, ?)"),
                           {rs.value(0), rs.value(1), rs.value(2), rs.value(3), QStringLiteral("Gesamtzahlung")});
                rs.edit();
                rs.setValue(1, QVariant());
                rs.update();
                ++geschrieben;
            }
            db.commitTrans();
        } catch (...) {
            db.rollback();
            throw;
        }
    }
    return geschrieben;
}

} // namespace stavenor
