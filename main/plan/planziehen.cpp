// Drag offset of the plan's mouse creation.
#include "main/plan/planziehen.h"

#include <algorithm>
#include <cmath>

namespace stavenor {

int Ziehversatz(qint32 xTwips)
{
    // Rounding to hundredths in integers: X/270 has no exact half at the
    // third decimal (200·X is even, 27·odd is odd), so rounding half away
    // or to even gives the same result and no floating error can decide.
    const qint64 x = xTwips;
    const qint64 hundertstel = (std::llabs(x) * 100 * 2 + 270) / (2 * 270); // round(|x|*100/270)
    const qint64 ganz = hundertstel / 100;
    return static_cast<int>(x < 0 ? -ganz : ganz);
}

int GezogeneZelle(int gedrückt, qint32 xTwips, int anzahlTage)
{
    if (anzahlTage <= 0)
        return gedrückt + Ziehversatz(xTwips);
    const int zeilenAnfang = (gedrückt / anzahlTage) * anzahlTage;
    const int k = gedrückt + Ziehversatz(xTwips);
    return std::clamp(k, zeilenAnfang, zeilenAnfang + anzahlTage - 1);
}

} // namespace stavenor
