// The advanced grid's cell store.
#include "platform/grid_model.h"

#include <algorithm>
#include <utility>

namespace platform {

// Swaps corners per axis: {row1 5, col1 1, row2 2, col2 3} becomes {2, 1, 5, 3}. Braces list the
// fields in declaration order: row1, col1, row2, col2.
GridRange GridRange::normalized() const {
    return GridRange{std::min(row1, row2), std::min(col1, col2), std::max(row1, row2), std::max(col1, col2)};
}

bool GridRange::contains(int row, int col) const {
    return row >= row1 && row <= row2 && col >= col1 && col <= col2;
}

// The closed intervals must overlap on both axes, so ranges that share only an edge row or column
// count: rows 0-2 and 2-4 intersect.
bool GridRange::intersects(const GridRange& o) const {
    return row1 <= o.row2 && o.row1 <= row2 && col1 <= o.col2 && o.col1 <= col2;
}

namespace {
// Function-local statics give readers a reference that stays valid after the call, for cells
// outside the grid.
const GridCell& defaultCell() {
    static const GridCell c;
    return c;
}
const std::string& emptyText() {
    static const std::string s;
    return s;
}
} // namespace

// rows_ and cols_ start at 0, so resize never takes its early return here and always builds the
// vectors.
GridModel::GridModel(int rows, int columns) {
    resize(std::max(1, rows), std::max(1, columns));
}

// Builds a fresh row-major vector and moves over the top-left block that both sizes share; the
// other old cells are dropped. Heights and widths keep their values and pad with defaults, and
// merges are cut last, once the new counts are in place.
void GridModel::resize(int rows, int cols) {
    if (rows == rows_ && cols == cols_) return;
    std::vector<GridCell> cells(static_cast<std::size_t>(rows) * cols);
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<std::size_t>(r) * cols + c] = std::move(at(r, c));
    cells_ = std::move(cells);
    rows_ = rows;
    cols_ = cols;
    rowHeights_.resize(rows, kDefaultRowHeight);
    colWidths_.resize(cols, kDefaultColumnWidth);
    fitMerges();
}

// A merge stays only if its top-left cell is still inside. Its far edges are cut to the grid, and
// it goes if one cell is left. With 3 rows left, rows 1-4 in columns 0-1 become rows 1-2, and rows
// 2-4 in column 0 shrink to one cell and go.
void GridModel::fitMerges() {
    std::vector<GridRange> kept;
    for (GridRange m : merges_) {
        if (m.row1 >= rows_ || m.col1 >= cols_) continue;
        m.row2 = std::min(m.row2, rows_ - 1);
        m.col2 = std::min(m.col2, cols_ - 1);
        if (m.row1 > m.row2 || m.col1 > m.col2 || m.isSingleCell()) continue;
        kept.push_back(m);
    }
    merges_ = std::move(kept);
}

void GridModel::setRowCount(int n) {
    if (n < 1) return;
    resize(n, cols_);
}

void GridModel::setColumnCount(int n) {
    if (n < 1) return;
    resize(rows_, n);
}

void GridModel::reset() {
    for (GridCell& c : cells_) c = GridCell{};
    merges_.clear();
}

const GridCell* GridModel::cell(int row, int col) const {
    return isCell(row, col) ? &at(row, col) : nullptr;
}

// Normalizes, then clamps each edge. On a 5 x 4 grid, {-2, 3, 7, 1} normalizes to {-2, 1, 7, 3}
// and clips to {0, 1, 4, 3}. A range whose col1 is 6 ends with col1 > col2 and gives nullopt.
std::optional<GridRange> GridModel::clip(const GridRange& range) const {
    GridRange r = range.normalized();
    r.row1 = std::max(r.row1, 0);
    r.col1 = std::max(r.col1, 0);
    r.row2 = std::min(r.row2, rows_ - 1);
    r.col2 = std::min(r.col2, cols_ - 1);
    if (r.row1 > r.row2 || r.col1 > r.col2) return std::nullopt;
    return r;
}

