#include "platform/gui/flexgrid.h"

#include "platform/gui/controlevents.h"

#include "platform/core/error.h"
#include "platform/core/twips.h"
#include "platform/core/vbnumber.h"

#include <QCollator>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <limits>

namespace plat {

namespace {

constexpr int kCellMargin = 3; // pixels of text inside a cell's edge

const char16_t *chars(const QString &text) { return reinterpret_cast<const char16_t *>(text.constData()); }

[[noreturn]] void badRow() { throw VbError(30009, QStringLiteral("Ungültiger Wert für Zeile")); }
[[noreturn]] void badCol() { throw VbError(30010, QStringLiteral("Ungültiger Wert für Spalte")); }
[[noreturn]] void badValue() { throw VbError(380, QStringLiteral("Ungültiger Eigenschaftswert")); }

// The VB key code of a Qt key, 0 for keys without one; the digits of the
// number pad have codes of their own (96 …).
int vbKeyCode(const QKeyEvent *event)
{
    const int k = event->key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9 && (event->modifiers() & Qt::KeypadModifier))
        return 96 + (k - Qt::Key_0);
    return vbKeyCodeOf(k);
}

// The character a key types for KeyPress, 0 for none.
int vbKeyAscii(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = event->text();
    if (text.size() == 1 && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127)
        return text.at(0).unicode();
    return 0;
}

Qt::Alignment qtAlignment(int alignment, const QString &text)
{
    Qt::Alignment h = Qt::AlignLeft;
    Qt::Alignment v = Qt::AlignVCenter;
    switch (alignment) {
    case FlexGrid::flexAlignLeftTop: v = Qt::AlignTop; break;
    case FlexGrid::flexAlignLeftBottom: v = Qt::AlignBottom; break;
    case FlexGrid::flexAlignCenterTop: h = Qt::AlignHCenter; v = Qt::AlignTop; break;
    case FlexGrid::flexAlignCenterCenter: h = Qt::AlignHCenter; break;
    case FlexGrid::flexAlignCenterBottom: h = Qt::AlignHCenter; v = Qt::AlignBottom; break;
    case FlexGrid::flexAlignRightTop: h = Qt::AlignRight; v = Qt::AlignTop; break;
    case FlexGrid::flexAlignRightCenter: h = Qt::AlignRight; break;
    case FlexGrid::flexAlignRightBottom: h = Qt::AlignRight; v = Qt::AlignBottom; break;
    case FlexGrid::flexAlignGeneral:
        if (isNumericText(text))
            h = Qt::AlignRight;
        break;
    default: break;
    }
    return h | v;
}

} // namespace

FlexGrid::FlexGrid(QWidget *parent)
    : QAbstractScrollArea(parent),
      backColor_(vbcolor::WindowBackground),
      backColorFixed_(vbcolor::ButtonFace),
      backColorBkg_(vbcolor::ApplicationWorkspace)
{
    QFont f = font();
    f.setPointSizeF(8);
    setFont(f);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cols_ = 2;
    colData_.resize(2);
    insertRows(0, 2);
    fixedRows_ = 1;
    fixedCols_ = 1;
    row_ = rowSel_ = topRow_ = 1;
    col_ = colSel_ = leftCol_ = 1;
    updateScrollBars();
}

FlexGrid::~FlexGrid() = default;

void FlexGrid::insertRows(int at, int count)
{
    if (count <= 0)
        return;
    const size_t firstSlot = cols_ > 0 ? refs_.size() / size_t(cols_) : 0;
    refs_.resize(refs_.size() + size_t(count) * size_t(cols_));
    rows_.insert(rows_.begin() + at, size_t(count), RowData{});
    for (int i = 0; i < count; ++i)
        rows_[size_t(at + i)].slot = firstSlot + size_t(i);
}

// --- the text store ----------------------------------------------------------
// A text written into a cell that held a longer or equal one takes its place;
// a longer one goes to the end of the store. Texts no cell refers to any more
// (overwritten, or of rows and columns removed) stay until at least half of
// the store is unused; then the store is written anew with the texts in use.
// The store keeps the room it once had, so that refilling a list allocates
// nothing.

QStringView FlexGrid::cellView(int row, int col) const
{
    const TextRef &r = ref(row, col);
    return r.length ? QStringView(texts_.data() + r.start, qsizetype(r.length)) : QStringView();
}

void FlexGrid::compactIfSparse()
{
    const size_t plätze = cols_ > 0 ? refs_.size() / size_t(cols_) : 0;
    if (plätze > 2 * rows_.size() + 16 || textsSparse())
        compact();
}

