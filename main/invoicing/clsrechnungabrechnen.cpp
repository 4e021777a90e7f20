// The settlement service and the clean-up of documents without lines.
#include "main/invoicing/clsrechnungabrechnen.h"

#include "main/invoicing/betraege.h"
#include "main/invoicing/dokumentsaetze.h"

#include "common/rechnungsbelegungen.h"
#include "common/transaktion.h"

#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/error.h"
#include "platform/db/recordset.h"

#include <QVariantList>

namespace stavenor {

using plat::db::Recordset;

bool clsRechnungAbrechnen::RechnungIstAbgerechnet(qint32 idRechnung)
{
    Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tbRechnungen_zu_Posten.IDRechnung, tbRePosten.AbgerechnetPo, tblBelegung.Abgerechnet "
                       "FROM (tbRechnungen_zu_Posten LEFT JOIN tbRePosten "
                       "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten) "
                       "LEFT JOIN tblBelegung ON tbRechnungen_zu_Posten.IDBelegung = tblBelegung.ID "
                       "WHERE tbRechnungen_zu_Posten.IDRechnung = ? ORDER BY tbRechnungen_zu_Posten.Reihenfolge"),
        {idRechnung});
    if (rs.eof())
        return false;
    const QVariant belegung = rs.value(QStringLiteral("Abgerechnet"));
    if (!belegung.isNull() && belegung.toInt() == Abrechnungsstatus::Abgerechnet)
        return true;
    const QVariant posten = rs.value(QStringLiteral("AbgerechnetPo"));
    return !posten.isNull() && posten.toString() == Abrechnungsstatus::PostenAbgerechnet;
}

QString clsRechnungAbrechnen::RechnungZahlart(qint32 idRechnung)
{
    Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ReNummer, Zahlart FROM tbRechnungen WHERE ReNummer = ?"), {idRechnung});
    if (rs.eof())
        return QString();
    const QVariant zahlart = rs.value(QStringLiteral("Zahlart"));
    return zahlart.isNull() ? QString() : zahlart.toString();
}

bool clsRechnungAbrechnen::RechnungBezahlt(qint32 idRechnung)
{
    Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ReNummer, BezahltDatumRe FROM tbRechnungen WHERE ReNummer = ?"), {idRechnung});
    return !rs.eof() && !rs.value(QStringLiteral("BezahltDatumRe")).isNull();
}

