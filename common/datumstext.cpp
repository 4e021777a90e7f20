// The date-text check.
#include "common/datumstext.h"

#include "platform/core/vbdate.h"
#include "platform/core/vbformat.h"
#include "platform/core/vbnumber.h"

#include <algorithm>
#include <cmath>

namespace {

bool zulaessigesZeichen(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c.unicode() == 8
        || c.unicode() == 160;
}

} // namespace

QString OhneRandLeerzeichen(const QString &text)
{
    qsizetype anfang = 0, ende = text.size();
    while (anfang < ende && text.at(anfang) == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text.at(ende - 1) == QLatin1Char(' '))
        --ende;
    return text.mid(anfang, ende - anfang);
}

bool DatumstextGültig(const QString &text, int anfangsjahr, int endjahr)
{
    if (!std::all_of(text.begin(), text.end(), zulaessigesZeichen))
        return false;

    QString tag, monat, jahr;
    int punkte = 0;
    for (const QChar c : text) {
        if (c == QLatin1Char('.')) {
            ++punkte;
            continue;
        }
        if (punkte == 0)
            tag += c;
        else if (punkte == 1)
            monat += c;
        else
            jahr += c;
    }
    if (punkte != 2)
        return false;
    if ((jahr.size() != 2 && jahr.size() != 4) || tag.size() > 2 || monat.size() > 2)
        return false;

    if (jahr.size() == 2)
        jahr = (plat::Val(jahr) < 31 ? QStringLiteral("20") : QStringLiteral("19")) + jahr;
    const double t = plat::Val(tag), m = plat::Val(monat), j = plat::Val(jahr);
    if (t < 1 || t > 31 || m < 1 || m > 12 || j < anfangsjahr || j > endjahr)
        return false;
    if (m == 2 && (t > 29 || (t == 29 && std::fmod(j, 4) != 0)))
        return false;
    if ((m == 4 || m == 6 || m == 9 || m == 11) && t == 31)
        return false;
    return plat::IsDate(text);
}

QString Datumsfeldtext(const QDate &tag)
{
    return plat::Format(tag, QStringLiteral("dd.mm.yyyy"));
}
