// The reservation merge data.
#include "main/documents/reservierungsdaten.h"

#include "main/documents/absender.h"
#include "main/documents/datendatei.h"
#include "main/documents/dokumentdialog.h"
#include "main/documents/dokumentwerte.h"
#include "platform/core/heute.h"
#include "main/documents/wordautomation.h"
#include "main/invoicing/rechnungslisten.h"
#include "main/startup/rechnungsobjekt.h"
#include "main/startup/beschriftunglesen.h"
#include "main/invoicing/rechnungsposten.h"
#include "main/startup/fehlerfalle.h"
#include "main/startup/programmwerte.h"
#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"
#include "platform/ipc/runtimefolder.h"
#include "platform/word/datasource.h"

#include <QHash>
#include <QStringList>


namespace stavenor {

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// The text blocks the record prints, by their names in tblTexte.
enum Textblock { Absender5, Bank, Absender1, Absender2, Absender3, Internet, Email, Plz, Fax, Steuernummer, Telefon };
const QStringList kTextblöcke = {
    QStringLiteral("Absender5"), QStringLiteral("Bank"),  QStringLiteral("Absender1"), QStringLiteral("Absender2"),
    QStringLiteral("Absender3"), QStringLiteral("Internet"), QStringLiteral("EMAIL"), QStringLiteral("PLZ"),
    QStringLiteral("FAX"),       QStringLiteral("Steuernummer"), QStringLiteral("Telefon"),
};

// The text blocks by number (Textblock): the Inhalt of the first row (in ID
// order) of each name; Null where a name has no row or no text.
QList<QVariant> TextblöckeLesen()
{
    QStringList fragen;
    QVariantList namen;
    for (const QString &name : kTextblöcke) {
        fragen << QStringLiteral("?");
        namen << name;
    }
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT Textbaustein, Inhalt FROM tblTexte WHERE Textbaustein IN (%1) ORDER BY ID")
            .arg(fragen.join(QLatin1Char(','))),
        namen);
    QHash<QString, QVariant> gelesen;
    for (; !rs.eof(); rs.moveNext()) {
        const QString name = rs.value(0).toString().toCaseFolded();
        if (!gelesen.contains(name))
            gelesen.insert(name, rs.value(1));
    }
    QList<QVariant> werte;
    for (const QString &name : kTextblöcke)
        werte << gelesen.value(name.toCaseFolded());
    return werte;
}

// A database value as the record writes it: Null empty, a truth value
// "Wahr"/"Falsch", a date "dd.mm.yyyy", a number as CStr writes it.
QString Text(const QVariant &wert)
{
    if (wert.isNull())
        return QString();
    switch (wert.typeId()) {
    case QMetaType::Bool:
        return plat::CStr(wert.toBool());
    case QMetaType::QDateTime:
        return plat::Format(wert.toDateTime(), QStringLiteral("dd.mm.yyyy"));
    case QMetaType::Double:
        return plat::CStr(wert.toDouble());
    case QMetaType::Int:
    case QMetaType::LongLong:
        return plat::CStr(wert.toLongLong());
    default:
        return wert.toString();
    }
}

QString Betrag(const QVariant &wert, const QString &muster)
{
    return wert.isNull() ? QString() : plat::Format(wert.toDouble(), muster);
}

// The total less the VAT contained, from the program-wide texts; empty
// when the total is empty. An empty VAT counts as 0.
QString Netto(const QString &summe, const QString &mwst)
{
    if (summe.isEmpty())
        return QString();
    const double steuer = mwst.isEmpty() ? 0.0 : plat::CDbl(mwst);
    return plat::Format(plat::CDbl(summe) - steuer, QStringLiteral("#,##0.00"));
}

bool Gesetzt(const QVariant &flag)
{
    return !flag.isNull() && flag.toBool();
}

// Fields 63 and 64: the payment days and their sums, one per line, each
// text in double quotes.
void Zahlungstexte(qint32 id, QString &daten, QString &summen)
{
    objRechnung().ZahlungenAuflisten_Belegung(id);
    QStringList tage, beträge;
    for (const ZahlungEintrag &z : std::as_const(ZahlungsListe)) {
        if (z.Betrag == 0)
            continue;
        tage << plat::Format(z.ZahlDatum, QStringLiteral("dd.mm.yyyy"));
        beträge << plat::Format(z.Betrag, QStringLiteral("#,##0.00"));
    }
    daten = plat::word::quotedDataFieldText(tage.join(kCRLF));
    summen = plat::word::quotedDataFieldText(beträge.join(kCRLF));
}

} // namespace

