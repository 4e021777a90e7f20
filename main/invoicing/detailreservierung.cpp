// The rows of a reservation line of the document body: the header of the
// stay, its season rows and its priced row.
#include "main/invoicing/betraege.h"
#include "main/invoicing/clsrechnungdetail.h"
#include "main/invoicing/detailtexte.h"
#include "main/invoicing/druckoptionen.h"

#include "main/startup/nachschlagen.h"
#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"

#include "platform/core/error.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbnumber.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

const QChar kAnführung = QLatin1Char('"');

// The room-remark text of the header: the room's remark in quotes, with the
// room heading caption and the room unless the room number is switched off
// or the document is an offer; only caption and room without a remark.
QString Zimmerbemerkung(const QVariant &bemerkung, const QString &überschrift, const QString &zimmer)
{
    const bool mitNummer = OptionNichtAus(strAktTextZimmerNummer);
    const QString nummer = überschrift + QLatin1Char(' ') + zimmer;
    if (OptionNichtAus(strAktZimmerbemerkung) && !bemerkung.isNull()) {
        if (!mitNummer || frmRechnungPo::Instanz().Ist_Angebot)
            return kAnführung + bemerkung.toString() + kAnführung;
        return kAnführung + nummer + QStringLiteral(" (") + bemerkung.toString() + QStringLiteral(")") + kAnführung;
    }
    return mitNummer ? nummer : QString();
}

// A date handed on as text; a Null date is the run-time error 94.
QString datumArgument(const QVariant &wert)
{
    if (wert.isNull())
        throw plat::VbError(plat::err::InvalidUseOfNull);
    return plat::CStr(wert.toDateTime());
}

} // namespace

