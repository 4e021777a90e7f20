// The flexible grid: size, texts, format text, rows added and removed, the
// order of its events for mouse, keys and program moves, the marked range,
// cell formats, scrolling with TopRow, positions in twips and the generic
// sort.
#include "platform/gui/flexgrid.h"

#include "platform/core/error.h"
#include "platform/core/twips.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using plat::FlexGrid;

namespace {

// A grid of `rows` rows (one fixed) and three columns without a fixed
// column, shown at 400 x 300 pixels, recording its events.
class Gitter : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setFixedCols(0);
        grid.setCols(3);
        grid.setCol(0);
        grid.resize(400, 300);
        grid.show();
        QObject::connect(&grid, &FlexGrid::Click, [this] { note("Click"); });
        QObject::connect(&grid, &FlexGrid::DblClick, [this] { note("DblClick"); });
        QObject::connect(&grid, &FlexGrid::EnterCell, [this] { note("EnterCell"); });
        QObject::connect(&grid, &FlexGrid::LeaveCell, [this] { note("LeaveCell"); });
        QObject::connect(&grid, &FlexGrid::RowColChange, [this] { note("RowColChange"); });
        QObject::connect(&grid, &FlexGrid::SelChange, [this] { note("SelChange"); });
        QObject::connect(&grid, &FlexGrid::MouseDown, [this](int b, int, double, double) { note("MouseDown" + QString::number(b)); });
        QObject::connect(&grid, &FlexGrid::MouseUp, [this](int b, int, double, double) { note("MouseUp" + QString::number(b)); });
    }

    void fill(int dataRows)
    {
        grid.setRows(1);
        for (int i = 1; i <= dataRows; ++i)
            grid.AddItem(QString::number(i) + "\tName " + QString::number(i) + "\t" + QString::number(i * 10));
        events.clear();
    }

    // Records an event with the current cell at that moment.
    void note(const QString &what)
    {
        events << what + "@" + QString::number(grid.Row()) + "," + QString::number(grid.Col());
    }

    // The middle of a cell as shown, in pixels of the cell area.
    QPoint cellPoint(int row, int col) const
    {
        const int x = plat::twipsToPixels(grid.ColPos(col)) + plat::twipsToPixels(grid.ColWidth(col)) / 2;
        const int y = plat::twipsToPixels(grid.RowPos(row)) + plat::twipsToPixels(grid.RowHeight(row)) / 2;
        return QPoint(x, y);
    }

    FlexGrid grid;
    QStringList events;
};

// The texts of one row of a grid, from column 0.
QStringList zeileDesGitters(const FlexGrid &grid, int row)
{
    QStringList zeile;
    for (int c = 0; c < grid.Cols(); ++c)
        zeile << grid.TextMatrix(row, c);
    return zeile;
}

int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const plat::VbError &e) {
        return e.number();
    }
    return 0;
}

TEST_F(Gitter, FormatTextAddItemRemoveItemAndClear)
{
    grid.setRows(2);
    grid.setFormatString("<ID |<Re-Nummer |>Summe|^Mitte|Adresse ");
    EXPECT_EQ(grid.Cols(), 5);
    EXPECT_EQ(grid.TextMatrix(0, 0), "ID ");
    EXPECT_EQ(grid.TextMatrix(0, 2), "Summe");
    EXPECT_EQ(grid.TextMatrix(0, 4), "Adresse ");
    EXPECT_EQ(grid.ColAlignment(0), FlexGrid::flexAlignLeftCenter);
    EXPECT_EQ(grid.ColAlignment(2), FlexGrid::flexAlignRightCenter);
    EXPECT_EQ(grid.ColAlignment(3), FlexGrid::flexAlignCenterCenter);
    EXPECT_EQ(grid.ColAlignment(4), FlexGrid::flexAlignGeneral);
    EXPECT_GT(grid.ColWidth(1), grid.ColWidth(0));

    grid.AddItem("7\t4711\t12,50");
    grid.AddItem("8\t4712", 1);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.TextMatrix(1, 1), "4712");
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.TextMatrix(3, 2), "12,50");
    grid.RemoveItem(2); // the empty row the grid started with
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(2, 0), "7");

    grid.setCellBackColorAt(1, 1, 0xADFF95);
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.TextMatrix(0, 0), "");
    EXPECT_EQ(grid.TextMatrix(2, 0), "");
    EXPECT_EQ(grid.cellBackColorAt(1, 1), grid.BackColor());
}

