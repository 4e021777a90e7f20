// Rounding of amounts.
#include "main/invoicing/betraege.h"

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