int GridModel::rowHeight(int row) const {
    return row >= 0 && row < rows_ ? rowHeights_[row] : -1;
}
int GridModel::columnWidth(int col) const {
    return col >= 0 && col < cols_ ? colWidths_[col] : -1;
}

// Zero is accepted, so a row can have no height; a negative height changes nothing.
bool GridModel::setRowHeight(int row, int height) {
    if (row < 0 || row >= rows_ || height < 0) return false;
    rowHeights_[row] = height;
    return true;
}

bool GridModel::setColumnWidth(int col, int width) {
    if (col < 0 || col >= cols_ || width < 0) return false;
    colWidths_[col] = width;
    return true;
}

const std::string& GridModel::cellText(int row, int col) const {
    return isCell(row, col) ? at(row, col).text : emptyText();
}
Colour GridModel::backColor(int row, int col) const {
    return isCell(row, col) ? at(row, col).backColor : defaultCell().backColor;
}
Colour GridModel::textColor(int row, int col) const {
    return isCell(row, col) ? at(row, col).textColor : defaultCell().textColor;
}
const std::string& GridModel::fontFace(int row, int col) const {
    return isCell(row, col) ? at(row, col).fontFace : emptyText();
}
int GridModel::fontSize(int row, int col) const {
    return isCell(row, col) ? at(row, col).fontSize : -1;
}
bool GridModel::bold(int row, int col) const {
    return isCell(row, col) && at(row, col).bold;
}
int GridModel::alignment(int row, int col) const {
    return isCell(row, col) ? at(row, col).alignment : kGridAlignLeft;
}
bool GridModel::wordWrap(int row, int col) const {
    return isCell(row, col) && at(row, col).wordWrap;
}
// This flag reads true outside the grid, unlike the others, so an outside cell never counts as
// editable.
bool GridModel::isReadOnly(int row, int col) const {
    return !isCell(row, col) || at(row, col).readOnly;
}
bool GridModel::shrinksToFit(int row, int col) const {
    return isCell(row, col) && at(row, col).shrinkToFit;
}

bool GridModel::setCellText(int row, int col, const std::string& text) {
    if (!isCell(row, col)) return false;
    at(row, col).text = text;
    return true;
}

// Clips first and hands f every cell of the clipped range, row by row. It returns the clipped
// range so callers know which cells changed; a range wholly outside reaches no cell.
template <class F> std::optional<GridRange> GridModel::forRange(const GridRange& range, F&& f) {
    auto r = clip(range);
    if (!r) return r;
    for (int row = r->row1; row <= r->row2; ++row)
        for (int col = r->col1; col <= r->col2; ++col) f(at(row, col));
    return r;
}

std::optional<GridRange> GridModel::clearCells(const GridRange& range) {
    return forRange(range, [](GridCell& c) { c.text.clear(); });
}
std::optional<GridRange> GridModel::setBackColor(const GridRange& range, Colour v) {
    return forRange(range, [v](GridCell& c) { c.backColor = v; });
}
std::optional<GridRange> GridModel::setTextColor(const GridRange& range, Colour v) {
    return forRange(range, [v](GridCell& c) { c.textColor = v; });
}
std::optional<GridRange> GridModel::setFontFace(const GridRange& range, const std::string& face) {
    return forRange(range, [&face](GridCell& c) { c.fontFace = face; });
}
std::optional<GridRange> GridModel::setFontSize(const GridRange& range, int pixelHeight) {
    // Checked before clipping, so a size below 1 gives nullopt even for a range inside the grid.
    if (pixelHeight < 1) return std::nullopt;
    return forRange(range, [pixelHeight](GridCell& c) { c.fontSize = pixelHeight; });
}
std::optional<GridRange> GridModel::setFontStyle(const GridRange& range, bool bold) {
    return forRange(range, [bold](GridCell& c) { c.bold = bold; });
}
std::optional<GridRange> GridModel::setAlignment(const GridRange& range, int alignment) {
    // Any value other than centre or right is stored as left; 1, for example, becomes
    // kGridAlignLeft.
    int a = alignment == kGridAlignCentre || alignment == kGridAlignRight ? alignment : kGridAlignLeft;
    return forRange(range, [a](GridCell& c) { c.alignment = a; });
}
std::optional<GridRange> GridModel::setWordWrap(const GridRange& range, bool wrap) {
    return forRange(range, [wrap](GridCell& c) { c.wordWrap = wrap; });
}
std::optional<GridRange> GridModel::setReadOnly(const GridRange& range, bool readOnly) {
    return forRange(range, [readOnly](GridCell& c) { c.readOnly = readOnly; });
}
std::optional<GridRange> GridModel::setShrinkToFit(const GridRange& range, bool shrink) {
    return forRange(range, [shrink](GridCell& c) { c.shrinkToFit = shrink; });
}