TEST_F(Gitter, SizeErrorsAndTheCurrentCellStayingInTheGrid)
{
    fill(5);
    grid.setRow(5);
    grid.setCol(2);
    grid.setRows(3);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 2);
    grid.setCols(2);
    EXPECT_EQ(grid.Col(), 1);
    grid.setRows(1); // the heading alone: no data row
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Row(), 0);
    grid.AddItem("1\tA");
    EXPECT_EQ(grid.TextMatrix(1, 1), "A");

    EXPECT_EQ(errorOf([&] { grid.TextMatrix(2, 0); }), 381);
    EXPECT_EQ(errorOf([&] { grid.setTextMatrix(0, 2, "x"); }), 381);
    EXPECT_EQ(errorOf([&] { grid.setRows(0); }), 30009);
    EXPECT_EQ(errorOf([&] { grid.RemoveItem(1); }), 30015);
    EXPECT_EQ(errorOf([&] { grid.AddItem("x", 5); }), 30009);
    EXPECT_EQ(errorOf([&] { grid.setRow(2); }), 30009);
    EXPECT_EQ(errorOf([&] { grid.setColAlignment(0, 10); }), 380);
    EXPECT_EQ(errorOf([&] { grid.setSort(5); }), 380);
}

TEST_F(Gitter, ALeftClickMovesTheCurrentCellWithItsEventsInOrder)
{
    fill(5);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellPoint(3, 2));
    EXPECT_EQ(events, QStringList({"MouseDown1@1,0", "LeaveCell@1,0", "EnterCell@3,2", "RowColChange@3,2",
                                   "SelChange@3,2", "MouseUp1@3,2", "Click@3,2"}));
    EXPECT_EQ(grid.RowSel(), 3);
    EXPECT_EQ(grid.ColSel(), 2);
    EXPECT_EQ(grid.MouseRow(), 3);
    EXPECT_EQ(grid.MouseCol(), 2);

    // Clicking the current cell again moves nothing.
    events.clear();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellPoint(3, 2));
    EXPECT_EQ(events, QStringList({"MouseDown1@3,2", "MouseUp1@3,2", "Click@3,2"}));
}

TEST_F(Gitter, OtherButtonsAndTheHeadingMoveNothing)
{
    fill(5);
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, cellPoint(4, 1));
    EXPECT_EQ(events, QStringList({"MouseDown2@1,0", "MouseUp2@1,0"}));
    EXPECT_EQ(grid.MouseRow(), 4);

    events.clear();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellPoint(0, 1));
    EXPECT_EQ(events, QStringList({"MouseDown1@1,0", "MouseUp1@1,0", "Click@1,0"}));
    EXPECT_EQ(grid.MouseRow(), 0);

    // Below the last row.
    events.clear();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(10, 290));
    EXPECT_EQ(events, QStringList({"MouseDown1@1,0", "MouseUp1@1,0", "Click@1,0"}));
    EXPECT_EQ(grid.MouseRow(), -1);
}

TEST_F(Gitter, ADoubleClickEndsWithOneClickAndTheDoubleClick)
{
    fill(5);
    // What the window system delivers: press, release, double click, release.
    const QPoint p = cellPoint(2, 1);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, p);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, p, grid.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &dbl);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(events, QStringList({"MouseDown1@1,0", "LeaveCell@1,0", "EnterCell@2,1", "RowColChange@2,1",
                                   "SelChange@2,1", "MouseUp1@2,1", "Click@2,1", "DblClick@2,1", "MouseUp1@2,1"}));
}

TEST_F(Gitter, DraggingMarksARangeOfRows)
{
    fill(6);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cellPoint(2, 1));
    QMouseEvent move(QEvent::MouseMove, cellPoint(5, 1), grid.viewport()->mapToGlobal(cellPoint(5, 1)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cellPoint(5, 1));
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 5);
    EXPECT_EQ(events.filter("SelChange").size(), 2);
    EXPECT_EQ(events.filter("LeaveCell").size(), 1);
    EXPECT_EQ(events.last(), "Click@2,1");
}

