// The flexible grid of the windows: a read-only table of texts with fixed
// heading rows and columns at the top and left, a current cell, a marked
// range, column widths and row heights in twips, an alignment per column, and
// a background colour and bold type per cell. Its properties and events keep
// the names and numbers the windows were written against (Rows, TextMatrix,
// Row, RowSel, TopRow, ColWidth, CellBackColor, Click, SelChange, LeaveCell …).
//
// The texts of all cells lie one after the other in one store, each cell
// knowing where its text begins and how long it is, and the grid paints only
// the cells in view, so that lists of tens of thousands of rows fill, scroll
// and empty fast: a fill allocates no string per cell, and emptying the grid
// frees a few large blocks instead of one string per cell.
//
// Rows and columns are counted from 0, fixed ones included: with one fixed row
// the data rows are 1 to Rows() - 1, and Rows() == FixedRows() means that the
// grid holds no data row. Widths and heights are in twips (1440 to the inch)
// through the foundation's conversion (platform/core/twips.h); a column of
// width 0 is hidden. Every row is 240 twips high unless RowHeight says else,
// so a point less than 240 twips below the top edge lies on the heading row.
// Positions (mouse events, ColPos, RowPos) are in twips from the top left
// corner of the cell area (inside the grid's border).
//
// The current cell (Row, Col) and the other end of the marked range (RowSel,
// ColSel) may be set by the program to any cell, fixed ones included; the user
// moves them over the data cells only. Events, as signals:
// - a move of the current cell, by the program, the left mouse button or a
//   key: LeaveCell while the old cell is still current, then EnterCell,
//   RowColChange and SelChange; a change of the marked range alone (dragging
//   with the left button, Shift with a key, setting RowSel or ColSel) gives
//   SelChange. A handler may refill the grid meanwhile: the move then goes on
//   to the cell asked for, kept within the grid.
// - a left click on a data cell: MouseDown, the move above, MouseUp, Click.
//   Another button moves nothing: MouseDown and MouseUp only. A press on a
//   fixed cell or below the last row moves nothing either; a left one still
//   ends with Click. A double click: MouseDown, MouseUp, Click, DblClick,
//   MouseUp.
// - keys: KeyDown with the VB key code, then KeyPress with the character for
//   a typed character, Return (13), Backspace (8) and Escape (27); a handler
//   that sets the code to 0 drops the key. The cursor keys, Page Up/Down and
//   Home/End only move the current cell (Shift widens the marked range);
//   Return and Escape go on to the window (its default and cancel buttons)
//   unless KeyPress dropped them.
// - GotFocus when the grid receives the focus.
// Setting Row or Col makes the marked range the current cell alone; neither
// scrolls (TopRow and LeftCol do). The user's moves keep the current cell in
// view.
#pragma once

#include <QAbstractScrollArea>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <functional>
#include <vector>

namespace plat {

class FlexGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Alignment values of ColAlignment, as VB numbers them.
    enum Alignment {
        flexAlignLeftTop = 0,
        flexAlignLeftCenter = 1,
        flexAlignLeftBottom = 2,
        flexAlignCenterTop = 3,
        flexAlignCenterCenter = 4,
        flexAlignCenterBottom = 5,
        flexAlignRightTop = 6,
        flexAlignRightCenter = 7,
        flexAlignRightBottom = 8,
        flexAlignGeneral = 9, // texts left, numbers right
    };
    // Whether the user may drag the right edge of a column in a fixed row to
    // change its width.
    enum AllowUserResizingSettings { flexResizeNone = 0, flexResizeColumns = 1 };
    // Sort settings; the programs use the generic ones.
    enum SortSetting {
        flexSortNone = 0,
        flexSortGenericAscending = 1,
        flexSortGenericDescending = 2,
    };
    // The default width of a column in twips.
    static constexpr int DefaultColWidth = 960;
    // The default height of a row in twips.
    static constexpr int DefaultRowHeight = 240;

