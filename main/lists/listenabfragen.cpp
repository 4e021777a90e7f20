// The look-ups of the filtered list.
#include "main/lists/listenabfragen.h"

#include "main/startup/feldwerte.h"
#include "main/startup/programmwerte.h"
#include "platform/db/recordset.h"

namespace stavenor {

int KinderAnzahl(qint32 IDBelegung)
{
    const plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tblBelegung.Anz_Kinder FROM tblBelegung WHERE tblBelegung.ID = ?"), {IDBelegung});
    if (rs.eof() || rs.value(0).isNull())
        return 0;
    return alsInteger(rs.value(0));
}

QString RechnungsNachname(qint32 IDBelegung)
{
    const plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Address.LastName FROM tblBelegung INNER JOIN Address "
                       "ON tblBelegung.IDAdressRechnung = Address.ID WHERE tblBelegung.ID = ?"),
        {IDBelegung});
    return rs.eof() ? QString() : alsTextOderLeer(rs.value(0));
}

} // namespace stavenor