void FlexGrid::compact()
{
    const size_t cols = size_t(cols_);
    size_t used = 0;
    for (const RowData &row : rows_)
        for (size_t c = 0; c < cols; ++c)
            used += refs_[row.slot * cols + c].length;
    std::vector<char16_t> texts;
    texts.reserve(used);
    std::vector<TextRef> refs(rows_.size() * cols);
    for (size_t i = 0; i < rows_.size(); ++i) {
        RowData &row = rows_[i];
        for (size_t c = 0; c < cols; ++c) {
            const TextRef &alt = refs_[row.slot * cols + c];
            if (alt.length == 0)
                continue;
            TextRef &neu = refs[i * cols + c];
            neu.start = quint32(texts.size());
            neu.length = alt.length;
            texts.insert(texts.end(), texts_.data() + alt.start, texts_.data() + alt.start + alt.length);
        }
        row.slot = i;
    }
    // Into the room the store has: the next fill of a list that was emptied
    // finds it ready.
    std::copy(texts.begin(), texts.end(), texts_.begin());
    textsUsed_ = texts.size();
    refs_.assign(refs.begin(), refs.end());
    unusedChars_ = 0;
}

quint32 FlexGrid::appendRoom(size_t length)
{
    constexpr size_t kMost = std::numeric_limits<quint32>::max();
    if (textsSparse() || textsUsed_ + length > kMost)
        compact();
    if (textsUsed_ + length > kMost)
        throw VbError(7, QStringLiteral("Nicht genügend Speicher"));
    const size_t start = textsUsed_;
    if (start + length > texts_.size())
        texts_.resize(std::min(kMost, std::max({start + length, 2 * texts_.size(), size_t(4096)})));
    textsUsed_ = start + length;
    return quint32(start);
}

void FlexGrid::reserveTexts(size_t characters)
{
    // Exactly that room: a store that already holds it stays as it is. Beyond
    // what the store can address, the writes themselves fail.
    const size_t wanted = textsUsed_ + std::min(characters, std::numeric_limits<quint32>::max() - textsUsed_);
    if (wanted > texts_.size())
        texts_.resize(wanted);
}

template <typename Char>
void FlexGrid::writeCell(int row, int col, const Char *text, size_t length)
{
    TextRef &r = ref(row, col);
    if (length <= r.length) {
        std::copy(text, text + length, texts_.data() + r.start);
        unusedChars_ += r.length - length;
        r.length = quint32(length);
        return;
    }
    unusedChars_ += r.length;
    r = TextRef{};
    const quint32 start = appendRoom(length); // may rewrite the store
    std::copy(text, text + length, texts_.data() + start);
    ref(row, col) = TextRef{start, quint32(length)};
}

void FlexGrid::badIndex()
{
    throw VbError(381, QStringLiteral("Ungültiger Index für Eigenschaftenfeld"));
}

// --- size ------------------------------------------------------------------

void FlexGrid::setRows(int rows)
{
    if (rows < 0 || rows < fixedRows_)
        badRow();
    if (rows < Rows()) {
        rows_.erase(rows_.begin() + rows, rows_.end());
        compactIfSparse();
    } else {
        insertRows(Rows(), rows - Rows());
    }
    keepInGrid();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 0 || cols < fixedCols_)
        badCol();
    if (cols != cols_) {
        // The cells of each row anew, the texts of columns cut off unused.
        const size_t alt = size_t(cols_), neu = size_t(cols);
        std::vector<TextRef> refs(rows_.size() * neu);
        for (size_t i = 0; i < rows_.size(); ++i) {
            RowData &row = rows_[i];
            for (size_t c = 0; c < alt; ++c) {
                const TextRef &r = refs_[row.slot * alt + c];
                if (c < neu)
                    refs[i * neu + c] = r;
                else
                    unusedChars_ += r.length;
            }
            row.slot = i;
        }
        refs_.assign(refs.begin(), refs.end());
        cols_ = cols;
    }
    colData_.resize(size_t(cols));
    for (RowData &r : rows_)
        if (!r.formats.empty())
            r.formats.resize(size_t(cols));
    compactIfSparse();
    keepInGrid();
}

void FlexGrid::setFixedRows(int n)
{
    if (n < 0 || n > Rows())
        badRow();
    fixedRows_ = n;
    keepInGrid();
}

void FlexGrid::setFixedCols(int n)
{
    if (n < 0 || n > cols_)
        badCol();
    fixedCols_ = n;
    keepInGrid();
}