TEST_F(Gitter, ProgramMovesRaiseTheEventsAndAHandlerMayRefill)
{
    fill(5);
    grid.setRow(4);
    EXPECT_EQ(events, QStringList({"LeaveCell@1,0", "EnterCell@4,0", "RowColChange@4,0", "SelChange@4,0"}));
    events.clear();
    grid.setRowSel(2);
    grid.setColSel(2);
    EXPECT_EQ(events, QStringList({"SelChange@4,0", "SelChange@4,0"}));
    EXPECT_EQ(grid.RowSel(), 2);
    // Setting Row again makes the current cell the whole range.
    events.clear();
    grid.setRow(4);
    EXPECT_EQ(events, QStringList({"SelChange@4,0"}));
    EXPECT_EQ(grid.RowSel(), 4);
    EXPECT_EQ(grid.ColSel(), 0);

    // The leave handler empties the grid to one data row: the move ends there.
    events.clear();
    auto c = QObject::connect(&grid, &FlexGrid::LeaveCell, [this] { grid.setRows(2); });
    grid.setRow(5);
    QObject::disconnect(c);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(events.last(), "SelChange@1,0");
}

TEST_F(Gitter, KeysMoveTheCellAndAreHandedToTheWindow)
{
    fill(5);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(events, QStringList({"LeaveCell@1,0", "EnterCell@2,0", "RowColChange@2,0", "SelChange@2,0"}));
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.RowSel(), 3);
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.Col(), 2);
    QTest::keyClick(&grid, Qt::Key_Up);
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(grid.Row(), 3);

    QList<int> codes, typed;
    auto a = QObject::connect(&grid, &FlexGrid::KeyDown, [&](int &code, int) { codes << code; });
    auto b = QObject::connect(&grid, &FlexGrid::KeyPress, [&](int &ascii) { typed << ascii; });
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(codes, QList<int>({113, 65}));
    EXPECT_EQ(typed, QList<int>({'a'}));

    // Return goes on to the window unless KeyPress drops it.
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(&grid, &ret);
    EXPECT_FALSE(ret.isAccepted());
    EXPECT_EQ(typed.last(), 13);
    QObject::disconnect(b);
    QObject::connect(&grid, &FlexGrid::KeyPress, [](int &ascii) { ascii = 0; });
    QKeyEvent ret2(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(&grid, &ret2);
    EXPECT_TRUE(ret2.isAccepted());
    // KeyDown setting the code to 0 stops the move.
    QObject::disconnect(a);
    QObject::connect(&grid, &FlexGrid::KeyDown, [](int &code, int) { code = 0; });
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 3);
}

TEST_F(Gitter, CellFormatsAreSetWithoutMovingTheCurrentCell)
{
    fill(3);
    EXPECT_EQ(grid.cellBackColorAt(2, 1), plat::vbcolor::WindowBackground);
    EXPECT_EQ(grid.cellBackColorAt(0, 1), plat::vbcolor::ButtonFace);
    grid.setCellBackColorAt(2, 1, 0xADFF95);
    grid.setCellFontBoldAt(3, 2, true);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.cellBackColorAt(2, 1), 0xADFF95);
    EXPECT_TRUE(grid.cellFontBoldAt(3, 2));
    EXPECT_FALSE(grid.cellFontBoldAt(3, 1));
    grid.setCellBackColor(0xFFFFFF);
    EXPECT_EQ(grid.cellBackColorAt(1, 0), 0xFFFFFF);
    // Formats travel with their rows.
    grid.RemoveItem(1);
    EXPECT_EQ(grid.cellBackColorAt(1, 1), 0xADFF95);
    EXPECT_TRUE(grid.cellFontBoldAt(2, 2));
}

