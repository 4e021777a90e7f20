// The invoice object's payment lists, document look-ups, invoice lists and
// reservation look-ups.
#include "main/invoicing/betraege.h"
#include "main/invoicing/dokumentsaetze.h"
#include "main/invoicing/idliste.h"
#include "main/invoicing/rechnungslisten.h"

#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/error.h"
#include "platform/db/recordset.h"

#include <QStringList>

namespace stavenor {

using plat::db::Recordset;

namespace {

QString textOderLeer(const QVariant &wert)
{
    return wert.isNull() ? QString() : wert.toString();
}

QDateTime datumOderNull(const QVariant &wert)
{
    return wert.isNull() ? plat::zeroDate() : wert.toDateTime();
}

// The first value of the query as a key; 0 when it gives no row or Null.
qint32 ersteID(const QString &abfrage, const QVariantList &werte)
{
    Recordset rs = Hauptdatenbank.openRecordset(abfrage, werte);
    return rs.eof() || rs.value(0).isNull() ? 0 : qint32(rs.value(0).toLongLong());
}

// The reservation of the first line (in Reihenfolge) of the documents chosen
// by `bedingung` that names one: a reservation line its reservation, an item
// line its item's.
qint32 ersteBelegungDerRechnung(const QString &bedingung, qint32 wert)
{
    return ersteID(
        QStringLiteral("SELECT id FROM (SELECT CASE WHEN tbRechnungen_zu_Posten.IDBelegung IS NOT NULL "
                       "AND tbRechnungen_zu_Posten.IDBelegung <> 0 THEN tbRechnungen_zu_Posten.IDBelegung "
                       "ELSE tbRePosten.IDBelegung END AS id, tbRechnungen_zu_Posten.Reihenfolge AS folge "
                       "FROM (tbRechnungen INNER JOIN tbRechnungen_zu_Posten "
                       "ON tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer) "
                       "LEFT JOIN tbRePosten ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten "
                       "WHERE %1 = ?) AS zeilen WHERE id IS NOT NULL AND id <> 0 ORDER BY folge LIMIT 1")
            .arg(bedingung),
        {wert});
}

} // namespace

void ZahlungsListeLeeren()
{
    ZahlungsListe = {ZahlungEintrag{}};
    ZahlungsAnzahl = 0;
    ZahlungenGelistet = 0;
}

void RechnungsListeLeeren()
{
    RechnungsListe = {RechnungsEintrag{}};
    RechnungsAnzahl = 0;
}

// --- Payment lists ----------------------------------------------------------------

void clsRechnung::ZahlungenAuflisten(qint32 idRechnung)
{
    ZahlungsListeLeeren();
    // Every payment of the document: one booked against the document alone,
    // or whose reservation or room is gone, has no room designation.
    Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbZahlung.IDZahlung, tbZimmernummern.NeueNummer, tbZahlung.ZahlDatum, tbZahlung.Betrag, "
                       "tbZahlung.Zahlart, tbZahlung.WasBezahlt "
                       "FROM (tbZahlung LEFT JOIN tblBelegung ON tbZahlung.IdBelegung = tblBelegung.ID) "
                       "LEFT JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer "
                       "WHERE tbZahlung.IdRechnung = ? "
                       "ORDER BY tbZimmernummern.NeueNummer, tbZahlung.ZahlDatum, tbZahlung.IDZahlung"),
        {idRechnung});
    for (; !rs.eof(); rs.moveNext()) {
        ZahlungEintrag e;
        e.IdZahlung = qint32(rs.value(0).toLongLong());
        e.Neuenummer = textOderLeer(rs.value(1));
        e.ZahlDatum = datumOderNull(rs.value(2));
        e.Betrag = rs.value(3).toDouble();
        e.Zahlart = textOderLeer(rs.value(4));
        e.WasBezahlt = textOderLeer(rs.value(5));
        if (ZahlungenGelistet++ == 0)
            ZahlungsListe[0] = e;
        else
            ZahlungsListe.append(e);
    }
    ZahlungsAnzahl = qint16(ZahlungsListe.size() - 1);
}

void clsRechnung::ZahlungenAuflisten_Belegung(qint32 IDBelegung)
{
    ZahlungsListeLeeren();
    Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ZahlDatum, sum(Betrag) FROM tbZahlung WHERE IdBelegung = ? "
                       "GROUP BY ZahlDatum ORDER BY ZahlDatum"),
        {IDBelegung});
    for (; !rs.eof(); rs.moveNext()) {
        // A day whose payments cancel out in cents is left out.
        const double summe = Gerundet(rs.value(1).toDouble());
        if (InCent(summe) == 0)
            continue;
        ZahlungEintrag e;
        e.ZahlDatum = datumOderNull(rs.value(0));
        e.Betrag = summe;
        if (ZahlungenGelistet++ == 0)
            ZahlungsListe[0] = e;
        else
            ZahlungsListe.append(e);
    }
    ZahlungsAnzahl = qint16(ZahlungsListe.size() - 1);
}

