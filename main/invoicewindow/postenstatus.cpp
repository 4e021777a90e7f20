// The invoice window's reads and writes that need no window.
#include "main/invoicewindow/postenstatus.h"

#include "common/transaktion.h"
#include "main/startup/programmwerte.h"

#include "platform/db/recordset.h"

namespace stavenor {

namespace {

// The marks the status check resets: billed without a document line.
const QString kBelegungOhneZeile = QStringLiteral(
    " WHERE ID = ? AND Abgerechnet = 1 AND (IST_Geteilt <> 'Y' OR IST_Geteilt IS NULL)"
    " AND NOT EXISTS (SELECT 1 FROM tbRechnungen_zu_Posten z WHERE z.IDBelegung = tblBelegung.ID"
    " AND z.IDRechnung IS NOT NULL)");
const QString kPostenOhneZeile = QStringLiteral(
    " WHERE IDRePosten = ? AND AbgerechnetPo = 'Ja'"
    " AND NOT EXISTS (SELECT 1 FROM tbRechnungen_zu_Posten z WHERE z.IDPostenRe = tbRePosten.IDRePosten)");

} // namespace

QVariant RechnungsParameter(const QString &satz)
{
    plat::db::Recordset rs =
        Hauptdatenbank.openRecordset(QStringLiteral("SELECT F1 FROM tblParameter WHERE Satz = ?"), {satz});
    if (rs.eof())
        return QVariant();
    const QVariant f1 = rs.value(0);
    return f1.isNull() ? QVariant(QString()) : QVariant(f1.toString());
}

void RechnungsParameterSetzen(const QString &satz, const QString &f1)
{
    if (Hauptdatenbank.execute(QStringLiteral("UPDATE tblParameter SET F1 = ? WHERE Satz = ?"), {f1, satz}) == 0)
        Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblParameter (Satz, F1) VALUES (?, ?)"), {satz, f1});
}

QStringList RechnungsspaltenLesen()
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15, F16 FROM tblParameter "
                       "WHERE Satz = 'Rechnungsspalten'"));
    QStringList felder;
    if (rs.eof())
        return felder;
    for (int i = 0; i < rs.fieldCount(); ++i)
        felder << rs.value(i).toString();
    return felder;
}

void RechnungsspaltenSpeichern(const QList<int> &breiten)
{
    QStringList zuweisungen, namen, platzhalter;
    QVariantList werte;
    for (int i = 0; i < breiten.size(); ++i) {
        zuweisungen << QStringLiteral("F%1 = ?").arg(i + 1);
        namen << QStringLiteral("F%1").arg(i + 1);
        platzhalter << QStringLiteral("?");
        werte << QString::number(breiten[i]);
    }
    InEinerTransaktion(Hauptdatenbank, [&] {
        if (Hauptdatenbank.execute(QStringLiteral("UPDATE tblParameter SET ") + zuweisungen.join(QStringLiteral(", ")) +
                                       QStringLiteral(" WHERE Satz = 'Rechnungsspalten'"),
                                   werte) == 0)
            Hauptdatenbank.execute(QStringLiteral("INSERT INTO tblParameter (Satz, ") + namen.join(QStringLiteral(", ")) +
                                       QStringLiteral(") VALUES ('Rechnungsspalten', ") +
                                       platzhalter.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                   werte);
    });
}

void BezeichnungSpeichern(qint32 id, const QString &text)
{
    Hauptdatenbank.execute(QStringLiteral("UPDATE tblBelegung SET Re_text = ? WHERE ID = ?"), {text, id});
}

bool AufDokument(bool belegung, qint32 id)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        belegung ? QStringLiteral("SELECT 1 FROM tbRechnungen_zu_Posten WHERE IDBelegung = ?")
                 : QStringLiteral("SELECT 1 FROM tbRechnungen_zu_Posten WHERE IDPostenRe = ?"),
        {id});
    return !rs.eof();
}

int StatusAbweichungenZählen(const QList<StatusZeile> &zeilen)
{
    int anzahl = 0;
    for (const StatusZeile &z : zeilen) {
        plat::db::Recordset rs = Hauptdatenbank.openRecordset(
            (z.Belegung ? QStringLiteral("SELECT count(*) FROM tblBelegung") + kBelegungOhneZeile
                        : QStringLiteral("SELECT count(*) FROM tbRePosten") + kPostenOhneZeile),
            {z.ID});
        anzahl += rs.value(0).toInt();
    }
    return anzahl;
}

int StatusAbweichungenZurücksetzen(const QList<StatusZeile> &zeilen)
{
    return InEinerTransaktion(Hauptdatenbank, [&] {
        int anzahl = 0;
        for (const StatusZeile &z : zeilen)
            anzahl += int(Hauptdatenbank.execute(
                z.Belegung ? QStringLiteral("UPDATE tblBelegung SET Abgerechnet = 0") + kBelegungOhneZeile
                           : QStringLiteral("UPDATE tbRePosten SET AbgerechnetPo = 'Nein'") + kPostenOhneZeile,
                {z.ID}));
        return anzahl;
    });
}

} // namespace stavenor