QString ReservierungKopfzeile()
{
    return QStringLiteral("Anrede;Zimmernummer;VorName;Nachname;Name2;Firma;Strasse;Ort;PLZ;Land;Telefon;FAX;Email;"
                          "Beginn;Ende;Kuerzel;BelegungsArt;Bemerkungen;GesamtPreis;PreisProNacht;"
                          "AnzahlUebernachtungen;TEXT5;BAnk;TEXT1;TEXT2;TEXT3")
           + QStringLiteral(";Getraenke;GetraenkeText;MiniBar;MiniBarTExt;Restaurant;RestaurantText;Sonstiges;"
                            "SonstigesText;")
           + QStringLiteral("TelefonBetrag;TelefonText;TelefonAbs;FaxAbs;EmailAbs;InternetAbs;Druckanzahl;GesamtDM;"
                            "GesamtEuro;")
           + QStringLiteral("MWSTDM;MWSTEuro;PLZAbs;Waehrung;Einheiten;Vorschau;AnzahlGäste;MitAbsender;AktDatum;"
                            "Frühstück;")
           + QStringLiteral("Zimmerbemerkung;NettoBEtragDM;NettobetragEUro;Zahlart;BuchungsNummer;Kinder;")
           + QStringLiteral("Datum;Anz_Erw;Verpflegung;ZahlDatum;ZahlSumme");
}

QString Verpflegungstext(const QVariant &Frühstück, const QVariant &Mittag, const QVariant &Abendessen,
                         bool IstAnmeldung)
{
    const bool f = Gesetzt(Frühstück), m = Gesetzt(Mittag), a = Gesetzt(Abendessen);
    QString text;
    if (f && m && a)
        text = QStringLiteral(" mit Vollpension");
    else if (f && m)
        text = QStringLiteral(" mit Frühstück und Mittagessen");
    else if (f && a)
        text = QStringLiteral(" mit Halbpension");
    else if (f)
        text = QStringLiteral(" mit Frühstück");
    else if (m && a)
        text = QStringLiteral(" mit Mittag- und Abendessen");
    else if (m)
        text = QStringLiteral(" mit Mittagessen");
    else if (a)
        text = QStringLiteral(" mit Abendessen");
    if (IstAnmeldung)
        text.remove(QStringLiteral(" mit"), Qt::CaseSensitive);
    return text;
}