// Dissolving every overlapping merge before adding one keeps merges_ free of overlaps. A single
// cell is never stored, so it only dissolves, and the clipped range is returned either way.
std::optional<GridRange> GridModel::mergeCells(const GridRange& range) {
    auto r = clip(range);
    if (!r) return r;
    unmergeCells(*r);
    if (!r->isSingleCell()) merges_.push_back(*r);
    return r;
}

bool GridModel::unmergeCells(const GridRange& range) {
    auto r = clip(range);
    if (!r) return false;
    auto it =
        std::remove_if(merges_.begin(), merges_.end(), [&](const GridRange& m) { return m.intersects(*r); });
    bool any = it != merges_.end();
    merges_.erase(it, merges_.end());
    return any;
}

// A linear scan. Stored merges never overlap, so at most one contains the cell.
std::optional<GridRange> GridModel::mergedRange(int row, int col) const {
    for (const GridRange& m : merges_)
        if (m.contains(row, col)) return m;
    return std::nullopt;
}

void GridModel::insertRow(int beforeRow) {
    // An index outside 0..rows_-1 appends. rows_ is at least 1, so min(at, rows_ - 1) always names
    // a row whose height can be copied.
    int at = beforeRow >= 0 && beforeRow < rows_ ? beforeRow : rows_;
    int height = rowHeights_[std::min(at, rows_ - 1)];
    // Row-major storage keeps a row contiguous, so a single insert of cols_ default cells at at *
    // cols_ opens the new row.
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(at) * cols_, static_cast<std::size_t>(cols_),
                  GridCell{});
    rowHeights_.insert(rowHeights_.begin() + at, height);
    ++rows_;
    // Merges that start at or below the new row shift down, and a merge that spans it grows. For
    // rows 2-4, inserting before 2 gives 3-5, before 3 gives 2-5, and before 5 leaves 2-4.
    for (GridRange& m : merges_) {
        if (m.row1 >= at) {
            ++m.row1;
            ++m.row2;
        } else if (m.row2 >= at) {
            ++m.row2;
        }
    }
}

void GridModel::insertColumn(int beforeColumn) {
    int at = beforeColumn >= 0 && beforeColumn < cols_ ? beforeColumn : cols_;
    int width = colWidths_[std::min(at, cols_ - 1)];
    // A column is not contiguous, so the vector is rebuilt row by row. The default cell goes
    // before column at, or after the last column when appending.
    std::vector<GridCell> cells;
    cells.reserve(static_cast<std::size_t>(rows_) * (cols_ + 1));
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            if (c == at) cells.emplace_back();
            // The local at hides the member function, hence this->at; it still indexes with the
            // old cols_, which changes only after the rebuild.
            cells.push_back(std::move(this->at(r, c)));
        }
        if (at == cols_) cells.emplace_back();
    }
    cells_ = std::move(cells);
    colWidths_.insert(colWidths_.begin() + at, width);
    ++cols_;
    for (GridRange& m : merges_) {
        if (m.col1 >= at) {
            ++m.col1;
            ++m.col2;
        } else if (m.col2 >= at) {
            ++m.col2;
        }
    }
}