// Keeps the current cell, the marked range and the first shown row and column
// inside the grid after its size changed; data cells are preferred when there
// are any.
void FlexGrid::keepInGrid()
{
    auto fitRow = [this](int r) {
        r = std::clamp(r, 0, std::max(0, Rows() - 1));
        return r;
    };
    auto fitCol = [this](int c) { return std::clamp(c, 0, std::max(0, cols_ - 1)); };
    // A current cell pushed into the fixed rows (columns) because no data row
    // (column) was left goes back to the first data row (column) once there
    // is one again.
    if (row_ >= Rows() && Rows() - 1 < std::max(fixedRows_, 1))
        rowParked_ = true;
    if (col_ >= cols_ && cols_ - 1 < std::max(fixedCols_, 1))
        colParked_ = true;
    row_ = fitRow(row_);
    rowSel_ = fitRow(rowSel_);
    col_ = fitCol(col_);
    colSel_ = fitCol(colSel_);
    if (rowParked_ && Rows() > fixedRows_) {
        row_ = rowSel_ = fixedRows_;
        rowParked_ = false;
    }
    if (colParked_ && cols_ > fixedCols_) {
        col_ = colSel_ = fixedCols_;
        colParked_ = false;
    }
    topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, maxTopRow()));
    leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, maxLeftCol()));
    if (redraw_) // else when painting is switched on again
        updateScrollBars();
    repaint_();
}

// --- content ---------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return cellView(row, col).toString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString &text)
{
    checkRow(row);
    checkCol(col);
    writeCell(row, col, chars(text), size_t(text.size()));
    repaint_();
}

void FlexGrid::setTextMatrixUtf8(int row, int col, QByteArrayView utf8)
{
    checkRow(row);
    checkCol(col);
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    const size_t length = size_t(utf8.size());
    unsigned char oben = 0;
    for (size_t i = 0; i < length; ++i)
        oben |= bytes[i];
    if (oben < 0x80) {
        // ASCII, as most texts are: each byte is its character, widened
        // straight into the store.
        writeCell(row, col, bytes, length);
    } else {
        const QString text = QString::fromUtf8(utf8);
        writeCell(row, col, chars(text), size_t(text.size()));
    }
    repaint_();
}

void FlexGrid::setFormatString(const QString &format)
{
    formatString_ = format;
    const QString columnPart = format.section(QLatin1Char(';'), 0, 0);
    const QStringList sections = columnPart.split(QLatin1Char('|'));
    setCols(std::max(int(sections.size()), fixedCols_));
    for (int c = 0; c < int(sections.size()); ++c) {
        QString heading = sections[c];
        if (!heading.isEmpty()) {
            const QChar marker = heading.at(0);
            if (marker == QLatin1Char('<') || marker == QLatin1Char('^') || marker == QLatin1Char('>')) {
                colData_[size_t(c)].alignment = marker == QLatin1Char('<') ? flexAlignLeftCenter
                    : marker == QLatin1Char('^')                          ? flexAlignCenterCenter
                                                                          : flexAlignRightCenter;
                heading.remove(0, 1);
            }
        }
        if (fixedRows_ > 0)
            writeCell(0, c, chars(heading), size_t(heading.size()));
        colData_[size_t(c)].width = textWidth(heading);
    }
    keepInGrid();
}

void FlexGrid::Clear()
{
    textsUsed_ = 0;
    refs_.assign(rows_.size() * size_t(cols_), TextRef{});
    unusedChars_ = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        rows_[i].slot = i;
        rows_[i].formats.clear();
    }
    repaint_();
}

void FlexGrid::AddItem(const QString &item, int index)
{
    if (index < -1 || index > Rows())
        badRow();
    const int row = index == -1 ? Rows() : index;
    insertRows(row, 1);
    // The tab-separated parts into the cells from column 0, straight from the item.
    qsizetype from = 0;
    for (int c = 0; c < cols_; ++c) {
        const qsizetype tab = item.indexOf(QLatin1Char('\t'), from);
        const qsizetype end = tab < 0 ? item.size() : tab;
        if (end > from)
            writeCell(row, c, chars(item) + from, size_t(end - from));
        if (tab < 0)
            break;
        from = tab + 1;
    }
    keepInGrid();
}

void FlexGrid::RemoveItem(int index)
{
    if (index < 0 || index >= Rows())
        badRow();
    if (fixedRows_ > 0 && Rows() - fixedRows_ == 1 && index >= fixedRows_)
        throw VbError(30015, QStringLiteral("Die letzte nicht fixierte Zeile kann nicht entfernt werden"));
    if (index < fixedRows_)
        badRow();
    rows_.erase(rows_.begin() + index);
    compactIfSparse();
    keepInGrid();
}

// --- layout ----------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    const int w = colData_[size_t(col)].width;
    return w < 0 ? DefaultColWidth : w;
}

void FlexGrid::setColWidth(int col, int twips)
{
    checkCol(col);
    colData_[size_t(col)].width = twips < 0 ? -1 : twips;
    updateScrollBars();
    repaint_();
}

int FlexGrid::RowHeight(int row) const
{
    checkRow(row);
    const int h = rows_[size_t(row)].height;
    return h < 0 ? DefaultRowHeight : h;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    checkRow(row);
    rows_[size_t(row)].height = twips < 0 ? -1 : twips;
    updateScrollBars();
    repaint_();
}

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    return colData_[size_t(col)].alignment;
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    checkCol(col);
    if (alignment < 0 || alignment > flexAlignGeneral)
        badValue();
    colData_[size_t(col)].alignment = alignment;
    repaint_();
}

