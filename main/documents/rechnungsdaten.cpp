// The invoice merge data.
//
// The word processor's window clean-up before writing has no counterpart:
// the engine holds no file open, so Rechn.doc is never locked by an earlier
// merge. Rechn.doc and the detail files are working files of this
// workstation, so another workstation's run never replaces them between
// writing and merging.
#include "main/documents/rechnungsdaten.h"

#include "main/documents/absender.h"
#include "main/documents/clsabsender.h"
#include "main/documents/datendatei.h"
#include "main/documents/dokumentwerte.h"
#include "main/guests/clsadresse.h"
#include "main/invoicing/clsrechnungdetail.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/programmwerte.h"
#include "platform/core/files.h"
#include "platform/core/programidentity.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/word/datasource.h"
#include "platform/word/engine.h"

#include <QStringList>

namespace stavenor {

namespace {

// Fields 10, 19 and 38: the text their source put into double quotes, which
// stay, with each quote inside doubled; empty when it holds nothing.
QString Zitat(const QString &wert)
{
    return wert == QStringLiteral("\"\"") ? QString() : plat::word::dataFieldTextOfQuoted(wert);
}

// Field 23, "0000" done on the text: a number of fewer than four digits gets
// leading zeros, any other text stays as it is.
QString Kartennummer(const QString &text)
{
    if (text.isEmpty() || text.size() >= 4)
        return text;
    for (const QChar c : text)
        if (!c.isDigit() || c.unicode() > 127)
            return text;
    return text.rightJustified(4, QLatin1Char('0'));
}

QString Zahlungsziel(int tage)
{
    return tage == 0 ? QStringLiteral("Zahlungsziel: sofort ohne Abzug")
                     : QStringLiteral("Zahlungsziel: ") + QString::number(tage) + QStringLiteral(" Tage ohne Abzug");
}

QString Datensatz(const clsAbsender &abs, const clsADresse &adr, const QString &belegnummern)
{
    QStringList werte = {
        abs.Anrede, abs.Name, abs.Strasse, abs.PLZ, abs.Ort, abs.Telefon, abs.FAX, abs.EMAIL, abs.Internet,
        abs.Brieftext, abs.Grußformael, abs.Betreff, abs.Bankverbindung, abs.StNummer,
        QStringLiteral("Druckanzahl=") + QString::number(abs.Druckanzahl), plat::CStr(AbsenderDrucken),
        adr.AdressNummer, adr.Anrede, adr.Bemerkungen, adr.EMAIL, adr.FAX, adr.GültigBIS,
        Kartennummer(adr.KKNummer), adr.Kreditkarte, adr.Land, adr.Nachname, adr.Name2, adr.Ort, adr.PLZ,
        adr.PLZPostfach, adr.Postfach, adr.Strasse, adr.Vorname, adr.RechnungsDatum, adr.Renummer_eigen,
        adr.Zahlart, Zahlungsziel(objRechnung().ZahlungsZielnR), adr.RE_TEXT1, adr.BezahltAm,
    };
    for (QString &wert : werte)
        wert = plat::word::dataFieldText(wert);
    werte[9] = Zitat(abs.Brieftext);
    werte[18] = Zitat(adr.Bemerkungen);
    werte[37] = Zitat(adr.RE_TEXT1);
    werte << plat::word::quotedDataFieldText(belegnummern);
    return werte.join(QLatin1Char(';'));
}

} // namespace

QString RechnungKopfzeile()
{
    return QStringLiteral("AnredeAbs;NameAbs;StrasseAbs;PLZAbs;OrtAbs;TelefonAbs;FaxAbs;EmailAbs;InternetAbs;"
                          "BrieftextAbs;GrußformelAbs;BetreffAbs;BankverbindungAbs;Steuernummer;Druckanzahl;"
                          "MitAbsender;")
           + QStringLiteral("Adressnummer;Anrede;Adressbemerkung;EMail;FAX;KKGültigBis;KKNummer;Freditkarte;Land;"
                            "Nachname;Name2;Ort;PLZ;PLZPostfach;Postfach;Strasse;Vorname;Rechnungsdatum;"
                            "Rechnungsnummer;Zahlart;Zahlungsziel;Rechungstext;BezahltAm;BelNummern");
}

QString BelegnummernDesDokuments(qint32 RechnungsNummer)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT rb.BelegNummer_eigen AS Direkt, pb.BelegNummer_eigen AS UeberPosten "
                       "FROM ((tbRechnungen_zu_Posten AS z LEFT JOIN tblBelegung AS rb ON z.IDBelegung = rb.ID) "
                       "LEFT JOIN tbRePosten AS p ON z.IDPostenRe = p.IDRePosten) "
                       "LEFT JOIN tblBelegung AS pb ON p.IDBelegung = pb.ID "
                       "WHERE z.IDRechnung = ? ORDER BY z.Reihenfolge"),
        {RechnungsNummer});
    QStringList nummern;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant direkt = rs.value(0);
        const QString nummer = (direkt.isNull() ? rs.value(1) : direkt).toString();
        if (!nummer.isEmpty() && !nummern.contains(nummer))
            nummern << nummer;
    }
    rs.close();
    return nummern.join(QStringLiteral(", "));
}

Belegdaten cldWordSchnittstelle::DruckenRechnung(bool Bestätigung, bool Angebot, qint32 RechnungsNummer)
{
    Q_UNUSED(Angebot);
    bool beträge = false;
    const bool geschrieben = DatendateiErstellen(plat::ipc::workingFile(QStringLiteral("Rechn.doc")), [&]() -> std::optional<QString> {
        AbsenderDruckenLesen();
        const clsAbsender absender;
        clsADresse empfänger;
        empfänger.Adressdaten(RechnungsNummer);
        clsRechnungDetail detail;
        detail.Reservierungsdetail(RechnungsNummer, Bestätigung);
        beträge = detail.BeträgeGespeichert();
        if (!detail.Erfolgreich())
            return std::nullopt;
        return RechnungKopfzeile() + QStringLiteral("\r\n") +
               Datensatz(absender, empfänger, BelegnummernDesDokuments(RechnungsNummer));
    });
    return geschrieben ? Belegdaten::Geschrieben : beträge ? Belegdaten::OhneDatei : Belegdaten::OhneBeträge;
}

void RechnungsvorlageZeigen(const QString &Vorlage)
{
    const QString ordner = plat::programFolder();
    QString name = Vorlage;
    while (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    plat::word::mergeAndShow(plat::files::joinPath(ordner, name), plat::ipc::workingFile(QStringLiteral("Rechn.doc")),
                             plat::ipc::workingFile(QStringLiteral("ReDetail.doc")), QStringLiteral("recherg"));
}

} // namespace stavenor
