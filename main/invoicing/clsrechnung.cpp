// The shared invoice object's services on one document: its header, its
// payment sum, whether it is fully paid, and its kind.
#include "main/invoicing/betraege.h"
#include "main/invoicing/dokumentsaetze.h"

#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/vbrt.h"
#include "platform/db/recordset.h"

namespace stavenor {

namespace {

QString textOderLeer(const QVariant &wert)
{
    return wert.isNull() ? QString() : wert.toString();
}

// The gross amount of the document; 0 when it is empty or there is none.
double bruttoBetrag(qint32 idRechnung)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ReNummer, BetragBrutto FROM tbRechnungen WHERE ReNummer = ?"), {idRechnung});
    return rs.eof() ? 0.0 : rs.value(QStringLiteral("BetragBrutto")).toDouble();
}

// The sum of the document's payments; Null when it has none.
QVariant zahlungsSumme(qint32 idRechnung)
{
    return Hauptdatenbank
        .openRecordset(QStringLiteral("SELECT sum(Betrag) FROM tbZahlung WHERE IdRechnung = ?"), {idRechnung})
        .value(0);
}

} // namespace

void clsRechnung::RechnungsdatumZahlartFinden(qint32 idRechnung)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ReNummer, Renummer_eigen, DatumRe, BezahltDatumRe, BetragMwst, BetragBrutto, Zahlart, "
                       "Rabatt_Proz, Rabatt_Betrag, Skonto_Proz, Rabatt_Bezeichnung, Anzahlung, RE_TEXT1, "
                       "Anz_Vor_Reise, IST_Rechnung FROM tbRechnungen WHERE ReNummer = ?"),
        {idRechnung});
    if (!rs.eof()) {
        // An empty date or printed number loads the zero date or "0".
        const QVariant datum = rs.value(QStringLiteral("DatumRe"));
        RechDatum = datum.isNull() ? plat::zeroDate() : datum.toDateTime();
        const QVariant eigen = rs.value(QStringLiteral("Renummer_eigen"));
        Renummer_eigen = eigen.isNull() ? QStringLiteral("0") : eigen.toString();
        Ist_Rechnung = IstRechnung(rs.value(QStringLiteral("IST_Rechnung")));
        const QVariant bezahlt = rs.value(QStringLiteral("BezahltDatumRe"));
        RechBezDatum = bezahlt.isNull() ? plat::zeroDate() : bezahlt.toDateTime();
        ReIstVollstBezahlt = RechnungIstVollstBezahlt(idRechnung);
        RechZahlart = textOderLeer(rs.value(QStringLiteral("Zahlart")));
        RechAnzahlung = textOderLeer(rs.value(QStringLiteral("Anzahlung")));
        if (RechAnzahlung.isEmpty())
            RechAnzahlung = QStringLiteral("N");
        RechBrutto = rs.value(QStringLiteral("BetragBrutto")).toDouble();
        RechMWST = rs.value(QStringLiteral("BetragMwst")).toDouble();
        RE_TEXT = textOderLeer(rs.value(QStringLiteral("RE_TEXT1")));
        const QString bezug = textOderLeer(rs.value(QStringLiteral("Anz_Vor_Reise")));
        if (bezug.isEmpty() || bezug == QLatin1String("Y"))
            BezugZahlungsziel = QStringLiteral("Reiseantritt");
        else if (bezug == QLatin1String("N"))
            BezugZahlungsziel = QStringLiteral("Rechnungsdatum");
        else
            BezugZahlungsziel = QStringLiteral("Geteilt");

        const QVariant skonto = rs.value(QStringLiteral("Skonto_Proz"));
        const QVariant prozent = rs.value(QStringLiteral("Rabatt_Proz"));
        const QVariant betrag = rs.value(QStringLiteral("Rabatt_Betrag"));
        QString bezeichnung = textOderLeer(rs.value(QStringLiteral("Rabatt_Bezeichnung")));
        if (bezeichnung.isEmpty())
            bezeichnung = QStringLiteral("Rabatt");
        if (!skonto.isNull()) {
            Rabatt_betrag = skonto.toDouble();
            Rabatt_Text = QStringLiteral("Skonto");
            Rabatt = QStringLiteral("Prozent");
        } else if (!prozent.isNull()) {
            Rabatt_betrag = prozent.toDouble();
            Rabatt_Text = bezeichnung;
            Rabatt = QStringLiteral("Prozent");
        } else if (!betrag.isNull()) {
            Rabatt_betrag = betrag.toDouble();
            Rabatt_Text = bezeichnung;
            Rabatt = QStringLiteral("Betrag");
        } else {
            Rabatt = QStringLiteral("Betrag");
            Rabatt_betrag = 0;
            Rabatt_Text = QStringLiteral("Rabatt");
        }
    } else {
        RechBezDatum = plat::zeroDate();
        Ist_Rechnung = false;
        RechBrutto = 0;
        RechMWST = 0;
        RE_TEXT.clear();
        Rabatt_betrag = 0;
        ReIstVollstBezahlt = false;
    }
    rs.close();

    // Without a discount of its own the document takes the invoice window's:
    // its amount box is read once, as a German number ("12,50" is 12,5, "0,50"
    // is 0,5), as the window stores it into the document; a text that is no
    // number, or 0, takes nothing over.
    if (Rabatt_betrag == 0) {
        const frmRechnungPo &fenster = frmRechnungPo::Instanz();
        const QString betragText = fenster.cboRabatt_betrag();
        const double betrag = plat::isNumericText(betragText) ? plat::parseGermanNumber(betragText) : 0;
        if (betrag != 0) {
            Rabatt_betrag = betrag;
            Rabatt = fenster.cboRabatt();
            Rabatt_Text = fenster.cboRabattText();
        }
    }
}

double clsRechnung::ZahlungSumme_ProRechnung(qint32 idRechnung)
{
    return zahlungsSumme(idRechnung).toDouble();
}

bool clsRechnung::RechnungIstVollstBezahlt(qint32 idRechnung)
{
    return VollBezahlt(bruttoBetrag(idRechnung), zahlungsSumme(idRechnung));
}

void clsRechnung::IST_Rechnung_Sezten(const QString &Rechnung_Angebot_Best, qint32 idRechnung)
{
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbRechnungen SET IST_Rechnung = ? WHERE ReNummer = ?"),
                           {Rechnung_Angebot_Best, idRechnung});
}

bool clsRechnung::IST_RechnungDB(qint32 idRechnung)
{
    plat::db::Recordset rs = Hauptdatenbank.openRecordset(
        QStringLiteral("SELECT ReNummer, IST_Rechnung FROM tbRechnungen WHERE ReNummer = ?"), {idRechnung});
    return !rs.eof() && IstRechnung(rs.value(QStringLiteral("IST_Rechnung")));
}

} // namespace stavenor