int FlexGrid::colWidthPx(int col) const { return twipsToPixels(ColWidth(col)); }
int FlexGrid::rowHeightPx(int row) const { return twipsToPixels(RowHeight(row)); }

int FlexGrid::fixedHeightPx() const
{
    int h = 0;
    for (int r = 0; r < fixedRows_; ++r)
        h += rowHeightPx(r);
    return h;
}

int FlexGrid::fixedWidthPx() const
{
    int w = 0;
    for (int c = 0; c < fixedCols_; ++c)
        w += colWidthPx(c);
    return w;
}

int FlexGrid::ColPos(int col) const
{
    checkCol(col);
    int x = 0;
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c)
            x += ColWidth(c);
        return x;
    }
    for (int c = 0; c < fixedCols_; ++c)
        x += ColWidth(c);
    if (col >= leftCol_) {
        for (int c = leftCol_; c < col; ++c)
            x += ColWidth(c);
    } else {
        for (int c = col; c < leftCol_; ++c)
            x -= ColWidth(c);
    }
    return x;
}

int FlexGrid::RowPos(int row) const
{
    checkRow(row);
    int y = 0;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r)
            y += RowHeight(r);
        return y;
    }
    for (int r = 0; r < fixedRows_; ++r)
        y += RowHeight(r);
    if (row >= topRow_) {
        for (int r = topRow_; r < row; ++r)
            y += RowHeight(r);
    } else {
        for (int r = row; r < topRow_; ++r)
            y -= RowHeight(r);
    }
    return y;
}

// The highest first shown data row at which the rows below still fill the
// cell area (counted from the last row up, so only a screenful is walked).
// The cell area's size; while the grid is not shown its viewport is not laid
// out yet, and the size it will have comes from the grid's own.
QSize FlexGrid::cellArea() const
{
    return isVisible() ? viewport()->size() : maximumViewportSize();
}

int FlexGrid::maxTopRow() const
{
    const int room = cellArea().height() - fixedHeightPx();
    int r = Rows() - 1;
    int used = 0;
    while (r >= fixedRows_) {
        used += rowHeightPx(r);
        if (used > room)
            return std::max(fixedRows_, r + 1 <= Rows() - 1 ? r + 1 : r);
        --r;
    }
    return fixedRows_;
}

int FlexGrid::maxLeftCol() const
{
    const int room = cellArea().width() - fixedWidthPx();
    int c = cols_ - 1;
    int used = 0;
    while (c >= fixedCols_) {
        used += colWidthPx(c);
        if (used > room)
            return std::max(fixedCols_, c + 1 <= cols_ - 1 ? c + 1 : c);
        --c;
    }
    return fixedCols_;
}

void FlexGrid::updateScrollBars()
{
    syncingScroll_ = true;
    const int maxTop = std::max(fixedRows_, maxTopRow());
    const int maxLeft = std::max(fixedCols_, maxLeftCol());
    topRow_ = std::clamp(topRow_, fixedRows_, maxTop);
    leftCol_ = std::clamp(leftCol_, fixedCols_, maxLeft);
    verticalScrollBar()->setRange(0, maxTop - fixedRows_);
    verticalScrollBar()->setPageStep(std::max(1, (viewport()->height() - fixedHeightPx()) / std::max(1, twipsToPixels(DefaultRowHeight))));
    verticalScrollBar()->setValue(topRow_ - fixedRows_);
    horizontalScrollBar()->setRange(0, maxLeft - fixedCols_);
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
    syncingScroll_ = false;
}

void FlexGrid::repaintNow()
{
    viewport()->update();
}

void FlexGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void FlexGrid::scrollContentsBy(int, int)
{
    if (syncingScroll_)
        return;
    topRow_ = fixedRows_ + verticalScrollBar()->value();
    leftCol_ = fixedCols_ + horizontalScrollBar()->value();
    repaint_();
}

QSize FlexGrid::sizeHint() const { return QSize(320, 160); }

// --- current cell ----------------------------------------------------------

void FlexGrid::moveTo(int row, int col, int rowSel, int colSel)
{
    const bool cellMoves = row != row_ || col != col_;
    const bool selMoves = cellMoves || rowSel != rowSel_ || colSel != colSel_;
    if (cellMoves)
        emit LeaveCell();
    // A handler may have changed the grid: keep the cell asked for inside it.
    auto fitRow = [this](int r) { return std::clamp(r, 0, std::max(0, Rows() - 1)); };
    auto fitCol = [this](int c) { return std::clamp(c, 0, std::max(0, cols_ - 1)); };
    row_ = fitRow(row);
    col_ = fitCol(col);
    rowParked_ = colParked_ = false;
    rowSel_ = fitRow(rowSel);
    colSel_ = fitCol(colSel);
    repaint_();
    if (cellMoves) {
        emit EnterCell();
        emit RowColChange();
    }
    if (selMoves)
        emit SelChange();
}

