// Quote check.
#include "common/clsdoppanf.h"

bool clsDoppAnf::DoppZeichen(const QString &Zeichenfolge) const
{
    return Zeichenfolge.count(QLatin1Char('"')) % 2 == 1;
}
