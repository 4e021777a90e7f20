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

void markieren(plat::FlexGrid &g, int r, int spalte, int bisSpalte)
{
    g.setRow(r);
    g.setCol(spalte);
    g.setRowSel(r);
    g.setColSel(bisSpalte);
}

} // namespace

int GitterzeileWählen(plat::FlexGrid &g, qint32 ID, int spalte, int bisSpalte, int abZeilen)
{
    if (g.Rows() <= 1) {
        g.setRowSel(0);
        g.setColSel(0);
        return 0;
    }
    if (ID == 0) {
        markieren(g, 1, spalte, bisSpalte);
        return 1;
    }
    int r = 1;
    while (r < g.Rows() - 1 && Schlüsselwert(g.TextMatrix(r, 0)) != ID)
        ++r;
    markieren(g, r, spalte, bisSpalte);
    if (g.Rows() >= abZeilen && r != 1)
        g.setTopRow(r - 1);
    return r;
}

void GitterzeileMarkieren(plat::FlexGrid &g, qint32 ID, int bisSpalte)
{
    GitterzeileWählen(g, ID, 0, bisSpalte, 13);
}

} // namespace stavenor
