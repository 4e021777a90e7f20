// The totals of the reservation documents.
#include "main/reservation/dokumentsummen.h"

#include "common/clsmwst.h"
#include "main/documents/clsabsender.h"
#include "main/invoicing/rechnungsposten.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

namespace stavenor {

namespace {

// DM to Euro.
constexpr double kEuroFaktor = 0.51129;

double betrag(const QString &text)
{
    return plat::CDbl(QVariant(text));
}

} // namespace

void AnmeldungssummenSetzen(const QString &preis)
{
    ZusatzpostenName.clear();
    for (QString *wert : {&ZusatzGetränkeText, &ZusatzGetränkeBetrag, &ZusatzMiniBarText, &ZusatzMiniBarBetrag,
                          &ZusatzRestaurantText, &ZusatzRestaurantBetrag, &ZusatzSonstigesText, &ZusatzSonstigesBetrag,
                          &ZusatzTelefonText, &ZusatzTelefonBetrag})
        wert->clear();
    AnzahlAusdrucke = clsAbsender().Druckanzahl;
    const double r = AktuellerMwStSatz;
    ZusatzSumme = plat::Format(preis, QStringLiteral("##,##0.00"));
    if (ZusatzSumme.isEmpty())
        ZusatzSumme = QStringLiteral("0");
    ZusatzSumme2 = plat::Format(betrag(ZusatzSumme) * kEuroFaktor, QStringLiteral("##,##0.00"));
    ZusatzSumme3 = plat::Format(betrag(ZusatzSumme) / (100 + r) * r, QStringLiteral("###,##0.00"));
    ZusatzSumme4 = plat::Format(betrag(ZusatzSumme2) / (100 + r) * r, QStringLiteral("###,##0.00"));
}

void EurosummenPrüfen(const QString &preisrahmen)
{
    if (!preisrahmen.contains(QLatin1String("DM"), Qt::CaseSensitive)) {
        ZusatzSumme2.clear();
        ZusatzSumme4.clear();
    }
}

} // namespace stavenor
