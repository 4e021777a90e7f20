// The document look-up and the open-items check the creation of documents uses.
#include "main/invoicing/dokumentsuche_standin.h"

#include "main/startup/programmwerte.h"
#include "main/startup/rechnungskern_standin.h"

#include "platform/core/vbdate.h"
#include "platform/db/recordset.h"

namespace stavenor {

qint32 RechnungFindenStandin(qint32 IDBel, qint32 IDPosten)
{
    plat::db::Recordset rs =
        IDBel != 0 ? Hauptdatenbank.openRecordset(
                         QStringLiteral("SELECT IDRechnung, IDBelegung FROM tbRechnungen_zu_Posten WHERE IDBelegung = ?"),
                         {IDBel})
                   : Hauptdatenbank.openRecordset(
                         QStringLiteral("SELECT IDRechnung, IDPostenRe FROM tbRechnungen_zu_Posten WHERE IDPostenRe = ?"),
                         {IDPosten});
    clsRechnung &r = objRechnung();
    if (!rs.eof()) {
        const qint32 id = rs.value(0).toInt();
        rs.close();
        r.RechnungsdatumZahlartFinden(id);
        return id;
    }
    r.RechZahlart.clear();
    r.RechDatum = plat::zeroDate();
    r.RechBrutto = 0;
    r.RechMWST = 0;
    r.Renummer_eigen = QStringLiteral("0");
    r.RechAnzahlung = QStringLiteral("N");
    return 0;
}

bool offenePostenStandin(qint32 IDBelegung, qint32 AbzuRechnendeBelegung, bool ZweiteBedingung)
{
    if (!Hauptdatenbank
             .openRecordset(QStringLiteral("SELECT IDRePosten FROM tbRePosten WHERE IDBelegung = ? AND "
                                           "(AbgerechnetPo IS NULL OR AbgerechnetPo = '' OR AbgerechnetPo = 'Nein' "
                                           "OR AbgerechnetPo = 'Warten')"),
                            {IDBelegung})
             .eof())
        return true;
    if (ZweiteBedingung || AbzuRechnendeBelegung != 0)
        return !Hauptdatenbank
                    .openRecordset(QStringLiteral("SELECT ID FROM tblBelegung WHERE ID = ? AND Abgerechnet <> 1 AND ID <> ?"),
                                   {IDBelegung, AbzuRechnendeBelegung})
                    .eof();
    return false;
}

} // namespace stavenor