    explicit FlexGrid(QWidget *parent = nullptr);
    ~FlexGrid() override;

    // --- size --------------------------------------------------------------
    // Rows and columns, fixed ones included. Added rows and columns are empty;
    // the current cell and the marked range stay within the grid.
    // Throws VbError 30009 (Rows) or 30010 (Cols) for a count below the fixed
    // count or below 0.
    int Rows() const { return int(rows_.size()); }
    void setRows(int rows);
    int Cols() const { return cols_; }
    void setCols(int cols);
    // A new grid has 2 rows and 2 columns, one of each fixed.
    // The fixed rows at the top and the fixed columns at the left: painted as headings, never scrolled, never entered by the user.
    // Throws VbError 30009 / 30010 when the count exceeds Rows / Cols.
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int n);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int n);
    // A fixed row that takes typed filter texts (-1, the default: none): a
    // left click into one of its cells makes that cell's column the current
    // column, the current row staying, so that what is typed next goes under
    // the column clicked.
    int FilterRow() const { return filterRow_; }
    void setFilterRow(int row) { filterRow_ = row; }

    // --- content -----------------------------------------------------------
    // The text of a cell. Throws VbError 381 for a row or column outside the
    // grid.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // The same with the text as UTF-8 bytes (read as QString::fromUtf8 reads
    // them), for fills from stored texts: an ASCII text goes into the store
    // without a string made for it.
    void setTextMatrixUtf8(int row, int col, QByteArrayView utf8);
    // The characters the cells' texts take in the store, and room for that
    // many more at its end, so that a fill of known size grows it once
    // instead of doubling it step by step.
    size_t textCharacters() const { return textsUsed_ - unusedChars_; }
    void reserveTexts(size_t characters);
    // The text of the current cell.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString &text) { setTextMatrix(row_, col_, text); }
    // The format text: sections separated by "|", one per column, each
    // beginning with an optional alignment marker ("<" left, "^" centred,
    // ">" right) followed by the heading. Setting it makes the grid that many
    // columns wide, writes the headings into row 0 (when there is a fixed row),
    // sets each marked column's alignment and each column's width to fit its
    // heading.
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString &format);
    // Empties every cell's text, colour and type; the size, widths, current
    // cell and marked range stay.
    void Clear();
    // Adds a row whose cells, from column 0, take the tab-separated parts of
    // `item`, at row `index`, or after the last row when index is -1.
    // Throws VbError 30009 for an index outside 0 … Rows.
    void AddItem(const QString &item, int index = -1);
    // Removes row `index`. Throws VbError 30009 for a row outside the grid and
    // 30015 for the last data row when there are fixed rows.
    void RemoveItem(int index);

    // --- layout (twips) ----------------------------------------------------
    // The width of a column; 0 hides it, -1 gives the default width.
    // Throws VbError 381 for a column outside the grid.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // The height of a row; -1 gives the default height.
    // Throws VbError 381 for a row outside the grid.
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // The alignment of a column's cells (Alignment; flexAlignGeneral at
    // first). Throws VbError 381 for a column outside the grid, 380 for a
    // value outside 0 … 9.
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // The left edge of a column and the top edge of a row, in twips from the
    // cell area's top left corner as shown now: fixed columns from 0, the
    // others counted from the first shown one (negative when scrolled out to
    // the left). Throws VbError 381 outside the grid.
    int ColPos(int col) const;
    int RowPos(int row) const;

    // --- current cell, marked range, scrolling ------------------------------
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    // The other end of the marked range (equal to Row / Col: nothing marked).
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);
    // The first data row and column shown below and right of the fixed ones.
    // Setting them scrolls as far as the grid can: the last row (column)
    // comes no higher (further left) than the last place at which the grid is
    // still full. Throws VbError 30009 / 30010 for a row / column that is
    // fixed or outside the grid.
    int TopRow() const { return topRow_; }
    void setTopRow(int row);
    int LeftCol() const { return leftCol_; }
    void setLeftCol(int col);
    // Makes the first data cell current with nothing marked and shows the
    // first rows and columns, without events (for a refill from data).
    void resetPosition();
    // The cell under the pointer at the last mouse event (-1 outside the
    // cells).
    int MouseRow() const { return mouseRow_; }
    int MouseCol() const { return mouseCol_; }

    // --- cell format --------------------------------------------------------
    // The background of a cell as a VB colour number, the grid's BackColor
    // (BackColorFixed for a fixed cell) when none was set; and whether its
    // text is bold. Setting them changes neither the current cell nor the
    // marked range. Throw VbError 381 outside the grid.
    qint32 cellBackColorAt(int row, int col) const;
    void setCellBackColorAt(int row, int col, qint32 color);
    bool cellFontBoldAt(int row, int col) const;
    // Whether the text of cell (row, col) shows whole in its column's width
    // as the grid draws it (a column of width 0 shows nothing and counts as
    // fitting).
    bool cellTextFits(int row, int col) const;
    // The pixels a text has in column `col`, inside the cell's margins.
    int cellTextRoom(int col) const;
    // The width in twips a column needs to show `text` whole, in the grid's
    // font (bold or not).
    int textWidth(const QString &text, bool bold = false) const;
    void setCellFontBoldAt(int row, int col, bool bold);
    // The same for the current cell.
    qint32 CellBackColor() const { return cellBackColorAt(row_, col_); }
    void setCellBackColor(qint32 color) { setCellBackColorAt(row_, col_, color); }
    bool CellFontBold() const { return cellFontBoldAt(row_, col_); }
    void setCellFontBold(bool bold) { setCellFontBoldAt(row_, col_, bold); }
    // Colours of the data cells, of the fixed cells and of the area outside
    // the cells (VB colour numbers).
    qint32 BackColor() const { return backColor_; }
    void setBackColor(qint32 color);
    qint32 BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(qint32 color);
    qint32 BackColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(qint32 color);

    // --- sorting, painting --------------------------------------------------
    // Sorts the rows Row … RowSel (all data rows when the two are equal) by
    // the columns Col … ColSel, the leftmost first. The generic sort compares
    // two texts as numbers when both read as German numbers, else as texts in
    // German order; equal rows keep their order. Throws VbError 380 for
    // another setting than those of SortSetting.
    void setSort(int setting);
    // The order of two texts for the generic sort (negative, 0 or positive);
    // empty (the default) is the German collation, case-sensitive. A list
    // that sorts like its database sets the data layer's order here.
    using TextVergleich = std::function<int(const QString &, const QString &)>;
    void setTextCompare(TextVergleich vergleich) { textVergleich_ = std::move(vergleich); }
    // False stops painting (for many changes in a row); True paints again.
    bool Redraw() const { return redraw_; }
    void setRedraw(bool redraw);

    // The user's resizing (flexResizeNone at first). A drag on a column
    // edge raises no mouse events: it is no click.
    int AllowUserResizing() const { return allowResizing_; }
    void setAllowUserResizing(int setting);

    QSize sizeHint() const override;

