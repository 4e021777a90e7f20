// The totals block of the document body: the sums per VAT rate, subtotal,
// net amount, the discount or cash discount, VAT per rate, VAT total and
// total; the write-back of the total and the settle dialog of an invoice
// printed with today's date.
//
// Document prices are gross. Every amount is counted in cents as the
// document prints it (betraege.h): each rate sums its rows' rounded amounts,
// its net is that gross × 100 / (100 + rate), rounded, and its VAT the rest;
// every total is the sum of the amounts printed above it.
#include "main/invoicing/betraege.h"
#include "main/invoicing/clsrechnungdetail.h"
#include "main/invoicing/druckoptionen.h"
#include "main/invoicing/frmabrechnen.h"

#include "main/startup/programmwerte.h"
#include "main/startup/rechnungsfenster.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

#include <QCoreApplication>

#include <vector>

namespace stavenor {

namespace {

// The rows of one VAT rate, in cents: the sum of its rounded rows (gross),
// the net of that sum and the VAT, which is the rest, so that net and VAT
// add up to the gross of the rate.
struct SatzSumme {
    double Satz = 0;
    qint64 Brutto = 0;
    qint64 Netto = 0;
    qint64 Steuer = 0;
};

// The net of a gross amount at `satz` percent, in cents.
qint64 NettoVon(qint64 brutto, double satz)
{
    return InCent(AusCent(brutto) * 100 / (satz + 100));
}

// A rate's net falls by `betrag` cents and its VAT by the VAT of that amount.
void NettoSenken(SatzSumme &s, qint64 betrag)
{
    s.Netto -= betrag;
    s.Steuer -= InCent(AusCent(betrag) * s.Satz / 100);
    s.Brutto = s.Netto + s.Steuer;
}

enum class Rabattart { Keiner, Prozent, Betrag, Brutto, Skonto };

// The kind of discount of the loaded header. The cash discount is the
// percentage labelled exactly "Skonto"; "Betrag (brutto)", or an amount the
// invoice window's run typed gross (RabattBrutto), is a gross amount; any
// other kind that contains "Betrag" is a net amount; any other kind counts
// as no discount.
Rabattart Art(const clsRechnung &r)
{
    if (r.Rabatt_betrag == 0)
        return Rabattart::Keiner;
    const bool skonto = r.Rabatt_Text == QLatin1String("Skonto");
    if (r.Rabatt == QLatin1String("Prozent"))
        return skonto ? Rabattart::Skonto : Rabattart::Prozent;
    if (r.Rabatt == QLatin1String("Betrag (brutto)") || (r.Rabatt.contains(QLatin1String("Betrag")) && r.RabattBrutto != 0))
        return Rabattart::Brutto;
    if (r.Rabatt.contains(QLatin1String("Betrag")))
        return Rabattart::Betrag;
    return Rabattart::Keiner;
}

bool OhneSatz(const QString &art)
{
    return art == QLatin1String("U") || art == QLatin1String("W") || art == QLatin1String("C") ||
           art == QLatin1String("K");
}

} // namespace

void clsRechnungDetail::Summenblock(qint32 idRechnung)
{
    clsRechnung &rechnung = objRechnung();
    const double standard = Lauf.StandardSatz;

    // The sums per rate, in the order the rates are first met. Rows of the
    // kinds "U", "W", "C" and "K" keep the rate of the row before; "K" and
    // "W" rows and rows of amount 0 add nothing, and a rate met only on rows
    // of amount 0 (a free item's 0 %) gets no VAT row. Each row adds the
    // amount it prints, to the cent.
    std::vector<SatzSumme> sätze;
    size_t aktuell = 0;
    for (const DetailZeile &z : std::as_const(DetailZeilen)) {
        if (!OhneSatz(z.Zeilenart) && z.Gesamtpreis != 0) {
            aktuell = 0;
            while (aktuell < sätze.size() && sätze[aktuell].Satz != z.Steuersatz)
                ++aktuell;
            if (aktuell == sätze.size())
                sätze.push_back({z.Steuersatz, 0, 0, 0});
        }
        if (z.Zeilenart == QLatin1String("K") || z.Zeilenart == QLatin1String("W") || z.Gesamtpreis == 0 ||
            aktuell >= sätze.size())
            continue;
        sätze[aktuell].Brutto += InCent(z.Gesamtpreis);
    }
    qint64 brutto = 0;
    qint64 netto = 0;
    for (SatzSumme &s : sätze) {
        s.Netto = NettoVon(s.Brutto, s.Satz);
        s.Steuer = s.Brutto - s.Netto;
        brutto += s.Brutto;
        netto += s.Netto;
    }

    // Room for the block: subtotal, net, the rates, the VAT total (with more
    // than one rate), the total; two more rows with a discount. A document
    // without amounts has no rate and no VAT row.
    const Rabattart art = Art(rechnung);
    const int U = int(DetailZeilen.size()) - 1;
    const int n = int(sätze.size());
    const int letzte = U + n + (n <= 1 ? 3 : 4) + (art == Rabattart::Keiner ? 0 : 2);
    Lauf.ZeilenNr = letzte;
    Zeile();

    DetailZeile &zwischen = DetailZeilen[U + 1];
    zwischen.Zeilenart = QStringLiteral("I");
    zwischen.BelegtBis = QStringLiteral("Zwischensumme:");
    const qint64 zwischensumme = brutto;
    zwischen.Gesamtpreis = AusCent(zwischensumme);
    DetailZeile &nettoZeile = DetailZeilen[U + 2];
    nettoZeile.Zeilenart = QStringLiteral("N");
    nettoZeile.BelegtBis = QStringLiteral("Nettobetrag:");
    nettoZeile.Einzelpreis = AusCent(netto);

    qint64 steuerGesamt = 0;
    // The VAT rows from B + 1, the VAT total and the total row; the total
    // row's index.
    const auto mehrwertsteuer = [&](int B) {
        for (int k = 0; k < n; ++k) {
            DetailZeile &m = DetailZeilen[B + 1 + k];
            const SatzSumme &s = sätze[size_t(k)];
            m.Zeilenart = QStringLiteral("M");
            m.BelegtVon = plat::CStr(s.Satz) + QStringLiteral("%") + QStringLiteral(" MwSt");
            m.Menge = AusCent(s.Netto);
            m.Einzelpreis = AusCent(s.Steuer);
            steuerGesamt += s.Steuer;
        }
        int gesamt = B + n + 1;
        if (n > 1) {
            DetailZeile &g = DetailZeilen[gesamt];
            g.Zeilenart = QStringLiteral("G");
            g.BelegtBis = QStringLiteral("MwSt Gesamt:");
            g.Einzelpreis = AusCent(steuerGesamt);
            ++gesamt;
        }
        DetailZeile &o = DetailZeilen[gesamt];
        o.Zeilenart = QStringLiteral("O");
        o.BelegtBis = QStringLiteral("Gesamtbetrag:");
        return gesamt;
    };
    // Proportional shares of `betrag` over the rates by their net or gross.
    const auto anteile = [&](qint64 betrag, bool nachBrutto) {
        QList<double> gewichte;
        for (const SatzSumme &s : sätze)
            gewichte << double(nachBrutto ? s.Brutto : s.Netto);
        return Anteile(betrag, gewichte);
    };

    qint64 endbetrag = 0;
    // A discount typed gross that the window's run made net still counts by
    // what was typed.
    const double wert = art == Rabattart::Brutto && rechnung.RabattBrutto != 0 ? rechnung.RabattBrutto
                                                                               : rechnung.Rabatt_betrag;
    qint64 rabattNetto = 0;
    if (art == Rabattart::Prozent || art == Rabattart::Betrag || art == Rabattart::Brutto) {
        DetailZeile &r = DetailZeilen[U + 3];
        r.Zeilenart = QStringLiteral("R");
        if (art == Rabattart::Prozent) {
            // The percentage of the net, spread over the rates by their net.
            r.BelegtVon = plat::Format(wert, QStringLiteral("#,##0.00")) + QStringLiteral(" % ") + rechnung.Rabatt_Text;
            rabattNetto = InCent(AusCent(netto) / 100 * wert);
            const QList<qint64> teile = anteile(rabattNetto, false);
            for (size_t k = 0; k < sätze.size(); ++k)
                NettoSenken(sätze[k], teile[qsizetype(k)]);
        } else if (art == Rabattart::Betrag || brutto == 0) {
            // A net amount lowers the net by exactly that amount: the
            // standard rate takes it, else it is spread over the rates by
            // their net. Without any net no rate takes it. A gross amount
            // on a document without amounts counts by its net at the
            // standard rate.
            r.BelegtVon = rechnung.Rabatt_Text;
            rabattNetto = art == Rabattart::Betrag ? InCent(wert) : NettoVon(InCent(wert), standard);
            if (netto != 0) {
                size_t k = 0;
                while (k < sätze.size() && sätze[k].Satz != standard)
                    ++k;
                if (k < sätze.size()) {
                    NettoSenken(sätze[k], rabattNetto);
                } else {
                    const QList<qint64> teile = anteile(rabattNetto, false);
                    for (size_t j = 0; j < sätze.size(); ++j)
                        NettoSenken(sätze[j], teile[qsizetype(j)]);
                }
            }
        } else {
            // A gross amount lowers the gross by exactly that amount, each
            // rate by its share of the gross; its net and VAT follow.
            r.BelegtVon = rechnung.Rabatt_Text;
            const QList<qint64> teile = anteile(InCent(wert), true);
            for (size_t k = 0; k < sätze.size(); ++k) {
                SatzSumme &s = sätze[k];
                s.Brutto -= teile[qsizetype(k)];
                const qint64 neu = NettoVon(s.Brutto, s.Satz);
                rabattNetto += s.Netto - neu;
                s.Netto = neu;
                s.Steuer = s.Brutto - neu;
            }
        }
        r.Einzelpreis = -AusCent(rabattNetto);
        DetailZeile &e = DetailZeilen[U + 4];
        e.Zeilenart = QStringLiteral("E");
        e.BelegtBis = QStringLiteral("Nettobetrag:");
        const qint64 nettoNachRabatt = netto - rabattNetto;
        e.Einzelpreis = AusCent(nettoNachRabatt);

        const int o = mehrwertsteuer(U + 4);
        endbetrag = nettoNachRabatt + steuerGesamt;
        DetailZeilen[o].Gesamtpreis = AusCent(endbetrag);
        // The gross discount is what the total falls by.
        DetailZeilen[U + 3].Gesamtpreis = AusCent(endbetrag - zwischensumme);
        brutto = endbetrag;
    } else {
        const int o = mehrwertsteuer(U + 2);
        DetailZeilen[o].Gesamtpreis = AusCent(brutto);
        if (art == Rabattart::Skonto) {
            // The cash discount is taken from the gross total, which stays the
            // document's total.
            const int V = int(DetailZeilen.size()) - 1;
            Lauf.ZeilenNr = V + 2;
            Zeile();
            DetailZeile &s = DetailZeilen[V + 1];
            s.Zeilenart = QStringLiteral("S");
            s.Artikel = QStringLiteral("Bei Zahlung bis zum ") +
                        plat::Format(plat::DateAdd(QStringLiteral("d"), rechnung.ZahlungszielSkonto, rechnung.RechDatum),
                                     QStringLiteral("dd.mm.yyyy"));
            s.BelegtVon = plat::Format(wert, QStringLiteral("#,##0.0")) + QStringLiteral("% ") + rechnung.Rabatt_Text;
            DetailZeile &x = DetailZeilen[V + 2];
            x.Zeilenart = QStringLiteral("X");
            x.Artikel = QStringLiteral("Gesamtbetrag incl. Skonto:");
            const qint64 reduziert = InCent(AusCent(brutto) - AusCent(brutto) / 100 * wert);
            x.Einzelpreis = AusCent(reduziert);
            // What the reduced total lies below the subtotal, so that the two
            // rows add up.
            s.Einzelpreis = AusCent(reduziert - zwischensumme);
        }
        endbetrag = brutto;
    }
    Lauf.Bruttosumme = AusCent(brutto);
    Lauf.SteuerGesamt = AusCent(steuerGesamt);
    Lauf.Endbetrag = AusCent(endbetrag);

    // The write-back: the invoice window's totals and the document's gross
    // and VAT amounts, each the sum of what the body prints. A discount the
    // window's run made net gets the net the body took off.
    frmRechnungPo &fenster = frmRechnungPo::Instanz();
    fenster.txtMWSTSetzen(plat::Format(AusCent(steuerGesamt), QStringLiteral("0.00")));
    fenster.txtBruttoSetzen(plat::Format(AusCent(endbetrag), QStringLiteral("0.00")));
    fenster.txtNettoSetzen(plat::Format(AusCent(endbetrag - steuerGesamt), QStringLiteral("#,##0.00")));
    if (art == Rabattart::Brutto && rechnung.RabattBrutto != 0)
        fenster.cboRabatt_betragSetzen(plat::CStr(AusCent(rabattNetto)));
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbRechnungen SET BetragBrutto = ?, BetragMWST = ? WHERE ReNummer = ?"),
                           {AusCent(endbetrag), AusCent(steuerGesamt), idRechnung});
    beträgeGespeichert_ = true;
    if (nurSummen_)
        return;
    QCoreApplication::processEvents();

    // An invoice printed with today's date is settled now, so that a payment
    // booked there is listed on it.
    if (MitHeutigemDatum && DruckModusRechnung) {
        frmAbrechnen dialog;
        dialog.idRechnung = idRechnung;
        dialog.dblSummeVergl = AusCent(endbetrag);
        dialog.IDBelegung = plat::CLng(QVariant(fenster.txtIDBelegung()));
        dialog.ZeigenModal();
        QCoreApplication::processEvents();
    }
}

} // namespace stavenor
