// The shared pieces of the list queries.
#include "main/lists/listenquelle.h"

#include "main/startup/laengsteraufenthalt.h"
#include "main/startup/programmwerte.h"

#include <QTime>

namespace stavenor::listenquelle {

const QString Verknüpfungen = QStringLiteral(
    " FROM tblBelegung INNER JOIN Address ON Address.ID = tblBelegung.GastID"
    " INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer"
    " LEFT JOIN tbBelegArten ON tblBelegung.Belegungsart = tbBelegArten.BelegungsID"
    " LEFT JOIN tbZusätze ON tbZimmernummern.Zusatz1 = tbZusätze.ZusatzFeld"
    " LEFT JOIN tbZusätze AS tbZusätze_1 ON tbZimmernummern.Zusatz2 = tbZusätze_1.ZusatzFeld"
    " INNER JOIN TblHilfeDarstellung ON tblBelegung.Gelöscht = TblHilfeDarstellung.WahrNichtWahr"
    " INNER JOIN TblHilfeDarstellung AS TblHilfeDarstellung_1"
    " ON tblBelegung.Checked = TblHilfeDarstellung_1.WahrNichtWahr ");

const QString Anfang = QStringLiteral(
    "TblHilfeDarstellung_1.Beschreibung AS Check_, tblBelegung.Abg_Temp AS Abg, tblBelegung.AnzahlGäste, "
    "CASE WHEN tblBelegung.Frühstück <> 0 THEN 'Ja' ELSE 'Nein' END AS G");

const QString Adresse = QStringLiteral(
    "Address.FirstName, Address.LastName, Address.CompanyName, Address.Address, Address.Postalcode, Address.City, "
    "Address.Country, Address.Email, Address.Phone, Address.[Tele-Fax]");

const QString Zeitraum = QStringLiteral(
    "tbBelegArten.BelegungsArt, format(tblBelegung.Von, 'dd.mm.yy') AS Von_, "
    "format(tblBelegung.Bis, 'dd.mm.yy') AS Bis_");

const QString Zusätze = QStringLiteral(
    "tbZusätze.Beschriftung AS Z1, tbZusätze_1.Beschriftung AS Z2, Address.BemerkAdr, tblBelegung.Info, "
    "tblBelegung.Kürzel, format(tblBelegung.PreisProNacht, '0.00') AS PreisProNacht, "
    "format(tblBelegung.Preis, '0.00') AS Preis, tblBelegung.AnzahlÜbernachtungen, "
    "TblHilfeDarstellung.Beschreibung AS Vorläufig");

QDateTime Tag(const QDate &tag)
{
    return QDateTime(tag, QTime(0, 0));
}

QDateTime FrühesteAnreise(const QDate &tag)
{
    return Tag(tag.addDays(-LängsterAufenthalt(Hauptdatenbank)));
}

} // namespace stavenor::listenquelle