TEST_F(Gitter, TopRowScrollsAsFarAsTheGridStaysFullAndPositionsAreInTwips)
{
    fill(200);
    grid.setTopRow(50);
    EXPECT_EQ(grid.TopRow(), 50);
    EXPECT_EQ(grid.RowPos(50), FlexGrid::DefaultRowHeight);
    EXPECT_EQ(grid.RowPos(51), 2 * FlexGrid::DefaultRowHeight);
    EXPECT_EQ(grid.RowPos(49), 0);
    grid.setTopRow(200);
    const int top = grid.TopRow();
    EXPECT_LT(top, 200);
    EXPECT_GT(top, 150);
    // The last row is shown at the bottom, the one above the top row is not.
    const int bottom = plat::twipsToPixels(grid.RowPos(200) + grid.RowHeight(200));
    EXPECT_LE(bottom, grid.viewport()->height());
    EXPECT_GT(bottom + plat::twipsToPixels(grid.RowHeight(top - 1)), grid.viewport()->height());

    grid.setTopRow(1);
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 2000);
    EXPECT_EQ(grid.ColPos(1), 0);
    EXPECT_EQ(grid.ColPos(2), 2000);
    EXPECT_EQ(grid.ColWidth(2), FlexGrid::DefaultColWidth);

    double x = -1, y = -1;
    QObject::connect(&grid, &FlexGrid::MouseDown, [&](int, int, double X, double Y) { x = X; y = Y; });
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_DOUBLE_EQ(x, 20 * plat::twipsPerPixel());
    EXPECT_DOUBLE_EQ(y, 30 * plat::twipsPerPixel());
    EXPECT_EQ(grid.MouseCol(), 1); // column 0 is hidden
    EXPECT_EQ(grid.Row(), 1);

    // The user's keys keep the current cell in view.
    grid.setFocus();
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.Row(), 41);
    EXPECT_GT(grid.TopRow(), 1);
    EXPECT_LE(plat::twipsToPixels(grid.RowPos(41) + grid.RowHeight(41)), grid.viewport()->height());
}

TEST_F(Gitter, GenericSortComparesNumbersAsNumbersAndKeepsEqualRows)
{
    grid.setRows(1);
    for (const char *line : {"a\tBerg\t10", "b\t\t9", "c\tapfel\t1.000,5", "d\tÄpfel\t-3", "e\tBerg\t2"})
        grid.AddItem(QString::fromUtf8(line));
    grid.setCol(2);
    grid.setSort(FlexGrid::flexSortGenericAscending);
    QStringList order;
    for (int r = 1; r < grid.Rows(); ++r)
        order << grid.TextMatrix(r, 0);
    EXPECT_EQ(order, QStringList({"d", "e", "b", "a", "c"}));

    grid.setCol(1);
    grid.setSort(FlexGrid::flexSortGenericDescending);
    order.clear();
    for (int r = 1; r < grid.Rows(); ++r)
        order << grid.TextMatrix(r, 0);
    // Berg rows keep their order (e before a after the number sort).
    EXPECT_EQ(order, QStringList({"e", "a", "d", "c", "b"}));

    // Only the marked rows: rows 1 to 3 by column 0 descending.
    grid.setCol(0);
    grid.setRow(1);
    grid.setRowSel(3);
    grid.setSort(FlexGrid::flexSortGenericDescending);
    order.clear();
    for (int r = 1; r < grid.Rows(); ++r)
        order << grid.TextMatrix(r, 0);
    EXPECT_EQ(order, QStringList({"e", "d", "a", "c", "b"}));
}

