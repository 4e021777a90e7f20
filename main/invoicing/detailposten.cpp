// The rows of an item line of the document body: the header of a stay
// item, the item row and the row of its remark.
#include "main/invoicing/betraege.h"
#include "main/invoicing/clsrechnungdetail.h"
#include "main/invoicing/detailtexte.h"
#include "main/invoicing/druckoptionen.h"

#include "main/startup/nachschlagen.h"
#include "main/startup/objmwst.h"
#include "main/startup/programmwerte.h"

#include "platform/core/dialogs.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QChar kAnführung = QLatin1Char('"');

double zahl(const QVariant &wert)
{
    return plat::CDbl(wert);
}

// The remark of an item as printed: without trailing blanks, then without
// the carriage returns and line feeds that end it.
QString Postenbemerkung(const QString &bemerkung)
{
    QString text = bemerkung;
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    while (text.endsWith(QLatin1Char('\r')) || text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace

void clsRechnungDetail::Postenzeile(qint32 IDPostenRe, qint32 Reihenfolge)
{
    // Inner joins only: an item without reservation, room or tax-key row
    // adds nothing.
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral(
            "SELECT tbRePosten.MengePo, tbRePosten.AnzGästePo, tbRePosten.ArtikelPo, tbRePosten.PreisPo, "
            "tbRePosten.KeinDatum, tbRePosten.IDSteuerschlüssel, tbRePosten.BemerkungPo, tbRePosten.DatumPo, "
            "tbRePosten.DatumPoBis, tbRePosten.IST_Belegung, tbRePosten.IDAdressePo, tbSteuerschluessel.Steuersatz, "
            "tblBelegung.Belegungsart, tblBelegung.Frühstück, tblBelegung.Mittag, tblBelegung.Abendessen, "
            "tblBelegung.Kürzel, tblBelegung.GastID, tblBelegung.Re_text, Address.Adressnummer, Address.Anrede, "
            "Address.FirstName, Address.LastName, Address.City, tbZimmernummern.Bemerkungen, "
            "tbZimmernummern.NeueNummer, tbZimmernummern.katBlockBuchung "
            "FROM ((((tbRechnungen_zu_Posten INNER JOIN tbRePosten "
            "ON tbRechnungen_zu_Posten.IDPostenRe = tbRePosten.IDRePosten) "
            "INNER JOIN tbSteuerschluessel ON tbRePosten.IDSteuerschlüssel = tbSteuerschluessel.IDSteuerschluessel) "
            "INNER JOIN tblBelegung ON tbRePosten.IDBelegung = tblBelegung.ID) "
            "INNER JOIN Address ON tblBelegung.GastID = Address.ID) "
            "INNER JOIN tbZimmernummern ON tblBelegung.Zimmernummer = tbZimmernummern.Zimmernummer "
            "WHERE tbRechnungen_zu_Posten.IDPostenRe = ?"),
        {IDPostenRe});
    if (rs.eof())
        return;
    const auto feld = [&rs](const char *name) { return rs.value(QString::fromUtf8(name)); };

    Zeile();
    const QString zimmer = TextOderLeer(feld("NeueNummer"));
    const double menge = zahl(feld("MengePo"));
    const double preis = zahl(feld("PreisPo"));
    // The row's amount is rounded where it is formed, so that every sum adds
    // what the row prints.
    const double betrag = Gerundet(menge * preis);
    Zimmergruppe(zimmer, betrag, false);

    const QVariant kennung = feld("IST_Belegung");
    const bool aufenthalt = !kennung.isNull() && kennung.toString() == QLatin1String("Y");
    const QString belegungsart = BelegungsartText(plat::CLng(feld("Belegungsart")));
    const QString verpflegung = OptionAn(strAktTextMitFrühstück)
                                    ? Verpflegungstext(feld("Frühstück"), feld("Mittag"), feld("Abendessen"))
                                    : QString();
    const QString kürzel = TextOderLeer(feld("Kürzel"));
    const QVariant datumVon = feld("DatumPo");
    const QVariant datumBis = feld("DatumPoBis");

    if (aufenthalt) {
        DetailZeile &kopf = Zeile();
        kopf.Zeilenart = QStringLiteral("U");
        kopf.AnzahlGäste = OptionAn(strAktMitGästezahl) ? GästezahltextPosten(feld("AnzGästePo")) : QString();
        kopf.BelegtVon.clear();
        kopf.BelegtBis.clear();
        kopf.Belegungsart = belegungsart;
        kopf.Bemerkung.clear();
        kopf.Einzelpreis = 0;
        kopf.Verpflegung = verpflegung;
        Gastzeile(kopf, feld("IDAdressePo"), feld("GastID"), feld("FirstName"), feld("LastName"), feld("City"),
                  feld("Adressnummer"));
        kopf.Gesamtpreis = 0;
        kopf.IstReservierung = QStringLiteral("UE");
        kopf.Kürzel = kürzel;
        kopf.Menge = 0;
        kopf.Reihenfolge = 0;
        kopf.Steuersatz = 0;
        kopf.Zimmernummer = zimmer;
        const QVariant eigenerText = feld("Re_text");
        if (!eigenerText.isNull()) {
            kopf.Artikel = eigenerText.toString();
        } else {
            // The stay item's own night words, not the configurable ones.
            const bool mehrereNächte =
                !datumVon.isNull() && !datumBis.isNull() &&
                plat::DateDiff(QStringLiteral("d"), datumVon.toDateTime(), datumBis.toDateTime()) > 1;
            kopf.Artikel = (mehrereNächte ? QStringLiteral("Übernachtungen ") : QStringLiteral("Übernachtung ")) +
                           verpflegung;
            if (!feld("katBlockBuchung").isNull() && OptionAn(strAktBlockbez))
                kopf.Artikel = MitBlockkategorie(kopf.Artikel, feld("katBlockBuchung").toString());
            if (Lauf.Anreisedatum == plat::zeroDate() && !datumVon.isNull())
                Lauf.Anreisedatum = datumVon.toDateTime();
        }
        const QVariant raumBemerkung = feld("Bemerkungen");
        kopf.ZimBemerkung = OptionAn(strAktZimmerbemerkung) && !raumBemerkung.isNull()
                                ? kAnführung + raumBemerkung.toString() + kAnführung
                                : QString();
        kopf.Blockkategorie = TextOderLeer(feld("katBlockBuchung"));
        ++Lauf.ZeilenNr;
        Zeile();
    }

    DetailZeile &z = Zeile();
    z.Zeilenart = QStringLiteral("Z");
    z.AnzahlGäste.clear();
    if (!datumVon.isNull()) {
        Lauf.Anreisedatum = datumVon.toDateTime();
        z.BelegtVon = DatumText(datumVon);
    } else {
        z.BelegtVon.clear();
    }
    z.BelegtBis = DatumText(datumBis);
    if (kennung.isNull()) {
        // Extra items show their dates only on request, and neither date when
        // the item is printed without date (KeinDatum True or empty).
        if (!OptionAn(strAktDatumZusatzposten) || datumVon.isNull()) {
            z.BelegtVon.clear();
        } else {
            const QVariant keinDatum = feld("KeinDatum");
            if (!keinDatum.isNull() && plat::CLng(keinDatum) == 0) {
                z.BelegtVon = DatumText(datumVon);
            } else {
                z.BelegtVon.clear();
                z.BelegtBis.clear();
            }
        }
    } else if (aufenthalt) {
        if (Lauf.Anreisedatum == plat::zeroDate()) {
            if (!z.BelegtVon.isEmpty())
                Lauf.Anreisedatum = plat::CDate(z.BelegtVon);
        } else {
            z.BelegtVon = plat::CStr(Lauf.Anreisedatum);
        }
    }
    z.Belegungsart = belegungsart;
    z.Einzelpreis = preis;
    z.Verpflegung = verpflegung;
    z.GastNachname.clear();
    z.GastOrt.clear();
    z.GastVorname.clear();
    z.GastAdressNr.clear();
    z.Gesamtpreis = betrag;
    z.IstReservierung = kennung.isNull() ? QStringLiteral("N") : kennung.toString();
    z.Kürzel = kürzel;
    z.Menge = menge;

    // Stay items and items with a stay mark of their own carry the standard
    // rate of the document date; extra items follow their tax key to the
    // rate valid then, or keep their key's rate with a warning.
    if (z.IstReservierung != QLatin1String("N")) {
        z.Steuersatz = Lauf.StandardSatz;
    } else {
        clsMWST &mwst = objMwSt();
        qint32 ergebnis = 0;
        if (mwst.GueltigerMwstSatzFinden(feld("IDSteuerschlüssel"), Lauf.DokumentDatum, ergebnis)) {
            z.Steuersatz = plat::CDbl(mwst.GueltSteuerSatz);
        } else {
            z.Steuersatz = zahl(feld("Steuersatz"));
            if (!nurSummen_)
                plat::msgBox(QStringLiteral("Achtung!! Es wurde kein gültiger Steuersatz gefunden. Bitte überprüfen "
                                            "Sie die Einstellungen der Mehrwertsteuer."),
                             plat::vbOKOnly);
        }
    }
    z.Reihenfolge = Reihenfolge;
    z.Zahlart.clear();
    z.Zimmernummer = zimmer;
    const QString artikel = TextOderLeer(feld("ArtikelPo"));
    z.Artikel = aufenthalt && artikel == QStringLiteral("Übernachtungen") ? QString() : artikel;
    z.ZimBemerkung.clear();
    if (z.Einzelpreis == 0) {
        z.Menge = 0;
        z.Steuersatz = 0;
        if (z.IstReservierung != QLatin1String("Y"))
            z.BelegtVon.clear();
    }

    const QVariant bemerkung = feld("BemerkungPo");
    z.PostenBemerkung = !bemerkung.isNull() && !aufenthalt && OptionAn(strAktArtikel_Bemerkung)
                            ? Postenbemerkung(bemerkung.toString())
                            : QString();
    Lauf.LetztesZimmer = z.Zimmernummer;
    if (!z.PostenBemerkung.isEmpty()) {
        const QString text = kAnführung + z.PostenBemerkung + kAnführung;
        ++Lauf.ZeilenNr;
        DetailZeile &c = Zeile();
        c.ZimBemerkung = text;
        c.Zeilenart = QStringLiteral("C");
    }
    ++Lauf.ZeilenNr;
}

} // namespace stavenor