void FlexGrid::setRow(int row)
{
    if (row < 0 || row >= Rows())
        badRow();
    moveTo(row, col_, row, col_);
}

void FlexGrid::setCol(int col)
{
    if (col < 0 || col >= cols_)
        badCol();
    moveTo(row_, col, row_, col);
}

void FlexGrid::setRowSel(int row)
{
    if (row < 0 || row >= Rows())
        badRow();
    moveTo(row_, col_, row, colSel_);
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= cols_)
        badCol();
    moveTo(row_, col_, rowSel_, col);
}

void FlexGrid::setTopRow(int row)
{
    if (row < fixedRows_ || row >= Rows())
        badRow();
    topRow_ = std::min(row, std::max(fixedRows_, maxTopRow()));
    updateScrollBars();
    repaint_();
}

void FlexGrid::setLeftCol(int col)
{
    if (col < fixedCols_ || col >= cols_)
        badCol();
    leftCol_ = std::min(col, std::max(fixedCols_, maxLeftCol()));
    updateScrollBars();
    repaint_();
}

void FlexGrid::resetPosition()
{
    row_ = rowSel_ = topRow_ = std::min(fixedRows_, std::max(0, Rows() - 1));
    col_ = colSel_ = leftCol_ = std::min(fixedCols_, std::max(0, cols_ - 1));
    rowParked_ = Rows() <= fixedRows_;
    colParked_ = cols_ <= fixedCols_;
    topRow_ = fixedRows_;
    leftCol_ = fixedCols_;
    updateScrollBars();
    repaint_();
}

void FlexGrid::ensureVisible(int row, int col)
{
    if (row >= fixedRows_) {
        if (row < topRow_) {
            topRow_ = row;
        } else {
            const int room = cellArea().height() - fixedHeightPx();
            int used = 0;
            for (int r = topRow_; r <= row; ++r)
                used += rowHeightPx(r);
            while (used > room && topRow_ < row) {
                used -= rowHeightPx(topRow_);
                ++topRow_;
            }
        }
    }
    if (col >= fixedCols_) {
        if (col < leftCol_) {
            leftCol_ = col;
        } else {
            const int room = cellArea().width() - fixedWidthPx();
            int used = 0;
            for (int c = leftCol_; c <= col; ++c)
                used += colWidthPx(c);
            while (used > room && leftCol_ < col) {
                used -= colWidthPx(leftCol_);
                ++leftCol_;
            }
        }
    }
    updateScrollBars();
    repaint_();
}

// --- cell format -----------------------------------------------------------

qint32 FlexGrid::cellBackColorAt(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    const RowData &r = rows_[size_t(row)];
    if (!r.formats.empty() && r.formats[size_t(col)].back != -1)
        return r.formats[size_t(col)].back;
    return (row < fixedRows_ || col < fixedCols_) ? backColorFixed_ : backColor_;
}

void FlexGrid::setCellBackColorAt(int row, int col, qint32 color)
{
    checkRow(row);
    checkCol(col);
    RowData &r = rows_[size_t(row)];
    if (r.formats.empty())
        r.formats.resize(size_t(cols_));
    r.formats[size_t(col)].back = color;
    repaint_();
}

bool FlexGrid::cellFontBoldAt(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    const RowData &r = rows_[size_t(row)];
    return !r.formats.empty() && r.formats[size_t(col)].bold;
}

void FlexGrid::setCellFontBoldAt(int row, int col, bool bold)
{
    checkRow(row);
    checkCol(col);
    RowData &r = rows_[size_t(row)];
    if (r.formats.empty()) {
        if (!bold)
            return;
        r.formats.resize(size_t(cols_));
    }
    r.formats[size_t(col)].bold = bold;
    repaint_();
}

void FlexGrid::setBackColor(qint32 color)
{
    backColor_ = color;
    repaint_();
}

void FlexGrid::setBackColorFixed(qint32 color)
{
    backColorFixed_ = color;
    repaint_();
}

void FlexGrid::setBackColorBkg(qint32 color)
{
    backColorBkg_ = color;
    repaint_();
}

// --- sorting, painting -----------------------------------------------------