void clsRechnungDetail::Reservierungszeile(qint32 IDBelegung)
{
    // Not restricted to the document: of a reservation standing in several
    // documents the first row counts.
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral(
            "SELECT tbZimmernummern.NeueNummer, tbZimmernummern.Bemerkungen, tbZimmernummern.katBlockBuchung, "
            "tblBelegung.GastID, tblBelegung.Von, tblBelegung.Bis, tblBelegung.Belegungsart, tblBelegung.Info, "
            "tblBelegung.Kürzel, tblBelegung.PreisProNacht, tblBelegung.Preis, tblBelegung.AnzahlÜbernachtungen, "
            "tblBelegung.IDAdressRechnung, tblBelegung.AnzahlGäste, tblBelegung.Anz_Kinder, tblBelegung.ID, "
            "tblBelegung.Frühstück, tblBelegung.Mittag, tblBelegung.Abendessen, tblBelegung.Zahlart, "
            "tblBelegung.Re_text, tblBelegung.Zimmernummer, tblBelegung.Belegnummer_eigen, Address.Anrede, "
            "Address.FirstName, Address.LastName, Address.City, Address.Adressnummer, "
            "tbRechnungen_zu_Posten.Reihenfolge, tbRechnungen_zu_Posten.IDRechnung "
            "FROM ((tbZimmernummern INNER JOIN tblBelegung ON tbZimmernummern.Zimmernummer = tblBelegung.Zimmernummer) "
            "INNER JOIN tbRechnungen_zu_Posten ON tblBelegung.ID = tbRechnungen_zu_Posten.IDBelegung) "
            "INNER JOIN Address ON tblBelegung.GastID = Address.ID "
            "WHERE tbRechnungen_zu_Posten.IDBelegung = ?"),
        {IDBelegung});
    if (rs.eof())
        return;
    const auto feld = [&rs](const char *name) { return rs.value(QString::fromUtf8(name)); };

    Zeile();
    const QString zimmer = TextOderLeer(feld("NeueNummer"));
    Zimmergruppe(zimmer, Gerundet(BetragOder0(feld("Preis"))), true);
    // The payment rows name each payment's room when several reservations
    // are billed.
    ++Lauf.AnzahlReservierungen;

    const qint32 nächte = feld("AnzahlÜbernachtungen").isNull() ? 0 : plat::CLng(feld("AnzahlÜbernachtungen"));
    const QString nachttext = nächte > 1 ? strTextÜbernachtungMZ : strTextÜbernachtung;
    const QString belegungsart = BelegungsartText(plat::CLng(feld("Belegungsart")));
    const QString bemerkung = feld("Info").isNull() ? QString() : kAnführung + feld("Info").toString() + kAnführung;
    const QString verpflegung = OptionAn(strAktTextMitFrühstück)
                                    ? Verpflegungstext(feld("Frühstück"), feld("Mittag"), feld("Abendessen"))
                                    : QString();
    const QString kürzel = TextOderLeer(feld("Kürzel"));

    // The header of the stay.
    {
        DetailZeile &kopf = Zeile();
        kopf.Zeilenart = QStringLiteral("U");
        kopf.AnzahlGäste = OptionAn(strAktMitGästezahl) ? Gästezahltext(feld("AnzahlGäste"), feld("Anz_Kinder"))
                                                        : QString();
        const QString kategorie = TextOderLeer(feld("katBlockBuchung"));
        if (OptionAn(strAktBlockbez) && !kategorie.isEmpty())
            kopf.AnzahlGäste = MitBlockkategorie(kopf.AnzahlGäste, kategorie);
        kopf.BelegtVon.clear();
        kopf.BelegtBis.clear();
        kopf.Belegungsart = belegungsart;
        kopf.Bemerkung = bemerkung;
        kopf.Einzelpreis = 0;
        kopf.Verpflegung = verpflegung;
        Gastzeile(kopf, feld("IDAdressRechnung"), feld("GastID"), feld("FirstName"), feld("LastName"), feld("City"),
                  feld("Adressnummer"));
        kopf.Gesamtpreis = 0;
        kopf.IstReservierung = QStringLiteral("UE");
        kopf.Kürzel = kürzel;
        kopf.Menge = 0;
        kopf.Reihenfolge = 0;
        kopf.Steuersatz = 0;
        kopf.Zimmernummer = zimmer;
        kopf.Artikel = feld("Re_text").isNull() ? nachttext + QLatin1Char(' ') + verpflegung : feld("Re_text").toString();
        kopf.ZimBemerkung = Zimmerbemerkung(feld("Bemerkungen"), Zimmerüberschrift(), zimmer);
    }

    // The seasons: a stay priced by its season prices is split into its
    // season parts. The stored price is compared in cents, so that a season
    // price summed from rounded prices per night matches it.
    Lauf.Saisonzerlegt = false;
    short teile = 0;
    const double saisonpreis =
        SaisonpreisAusrechnen(plat::CLng(feld("Zimmernummer")), datumArgument(feld("Von")), datumArgument(feld("Bis")), teile);
    const double preis = BetragOder0(feld("Preis"));
    const bool zerlegen = OptionAn(strAktSaisonaufteilung) && InCent(preis) == InCent(saisonpreis) && teile > 0;
    bool eineSaison = false;
    if (zerlegen && teile == 1) {
        for (const SaisonAnteil &teil : SaisonAnteile) {
            if (teil.Nächte > 0) {
                ++Lauf.ZeilenNr;
                DetailZeile &z = Zeile();
                z.Artikel = teil.Saison;
                z.Einzelpreis = Gerundet(teil.PreisProNacht);
                eineSaison = true;
                break;
            }
        }
        if (!eineSaison) {
            ++Lauf.ZeilenNr;
            Zeile();
        }
    } else if (zerlegen) {
        for (const SaisonAnteil &teil : SaisonAnteile) {
            if (teil.Nächte <= 0)
                continue;
            ++Lauf.ZeilenNr;
            DetailZeile &z = Zeile();
            z.Zeilenart = QStringLiteral("B");
            z.Steuersatz = Lauf.StandardSatz;
            z.Menge = teil.Nächte;
            z.Einzelpreis = Gerundet(teil.PreisProNacht);
            z.Gesamtpreis = Gerundet(teil.Betrag);
            z.Artikel = teil.Saison;
        }
        Lauf.Saisonzerlegt = true;
        ++Lauf.ZeilenNr;
        Zeile();
    } else {
        teile = 0;
        ++Lauf.ZeilenNr;
        Zeile();
    }

    // The priced row.
    DetailZeile &z = Zeile();
    z.Zeilenart = Lauf.Saisonzerlegt ? QStringLiteral("K") : QStringLiteral("B");
    z.AnzahlGäste.clear();
    z.BelegtBis = DatumText(feld("Bis"));
    z.BelegtVon = DatumText(feld("Von"));
    if (Lauf.Anreisedatum == plat::zeroDate() && !feld("Von").isNull())
        Lauf.Anreisedatum = QDateTime(feld("Von").toDateTime().date(), QTime(0, 0));
    z.Belegungsart = belegungsart;
    z.Bemerkung = bemerkung;
    if (!eineSaison)
        z.Einzelpreis = BetragOder0(feld("PreisProNacht"));
    z.Verpflegung = verpflegung;
    z.Gesamtpreis = Gerundet(preis);
    z.IstReservierung = QStringLiteral("Y");
    z.Kürzel = kürzel;
    z.Menge = nächte;
    z.Steuersatz = Lauf.StandardSatz;
    z.Reihenfolge = plat::CLng(feld("Reihenfolge"));
    z.Zahlart = TextOderLeer(feld("Zahlart"));
    z.Zimmernummer = zimmer;
    if (Lauf.Saisonzerlegt)
        z.Artikel = QStringLiteral("Gesamtsumme ") + nachttext;
    else if (!eineSaison)
        z.Artikel.clear();
    z.ZimBemerkung.clear();

    ++Lauf.ZeilenNr;
}

} // namespace stavenor
