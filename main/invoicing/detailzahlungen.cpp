// The payments of the document body and its payment plan: rows of kind "A"
// after the totals block. Remainders are compared in cents, so that a total
// paid by parts that add up to it in cents counts as paid.
#include "main/invoicing/betraege.h"
#include "main/invoicing/clsrechnungdetail.h"
#include "main/invoicing/druckoptionen.h"
#include "main/invoicing/rechnungslisten.h"

#include "main/startup/einstellungswerte.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/heute.h"
#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

namespace stavenor {

namespace {

QString Betrag(double betrag, const char *muster)
{
    return plat::Format(betrag, QString::fromUtf8(muster));
}

QString Datum(const QDateTime &datum)
{
    return plat::Format(datum, QStringLiteral("dd.mm.yyyy"));
}

void Zahlungszeile(DetailZeile &z, const QString &text, const QString &betrag)
{
    z.Zeilenart = QStringLiteral("A");
    z.Artikel = text;
    z.BelegtVon = betrag;
}

} // namespace

void clsRechnungDetail::Zahlungszeilen(qint32 idRechnung)
{
    clsRechnung &rechnung = objRechnung();
    const double endbetrag = Lauf.Endbetrag;
    const QString währung = WährungText + QLatin1Char(' ');
    const bool anzahlung = rechnung.RechAnzahlung == QLatin1String("Y");
    double summe = 0;

    // The payments made, with their sum and what is still open.
    if (OptionAn(strAktZahlung)) {
        rechnung.ZahlungenAuflisten(idRechnung);
        if (ZahlungenGelistet > 0) {
            // One empty row before the group.
            Lauf.ZeilenNr = int(DetailZeilen.size()) - 1 + 2;
            Zahlungszeile(Zeile(), QStringLiteral("Zahlungen:"), QString());
            const QList<ZahlungEintrag> zahlungen = ZahlungsListe;
            for (const ZahlungEintrag &e : zahlungen) {
                ++Lauf.ZeilenNr;
                summe += e.Betrag;
                // With several reservation lines the payment names its room;
                // one booked against the document alone has none.
                QString text = e.Zahlart;
                if (Lauf.AnzahlReservierungen > 1 && !e.Neuenummer.isEmpty()) {
                    text = Zimmerüberschrift() + QStringLiteral(": ") + e.Neuenummer;
                    if (!e.Zahlart.isEmpty())
                        text += QStringLiteral(" (") + e.Zahlart + QStringLiteral(")");
                }
                Zahlungszeile(Zeile(), text,
                              währung + Betrag(e.Betrag, "#,##0.00") + QStringLiteral(" am ") + Datum(e.ZahlDatum));
            }
            if (zahlungen.size() > 1) {
                ++Lauf.ZeilenNr;
                Zahlungszeile(Zeile(), QStringLiteral("Summe Zahlungen:"), währung + Betrag(summe, "#,##0.00"));
            }
            // Without a deposit arrangement the amount still open, negative
            // when overpaid.
            if (!anzahlung && InCent(endbetrag) != InCent(summe)) {
                Lauf.ZeilenNr = int(DetailZeilen.size());
                Zahlungszeile(Zeile(), QStringLiteral("noch zu zahlen:"),
                              währung + Betrag(endbetrag - summe, "#,##0.00"));
            }
        }
    }
    Lauf.Zahlungssumme = summe;
    if (!anzahlung || InCent(endbetrag) == InCent(summe))
        return;

    // The payment plan: the deposit and the rest with their due dates, by
    // the basis of the document's payment term.
    const QString bezug = rechnung.BezugZahlungsziel;
    const bool nachRechnung = bezug == QLatin1String("Geteilt") || bezug == QLatin1String("Rechnungsdatum");
    const QString währung2 = WährungText + QStringLiteral("  ");
    const QDateTime heute(plat::Heute(), QTime(0, 0));
    const auto tage = [](const QDateTime &datum, int anzahl) {
        return plat::DateAdd(QStringLiteral("d"), anzahl, datum);
    };

    const double prozent = nachRechnung ? rechnung.AnzProzentnR : rechnung.AnzProzentvR;
    QString anzahlungBetrag = Betrag(endbetrag * prozent / 100, "#,##0.00");
    double restbetrag = endbetrag - plat::CDbl(QVariant(anzahlungBetrag));
    if (OptionAn(strAktZahlung))
        anzahlungBetrag = Betrag(plat::CDbl(QVariant(anzahlungBetrag)) - summe, "0.00");
    const qint64 anzahlungCent = InCent(plat::CDbl(QVariant(anzahlungBetrag)));

    const int L = int(DetailZeilen.size()) - 1;
    Lauf.ZeilenNr = L + 4;
    Zeile();
    Zahlungszeile(DetailZeilen[L + 2], QStringLiteral("Bitte zahlen Sie die Rechnungssumme wie folgt:"), QString());

    const QDateTime anzahlungFällig = nachRechnung ? tage(rechnung.RechDatum, rechnung.AnzahlungnR)
                                                   : tage(Lauf.Anreisedatum, -rechnung.AnzahlungvR);
    if (anzahlungCent > 0)
        Zahlungszeile(DetailZeilen[L + 3], QStringLiteral("Anzahlung:   "),
                      währung2 + Betrag(plat::CDbl(QVariant(anzahlungBetrag)), "0.00") + QStringLiteral(" bis zum ") +
                          Datum(anzahlungFällig));
    if (anzahlungCent < 0)
        restbetrag = endbetrag - summe;

    QDateTime restFällig;
    if (bezug == QLatin1String("Rechnungsdatum")) {
        restFällig = tage(rechnung.RechDatum, rechnung.ZahlungsZielnR);
    } else {
        restFällig = tage(Lauf.Anreisedatum, -rechnung.ZahlungszielvR);
        if (restFällig <= heute)
            restFällig = heute;
    }
    Zahlungszeile(DetailZeilen[L + 4],
                  anzahlungCent > 0   ? QStringLiteral("Restzahlung: ")
                  : anzahlungCent < 0 ? QStringLiteral("Restsumme: ")
                                      : QStringLiteral("Gesamtsumme: "),
                  währung2 + Betrag(restbetrag, "#,##0.00") + QStringLiteral(" bis zum ") + Datum(restFällig));

    if (restFällig <= anzahlungFällig || restFällig <= heute) {
        // One payment of everything still open.
        const QString offenerBetrag = Betrag(endbetrag - summe, "#,##0.00");
        Zahlungszeile(DetailZeilen[L + 3], InCent(summe) == 0 ? QStringLiteral("Gesamtzahlung") : QStringLiteral("Restzahlung"),
                      währung2 + offenerBetrag +
                          (restFällig <= heute ? QStringLiteral(" sofort")
                                               : QStringLiteral(" bis zum ") + Datum(restFällig)));
        DetailZeile &rest = DetailZeilen[L + 4];
        rest.Artikel.clear();
        rest.BelegtVon.clear();
        rest.Zeilenart.clear();
    } else if (anzahlungFällig <= heute && anzahlungCent > 0) {
        DetailZeilen[L + 3].BelegtVon = währung2 + anzahlungBetrag + QStringLiteral(" sofort");
    }
}

} // namespace stavenor