ReservierungSatz ReservierungDatensatz(qint32 id, bool IstAnmeldung)
{
    // The guest's address (not the invoice address), the room and the
    // booking type; a reservation without one of them has no row.
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral(
            "SELECT tbZimmernummern.Bemerkungen AS ZimmerBemerkung, tbZimmernummern.NeueNummer AS NeueNummer, "
            "Address.FirstName AS FirstName, Address.Anrede AS Anrede, Address.LastName AS LastName, "
            "Address.CompanyName AS CompanyName, Address.Address AS Strasse, Address.City AS City, "
            "Address.PostalCode AS PostalCode, Address.Country AS Country, Address.Phone AS Phone, "
            "Address.[Tele-Fax] AS Fax, Address.Email AS Email, tblBelegung.Von AS Von, "
            "tblBelegung.Kürzel AS Kürzel, tblBelegung.Bis AS Bis, tbBelegArten.BelegungsArt AS BelegungsArt, "
            "tblBelegung.Info AS Info, tblBelegung.Preis AS Preis, tblBelegung.PreisProNacht AS PreisProNacht, "
            "tblBelegung.AnzahlÜbernachtungen AS Nächte, tblBelegung.AnzahlGäste AS Gäste, "
            "tblBelegung.Anz_Kinder AS Kinder, tblBelegung.Frühstück AS Frühstück, tblBelegung.Mittag AS Mittag, "
            "tblBelegung.Abendessen AS Abendessen, tblBelegung.Zahlart AS Zahlart, "
            "tblBelegung.BelegNummer_eigen AS BelegNummer_eigen "
            "FROM tblBelegung INNER JOIN Address ON tblBelegung.GastID = Address.ID "
            "INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer "
            "INNER JOIN tbBelegArten ON tblBelegung.Belegungsart = tbBelegArten.BelegungsID "
            "WHERE tblBelegung.ID = ?"),
        {id});
    if (rs.eof())
        throw plat::VbError(plat::err::NoCurrentRecord);
    const auto feld = [&rs](const char *name) { return rs.value(QString::fromUtf8(name)); };
    const QList<QVariant> block = TextblöckeLesen();
    const auto text = [&block](Textblock b) { return Text(block[b]); };

    QString bank = text(Bank);
    if (!text(Steuernummer).isEmpty())
        bank += QStringLiteral(", Steuernummer: ") + text(Steuernummer);

    const QVariant preis = feld("Preis");
    const QVariant gäste = feld("Gäste");
    const QVariant kinder = feld("Kinder");
    const QString heute = plat::Format(plat::Heute(), QStringLiteral("dd.mm.yyyy"));
    const QVariant frühstück = feld("Frühstück");

    // Fields 1 to 62, each by the data files' quoting rule; 18 and 54
    // always in double quotes.
    QStringList werte = {
        Text(feld("Anrede")), Text(feld("NeueNummer")), Text(feld("FirstName")), Text(feld("LastName")),
        Text(feld("CompanyName")), Text(feld("CompanyName")), Text(feld("Strasse")), Text(feld("City")),
        Text(feld("PostalCode")), Text(feld("Country")), Text(feld("Phone")), Text(feld("Fax")),
        Text(feld("Email")), Text(feld("Von")), Text(feld("Bis")), Text(feld("Kürzel")), Text(feld("BelegungsArt")),
        QString(), // 18
        preis.isNull() || preis.toDouble() == 0 ? QString() : Betrag(preis, QStringLiteral("#,##0.00")),
        Betrag(feld("PreisProNacht"), QStringLiteral("###,##0.00")), Text(feld("Nächte")), text(Absender5), bank,
        text(Absender1), text(Absender2), text(Absender3),
        ZusatzGetränkeBetrag, ZusatzGetränkeText, ZusatzMiniBarBetrag, ZusatzMiniBarText, ZusatzRestaurantBetrag,
        ZusatzRestaurantText, ZusatzSonstigesBetrag, ZusatzSonstigesText, ZusatzTelefonBetrag, ZusatzTelefonText,
        text(Telefon), text(Fax), text(Email), text(Internet), plat::CStr(AnzahlAusdrucke), ZusatzSumme,
        ZusatzSumme2, ZusatzSumme3, ZusatzSumme4, text(Plz), DokumentWährung, ZimmerÜberschrift(),
        plat::CStr(DokumentVorschau), Text(gäste), plat::CStr(AbsenderDrucken), heute,
        frühstück.isNull() ? QString() : plat::CStr(frühstück.toBool()),
        QString(), // 54
        Netto(ZusatzSumme, ZusatzSumme3), Netto(ZusatzSumme2, ZusatzSumme4), Text(feld("Zahlart")),
        Text(feld("BelegNummer_eigen")), Text(kinder), heute,
        gäste.isNull() ? QString() : plat::CStr(qint64(gäste.toLongLong() - (kinder.isNull() ? 0 : kinder.toLongLong()))),
        Verpflegungstext(frühstück, feld("Mittag"), feld("Abendessen"), IstAnmeldung),
    };
    for (QString &wert : werte)
        wert = plat::word::dataFieldText(wert);
    werte[17] = plat::word::quotedDataFieldText(Text(feld("Info")));
    werte[53] = plat::word::quotedDataFieldText(Text(feld("ZimmerBemerkung")));
    QString daten, summen;
    Zahlungstexte(id, daten, summen);
    werte << daten << summen;
    return {werte.join(QLatin1Char(';')), Text(feld("Kürzel"))};
}

void DruckenReservierung(DokumentDialog &dialog, bool IstAngebot, bool IstAnmeldung)
{
    const QString vorlage = IstAngebot    ? QStringLiteral("\\Angebot.doc")
                            : IstAnmeldung ? QStringLiteral("\\Anmeldung.doc")
                                           : QStringLiteral("\\ResBestätigung.doc");
    const QString pfad = plat::ipc::workingFile(DateienDerArt(DokumentArtVonVorlage(vorlage)).Datendatei);
    QString kürzel;
    const bool geschrieben = DatendateiErstellen(pfad, [&]() -> std::optional<QString> {
        const qint32 id = plat::numberToLong(dialog.fldID());
        AbsenderDruckenLesen();
        const ReservierungSatz satz = ReservierungDatensatz(id, IstAnmeldung);
        kürzel = satz.Kürzel;
        return ReservierungKopfzeile() + kCRLF + satz.Datensatz;
    });
    if (!geschrieben)
        return;
    DokumentDaten.Kürzel = kürzel;
    WordDokumentErstellen(dialog, DokumentVorschau, vorlage);
}

} // namespace stavenor