void FlexGrid::setSort(int setting)
{
    if (setting == flexSortNone)
        return;
    if (setting != flexSortGenericAscending && setting != flexSortGenericDescending)
        badValue();
    int first = std::min(row_, rowSel_);
    int last = std::max(row_, rowSel_);
    if (first == last) {
        first = fixedRows_;
        last = Rows() - 1;
    }
    first = std::max(first, fixedRows_);
    if (first >= last)
        return;
    const int c1 = std::min(col_, colSel_);
    const int c2 = std::max(col_, colSel_);
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    collator.setCaseSensitivity(Qt::CaseSensitive);
    // The keys of each row once: a number for a text that reads as one, else
    // the collation key of the text. Equal texts share one key, so that a
    // column of few values (marks, flags) needs few collation keys. The texts
    // are read where they lie in the store, which the sort does not change.
    struct Schlüssel {
        bool zahl;
        double wert;
        QCollatorSortKey text;
        QString roh; // the text itself, for a comparison set by the list
    };
    const int n = last - first + 1;
    const int breite = c2 - c1 + 1;
    std::vector<Schlüssel> eindeutig;
    const QCollatorSortKey leer = collator.sortKey(QString());
    QHash<QStringView, int> schonGesehen;
    std::vector<int> keys;
    keys.reserve(size_t(n) * size_t(breite));
    for (int r = first; r <= last; ++r)
        for (int c = c1; c <= c2; ++c) {
            const QStringView v = cellView(r, c);
            auto it = schonGesehen.constFind(v);
            if (it == schonGesehen.constEnd()) {
                const QString t = QString::fromRawData(reinterpret_cast<const QChar *>(v.data()), v.size());
                const bool zahl = isNumericText(t);
                // With a comparison of its own the texts are compared as they are.
                eindeutig.push_back({zahl, zahl ? parseGermanNumber(t) : 0.0, textVergleich_ ? leer : collator.sortKey(t), t});
                it = schonGesehen.insert(v, int(eindeutig.size()) - 1);
            }
            keys.push_back(*it);
        }
    auto compare = [&](int i, int j) {
        if (i == j)
            return 0;
        const Schlüssel &a = eindeutig[size_t(i)];
        const Schlüssel &b = eindeutig[size_t(j)];
        if (a.zahl && b.zahl)
            return a.wert < b.wert ? -1 : (a.wert > b.wert ? 1 : 0);
        return textVergleich_ ? textVergleich_(a.roh, b.roh) : a.text.compare(b.text);
    };
    const bool descending = setting == flexSortGenericDescending;
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int k = 0; k < breite; ++k) {
            const int d = compare(keys[size_t(a * breite + k)], keys[size_t(b * breite + k)]);
            if (d != 0)
                return descending ? d > 0 : d < 0;
        }
        return false;
    });
    std::vector<RowData> sortiert;
    sortiert.reserve(size_t(n));
    for (int i : order)
        sortiert.push_back(std::move(rows_[size_t(first + i)]));
    std::move(sortiert.begin(), sortiert.end(), rows_.begin() + first);
    repaint_();
}

void FlexGrid::setRedraw(bool redraw)
{
    redraw_ = redraw;
    if (redraw) {
        updateScrollBars();
        viewport()->update();
    }
}

void FlexGrid::paintEvent(QPaintEvent *)
{
    if (!redraw_)
        return;
    QPainter p(viewport());
    const QRect area = viewport()->rect();
    p.fillRect(area, colorFromVb(backColorBkg_));
    const QColor lineData(192, 192, 192);
    const QColor lineFixed(128, 128, 128);
    const QColor highlight = colorFromVb(vbcolor::Highlight);
    const QColor highlightText = colorFromVb(vbcolor::HighlightText);
    const QColor text = colorFromVb(vbcolor::WindowText);
    const int r1 = std::min(row_, rowSel_), r2 = std::max(row_, rowSel_);
    const int c1 = std::min(col_, colSel_), c2 = std::max(col_, colSel_);
    const bool marked = r1 != r2 || c1 != c2;
    QFont normal = font();
    QFont bold = font();
    bold.setBold(true);

    // The rows and columns in view: the fixed ones, then from TopRow/LeftCol on.
    std::vector<std::pair<int, int>> rowsInView; // row, y
    {
        int y = 0;
        for (int r = 0; r < fixedRows_ && y < area.height(); ++r) {
            rowsInView.emplace_back(r, y);
            y += rowHeightPx(r);
        }
        for (int r = topRow_; r < Rows() && y < area.height(); ++r) {
            rowsInView.emplace_back(r, y);
            y += rowHeightPx(r);
        }
    }
    std::vector<std::pair<int, int>> colsInView; // column, x
    {
        int x = 0;
        for (int c = 0; c < fixedCols_ && x < area.width(); ++c) {
            colsInView.emplace_back(c, x);
            x += colWidthPx(c);
        }
        for (int c = leftCol_; c < cols_ && x < area.width(); ++c) {
            colsInView.emplace_back(c, x);
            x += colWidthPx(c);
        }
    }

    for (const auto &[r, y] : rowsInView) {
        const int h = rowHeightPx(r);
        if (h <= 0)
            continue;
        for (const auto &[c, x] : colsInView) {
            const int w = colWidthPx(c);
            if (w <= 0)
                continue;
            const QRect cell(x, y, w, h);
            const bool fixed = r < fixedRows_ || c < fixedCols_;
            const bool inMark = marked && !fixed && r >= r1 && r <= r2 && c >= c1 && c <= c2 && !(r == row_ && c == col_);
            p.fillRect(cell, inMark ? highlight : colorFromVb(cellBackColorAt(r, c)));
            p.setPen(fixed ? lineFixed : lineData);
            p.drawLine(cell.topRight(), cell.bottomRight());
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
            const QStringView v = cellView(r, c);
            if (!v.isEmpty()) {
                const QString s = v.toString();
                p.setFont(cellFontBoldAt(r, c) ? bold : normal);
                p.setPen(inMark ? highlightText : text);
                const QRect inner = cell.adjusted(kCellMargin, 0, -kCellMargin, 0);
                p.drawText(inner, int(qtAlignment(colData_[size_t(c)].alignment, s)) | Qt::TextSingleLine, s);
            }
            if (r == row_ && c == col_ && hasFocus()) {
                p.setPen(QPen(text, 1, Qt::DotLine));
                p.drawRect(cell.adjusted(1, 1, -2, -2));
            }
        }
    }
}