// The texts of all cells share one store; every way of changing cells, rows
// and columns, many times over (so that the store is rewritten on the way),
// must leave each cell with what was written last, as a plain table of texts
// says it holds.
TEST(GitterSpeicher, JedeZelleBehältWasZuletztHineinkamDurchAlleÄnderungenHindurch)
{
    FlexGrid grid;
    grid.setFixedCols(0);
    grid.setCols(4);
    grid.setRows(1);
    std::vector<QStringList> modell(1, QStringList(4, QString()));
    const auto zeilenText = [](const QStringList &z) { return z.join(QLatin1Char('|')).toStdString(); };
    const auto vergleichen = [&](int schritt, const char *was) {
        ASSERT_EQ(grid.Rows(), int(modell.size())) << schritt << " " << was;
        ASSERT_EQ(grid.Cols(), int(modell[0].size())) << schritt << " " << was;
        for (int r = 0; r < grid.Rows(); ++r)
            ASSERT_EQ(zeilenText(zeileDesGitters(grid, r)), zeilenText(modell[size_t(r)]))
                << "Schritt " << schritt << " (" << was << "), Zeile " << r;
    };
    std::mt19937 zufall(4711);
    const auto zahl = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    const QString zeichen = QString::fromUtf8("abcXYZ äöüß€ 0123456789,.-");
    const auto text = [&] {
        QString t;
        for (int i = zahl(0, 3) == 0 ? 0 : zahl(1, 40); i > 0; --i)
            t += zeichen.at(zahl(0, int(zeichen.size()) - 1));
        return t;
    };
    for (int schritt = 0; schritt < 4000; ++schritt) {
        const int spalten = int(modell[0].size());
        const int was = zahl(0, 99);
        if (was < 55) {
            const int r = zahl(0, int(modell.size()) - 1), c = zahl(0, spalten - 1);
            const QString t = text();
            grid.setTextMatrix(r, c, t);
            modell[size_t(r)][c] = t;
            vergleichen(schritt, "setTextMatrix");
        } else if (was < 70) {
            QStringList teile;
            for (int i = zahl(1, spalten + 1); i > 0; --i)
                teile << text();
            const int an = zahl(0, 2) == 0 ? -1 : zahl(1, int(modell.size()));
            grid.AddItem(teile.join(QLatin1Char('\t')), an);
            QStringList zeile(spalten, QString());
            for (int c = 0; c < spalten && c < int(teile.size()); ++c)
                zeile[c] = teile[c];
            modell.insert(an == -1 ? modell.end() : modell.begin() + an, zeile);
            vergleichen(schritt, "AddItem");
        } else if (was < 78 && modell.size() > 2) {
            const int r = zahl(1, int(modell.size()) - 1);
            grid.RemoveItem(r);
            modell.erase(modell.begin() + r);
            vergleichen(schritt, "RemoveItem");
        } else if (was < 86) {
            const int n = zahl(1, 60);
            grid.setRows(n);
            modell.resize(size_t(n), QStringList(spalten, QString()));
            vergleichen(schritt, "setRows");
        } else if (was < 91) {
            const int n = zahl(1, 7);
            grid.setCols(n);
            for (QStringList &z : modell) {
                while (int(z.size()) > n)
                    z.removeLast();
                while (int(z.size()) < n)
                    z << QString();
            }
            vergleichen(schritt, "setCols");
        } else if (was < 93) {
            grid.Clear();
            for (QStringList &z : modell)
                z.fill(QString());
            vergleichen(schritt, "Clear");
        } else if (modell.size() > 2) {
            // A sort by column 0, after every data row got a number there.
            std::vector<int> nummern;
            for (size_t r = 1; r < modell.size(); ++r) {
                nummern.push_back(zahl(-500, 500));
                grid.setTextMatrix(int(r), 0, QString::number(nummern.back()));
                modell[r][0] = QString::number(nummern.back());
            }
            grid.setCol(0);
            grid.setColSel(0);
            grid.setRow(1);
            grid.setSort(FlexGrid::flexSortGenericAscending);
            std::stable_sort(modell.begin() + 1, modell.end(),
                             [](const QStringList &a, const QStringList &b) { return a[0].toInt() < b[0].toInt(); });
            vergleichen(schritt, "setSort");
        }
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // One cell written over and over with longer and shorter texts, until
    // most of the store is unused and it is rewritten.
    grid.setRows(3);
    grid.setCols(2);
    modell.assign(3, QStringList(2, QString()));
    for (int i = 0; i < 2000; ++i) {
        const int r = i % 3, c = (i / 3) % 2;
        const QString t = QString((i / 6) % 2 ? 40 : 1, QChar(u'a' + i % 26)) + QString::number(i);
        grid.setTextMatrix(r, c, t);
        modell[size_t(r)][c] = t;
        vergleichen(i, "immer wieder");
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace

// --- the fill from a data-layer result ------------------------------------------

#include "platform/db/recordset.h"
#include "platform/gui/flexgriddata.h"

#include <QTemporaryDir>

namespace {

// A grid without fixed columns, filled from the statements of a database
// of its own.
class GitterDaten : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.setFixedCols(0);
        data.setDatabase(&db);
    }

    QTemporaryDir dir;
    plat::db::Database db = plat::db::Database::create(dir.filePath("t.mdb"));
    FlexGrid grid;
    plat::FlexGridData data{grid};
};

TEST_F(GitterDaten, DieAbfrageFuelltKopfzeileUndZeilenUndRefreshLiestNeu)
{
    db.execute("CREATE TABLE t (ID INTEGER, Name TEXT, Tag DATE_TEXT, Ja YESNO_INT, Betrag DOUBLE)");
    db.execute("INSERT INTO t VALUES (1, 'Neujahr', '2026-01-01 00:00:00', -1, 1.5)");
    db.execute("INSERT INTO t VALUES (2, NULL, NULL, 0, NULL)");

    grid.setColWidth(0, 0);
    data.setRecordSource("SELECT ID, Name AS Feiertag, Tag AS Datum, Ja, Betrag FROM t WHERE ID >= ? ORDER BY ID", {1});
    data.Refresh();
    EXPECT_EQ(data.RecordCount(), 2);
    ASSERT_EQ(grid.Rows(), 3);
    ASSERT_EQ(grid.Cols(), 5);
    QStringList kopf, zeile1, zeile2;
    for (int c = 0; c < 5; ++c) {
        kopf << grid.TextMatrix(0, c);
        zeile1 << grid.TextMatrix(1, c);
        zeile2 << grid.TextMatrix(2, c);
    }
    EXPECT_EQ(kopf, QStringList({"ID", "Feiertag", "Datum", "Ja", "Betrag"}));
    EXPECT_EQ(zeile1, QStringList({"1", "Neujahr", "01.01.2026", "Wahr", "1,5"}));
    EXPECT_EQ(zeile2, QStringList({"2", "", "", "Falsch", ""}));
    EXPECT_EQ(grid.ColWidth(0), 0); // widths stay

    // A refill starts at the first data cell, without events, and without
    // the previous fill's formats.
    grid.setRow(2);
    grid.setCol(3);
    grid.setCellBackColor(0xADFF95);
    int ereignisse = 0;
    QObject::connect(&grid, &FlexGrid::SelChange, [&] { ++ereignisse; });
    db.execute("DELETE FROM t WHERE ID = 1");
    data.Refresh();
    EXPECT_EQ(ereignisse, 0);
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), 0);
    EXPECT_EQ(grid.TextMatrix(1, 0), "2");
    EXPECT_EQ(grid.cellBackColorAt(1, 3), grid.BackColor());

    // An empty result leaves the heading row alone; the next rows start at row 1.
    db.execute("DELETE FROM t");
    data.Refresh();
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.TextMatrix(0, 1), "Feiertag");
    grid.setRowSel(0);
    db.execute("INSERT INTO t VALUES (3, 'x', NULL, 0, 2)");
    data.Refresh();
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.RowSel(), 1);

    // A failing statement reaches the caller and leaves the grid as it was.
    data.setRecordSource("SELECT Unbekannt FROM t");
    EXPECT_THROW(data.Refresh(), plat::VbError);
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.TextMatrix(1, 1), "x");
}