// --- Document look-ups ------------------------------------------------------------

qint32 clsRechnung::RechnungFinden(qint32 IDBel, qint32 IDPosten)
{
    qint32 id = 0;
    // Every reservation line has item 0: without reservation and item there
    // is nothing to look for.
    if (IDBel != 0 || IDPosten != 0)
        id = ersteID(QStringLiteral("SELECT IDRechnung FROM tbRechnungen_zu_Posten WHERE %1 = ? "
                                    "AND IDRechnung IS NOT NULL ORDER BY Reihenfolge LIMIT 1")
                         .arg(IDBel != 0 ? QStringLiteral("IDBelegung") : QStringLiteral("IDPostenRe")),
                     {IDBel != 0 ? IDBel : IDPosten});
    if (id != 0) {
        RechnungsdatumZahlartFinden(id);
    } else {
        RechZahlart.clear();
        RechDatum = plat::zeroDate();
        RechBrutto = 0;
        RechMWST = 0;
        Renummer_eigen = QStringLiteral("0");
        RechAnzahlung = QStringLiteral("N");
    }
    return id;
}

qint32 clsRechnung::RechnungFindenBelegung(qint32 IDBel)
{
    return ersteID(QStringLiteral("SELECT tbRechnungen_zu_Posten.IDRechnung FROM tbRechnungen_zu_Posten INNER JOIN tbRechnungen "
                                  "ON tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer "
                                  "WHERE tbRechnungen_zu_Posten.IDBelegung = ? AND %1 "
                                  "ORDER BY tbRechnungen_zu_Posten.Reihenfolge LIMIT 1")
                       .arg(RechnungRBedingung(QStringLiteral("tbRechnungen.IST_Rechnung"))),
                   {IDBel});
}

QString clsRechnung::AlleBelegungenFindenFuerRechnung(qint32 idRechnung)
{
    // A line whose item is gone names no reservation and is left out.
    Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT id FROM (SELECT CASE WHEN tbRechnungen_zu_Posten.IDBelegung IS NULL "
                       "OR tbRechnungen_zu_Posten.IDBelegung = 0 THEN tbRePosten.IDBelegung "
                       "ELSE tbRechnungen_zu_Posten.IDBelegung END AS id, tbRechnungen_zu_Posten.Reihenfolge AS folge "
                       "FROM tbRechnungen_zu_Posten LEFT JOIN tbRePosten "
                       "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten "
                       "WHERE tbRechnungen_zu_Posten.IDRechnung = ?) AS zeilen "
                       "WHERE id IS NOT NULL AND id <> 0 GROUP BY id ORDER BY min(folge), id"),
        {idRechnung});
    QStringList ids;
    for (; !rs.eof(); rs.moveNext())
        ids << QString::number(rs.value(0).toLongLong());
    return ids.join(QLatin1Char(','));
}

// --- Block bookings and invoice lists ---------------------------------------------

QString clsRechnung::AlleBelegungenAufListen(qint32 &IDBelegung, qint32 IDPosten)
{
    if (IDPosten != 0) {
        Recordset posten = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT IDRePosten, IDBelegung FROM tbRePosten WHERE IDRePosten = ?"), {IDPosten});
        if (!posten.eof()) {
            const QVariant belegung = posten.value(1);
            if (belegung.isNull())
                throw plat::VbError(plat::err::InvalidUseOfNull);
            IDBelegung = qint32(belegung.toLongLong());
        }
    }
    Recordset block = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT IDBlockbuchung FROM tbBlockbuchung WHERE IDBelegung = ? AND IDBlockbuchung IS NOT NULL "
                       "ORDER BY WannAngelegt IS NULL, WannAngelegt DESC, rowid DESC"),
        {IDBelegung});
    if (block.eof())
        return QString::number(IDBelegung);
    const QVariant idBlock = block.value(0);
    block.close();
    Recordset mitglieder = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT DISTINCT IDBelegung FROM tbBlockbuchung WHERE IDBlockbuchung = ? AND IDBelegung IS NOT NULL "
                       "ORDER BY IDBelegung"),
        {idBlock});
    QStringList ids;
    for (; !mitglieder.eof(); mitglieder.moveNext())
        ids << QString::number(mitglieder.value(0).toLongLong());
    return ids.join(QLatin1Char(','));
}

