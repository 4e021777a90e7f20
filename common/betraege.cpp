// Rounding of amounts.
#include "common/betraege.h"

#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

#include <QString>

namespace stavenor {

qint64 InCent(double betrag)
{
    // "0.00" shows no grouping: "-1234,57" becomes -123457.
    QString text = plat::Format(betrag, QStringLiteral("0.00"));
    text.remove(QLatin1Char(','));
    return text.toLongLong();
}

double Gerundet(double betrag)
{
    return double(InCent(betrag)) / 100.0;
}

QList<qint64> Anteile(qint64 summe, const QList<double> &gewichte)
{
    QList<qint64> anteile(gewichte.size(), 0);
    double gesamt = 0;
    qsizetype letzter = -1;
    for (qsizetype i = 0; i < gewichte.size(); ++i) {
        gesamt += gewichte[i];
        if (gewichte[i] != 0)
            letzter = i;
    }
    if (letzter < 0 || gesamt == 0)
        return anteile;
    qint64 verteilt = 0;
    for (qsizetype i = 0; i < letzter; ++i) {
        anteile[i] = InCent(AusCent(summe) * gewichte[i] / gesamt);
        verteilt += anteile[i];
    }
    anteile[letzter] = summe - verteilt;
    return anteile;
}

bool VollBezahlt(double brutto, const QVariant &summe)
{
    if (summe.isNull())
        return InCent(brutto) == 0;
    return InCent(summe.toDouble()) == InCent(brutto);
}

double BetragOder0(const QVariant &betrag)
{
    return betrag.isNull() ? 0 : plat::CDbl(betrag);
}

} // namespace stavenor
