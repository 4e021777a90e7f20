// Selecting a record's row in a list grid.
#include "main/startup/gitterzeile.h"

#include "platform/core/vbnumber.h"
#include "platform/gui/flexgrid.h"

namespace stavenor {

qint32 Schlüsselwert(const QString &text)
{
    const double v = plat::Val(text);
    if (v > 2147483647.0 || v < -2147483648.0)
        return 0;
    return qint32(v);
}

namespace {

void markieren(plat::FlexGrid &g, int r, int bisSpalte)
{
    g.setRow(r);
    g.setCol(0);
    g.setRowSel(r);
    g.setColSel(bisSpalte);
}

} // namespace

void GitterzeileMarkieren(plat::FlexGrid &g, qint32 ID, int bisSpalte)
{
    if (ID != 0) {
        int r = 1;
        while (r < g.Rows() - 1 && Schlüsselwert(g.TextMatrix(r, 0)) != ID)
            ++r;
        if (r < g.Rows()) {
            markieren(g, r, bisSpalte);
            if (g.Rows() >= 13 && r != 1)
                g.setTopRow(r - 1);
        }
    } else if (g.Rows() > 1) {
        markieren(g, 1, bisSpalte);
    } else {
        g.setRowSel(0);
        g.setColSel(0);
    }
}

} // namespace stavenor
