// The totals block of the document body: the sums per VAT rate, subtotal,
// net amount, the discount or cash discount, VAT per rate, VAT total and
// total; the write-back of the total and the settle dialog of an invoice
// printed with today's date.
//
// Document prices are gross: the net amount of a row is its amount × 100 /
// (100 + rate). Values called rounded are rounded to cents as the document
// shows them (betraege.h); the VAT rows and the VAT total stay unrounded.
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

// The rows of one VAT rate.
struct SatzSumme {
    double Satz = 0;
    double Steuer = 0;
    double Netto = 0;
};

enum class Rabattart { Keiner, Prozent, Betrag, Skonto };

// The kind of discount of the loaded header. The cash discount is the
// percentage labelled exactly "Skonto"; a kind that only contains "Betrag"
// (the invoice window's "Betrag (brutto)") is an amount; any other kind
// counts as no discount.
Rabattart Art(const clsRechnung &r)
{
    if (r.Rabatt_betrag == 0)
        return Rabattart::Keiner;
    const bool skonto = r.Rabatt_Text == QLatin1String("Skonto");
    if (r.Rabatt == QLatin1String("Prozent"))
        return skonto ? Rabattart::Skonto : Rabattart::Prozent;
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
    // of amount 0 (a free item's 0 %) gets no VAT row.
    std::vector<SatzSumme> sätze;
    size_t aktuell = 0;
    double brutto = 0;
    double netto = 0;
    for (const DetailZeile &z : std::as_const(DetailZeilen)) {
        if (!OhneSatz(z.Zeilenart) && z.Gesamtpreis != 0) {
            aktuell = 0;
            while (aktuell < sätze.size() && sätze[aktuell].Satz != z.Steuersatz)
                ++aktuell;
            if (aktuell == sätze.size())
                sätze.push_back({z.Steuersatz, 0, 0});
        }
        if (z.Zeilenart == QLatin1String("K") || z.Zeilenart == QLatin1String("W") || z.Gesamtpreis == 0 ||
            aktuell >= sätze.size())
            continue;
        SatzSumme &s = sätze[aktuell];
        const double n = z.Gesamtpreis * 100 / (s.Satz + 100);
        s.Netto += n;
        s.Steuer += z.Gesamtpreis - n;
        brutto += z.Gesamtpreis;
        netto += n;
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
    const double zwischensumme = Gerundet(brutto);
    zwischen.Gesamtpreis = zwischensumme;
    DetailZeile &nettoZeile = DetailZeilen[U + 2];
    nettoZeile.Zeilenart = QStringLiteral("N");
    nettoZeile.BelegtBis = QStringLiteral("Nettobetrag:");
    nettoZeile.Einzelpreis = Gerundet(netto);

    double steuerGesamt = 0;
    // The VAT rows from B + 1 (anteil: the percentage of each rate's net and
    // VAT that remains), the VAT total and the total row; the total row's
    // index.
    const auto mehrwertsteuer = [&](int B, double anteil) {
        for (int k = 0; k < n; ++k) {
            DetailZeile &m = DetailZeilen[B + 1 + k];
            m.Zeilenart = QStringLiteral("M");
            m.BelegtVon = plat::CStr(sätze[size_t(k)].Satz) + QStringLiteral("%") + QStringLiteral(" MwSt");
            const SatzSumme &s = sätze[size_t(k)];
            m.Menge = anteil == 100 ? s.Netto : anteil * s.Netto / 100;
            m.Einzelpreis = anteil == 100 ? s.Steuer : anteil * s.Steuer / 100;
            steuerGesamt += m.Einzelpreis;
        }
        int gesamt = B + n + 1;
        if (n > 1) {
            DetailZeile &g = DetailZeilen[gesamt];
            g.Zeilenart = QStringLiteral("G");
            g.BelegtBis = QStringLiteral("MwSt Gesamt:");
            g.Einzelpreis = steuerGesamt;
            ++gesamt;
        }
        DetailZeile &o = DetailZeilen[gesamt];
        o.Zeilenart = QStringLiteral("O");
        o.BelegtBis = QStringLiteral("Gesamtbetrag:");
        return gesamt;
    };

    double endbetrag = 0;
    const double wert = rechnung.Rabatt_betrag;
    if (art == Rabattart::Prozent || art == Rabattart::Betrag) {
        DetailZeile &r = DetailZeilen[U + 3];
        r.Zeilenart = QStringLiteral("R");
        double rabattWert = 0;
        if (art == Rabattart::Prozent) {
            r.BelegtVon = plat::Format(wert, QStringLiteral("#,##0.00")) + QStringLiteral(" % ") + rechnung.Rabatt_Text;
            r.Einzelpreis = Gerundet(-(netto / 100 * wert));
        } else {
            r.BelegtVon = rechnung.Rabatt_Text;
            r.Einzelpreis = Gerundet(-wert);
            rabattWert = netto == 0 ? 0 : -wert;
        }
        DetailZeile &e = DetailZeilen[U + 4];
        e.Zeilenart = QStringLiteral("E");
        e.BelegtBis = QStringLiteral("Nettobetrag:");
        const double nettoNachRabatt = Gerundet(netto + r.Einzelpreis);
        e.Einzelpreis = nettoNachRabatt;

        // An amount goes to the standard rate. Without a line at the standard
        // rate it is spread over the rates by their net amounts, so that the
        // VAT falls with it.
        if (rabattWert != 0) {
            size_t k = 0;
            while (k < sätze.size() && sätze[k].Satz != standard)
                ++k;
            if (k < sätze.size()) {
                sätze[k].Netto += rabattWert;
                sätze[k].Steuer += rabattWert / 100 * standard;
            } else {
                double summe = 0;
                for (const SatzSumme &s : sätze)
                    summe += s.Netto;
                for (SatzSumme &s : sätze) {
                    const double teil = summe == 0 ? 0 : rabattWert * s.Netto / summe;
                    s.Netto += teil;
                    s.Steuer += teil * s.Satz / 100;
                }
            }
        }
        const int o = mehrwertsteuer(U + 4, art == Rabattart::Prozent ? 100 - wert : 100);
        endbetrag = Gerundet(nettoNachRabatt + steuerGesamt);
        DetailZeilen[o].Gesamtpreis = endbetrag;
        // The gross discount is what the total falls by: the subtotal less the
        // total, summed over the rates (a discount computed at the standard
        // rate alone would not add up once the lines carry several rates).
        DetailZeilen[U + 3].Gesamtpreis = Gerundet(endbetrag - zwischensumme);
        brutto = endbetrag;
    } else {
        const int o = mehrwertsteuer(U + 2, 100);
        DetailZeilen[o].Gesamtpreis = brutto;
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
            x.Einzelpreis = Gerundet(brutto - brutto / 100 * wert);
            // What the reduced total lies below the subtotal, so that the two
            // rows add up after rounding.
            s.Einzelpreis = Gerundet(x.Einzelpreis - zwischensumme);
        }
        endbetrag = brutto;
    }
    Lauf.Bruttosumme = brutto;
    Lauf.SteuerGesamt = steuerGesamt;
    Lauf.Endbetrag = endbetrag;

    // The write-back: the invoice window's totals and the document's gross
    // amount, unrounded where no step rounded it.
    frmRechnungPo &fenster = frmRechnungPo::Instanz();
    fenster.txtMWSTSetzen(plat::Format(steuerGesamt, QStringLiteral("0.00")));
    fenster.txtBruttoSetzen(plat::Format(endbetrag, QStringLiteral("0.00")));
    fenster.txtNettoSetzen(plat::Format(endbetrag - plat::CDbl(QVariant(fenster.txtMWST())), QStringLiteral("#,##0.00")));
    Hauptdatenbank.execute(QStringLiteral("UPDATE tbRechnungen SET BetragBrutto = ? WHERE ReNummer = ?"),
                           {endbetrag, idRechnung});
    beträgeGespeichert_ = true;
    if (nurSummen_)
        return;
    QCoreApplication::processEvents();

    // An invoice printed with today's date is settled now, so that a payment
    // booked there is listed on it.
    if (MitHeutigemDatum && DruckModusRechnung) {
        frmAbrechnen dialog;
        dialog.idRechnung = idRechnung;
        dialog.dblSummeVergl = endbetrag;
        dialog.IDBelegung = plat::CLng(QVariant(fenster.txtIDBelegung()));
        dialog.ZeigenModal();
        QCoreApplication::processEvents();
    }
}

} // namespace stavenor