// Texts go into the grid straight from the result; what is shown must stay
// what the field's value shows, where a text is a date and where it is not.
TEST_F(GitterDaten, TexteUndDatenZeigenWasDerWertZeigt)
{
    db.execute("CREATE TABLE t (ID INTEGER, Name TEXT, Tag DATE_TEXT, Notiz MEMO)");
    db.execute("INSERT INTO t VALUES (1, '2026-03-04 05:06:07', '2026-03-04 00:00:00', 'Zimmer ü/ß')");
    db.execute("INSERT INTO t VALUES (2, '', 'kein Datum', NULL)");
    db.execute("INSERT INTO t VALUES (3, 'kurz', NULL, '1234567890123456789')");

    data.setRecordSource("SELECT Name, Tag, Notiz, MAX(Tag, '') AS Ausdruck, Name || '' AS Textausdruck, "
                         "Notiz || '' AS Zahlenausdruck FROM t ORDER BY ID");
    data.Refresh();
    ASSERT_EQ(grid.Rows(), 4);
    const QStringList erwartet[] = {
        {"2026-03-04 05:06:07", "04.03.2026", "Zimmer ü/ß", "04.03.2026", "04.03.2026 05:06:07", "Zimmer ü/ß"},
        {"", "kein Datum", "", "kein Datum", "", ""},
        {"kurz", "", "1234567890123456789", "", "kurz", "1234567890123456789"},
    };
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(zeileDesGitters(grid, r + 1), erwartet[r]) << "Zeile " << r + 1;
}

