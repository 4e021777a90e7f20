// The invoice object's billing state: what of a reservation or of its guest
// is still unbilled or unpaid, the billing marks of items and reservations,
// the split mark, and the open items and payments of reservations.
#include "main/invoicing/betraege.h"
#include "main/invoicing/clsrechnungabrechnen.h"
#include "main/invoicing/dokumentsaetze.h"
#include "main/invoicing/idliste.h"

#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/error.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QCoreApplication>

namespace stavenor {

using plat::db::Recordset;

namespace {

// Whether the query gives a row.
bool gibtZeile(const QString &abfrage, const QVariantList &werte)
{
    return !Hauptdatenbank.openRecordset(abfrage, werte).eof();
}

// The reservation itself is open (0 or 2) and no offer.
bool belegungOffen(qint32 IDBel)
{
    return gibtZeile(QStringLiteral("SELECT ID FROM tblBelegung WHERE ID = ? AND Belegungsart <> ? "
                                    "AND (Abgerechnet = 0 OR Abgerechnet = 2)"),
                     {IDBel, objRechnung().AngebotsID});
}

// Whether some document of the rows (ReNummer, BetragBrutto, payment sum)
// is not fully paid.
bool nichtVollBezahlt(Recordset rs)
{
    for (; !rs.eof(); rs.moveNext())
        if (!VollBezahlt(rs.value(1).toDouble(), rs.value(2)))
            return true;
    return false;
}

const QString kSummeDerZahlungen =
    QStringLiteral("(SELECT sum(Betrag) FROM tbZahlung WHERE tbZahlung.IdRechnung = tbRechnungen.ReNummer)");

// A stay item of the reservation on no document, or on a document whose
// payments do not add up to its gross: the instalments of a split stay part
// count together.
bool aufenthaltUnbezahlt(qint32 IDBel)
{
    Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRechnungen.ReNummer, tbRechnungen.BetragBrutto, %1 "
                       "FROM (tbRePosten LEFT JOIN tbRechnungen_zu_Posten "
                       "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten) "
                       "LEFT JOIN tbRechnungen ON tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer "
                       "WHERE tbRePosten.IDBelegung = ? AND tbRePosten.IST_Belegung = 'Y'")
            .arg(kSummeDerZahlungen),
        {IDBel});
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant summe = rs.value(2);
        if (summe.isNull() || InCent(summe.toDouble()) != InCent(rs.value(1).toDouble()))
            return true;
    }
    return false;
}

// The documents of the reservation's lines and of its items, one of them not
// fully paid.
bool dokumenteDerBelegungUnbezahlt(qint32 IDBel)
{
    return nichtVollBezahlt(Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRechnungen.ReNummer, tbRechnungen.BetragBrutto, %1 FROM tbRechnungen "
                       "WHERE tbRechnungen.ReNummer IN (SELECT IDRechnung FROM tbRechnungen_zu_Posten WHERE IDBelegung = ? "
                       "UNION SELECT tbRechnungen_zu_Posten.IDRechnung FROM tbRechnungen_zu_Posten INNER JOIN tbRePosten "
                       "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten WHERE tbRePosten.IDBelegung = ?)")
            .arg(kSummeDerZahlungen),
        {IDBel, IDBel}));
}

} // namespace

