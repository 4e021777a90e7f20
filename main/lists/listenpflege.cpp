// The bulk changes of the reservation list.
#include "main/lists/listenpflege.h"

#include "main/startup/programmwerte.h"

namespace stavenor {

Pflegeanzahl AlteAbrechnen(const QDate &grenze)
{
    Pflegeanzahl n;
    Hauptdatenbank.execute(
        QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 1 WHERE tblBelegung.Bis < ? AND tblBelegung.Abgerechnet = 0"),
        {grenze});
    n.reservierungen = Hauptdatenbank.recordsAffected();
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Ja' WHERE tbRePosten.AbgerechnetPo = "
                                          "'Nein' AND tbRePosten.IDBelegung IN (SELECT tblBelegung.ID FROM tblBelegung "
                                          "WHERE tblBelegung.Von < ?)"),
                           {grenze});
    n.posten = Hauptdatenbank.recordsAffected();
    return n;
}

int Auschecken(const QDate &grenze)
{
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Checked = 0 WHERE tblBelegung.Checked <> 0 AND "
                                          "tblBelegung.Bis < ?"),
                           {grenze});
    return Hauptdatenbank.recordsAffected();
}

int StatusKorrigieren()
{
    Hauptdatenbank.execute(QStringLiteral(
        "UPDATE tbRePosten SET AbgerechnetPo = 'Nein' WHERE tbRePosten.AbgerechnetPo = 'Ja' AND NOT EXISTS "
        "(SELECT 1 FROM tbRechnungen_zu_Posten WHERE tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten)"));
    const int posten = Hauptdatenbank.recordsAffected();
    Hauptdatenbank.execute(QStringLiteral(
        "UPDATE tblBelegung SET Abgerechnet = 0 WHERE tblBelegung.Abgerechnet = 1 AND (tblBelegung.IST_Geteilt IS NULL "
        "OR tblBelegung.IST_Geteilt <> 'Y') AND (NOT EXISTS (SELECT 1 FROM tbRechnungen_zu_Posten WHERE "
        "tbRechnungen_zu_Posten.IDBelegung = tblBelegung.ID) OR EXISTS (SELECT 1 FROM tbRechnungen_zu_Posten WHERE "
        "tbRechnungen_zu_Posten.IDBelegung = tblBelegung.ID AND tbRechnungen_zu_Posten.IDRechnung IS NULL))"));
    return posten + Hauptdatenbank.recordsAffected();
}

} // namespace stavenor