// Integers go into the grid as their digits; where the field's type reads
// one as Yes/No or as a number with a fraction, its value's text stays.
TEST_F(GitterDaten, GanzzahlenZeigenWasDerWertZeigt)
{
    db.execute("CREATE TABLE t (ID INTEGER, Groß INTEGER, Ja YESNO_INT, Betrag DOUBLE, Tag DATE_TEXT)");
    db.execute("INSERT INTO t VALUES (1, -2147483648, -1, 3, 5)");
    db.execute("INSERT INTO t VALUES (2, 9223372036854775807, 0, -0.5, NULL)");
    db.execute("INSERT INTO t VALUES (-3, -9223372036854775808, 1, 1e20, NULL)");

    data.setRecordSource("SELECT ID, Groß, Ja, Betrag, Tag, ID * 4294967296 AS Ausdruck, ID = 1 AS Vergleich FROM t "
                         "ORDER BY ABS(ID)");
    data.Refresh();
    ASSERT_EQ(grid.Rows(), 4);
    const QStringList erwartet[] = {
        {"1", "-2147483648", "Wahr", "3", "5", "4294967296", "1"},
        {"2", "9223372036854775807", "Falsch", "-0,5", "", "8589934592", "0"},
        {"-3", "-9223372036854775808", "Wahr", "1E+20", "", "-12884901888", "0"},
    };
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(zeileDesGitters(grid, r + 1), erwartet[r]) << "Zeile " << r + 1;
}

// Days go into the grid without their date and time value; what shows must
// stay what the value shows, for the two stored forms, a day that does not
// exist, a time of day and an expression.
TEST_F(GitterDaten, TageZeigenWasDerWertZeigt)
{
    db.execute("CREATE TABLE t (ID INTEGER, Tag DATE_TEXT, Name TEXT)");
    for (const char *tag : {"2026-03-04 00:00:00", "2026-03-04", "2026-02-30 00:00:00", "2026-03-04 00:00:01",
                            "1899-12-30 00:00:00", "0100-01-01 00:00:00", "2026-3-04 00:00:0"})
        db.execute("INSERT INTO t VALUES ((SELECT COUNT(*) FROM t), ?, ?)", {QString::fromUtf8(tag), QString::fromUtf8(tag)});

    data.setRecordSource("SELECT Tag, Name || '' AS Ausdruck, substr(Name, 1, 10) AS Kurz FROM t ORDER BY ID");
    data.Refresh();
    ASSERT_EQ(grid.Rows(), 8);
    const QStringList erwartet[] = {
        {"04.03.2026", "04.03.2026", "2026-03-04"},
        {"04.03.2026", "2026-03-04", "2026-03-04"},
        {"2026-02-30 00:00:00", "2026-02-30 00:00:00", "2026-02-30"},
        {"04.03.2026 00:00:01", "04.03.2026 00:00:01", "2026-03-04"},
        {"00:00:00", "00:00:00", "1899-12-30"},
        {"01.01.0100", "01.01.0100", "0100-01-01"},
        {"2026-3-04 00:00:0", "2026-3-04 00:00:0", "2026-3-04 "},
    };
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(zeileDesGitters(grid, r + 1), erwartet[r]) << "Zeile " << r + 1;
}

