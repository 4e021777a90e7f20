// The display page's arithmetic.
#include "main/settings/anzeigerechnung.h"

#include "platform/core/vbnumber.h"

namespace stavenor {

int AnzahlTageMaxBerechnen(qint32 breiteTwips, int zusatzspalten)
{
    const double w = double(breiteTwips) - 960;
    if (zusatzspalten == 1 || zusatzspalten == 2)
        return plat::CInt((w - 1250) / 270);
    if (zusatzspalten == 3)
        return plat::CInt((w - 1700) / 270) - 1;
    return plat::CInt((w - 800) / 270);
}

QStringList TageListe(int tageMax)
{
    QStringList liste;
    for (int t = 28; t < tageMax; ++t)
        liste << QString::number(t);
    return liste;
}

int SichtbareZeilenGrenze(qint32 höheTwips, qint32 kopfHöhe, qint32 hilfeHöhe, qint32 kästchenHöhe, bool alleZimmer)
{
    double platz = double(höheTwips) - kopfHöhe - hilfeHöhe - 1000;
    if (alleZimmer)
        platz -= kästchenHöhe;
    return plat::CInt(platz / (double(kästchenHöhe) + 30));
}

Scrollwerte ScrollwerteBerechnen(int zimmerImFeld, int anzahlZimmer, int kästchenHöhe)
{
    Scrollwerte s;
    if (zimmerImFeld <= 10)
        return s;
    s.Aktiv = true;
    s.Bereich = (qint32(kästchenHöhe) + 30) * (qint32(anzahlZimmer) + 1);
    // A stored count of 9 or fewer rooms under a typed count above 10 leaves
    // no rows to scroll by; the bar then moves in one step.
    const int zeilen = anzahlZimmer - 9;
    s.KleinerSchritt = zeilen > 0 ? plat::CLng(double(s.Bereich) / zeilen) : s.Bereich;
    s.GroßerSchritt = 5 * s.KleinerSchritt;
    return s;
}

} // namespace stavenor