int FlexGrid::cellTextRoom(int col) const
{
    return colWidthPx(col) - 2 * kCellMargin;
}

int FlexGrid::textWidth(const QString &text, bool bold) const
{
    QFont f = font();
    f.setBold(bold);
    return pixelsToTwips(QFontMetrics(f).horizontalAdvance(text) + 2 * kCellMargin + 2);
}

bool FlexGrid::cellTextFits(int row, int col) const
{
    const QString s = TextMatrix(row, col);
    if (s.isEmpty() || colWidthPx(col) <= 0)
        return true;
    QFont f = font();
    f.setBold(cellFontBoldAt(row, col));
    return QFontMetrics(f).horizontalAdvance(s) <= cellTextRoom(col);
}

// --- mouse -----------------------------------------------------------------

int FlexGrid::rowAt(int y) const
{
    if (y < 0)
        return -1;
    int top = 0;
    for (int r = 0; r < fixedRows_; ++r) {
        top += rowHeightPx(r);
        if (y < top)
            return r;
    }
    for (int r = topRow_; r < Rows(); ++r) {
        top += rowHeightPx(r);
        if (y < top)
            return r;
        if (top > viewport()->height())
            break;
    }
    return -1;
}

int FlexGrid::colAt(int x) const
{
    if (x < 0)
        return -1;
    int left = 0;
    for (int c = 0; c < fixedCols_; ++c) {
        left += colWidthPx(c);
        if (x < left)
            return c;
    }
    for (int c = leftCol_; c < cols_; ++c) {
        left += colWidthPx(c);
        if (x < left)
            return c;
        if (left > viewport()->width())
            break;
    }
    return -1;
}

double FlexGrid::twipsX(int px) const { return px * twipsPerPixel(); }

int FlexGrid::vbButtons(Qt::MouseButtons buttons) const
{
    int b = 0;
    if (buttons & Qt::LeftButton)
        b |= 1;
    if (buttons & Qt::RightButton)
        b |= 2;
    if (buttons & Qt::MiddleButton)
        b |= 4;
    return b;
}

int FlexGrid::vbShift(Qt::KeyboardModifiers modifiers) const
{
    int s = 0;
    if (modifiers & Qt::ShiftModifier)
        s |= 1;
    if (modifiers & Qt::ControlModifier)
        s |= 2;
    if (modifiers & Qt::AltModifier)
        s |= 4;
    return s;
}

void FlexGrid::noteMouse(const QPoint &pos)
{
    mouseRow_ = rowAt(pos.y());
    mouseCol_ = colAt(pos.x());
}

QPoint FlexGrid::dataCellNear(const QPoint &pos) const
{
    int r = rowAt(std::clamp(pos.y(), 0, std::max(0, viewport()->height() - 1)));
    int c = colAt(std::clamp(pos.x(), 0, std::max(0, viewport()->width() - 1)));
    if (pos.y() < fixedHeightPx())
        r = std::max(fixedRows_, topRow_ - 1);
    if (r < 0)
        r = Rows() - 1;
    if (pos.x() < fixedWidthPx())
        c = std::max(fixedCols_, leftCol_ - 1);
    if (c < 0)
        c = cols_ - 1;
    return QPoint(std::max(c, fixedCols_), std::max(r, fixedRows_));
}

void FlexGrid::pressLeft(const QMouseEvent *event)
{
    const int r = mouseRow_;
    const int c = mouseCol_;
    if (r >= 0 && r == filterRow_ && r < fixedRows_ && c >= fixedCols_ && c < cols_) {
        moveTo(row_, c, row_, c);
        return;
    }
    if (r < fixedRows_ || c < fixedCols_)
        return;
    if (event->modifiers() & Qt::ShiftModifier)
        moveTo(row_, col_, r, c);
    else
        moveTo(r, c, r, c);
    dragging_ = true;
}