// Texts are decoded from the result's bytes into the grid; whatever bytes a
// text field holds (a leading byte order mark, characters outside the basic
// plane, sequences that are no UTF-8), the grid shows what the value reads.
TEST_F(GitterDaten, TexteAusDenBytesSindWasDerWertLiest)
{
    db.execute("CREATE TABLE t (ID INTEGER, Name TEXT)");
    const char *bytes[] = {"EFBBBF41", "41EFBBBF", "F09F9880", "41C328", "C3", "E282", "ED A080", "C3A4C3B6"};
    int id = 0;
    for (const char *hex : bytes)
        db.execute(QStringLiteral("INSERT INTO t VALUES (%1, CAST(x'%2' AS TEXT))")
                       .arg(++id)
                       .arg(QString::fromLatin1(hex).remove(QLatin1Char(' '))));

    data.setRecordSource("SELECT Name FROM t ORDER BY ID");
    data.Refresh();
    ASSERT_EQ(grid.Rows(), id + 1);
    plat::db::Recordset rs = db.openRecordset("SELECT Name FROM t ORDER BY ID");
    for (int r = 1; !rs.eof(); rs.moveNext(), ++r)
        EXPECT_EQ(grid.TextMatrix(r, 0), rs.value(0).toString()) << bytes[r - 1];
}

// A long fill takes room for its rest by the measure of its first rows; the
// rows after them may be longer or shorter than those, and every cell shows
// its own text, also after later writes and a refill.
TEST_F(GitterDaten, EineLangeFuellungZeigtJedenTextWieLangDieZeilenDanachAuchSind)
{
    const struct {
        const char *fall;
        int vorne, hinten; // characters of the first 1,100 rows and of the rest
    } fälle[] = {{"danach länger", 1, 60}, {"danach kürzer", 50, 0}, {"gleich lang", 7, 7}};
    const auto erwartet = [](int länge, int nr) { return QString(länge, QChar(u'ä')) + QString::number(nr); };
    for (const auto &f : fälle) {
        // Each case the first fill of a grid of its own.
        FlexGrid gitter;
        gitter.setFixedCols(0);
        plat::FlexGridData daten(gitter);
        daten.setDatabase(&db);
        daten.setRecordSource("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                             "SELECT i AS Nr, replace(hex(zeroblob(CASE WHEN i <= 1100 THEN ? ELSE ? END)), '00', 'ä') "
                             "|| i AS Text FROM n",
                             {f.vorne, f.hinten});
        daten.Refresh();
        ASSERT_EQ(gitter.Rows(), 3001) << f.fall;
        for (int r = 1; r <= 3000; ++r) {
            ASSERT_EQ(gitter.TextMatrix(r, 0), QString::number(r)) << f.fall << " " << r;
            ASSERT_EQ(gitter.TextMatrix(r, 1), erwartet(r <= 1100 ? f.vorne : f.hinten, r)) << f.fall << " " << r;
        }
        gitter.setTextMatrix(3000, 1, QString(100, QLatin1Char('z')));
        gitter.setTextMatrix(1, 1, QStringLiteral("a"));
        EXPECT_EQ(gitter.TextMatrix(3000, 1), QString(100, QLatin1Char('z'))) << f.fall;
        EXPECT_EQ(gitter.TextMatrix(2999, 1), erwartet(f.hinten, 2999)) << f.fall;
        EXPECT_EQ(gitter.TextMatrix(1, 1), QStringLiteral("a")) << f.fall;
        EXPECT_EQ(gitter.TextMatrix(2, 1), erwartet(f.vorne, 2)) << f.fall;

        daten.setRecordSource("SELECT 'kurz' AS Nr, 'x' AS Text");
        daten.Refresh();
        ASSERT_EQ(gitter.Rows(), 2) << f.fall;
        EXPECT_EQ(gitter.TextMatrix(1, 0), QStringLiteral("kurz")) << f.fall;
        EXPECT_EQ(gitter.TextMatrix(1, 1), QStringLiteral("x")) << f.fall;
        EXPECT_EQ(gitter.TextMatrix(0, 1), QStringLiteral("Text")) << f.fall;
    }
}

} // namespace

namespace {
TEST(GitterVerdeckt, TopRowBleibtBeimZeigen)
{
    FlexGrid grid;
    grid.setGeometry(0, 0, 300, 133);
    grid.setRows(1);
    for (int i = 1; i <= 20; ++i)
        grid.AddItem(QString::number(i));
    grid.setTopRow(14);
    EXPECT_EQ(grid.TopRow(), 14);
    grid.show();
    EXPECT_EQ(grid.TopRow(), 14);
    grid.resize(300, 134);
    EXPECT_EQ(grid.TopRow(), 14);
}
} // namespace