bool clsRechnung::NochNichtBezEinzReservierung(qint32 IDBel)
{
    if (IDBel == 0)
        return true;
    try {
        clsDatenpflege().ResteLöschen();
        // Items with an empty state count as neither billed nor open.
        if (gibtZeile(QStringLiteral("SELECT IDRePosten FROM tbRePosten WHERE IDBelegung = ? AND AbgerechnetPo <> 'Ja'"),
                      {IDBel}))
            return true;
        return belegungOffen(IDBel) || aufenthaltUnbezahlt(IDBel) || dokumenteDerBelegungUnbezahlt(IDBel);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

bool clsRechnung::NochNichtBezahlt(qint32 IDBel)
{
    if (IDBel == 0)
        return true;
    try {
        clsDatenpflege().ResteLöschen();
        qint32 gast = 0;
        qint32 rechnung = 0;
        {
            Recordset rs = Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT GastID, IDAdressRechnung FROM tblBelegung WHERE ID = ?"), {IDBel});
            if (!rs.eof()) {
                gast = qint32(rs.value(0).toLongLong());
                rechnung = rs.value(1).isNull() ? gast : qint32(rs.value(1).toLongLong());
            }
        }
        if (gibtZeile(QStringLiteral("SELECT IDRePosten FROM tbRePosten WHERE IDAdressePo IN (?, ?) "
                                     "AND (AbgerechnetPo = 'Nein' OR AbgerechnetPo = 'Warten')"),
                      {gast, rechnung}))
            return true;
        if (belegungOffen(IDBel) || aufenthaltUnbezahlt(IDBel))
            return true;
        // Documents of every kind addressed to the guest or the billing address.
        if (nichtVollBezahlt(Hauptdatenbank.openRecordset(
                QStringLiteral("SELECT tbRechnungen.ReNummer, tbRechnungen.BetragBrutto, %1 FROM tbRechnungen "
                               "WHERE tbRechnungen.IDAdresseRe IN (?, ?)")
                    .arg(kSummeDerZahlungen),
                {gast, rechnung})))
            return true;
        return gibtZeile(QStringLiteral("SELECT ID FROM tblBelegung WHERE (Abgerechnet = 0 OR Abgerechnet = 2) "
                                        "AND Belegungsart <> ? AND (GastID IN (?, ?) OR IDAdressRechnung IN (?, ?))"),
                         {objRechnung().AngebotsID, gast, rechnung, gast, rechnung});
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

void clsRechnung::WartenNeinSetzen(qint32 IDBelegung, qint32 IDPosten, const QString &WartenOderNein)
{
    if (IDBelegung == 0)
        Hauptdatenbank.execute(QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = ? WHERE IDRePosten = ?"),
                               {WartenOderNein, IDPosten});
    else
        Hauptdatenbank.execute(
            QStringLiteral("UPDATE tblBelegung SET Abgerechnet = ? WHERE ID = ?"),
            {WartenOderNein == Abrechnungsstatus::PostenOffen ? Abrechnungsstatus::Offen : Abrechnungsstatus::Warten,
             IDBelegung});
    QCoreApplication::processEvents();
}

QString clsRechnung::IstGeteilt(const QVariant &IDBelegung)
{
    Recordset rs = Hauptdatenbank.openRecordset(QStringLiteral("SELECT IST_Geteilt FROM tblBelegung WHERE ID = ?"),
                                                {plat::CLng(IDBelegung)});
    if (rs.eof())
        return QString();
    const QVariant geteilt = rs.value(0);
    return geteilt.isNull() ? QStringLiteral("N") : geteilt.toString();
}

bool clsRechnung::offenePosten(qint32 IDBelegung, qint32 AbzuRechnendeBelegung, bool ZweiteBedingung)
{
    if (gibtZeile(QStringLiteral("SELECT IDRePosten FROM tbRePosten WHERE IDBelegung = ? AND (AbgerechnetPo IS NULL "
                                 "OR AbgerechnetPo = '' OR AbgerechnetPo = 'Nein' OR AbgerechnetPo = 'Warten')"),
                  {IDBelegung}))
        return true;
    if (!ZweiteBedingung && AbzuRechnendeBelegung == 0)
        return false;
    return gibtZeile(QStringLiteral("SELECT ID FROM tblBelegung WHERE ID = ? AND Abgerechnet <> 1 AND ID <> ?"),
                     {IDBelegung, AbzuRechnendeBelegung});
}

bool clsRechnung::BelegungAbgerechnet(const QString &IDBelegung)
{
    const IdListe liste = IdListeLesen(IDBelegung);
    if (liste.werte.isEmpty() || (liste.werte.size() == 1 && liste.werte[0].toLongLong() == 0))
        return false;
    // A given unsplit reservation without a reservation line, or with one on
    // a document that is no invoice, is not billed.
    return !gibtZeile(
        // The joins stand one after the other, so that the engine reads the
        // lines of the given reservations by their index alone.
        QStringLiteral("SELECT tblBelegung.ID FROM tblBelegung LEFT JOIN tbRechnungen_zu_Posten "
                       "ON tblBelegung.ID = tbRechnungen_zu_Posten.IDBelegung LEFT JOIN tbRechnungen "
                       "ON tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer "
                       "WHERE tblBelegung.ID IN (%1) AND (tblBelegung.IST_Geteilt <> 'Y' OR tblBelegung.IST_Geteilt IS NULL) "
                       "AND (tbRechnungen.IST_Rechnung IS NULL OR tbRechnungen.IST_Rechnung <> 'R')")
            .arg(liste.platzhalter),
        liste.werte);
}

bool clsRechnung::WeitereRechnungen(qint32 IDBelegung, qint32 idRechnung)
{
    return gibtZeile(QStringLiteral("SELECT tbRechnungen_zu_Posten.IDRechnung FROM tbRechnungen_zu_Posten INNER JOIN tbRePosten "
                                    "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten "
                                    "WHERE tbRePosten.IDBelegung = ? AND tbRechnungen_zu_Posten.IDRechnung <> ?"),
                     {IDBelegung, idRechnung});
}

bool clsRechnung::WeitereRechnungenFuerReservierung(qint32 IDBelegung)
{
    return gibtZeile(QStringLiteral("SELECT tbRechnungen_zu_Posten.IDRechnung FROM tbRechnungen_zu_Posten INNER JOIN tbRePosten "
                                    "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten "
                                    "WHERE tbRePosten.IDBelegung = ?"),
                     {IDBelegung});
}

bool clsRechnung::ZusatzpostenOffen(const QString &IDBelegung)
{
    const IdListe liste = IdListeLesen(IDBelegung);
    // An item on several invoices is on an invoice; lines of offers and
    // confirmations do not count.
    return gibtZeile(QStringLiteral("SELECT tbRePosten.IDRePosten FROM tbRePosten WHERE tbRePosten.IDBelegung IN (%1) "
                                    "AND NOT EXISTS (SELECT 1 FROM tbRechnungen_zu_Posten INNER JOIN tbRechnungen "
                                    "ON tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer "
                                    "WHERE tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten AND %2)")
                         .arg(liste.platzhalter, RechnungRBedingung(QStringLiteral("tbRechnungen.IST_Rechnung"))),
                     liste.werte);
}

bool clsRechnung::NochNichtZugeordneteZahlungen(const QString &strIDBelegungen)
{
    const IdListe liste = IdListeLesen(strIDBelegungen);
    // The payments without document of the reservations; those reached
    // through a listed reservation's stay item on a document are among them.
    return gibtZeile(QStringLiteral("SELECT IDZahlung FROM tbZahlung WHERE IdRechnung IS NULL AND IdBelegung IN (%1)")
                         .arg(liste.platzhalter),
                     liste.werte);
}

} // namespace stavenor
