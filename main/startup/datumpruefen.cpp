// Date check and colour shift.
#include "main/startup/datumpruefen.h"

#include "common/datumstext.h"
#include "main/startup/fehlerfalle.h"
#include "platform/core/error.h"
#include "platform/core/twips.h"

#include <QColor>

#include <algorithm>

namespace stavenor {

namespace {

int begrenzt(int teil)
{
    return std::clamp(teil, 0, 255);
}

} // namespace

bool DatumPrüfen(QString &text)
{
    try {
        text = OhneRandLeerzeichen(text);
        return DatumstextGültig(text, 1931, 2500);
    } catch (const plat::VbError &e) {
        FehlerMelden(e);
        return false;
    }
}

qint32 FarbeVerschieben(const qint32 &farbe, short verschiebung)
{
    quint32 rgb = quint32(farbe) & 0xFFFFFFu;
    if (plat::isSystemColor(farbe)) {
        const QColor c = plat::colorFromVb(farbe);
        if (c.isValid())
            rgb = quint32(plat::vbColorFromQColor(c));
    }
    const int rot = int(rgb & 0xFF), gruen = int((rgb >> 8) & 0xFF), blau = int((rgb >> 16) & 0xFF);
    return plat::RGB(begrenzt(rot + verschiebung), begrenzt(gruen + verschiebung), begrenzt(blau + verschiebung));
}

} // namespace stavenor