signals:
    void Click();
    void DblClick();
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();
    void GotFocus();
    // Button: 1 left, 2 right, 4 middle (the buttons held, for MouseMove);
    // Shift: 1 Shift, 2 Ctrl, 4 Alt; X, Y in twips (see above).
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseMove(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    // The VB key code (vbKeyReturn 13, vbKeyDown 40, vbKeyF2 113 …) and Shift.
    void KeyDown(int &KeyCode, int Shift);
    // The character typed.
    void KeyPress(int &KeyAscii);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    TextVergleich textVergleich_;
    struct CellFormat {
        qint32 back = -1; // -1: the grid's colour
        bool bold = false;
    };
    // Where the text of a cell lies in texts_ (length 0: empty).
    struct TextRef {
        quint32 start = 0;
        quint32 length = 0;
    };
    struct RowData {
        size_t slot = 0;                 // its cells are refs_[slot * cols_ …]
        std::vector<CellFormat> formats; // empty until a cell gets a format
        int height = -1;                 // twips; -1 the default
    };
    struct ColData {
        int width = -1; // twips; -1 the default
        int alignment = flexAlignGeneral;
    };

    void checkRow(int row) const
    {
        if (row < 0 || row >= Rows())
            badIndex();
    }
    void checkCol(int col) const
    {
        if (col < 0 || col >= cols_)
            badIndex();
    }
    [[noreturn]] static void badIndex();
    // Inserts `count` empty rows at `at`, each with cells of its own.
    void insertRows(int at, int count);
    TextRef &ref(int row, int col) { return refs_[rows_[size_t(row)].slot * size_t(cols_) + size_t(col)]; }
    const TextRef &ref(int row, int col) const { return refs_[rows_[size_t(row)].slot * size_t(cols_) + size_t(col)]; }
    // The text of a cell as it lies in the store (valid until the next change).
    QStringView cellView(int row, int col) const;
    // Room for `length` more characters at the end of the store; its start.
    // Throws VbError 7 when the store cannot take them.
    quint32 appendRoom(size_t length);
    // Writes a text of UTF-16 units (or ASCII bytes) into a cell.
    template <typename Char>
    void writeCell(int row, int col, const Char *text, size_t length);
    // Whether at least half of the store (beyond a few pages) is no longer used.
    bool textsSparse() const { return unusedChars_ > 4096 && unusedChars_ * 2 > textsUsed_; }
    // Rewrites the store with only the texts and rows still in use, when
    // it is sparse or holds many more row slots than rows.
    void compactIfSparse();
    void compact();
    int rowHeightPx(int row) const;
    int colWidthPx(int col) const;
    int fixedHeightPx() const;
    int fixedWidthPx() const;
    QSize cellArea() const;
    int maxTopRow() const;
    int maxLeftCol() const;
    void keepInGrid();
    void updateScrollBars();
    void repaint_()
    {
        if (redraw_)
            repaintNow();
    }
    void repaintNow();
    // Moves the current cell and the marked range, with the events.
    void moveTo(int row, int col, int rowSel, int colSel);
    void ensureVisible(int row, int col);
    // The cell at a viewport point; -1 for no row or column there.
    int rowAt(int y) const;
    int colAt(int x) const;
    double twipsX(int px) const;
    int vbButtons(Qt::MouseButtons buttons) const;
    int vbShift(Qt::KeyboardModifiers modifiers) const;
    void noteMouse(const QPoint &pos);
    // The data cell nearest to a viewport point, for dragging.
    QPoint dataCellNear(const QPoint &pos) const;
    void pressLeft(const QMouseEvent *event);

    // The column whose right edge lies within a few pixels of x in a fixed
    // row, -1 for none.
    int edgeAt(const QPoint &pos) const;

    std::vector<RowData> rows_;
    std::vector<char16_t> texts_; // the texts of the cells, one after the other, up to textsUsed_
    size_t textsUsed_ = 0;
    std::vector<TextRef> refs_;   // cols_ per row slot
    size_t unusedChars_ = 0;      // characters of texts_ no cell refers to any more
    std::vector<ColData> colData_;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int filterRow_ = -1;
    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
    int topRow_ = 0, leftCol_ = 0;
    int mouseRow_ = -1, mouseCol_ = -1;
    bool dragging_ = false;
    int allowResizing_ = flexResizeNone;
    int resizing_ = -1;  // the column whose width the user drags
    int resizeStartX_ = 0, resizeStartWidth_ = 0;
    bool rowParked_ = false, colParked_ = false; // see keepInGrid
    bool pendingDoubleRelease_ = false; // the release after a double click ends no click
    bool redraw_ = true;
    bool syncingScroll_ = false;
    qint32 backColor_;
    qint32 backColorFixed_;
    qint32 backColorBkg_;
    QString formatString_;
};

} // namespace plat
