// How fast the flexible grid takes and shows a long list: 50,000 rows of 30
// columns added with AddItem, the same rows filled from a database result
// through the data-control fill, one paint of the shown part into an image
// at the top and scrolled to the middle, and the generic sort of all rows on
// a text column. The median of several runs.
//
// Prints "bench flexgrid_additem_50000x30 ms=<x>", "bench
// flexgrid_fill_query_50000x30 ms=<x>" (with "bench flexgrid_fill_50000x30
// ms=<x>", the grid's share), "bench flexgrid_paint ms=<x>" and
// "bench flexgrid_sort_50000 ms=<x>".
#include "bench/support/benchlauf.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/gui/flexgrid.h"
#include "platform/gui/flexgriddata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kZeilen = benchlauf::umfang(50000, 2000);
constexpr int kSpalten = 30;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double messen(int läufe, const std::function<void()> &vorher, const std::function<void()> &f)
{
    std::vector<double> zeiten;
    läufe = benchlauf::laeufe(läufe);
    for (int i = 0; i < läufe; ++i) {
        vorher();
        QElapsedTimer t;
        t.start();
        f();
        zeiten.push_back(t.nsecsElapsed() / 1e6);
    }
    return median(zeiten);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::vector<QString> zeilen;
    for (int r = 0; r < kZeilen; ++r) {
        QStringList teile;
        for (int c = 0; c < kSpalten; ++c)
            teile << QStringLiteral("Zelle %1/%2").arg((r * 7919) % kZeilen).arg(c);
        zeilen.push_back(teile.join(QLatin1Char('\t')));
    }

    plat::FlexGrid grid;
    grid.resize(1200, 800);
    grid.setCols(kSpalten);
    const double hinzufügen = messen(
        5, [&] { grid.setRows(1); },
        [&] {
            grid.setRedraw(false);
            for (const QString &z : zeilen)
                grid.AddItem(z);
            grid.setRedraw(true);
        });
    std::printf("bench flexgrid_additem_%dx%d ms=%.1f\n", kZeilen, kSpalten, hinzufügen);

    QTemporaryDir dir;
    plat::db::Database db = plat::db::Database::create(dir.filePath(QStringLiteral("liste.mdb")));
    {
        QString spalten, platzhalter;
        for (int c = 0; c < kSpalten; ++c) {
            spalten += (c ? QStringLiteral(", ") : QString()) + QStringLiteral("S%1 TEXT").arg(c);
            platzhalter += c ? QStringLiteral(", ?") : QStringLiteral("?");
        }
        db.execute(QStringLiteral("CREATE TABLE liste (") + spalten + QStringLiteral(")"));
        db.beginTrans();
        for (const QString &z : zeilen) {
            QVariantList werte;
            for (const QString &t : z.split(QLatin1Char('\t')))
                werte << t;
            db.execute(QStringLiteral("INSERT INTO liste VALUES (") + platzhalter + QStringLiteral(")"), werte);
        }
        db.commitTrans();
    }
    plat::FlexGridData data(grid);
    data.setDatabase(&db);
    data.setRecordSource(QStringLiteral("SELECT * FROM liste"));
    const double füllen = messen(5, [] {}, [&] { data.Refresh(); });
    std::printf("bench flexgrid_fill_query_%dx%d ms=%.1f\n", kZeilen, kSpalten, füllen);
    // The grid's share of it: the same rows, already read, into the grid.
    plat::db::Recordset gelesen = db.openRecordset(QStringLiteral("SELECT * FROM liste"));
    const double nurFüllen = messen(5, [&] { gelesen.moveFirst(); }, [&] { plat::fillFlexGrid(grid, gelesen); });
    std::printf("bench flexgrid_fill_%dx%d ms=%.1f\n", kZeilen, kSpalten, nurFüllen);

    QImage bild(grid.size(), QImage::Format_ARGB32);
    bool mitte = false;
    const double malen = messen(
        20, [&] { grid.setTopRow(mitte ? kZeilen / 2 : 1); mitte = !mitte; },
        [&] { grid.viewport()->render(&bild); });
    std::printf("bench flexgrid_paint ms=%.2f\n", malen);

    const double sortieren = messen(
        5, [&] { data.Refresh(); grid.setCol(1); },
        [&] { grid.setSort(plat::FlexGrid::flexSortGenericAscending); });
    std::printf("bench flexgrid_sort_%d ms=%.1f\n", kZeilen, sortieren);
    return 0;
}