bool GridModel::deleteRow(int row) {
    // Merges below the row shift up, and merges covering it lose a row; a merge left as one cell
    // is dropped. Rows 2-3 in column 0 shrink to a single cell and go, while rows 2-3 in columns
    // 0-1 become row 2, columns 0-1.
    if (row < 0 || row >= rows_ || rows_ == 1) return false;
    auto first = cells_.begin() + static_cast<std::ptrdiff_t>(row) * cols_;
    cells_.erase(first, first + cols_);
    rowHeights_.erase(rowHeights_.begin() + row);
    --rows_;
    std::vector<GridRange> kept;
    for (GridRange m : merges_) {
        if (m.row1 > row) {
            --m.row1;
            --m.row2;
        } else if (m.row2 >= row) {
            if (m.row1 == m.row2) continue; // a merge within the deleted row goes with it
            --m.row2;
        }
        if (!m.isSingleCell()) kept.push_back(m);
    }
    merges_ = std::move(kept);
    return true;
}

bool GridModel::deleteColumn(int col) {
    if (col < 0 || col >= cols_ || cols_ == 1) return false;
    // Works like deleteRow, but the cells are rebuilt without column col, because a column is not
    // contiguous.
    std::vector<GridCell> cells;
    cells.reserve(static_cast<std::size_t>(rows_) * (cols_ - 1));
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c)
            if (c != col) cells.push_back(std::move(at(r, c)));
    cells_ = std::move(cells);
    colWidths_.erase(colWidths_.begin() + col);
    --cols_;
    std::vector<GridRange> kept;
    for (GridRange m : merges_) {
        if (m.col1 > col) {
            --m.col1;
            --m.col2;
        } else if (m.col2 >= col) {
            if (m.col1 == m.col2) continue;
            --m.col2;
        }
        if (!m.isSingleCell()) kept.push_back(m);
    }
    merges_ = std::move(kept);
    return true;
}

// Separators go only between cells and rows, never after the last one: a 2 x 2 block of a, b, c, d
// gives "a\tb\r\nc\td".
std::string GridModel::blockText(const GridRange& range) const {
    auto r = clip(range);
    if (!r) return {};
    std::string out;
    for (int row = r->row1; row <= r->row2; ++row) {
        if (row > r->row1) out += "\r\n";
        for (int col = r->col1; col <= r->col2; ++col) {
            if (col > r->col1) out += '\t';
            out += at(row, col).text;
        }
    }
    return out;
}

std::optional<GridRange> GridModel::pasteText(int row, int col, const std::string& text) {
    if (!isCell(row, col)) return std::nullopt;
    // Split into lines at CR LF (a lone LF counts too); one final break ends the block.
    std::vector<std::string> lines;
    std::string cur;
    // A lone CR stays as text. "a\tb\r\nc\r\n" splits into "a\tb" and "c", while "a\n\nb" gives an
    // empty middle line, which clears its first cell.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            lines.push_back(std::move(cur));
            cur.clear();
            ++i;
        } else if (ch == '\n') {
            lines.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += ch;
        }
    }
    // Text after the last break is kept. An empty input still yields one empty line, so pasting ""
    // clears the start cell and returns that cell.
    if (!cur.empty() || lines.empty()) lines.push_back(std::move(cur));

    // The range grows with each cell written. Pasting "a\tb\r\nc" at (1, 1) of a 3 x 3 grid writes
    // (1, 1), (1, 2) and (2, 1) and returns {1, 1, 2, 2}.
    GridRange written{row, col, row, col};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int r = row + static_cast<int>(i);
        // Rows only increase, so once one line falls below the grid, every later line does too.
        if (r >= rows_) break;
        int c = col;
        std::size_t start = 0;
        while (true) {
            std::size_t tab = lines[i].find('\t', start);
            std::string field =
                lines[i].substr(start, tab == std::string::npos ? std::string::npos : tab - start);
            // Fields past the last column are skipped, but the loop still walks to the end of the
            // line.
            if (c < cols_) {
                at(r, c).text = std::move(field);
                written.row2 = std::max(written.row2, r);
                written.col2 = std::max(written.col2, c);
            }
            if (tab == std::string::npos) break;
            start = tab + 1;
            ++c;
        }
    }
    return written;
}

} // namespace platform
