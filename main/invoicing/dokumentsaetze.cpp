// The stored form of documents.
#include "main/invoicing/dokumentsaetze.h"

namespace stavenor {

namespace {
// A Null value is no text.
QString text(const QVariant &wert)
{
    return wert.isNull() ? QString() : wert.toString();
}
} // namespace

bool IstRechnung(const QVariant &art)
{
    const QString a = text(art);
    return a == Dokumentart::Rechnung || a == Dokumentart::AlteRechnung;
}

bool IstRechnungR(const QVariant &art)
{
    return text(art) == Dokumentart::Rechnung;
}

QString RechnungBedingung(const QString &feld)
{
    return QStringLiteral("(%1 = 'R' OR %1 = 'Y')").arg(feld);
}

QString RechnungRBedingung(const QString &feld)
{
    return QStringLiteral("(%1 = 'R')").arg(feld);
}

bool IstReservierungszeile(const QVariant &IDPostenRe)
{
    return !IDPostenRe.isNull() && IDPostenRe.toLongLong() == 0;
}

bool IstPostenzeile(const QVariant &IDBelegung)
{
    return IDBelegung.isNull() || IDBelegung.toLongLong() == 0;
}

} // namespace stavenor
