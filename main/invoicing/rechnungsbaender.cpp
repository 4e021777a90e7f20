// The invoices as bands of three rows.
#include "main/invoicing/rechnungsbaender.h"

#include "main/invoicing/betraege.h"
#include "main/invoicing/rechnungslisten.h"
#include "main/startup/rechnungsobjekt.h"

#include "platform/core/vbformat.h"
#include "platform/gui/controlevents.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/textpruefung.h"

#include <QStringList>

#include <algorithm>

namespace stavenor {

namespace {

const QString &summeZahlungen()
{
    static const QString text = QStringLiteral("Summe Zahlungen:");
    return text;
}

const QString &nochZuZahlen()
{
    static const QString text = QStringLiteral("noch zu zahlen:");
    return text;
}

QString betragText(double betrag)
{
    return plat::Format(betrag, QStringLiteral("#,##0.00"));
}

// Every other invoice light yellow, a balance that is not "0,00" salmon.
void färben(plat::FlexGrid &g)
{
    int zähler = 0;
    for (int r = 1; r < g.Rows(); ++r) {
        if ((r - 1) % 6 == 0)
            zähler = 3;
        const bool offen = g.TextMatrix(r, 3) != QLatin1String("0,00");
        qint32 farbe = -1;
        if (zähler > 0) {
            farbe = zähler == 1 && offen ? plat::statecolor::Salmon : kBandGelb;
            --zähler;
        } else if (offen && g.TextMatrix(r, 2) == nochZuZahlen()) {
            farbe = plat::statecolor::Salmon;
        }
        if (farbe != -1)
            for (int c = 0; c < 5; ++c)
                g.setCellBackColorAt(r, c, farbe);
    }
}

} // namespace

qint32 BanddatumBreite(const plat::FlexGrid &g)
{
    return std::max({qint32(1200), qint32(g.textWidth(summeZahlungen())), qint32(g.textWidth(nochZuZahlen()))});
}

Bandsummen RechnungsbänderFüllen(plat::FlexGrid &g, const QString &datumsformat)
{
    Bandsummen summen;
    plat::markProgramTexts(&g, {summeZahlungen(), nochZuZahlen()});
    if (!RechnungsListe.isEmpty() && !RechnungsListe[0].ReNachname.isEmpty()) {
        const QChar tab(QLatin1Char('\t'));
        for (int i = 0; i <= RechnungsAnzahl && i < RechnungsListe.size(); ++i) {
            const RechnungsEintrag &e = RechnungsListe[i];
            QString adresse = e.ReVorname.isEmpty() ? e.ReNachname : e.ReVorname + QLatin1Char(' ') + e.ReNachname;
            if (!e.ReOrt.isEmpty())
                adresse += QStringLiteral(", ") + e.ReOrt;
            const QString nummer = QString::number(e.ReNr);
            // Each band and the sums count the amounts as shown, to the cent.
            const double brutto = Gerundet(e.ReBrutto);
            g.AddItem(nummer + tab + e.ReNrEigen + tab + plat::Format(e.ReVom, datumsformat) + tab + betragText(brutto)
                      + tab + adresse);
            summen.rechnungen = Gerundet(summen.rechnungen + brutto);
            const double bezahlt = Gerundet(objRechnung().ZahlungSumme_ProRechnung(e.ReNr));
            summen.zahlungen = Gerundet(summen.zahlungen + bezahlt);
            g.AddItem(nummer + tab + tab + summeZahlungen() + tab + betragText(bezahlt));
            g.AddItem(nummer + tab + tab + nochZuZahlen() + tab + betragText(brutto - bezahlt));
        }
    }
    färben(g);
    return summen;
}

} // namespace stavenor
