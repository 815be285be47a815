#pragma once
// The cell store of the advanced grid: texts and formats of a rows x columns
// table, merged ranges, row heights and column widths. Plain data without Qt;
// the grid control shows it through a view and reads only from here.
//
// Rows and columns count from 0, header rows and columns included. Ranges are
// inclusive, may be given corner by corner in any order and are clipped to the
// grid; a range entirely outside changes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using Colour = std::uint32_t; // 0x00BBGGRR

struct GridRange {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0;
    // The same range with row1 <= row2 and col1 <= col2.
    GridRange normalized() const;
    bool contains(int row, int col) const;     // of a normalized range
    bool intersects(const GridRange& o) const; // both normalized
    bool isSingleCell() const { return row1 == row2 && col1 == col2; }
    friend bool operator==(const GridRange&, const GridRange&) = default;
};

// Horizontal alignment of a cell; cells are always centred vertically.
enum GridAlignment { kGridAlignLeft = 0, kGridAlignCentre = 2, kGridAlignRight = 3 };

struct GridCell {
    std::string text;
    Colour backColor = 0xFFFFFF;
    Colour textColor = 0x000000;
    std::string fontFace = "宋体";
    int fontSize = 12; // pixel height
    bool bold = false;
    int alignment = kGridAlignLeft;
    bool wordWrap = false;
    bool readOnly = false;
    // The text is the whole point of the cell: drawn smaller where its own
    // size cannot show it whole (see AdvancedGrid::cellTextShownWhole).
    bool shrinkToFit = false;
};

class GridModel {
public:
    static constexpr int kDefaultRowHeight = 20;
    static constexpr int kDefaultColumnWidth = 60;

    GridModel(int rows = 1, int columns = 1);

    int rowCount() const { return rows_; }
    int columnCount() const { return cols_; }
    // Counts below 1 are ignored. New rows and columns get default formats and
    // sizes; merges are cut back to what remains.
    void setRowCount(int n);
    void setColumnCount(int n);
    // Empties every cell and gives it the default format; deletes every merge.
    // Counts and sizes stay.
    void reset();

    bool isCell(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    // Null outside the grid.
    const GridCell* cell(int row, int col) const;
    // The part of range inside the grid, normalized; nullopt when nothing is inside.
    std::optional<GridRange> clip(const GridRange& range) const;

    int rowHeight(int row) const;            // -1 for an invalid row
    int columnWidth(int col) const;          // -1 for an invalid column
    bool setRowHeight(int row, int height);  // height >= 0
    bool setColumnWidth(int col, int width); // width >= 0

    // Readers: an outside cell reads as empty, default colours, font size -1,
    // left-aligned and read-only.
    const std::string& cellText(int row, int col) const;
    Colour backColor(int row, int col) const;
    Colour textColor(int row, int col) const;
    const std::string& fontFace(int row, int col) const;
    int fontSize(int row, int col) const;
    bool bold(int row, int col) const;
    int alignment(int row, int col) const;
    bool wordWrap(int row, int col) const;
    bool isReadOnly(int row, int col) const;
    bool shrinksToFit(int row, int col) const;

    // Writers. Each returns the clipped range it changed (nullopt: nothing).
    bool setCellText(int row, int col, const std::string& text);
    std::optional<GridRange> clearCells(const GridRange& range); // texts only
    std::optional<GridRange> setBackColor(const GridRange& range, Colour c);
    std::optional<GridRange> setTextColor(const GridRange& range, Colour c);
    std::optional<GridRange> setFontFace(const GridRange& range, const std::string& face);
    std::optional<GridRange> setFontSize(const GridRange& range, int pixelHeight); // ignored when < 1
    std::optional<GridRange> setFontStyle(const GridRange& range, bool bold);
    // 2 centre, 3 right, any other value left.
    std::optional<GridRange> setAlignment(const GridRange& range, int alignment);
    std::optional<GridRange> setWordWrap(const GridRange& range, bool wrap);
    std::optional<GridRange> setReadOnly(const GridRange& range, bool readOnly);
    std::optional<GridRange> setShrinkToFit(const GridRange& range, bool shrink);

    // Merges the clipped range into one cell shown with the top-left cell's
    // text and format. Merges it overlaps are dissolved first. A single cell
    // only dissolves what it overlaps.
    std::optional<GridRange> mergeCells(const GridRange& range);
    // Dissolves every merge that overlaps the range; false when there was none.
    bool unmergeCells(const GridRange& range);
    // The merge that covers the cell, if any.
    std::optional<GridRange> mergedRange(int row, int col) const;
    const std::vector<GridRange>& merges() const { return merges_; }

    // Inserts an empty row before an existing row (else appends it). Rows below
    // move down with their texts, formats and merges; a merge that spans the
    // insertion point grows. The new row takes the height of the row that stood
    // at its index (of the last row when appended).
    void insertRow(int beforeRow);
    void insertColumn(int beforeColumn);
    // Removes a row (never the last remaining one); merges over it shrink, and
    // disappear when one cell is left. False for an invalid row.
    bool deleteRow(int row);
    bool deleteColumn(int col);

    // The texts of the clipped range, cells separated by TAB and rows by CR LF.
    std::string blockText(const GridRange& range) const;
    // Writes TAB / CR LF separated text with its first cell at (row, col);
    // whatever falls outside the grid is dropped, as is one final line break.
    // Returns the range written.
    std::optional<GridRange> pasteText(int row, int col, const std::string& text);

private:
    GridCell& at(int row, int col) { return cells_[static_cast<std::size_t>(row) * cols_ + col]; }
    const GridCell& at(int row, int col) const { return cells_[static_cast<std::size_t>(row) * cols_ + col]; }
    template <class F> std::optional<GridRange> forRange(const GridRange& range, F&& f);
    void resize(int rows, int cols);
    void fitMerges();

    int rows_ = 0, cols_ = 0;
    std::vector<GridCell> cells_; // row-major
    std::vector<int> rowHeights_;
    std::vector<int> colWidths_;
    std::vector<GridRange> merges_; // normalized, inside the grid, never overlapping, never one cell
};

} // namespace platform