void FlexGrid::setAllowUserResizing(int setting)
{
    if (setting != flexResizeNone && setting != flexResizeColumns)
        badValue();
    allowResizing_ = setting;
}

int FlexGrid::edgeAt(const QPoint &pos) const
{
    if (allowResizing_ != flexResizeColumns || pos.y() < 0 || pos.y() >= fixedHeightPx())
        return -1;
    int x = 0;
    auto near = [&](int c) {
        x += colWidthPx(c);
        return colWidthPx(c) > 0 && std::abs(pos.x() - x) <= 3;
    };
    for (int c = 0; c < fixedCols_; ++c)
        if (near(c))
            return c;
    for (int c = leftCol_; c < cols_ && x <= viewport()->width(); ++c)
        if (near(c))
            return c;
    return -1;
}

void FlexGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        const int edge = edgeAt(pos);
        if (edge >= 0) {
            resizing_ = edge;
            resizeStartX_ = pos.x();
            resizeStartWidth_ = colWidthPx(edge);
            return;
        }
    }
    noteMouse(pos);
    if (focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
    emit MouseDown(vbButtons(event->button()), vbShift(event->modifiers()), twipsX(pos.x()), twipsX(pos.y()));
    if (event->button() == Qt::LeftButton)
        pressLeft(event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (resizing_ >= 0) {
        setColWidth(resizing_, pixelsToTwips(std::max(0, resizeStartWidth_ + pos.x() - resizeStartX_)));
        return;
    }
    if (allowResizing_ == flexResizeColumns) {
        if (edgeAt(pos) >= 0)
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
    }
    noteMouse(pos);
    if (dragging_ && (event->buttons() & Qt::LeftButton) && Rows() > fixedRows_ && cols_ > fixedCols_) {
        const QPoint cell = dataCellNear(pos);
        if (cell.y() != rowSel_ || cell.x() != colSel_) {
            ensureVisible(cell.y(), cell.x());
            moveTo(row_, col_, cell.y(), cell.x());
        }
    }
    emit MouseMove(vbButtons(event->buttons()), vbShift(event->modifiers()), twipsX(pos.x()), twipsX(pos.y()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (resizing_ >= 0 && event->button() == Qt::LeftButton) {
        resizing_ = -1;
        return;
    }
    noteMouse(pos);
    const bool left = event->button() == Qt::LeftButton;
    const bool endsClick = left && !pendingDoubleRelease_;
    pendingDoubleRelease_ = false;
    if (left)
        dragging_ = false;
    emit MouseUp(vbButtons(event->button()), vbShift(event->modifiers()), twipsX(pos.x()), twipsX(pos.y()));
    if (endsClick)
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    noteMouse(pos);
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    pendingDoubleRelease_ = true;
    emit DblClick();
}

// --- keys and focus ----------------------------------------------------------

void FlexGrid::keyPressEvent(QKeyEvent *event)
{
    int code = vbKeyCode(event);
    const int shift = vbShift(event->modifiers());
    if (code != 0) {
        emit KeyDown(code, shift);
        if (code == 0) {
            event->accept();
            return;
        }
    }
    const bool hasData = Rows() > fixedRows_ && cols_ > fixedCols_;
    const int key = event->key();
    if (hasData && (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right
                    || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home || key == Qt::Key_End)) {
        const bool widen = event->modifiers() & Qt::ShiftModifier;
        const bool ctrl = event->modifiers() & Qt::ControlModifier;
        int r = widen ? rowSel_ : row_;
        int c = widen ? colSel_ : col_;
        const int page = std::max(1, (viewport()->height() - fixedHeightPx()) / std::max(1, twipsToPixels(DefaultRowHeight)));
        switch (key) {
        case Qt::Key_Up: --r; break;
        case Qt::Key_Down: ++r; break;
        case Qt::Key_Left: --c; break;
        case Qt::Key_Right: ++c; break;
        case Qt::Key_PageUp: r -= page; break;
        case Qt::Key_PageDown: r += page; break;
        case Qt::Key_Home: if (ctrl) r = fixedRows_; c = fixedCols_; break;
        case Qt::Key_End: if (ctrl) r = Rows() - 1; c = cols_ - 1; break;
        default: break;
        }
        r = std::clamp(r, fixedRows_, Rows() - 1);
        c = std::clamp(c, fixedCols_, cols_ - 1);
        ensureVisible(r, c);
        if (widen)
            moveTo(row_, col_, r, c);
        else
            moveTo(r, c, r, c);
        event->accept();
        return;
    }
    int ascii = vbKeyAscii(event);
    if (ascii != 0) {
        emit KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        event->ignore(); // on to the window's default and cancel buttons
        return;
    }
    event->accept();
}

void FlexGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    repaint_();
    emit GotFocus();
}

void FlexGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    repaint_();
}

} // namespace plat