void clsRechnungAbrechnen::Bezahlen(bool Storno, const QDateTime &reDatum, const QString &Zahlart, qint32 idRechnung,
                                    qint32 IDBelegung, double &BezahlSumme)
{
    if (Storno)
        return;
    // The invoice read again in the payment's transaction: one cancelled at
    // another workstation meanwhile takes no payment on its number.
    InEinerTransaktion(Hauptdatenbank, [&] {
        Recordset rs = Hauptdatenbank.openRecordset(
            QStringLiteral("SELECT ReNummer, BetragBrutto FROM tbRechnungen WHERE ReNummer = ?"), {idRechnung});
        if (rs.eof())
            throw plat::VbError(0, QStringLiteral("Diese Rechnung wurde inzwischen an einem anderen Arbeitsplatz "
                                                  "storniert. Die Zahlung wurde nicht gespeichert."));
        clsRechnungAbrechnen verlauf;
        verlauf.BisHerigeZahlungenProRechnung(idRechnung);
        if (BezahlSumme == 0) {
            BezahlSumme = rs.value(QStringLiteral("BetragBrutto")).toDouble();
            if (verlauf.dblSumme != 0)
                BezahlSumme -= verlauf.dblSumme;
        }
        // The open amount in cents: 214,20 less 14,20 books 200,00, not a
        // binary remainder a hair below it.
        BezahlSumme = Gerundet(BezahlSumme);
        if (InCent(BezahlSumme) != 0)
            Hauptdatenbank.execute(
                QStringLiteral("INSERT INTO tbZahlung (ZahlDatum, Zahlart, Betrag, IDRechnung, WasBezahlt, IDBelegung) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {QDateTime(reDatum.date(), QTime(0, 0)), Zahlart, BezahlSumme, idRechnung, Gesamtzahlung, IDBelegung});
    });
    frmRechnungPo::Instanz().cboZahlartSetzen(Zahlart);
    objRechnung().RechZahlart = Zahlart;
}

void clsRechnungAbrechnen::BisHerigeZahlungen(qint32 IDBelegung)
{
    dblSumme = 0;
    // Each payment once by its key: two payments of one day and amount both
    // count, a payment reached through several lines of a document once.
    dblSumme = Hauptdatenbank
                   .openRecordset(
                       QStringLiteral(
                           "SELECT sum(Betrag) FROM tbZahlung WHERE IDZahlung IN ("
                           "SELECT tbZahlung.IDZahlung FROM ((tblBelegung INNER JOIN tbRechnungen_zu_Posten "
                           "ON tblBelegung.ID = tbRechnungen_zu_Posten.IDBelegung) "
                           "INNER JOIN tbRechnungen ON tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer) "
                           "INNER JOIN tbZahlung ON tbRechnungen.ReNummer = tbZahlung.IdRechnung "
                           "WHERE tblBelegung.ID = ? AND tbZahlung.IdBelegung IS NULL "
                           "UNION SELECT IDZahlung FROM tbZahlung WHERE IdBelegung = ?)"),
                       {IDBelegung, IDBelegung})
                   .value(0)
                   .toDouble();
}

void clsRechnungAbrechnen::BisHerigeZahlungenProRechnung(qint32 idRechnung)
{
    dblSumme = 0;
    dblSumme = Hauptdatenbank
                   .openRecordset(QStringLiteral("SELECT sum(Betrag) FROM tbZahlung WHERE IdRechnung = ?"), {idRechnung})
                   .value(0)
                   .toDouble();
}

QString clsRechnungAbrechnen::AlleIDBelegungenEinerRechnung(qint32 idRechnung)
{
    return ::AlleIDBelegungenEinerRechnung(Hauptdatenbank, idRechnung, MasterID);
}

void clsDatenpflege::ResteLöschen()
{
    // The database as the last search left it without a document to delete:
    // unless something was written since, there is none now either.
    static QString sauber;
    try {
        if (!sauber.isEmpty() && Hauptdatenbank.changeStamp() == sauber)
            return;
        sauber.clear();
        Recordset reste = Hauptdatenbank.openRecordset(
            // One probe of the lines' document index per document. A document
            // that a payment without reservation names stays: the payment is
            // found through it alone.
            QStringLiteral("SELECT ReNummer FROM tbRechnungen WHERE NOT EXISTS (SELECT 1 FROM tbRechnungen_zu_Posten "
                           "WHERE tbRechnungen_zu_Posten.IDRechnung = tbRechnungen.ReNummer) AND NOT EXISTS (SELECT 1 "
                           "FROM tbZahlung WHERE tbZahlung.IdRechnung = tbRechnungen.ReNummer AND "
                           "(tbZahlung.IdBelegung IS NULL OR tbZahlung.IdBelegung = 0))"));
        for (; !reste.eof(); reste.moveNext()) {
            const QVariant nummer = reste.value(0);
            if (nummer.isNull())
                continue;
            // Its payments stay with their reservations, listed as payments
            // without invoice.
            InEinerTransaktion(Hauptdatenbank, [&] {
                Hauptdatenbank.execute(QStringLiteral("UPDATE tbZahlung SET IdRechnung = NULL WHERE IdRechnung = ?"),
                                       {nummer});
                Hauptdatenbank.execute(QStringLiteral("DELETE FROM tbRechnungen WHERE ReNummer = ?"), {nummer});
            });
        }
        sauber = Hauptdatenbank.changeStamp();
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
    }
}

} // namespace stavenor
