// The payment record below the payment window.
#include "main/payments/zahlungsatz.h"

#include "common/transaktion.h"
#include "main/invoicing/idliste.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsobjekt.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

#include <QList>

namespace stavenor {

bool BetragFehlt(const QString &betrag)
{
    const QString t = betrag.trimmed();
    if (t.isEmpty())
        return true;
    return plat::isNumericText(t) && plat::parseGermanNumber(t) == 0.0;
}

qint32 ZahlungSchreiben(plat::db::Database db, const Zahlungsdaten &d, const std::function<bool()> &betragÄndern)
{
    // The conversions come first, so that a wrong amount or date writes nothing.
    const double betrag = plat::parseGermanNumber(d.Betrag.trimmed());
    const QDateTime datum = plat::CDate(d.ZahlDatum);
    const QString abfrage = QStringLiteral("SELECT * FROM tbZahlung WHERE IDZahlung = ?");

    // The question comes before the transaction, which holds the write lock.
    if (d.IDZahlung != 0) {
        auto rs = db.openRecordset(abfrage, {d.IDZahlung});
        if (rs.eof())
            throw AnderswoGelöscht::Zahlung;
        const QVariant gespeichert = rs.value(QStringLiteral("Betrag"));
        if (!gespeichert.isNull() && gespeichert.toDouble() != betrag && !(betragÄndern && betragÄndern()))
            return 0;
    }
    return InEinerTransaktion(db, [&] {
        auto rs = db.openRecordset(abfrage, {d.IDZahlung});
        if (d.IDZahlung != 0 && rs.eof())
            throw AnderswoGelöscht::Zahlung;
        if (d.IdBelegung != 0 &&
            db.openRecordset(QStringLiteral("SELECT 1 FROM tblBelegung WHERE ID = ?"), {d.IdBelegung}).eof())
            throw AnderswoGelöscht::Reservierung;
        if (rs.eof())
            rs.addNew();
        else
            rs.edit();
        rs.setValue(QStringLiteral("IdBelegung"), d.IdBelegung);
        switch (d.Zuordnung) {
        case Rechnungszuordnung::Ohne:
            rs.setValue(QStringLiteral("IdRechnung"), QVariant());
            break;
        case Rechnungszuordnung::Gewählt:
            rs.setValue(QStringLiteral("IdRechnung"), d.IdRechnung);
            break;
        case Rechnungszuordnung::Suchen:
            if (const qint32 nummer = objRechnung().RechnungFindenBelegung(d.IdBelegung); nummer != 0)
                rs.setValue(QStringLiteral("IdRechnung"), nummer);
            break;
        }
        rs.setValue(QStringLiteral("Betrag"), betrag);
        rs.setValue(QStringLiteral("ZahlDatum"), datum);
        rs.setValue(QStringLiteral("Zahlung_Bem"), d.Bemerkung);
        rs.setValue(QStringLiteral("Zahlart"), d.Zahlart);
        rs.setValue(QStringLiteral("WasBezahlt"), d.WasBezahlt.isEmpty() ? QVariant() : QVariant(d.WasBezahlt));
        try {
            rs.update();
        } catch (...) {
            rs.cancelUpdate();
            throw;
        }
        rs.moveToLastModified();
        return qint32(rs.value(QStringLiteral("IDZahlung")).toLongLong());
    });
}

void ZahlungEntfernen(plat::db::Database db, qint32 idZahlung)
{
    db.execute(QStringLiteral("DELETE FROM tbZahlung WHERE IDZahlung = ?"), {idZahlung});
}

int ZahlungdatenErgaenzen(plat::db::Database db)
{
    return InEinerTransaktion(db, [&] {
        auto ohne = db.openRecordset(QStringLiteral("SELECT IDZahlung FROM tbZahlung WHERE IDZahlung Is Null"));
        if (ohne.eof())
            return 0;
        // The numbers taken, ascending: the gaps between them are the free ones.
        auto vergeben = db.openRecordset(
            QStringLiteral("SELECT DISTINCT IDZahlung FROM tbZahlung WHERE IDZahlung >= 1 ORDER BY IDZahlung"));
        qint32 kandidat = 1;
        auto nächsteFreie = [&] {
            while (!vergeben.eof() && vergeben.value(0).toLongLong() <= kandidat) {
                if (vergeben.value(0).toLongLong() == kandidat)
                    ++kandidat;
                vergeben.moveNext();
            }
            return kandidat++;
        };
        int anzahl = 0;
        for (; !ohne.eof(); ohne.moveNext()) {
            ohne.edit();
            ohne.setValue(0, nächsteFreie());
            ohne.update();
            ++anzahl;
        }
        return anzahl;
    });
}

bool ZahlartHinzufügen(plat::db::Database db, const QString &name)
{
    const QString t = name.trimmed();
    if (t.isEmpty())
        return false;
    auto rs = db.openRecordset(QStringLiteral("SELECT Zahlarten FROM tbZahlart WHERE Zahlarten = ?"), {t});
    if (!rs.eof())
        return false;
    rs.addNew();
    try {
        rs.setValue(0, t);
        rs.update();
    } catch (...) {
        rs.cancelUpdate();
        throw;
    }
    return true;
}

bool ZahlartEntfernen(plat::db::Database db, const QString &name)
{
    auto rs = db.openRecordset(QStringLiteral("SELECT Zahlarten FROM tbZahlart WHERE Zahlarten = ?"), {name});
    if (rs.eof())
        return false;
    rs.deleteRecord();
    return true;
}

QString BelegnummerLesen(qint32 IDBelegung)
{
    auto rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT BelegNummer_eigen FROM tblBelegung WHERE ID = ?"), {IDBelegung});
    return rs.eof() ? QString() : rs.value(0).toString();
}

QString ZimmertextErmitteln(const QString &IDs)
{
    const IdListe ids = IdListeLesen(IDs);
    auto rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT tblBelegung.ID, tbZimmernummern.NeueNummer, tblBelegung.Von, tblBelegung.Bis, "
                       "Address.FirstName, Address.LastName FROM (tblBelegung "
                       "INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer) "
                       "INNER JOIN Address ON tblBelegung.GastID = Address.ID WHERE tblBelegung.ID IN (%1) "
                       "ORDER BY tblBelegung.ID")
            .arg(ids.platzhalter),
        ids.werte);
    QStringList räume;
    for (; !rs.eof(); rs.moveNext()) {
        const QString eigene = BelegnummerLesen(qint32(rs.value(0).toLongLong()));
        räume << rs.value(1).toString() + (eigene.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(eigene));
    }
    if (räume.size() != 1)
        return räume.join(QStringLiteral(", "));
    rs.moveFirst();
    const QVariant vorname = rs.value(4);
    return räume[0] + QStringLiteral(",  vom ") + plat::Format(rs.value(2).toDateTime(), QStringLiteral("dd.mm.yy"))
           + QStringLiteral(" bis ") + plat::Format(rs.value(3).toDateTime(), QStringLiteral("dd.mm.yy")) + QStringLiteral(", ")
           + (vorname.isNull() ? QString() : vorname.toString() + QLatin1Char(' ')) + rs.value(5).toString();
}

QString OffeneAbrechnungErmitteln(const QString &IDs)
{
    QString ergebnis;
    if (objRechnung().ZusatzpostenOffen(IDs))
        ergebnis = QStringLiteral("Zusatzposten");
    if (!objRechnung().BelegungAbgerechnet(IDs))
        ergebnis = ergebnis == QLatin1String("Zusatzposten") ? QStringLiteral("ReservierungZusatzposten")
                                                             : QStringLiteral("Reservierung");
    return ergebnis;
}

} // namespace stavenor