QString clsRechnung::AlleRechnungen(const QString &IDBelegung)
{
    RechnungsListeLeeren();
    const IdListe liste = IdListeLesen(IDBelegung);
    const QString rechnung = RechnungRBedingung(QStringLiteral("tbRechnungen.IST_Rechnung"));
    // Invoices with a reservation line of the reservations by date, then the
    // further ones with an item line of them by date.
    const QString abfragen[] = {
        QStringLiteral("SELECT DISTINCT tbRechnungen.ReNummer, tbRechnungen.DatumRe "
                       "FROM (tbRechnungen_zu_Posten INNER JOIN tbRechnungen "
                       "ON tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer) "
                       "INNER JOIN Address ON tbRechnungen.IDAdresseRe = Address.ID "
                       "WHERE tbRechnungen_zu_Posten.IDBelegung IN (%1) AND %2 "
                       "ORDER BY tbRechnungen.DatumRe, tbRechnungen.ReNummer"),
        QStringLiteral("SELECT DISTINCT tbRechnungen.ReNummer, tbRechnungen.DatumRe "
                       "FROM ((tbRePosten INNER JOIN tbRechnungen_zu_Posten "
                       "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten) "
                       "INNER JOIN tbRechnungen ON tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer) "
                       "INNER JOIN Address ON tbRechnungen.IDAdresseRe = Address.ID "
                       "WHERE tbRePosten.IDBelegung IN (%1) AND %2 "
                       "ORDER BY tbRechnungen.DatumRe, tbRechnungen.ReNummer"),
    };
    for (const QString &abfrage : abfragen) {
        Recordset rs = Hauptdatenbank.openRecordset(abfrage.arg(liste.platzhalter, rechnung), liste.werte);
        for (; !rs.eof(); rs.moveNext())
            RechnungInListe(qint32(rs.value(0).toLongLong()));
    }
    return QString();
}

QString clsRechnung::AlleRechnungenADR(QString &IDRechnungen)
{
    RechnungsListeLeeren();
    if (IDRechnungen.isEmpty())
        IDRechnungen = QStringLiteral("0");
    const IdListe liste = IdListeLesen(IDRechnungen);
    Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRechnungen.ReNummer FROM tbRechnungen INNER JOIN Address "
                       "ON tbRechnungen.IDAdresseRe = Address.ID WHERE tbRechnungen.ReNummer IN (%1) "
                       "ORDER BY tbRechnungen.DatumRe DESC, tbRechnungen.ReNummer DESC")
            .arg(liste.platzhalter),
        liste.werte);
    for (; !rs.eof(); rs.moveNext())
        RechnungInListe(qint32(rs.value(0).toLongLong()));
    return QString();
}

void clsRechnung::RechnungInListe(qint32 idRechnung)
{
    Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRechnungen.ReNummer, Address.FirstName, Address.LastName, Address.City, "
                       "tbRechnungen.DatumRe, tbRechnungen.BetragBrutto, tbRechnungen.Rabatt_Proz, "
                       "tbRechnungen.Rabatt_Betrag, tbRechnungen.Rabatt_Bezeichnung, tbRechnungen.ReNummer_eigen "
                       "FROM tbRechnungen INNER JOIN Address ON tbRechnungen.IDAdresseRe = Address.ID "
                       "WHERE tbRechnungen.ReNummer = ? AND %1")
            .arg(RechnungBedingung(QStringLiteral("tbRechnungen.IST_Rechnung"))),
        {idRechnung});
    if (rs.eof() || RechnungSchonGelistet(idRechnung))
        return;
    if (RechnungsListe[0].ReNr != 0) {
        ++RechnungsAnzahl;
        RechnungsListe.append(RechnungsEintrag{});
    }
    RechnungsEintrag &e = RechnungsListe[RechnungsAnzahl];
    e.ReNr = qint32(rs.value(0).toLongLong());
    e.ReVorname = textOderLeer(rs.value(1));
    e.ReNachname = textOderLeer(rs.value(2));
    e.ReOrt = textOderLeer(rs.value(3));
    e.ReVom = datumOderNull(rs.value(4));
    e.ReBrutto = rs.value(5).toDouble();
    e.ReRabattProz = rs.value(6).toDouble();
    e.ReRabattBetrag = rs.value(7).toDouble();
    e.ReRabattBez = textOderLeer(rs.value(8));
    e.ReNrEigen = textOderLeer(rs.value(9));
}

bool clsRechnung::RechnungSchonGelistet(qint32 idRechnung) const
{
    for (int i = 0; i <= RechnungsAnzahl && i < RechnungsListe.size(); ++i)
        if (RechnungsListe[i].ReNr == idRechnung)
            return true;
    return false;
}

// --- Reservation look-ups ----------------------------------------------------------

qint32 clsRechnung::IDBelegungFinden(qint32 IDPosten)
{
    return ersteID(QStringLiteral("SELECT IDBelegung FROM tbRePosten WHERE IDRePosten = ?"), {IDPosten});
}

qint32 clsRechnung::IDBelegungFindenVOnIDRechnung(qint32 idRechnung)
{
    return ersteBelegungDerRechnung(QStringLiteral("tbRechnungen.ReNummer"), idRechnung);
}

qint32 clsRechnung::IDBelegungFindenVOnReZaehler(qint32 lnZaehler)
{
    return ersteBelegungDerRechnung(QStringLiteral("tbRechnungen.ReZaehler"), lnZaehler);
}

} // namespace stavenor
