// The checks of the input regions, in their fixed order: relationships,
// importance and sales point per row, customer ratings, directions of
// improvement, technical ratings. Texts compare byte for byte, untrimmed.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/recompute.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "platform/text.h"

#include <string>

namespace core {

namespace {

struct Message {
    const char* english;
    const char* chinese;
};

// The rule of each region as shown to the user (quote characters as they are).
const Message kRelationship = {"Please input the number: ‘1', '3' or '9'", "请输入数字： ‘1‘，’3‘或’9'"};
const Message kImportance = {"Please input a number: '(0-10]'\r\n[0-excluded, 10-inclued]",
                             "请输入一个数字：‘(0-10]’\r\n[0-不包括, 10-包括]"};
const Message kSalesPoint = {"Please input the number: '1', '1.2' or '1.5'", "请输入数字：‘1’, ‘1.2’或‘1.5’"};
const Message kRating = {"Please input an integer: ‘1-5'", "请输入一个整数：'1-5'"};
const Message kDirection = {"Please input the symbol: ‘+' or '-'", "请输入字符：‘+‘或’-'"};

struct RelationshipLook {
    const char* text;
    unsigned back, fore;
};
// Background and text colour of a relationship cell by its text.
const RelationshipLook kRelationshipLooks[] = {
    {"9", kStrongColour, kStrongColour},
    {"3", kModerateColour, kModerateColour},
    {"1", kWeakColour, kWeakColour},
    {"", 0xFFFFFF, 0x000000},
};

bool isRating(const std::string& s) {
    return s.empty() || s == "1" || s == "2" || s == "3" || s == "4" || s == "5";
}

bool isDirection(const std::string& s) {
    return s.empty() || s == "+" || s == "-";
}

bool isImportance(const std::string& s, double* value) {
    if (s.empty()) return true;
    const double v = platform::ValueToNumber(s);
    *value = v;
    if (v < -1e-7 || v - 10 > 1e-7) return false;
    if (s == "0") return false;
    const int first = platform::TextGetCharCode(s, 1);
    return first >= 48 && first <= 57;
}

bool isSalesPoint(const std::string& s, double* value) {
    const double v = platform::ValueToNumber(s);
    *value = v;
    const double d = v - 1;
    return (d <= 1e-7 && d >= -1e-7) || s == "1.2" || s == "1.5";
}

// Reports a refused cell. The previous text goes back only into the cell whose
// edit started this run: any other cell would get an unrelated cell's text.
void refuse(const Message& m, int row, int col, const std::optional<CellPos>& edited) {
    ShowStopMessage(m.english, m.chinese);
    if (edited && *edited == CellPos{row, col}) Grid().setCellText(row, col, g.cellTextBeforeEdit);
}

} // namespace

bool ValidateInputRegions(std::optional<CellPos> edited) {
    const HouseLayout L = CurrentLayout();
    platform::AdvancedGrid& grid = Grid();
    const int c = L.c, t = L.t;

    // Relationships, coloured as they pass.
    for (int j = 1; j <= c; ++j) {
        const int row = L.customerRow(j);
        for (int k = 1; k <= t; ++k) {
            const int col = L.technicalColumn(k);
            const std::string& text = grid.cellText(row, col);
            const RelationshipLook* look = nullptr;
            for (const RelationshipLook& l : kRelationshipLooks)
                if (text == l.text) look = &l;
            if (!look) {
                refuse(kRelationship, row, col, edited);
                return false;
            }
            // A colour already in place is not written again: each write repaints the cell.
            if (grid.backColor(row, col) != look->back) grid.setBackColor({row, col, row, col}, look->back);
            if (grid.textColor(row, col) != look->fore) grid.setTextColor({row, col, row, col}, look->fore);
        }
    }
    platform::AppProcessEvents();

    // Importance, then sales point, row by row. A refused sales point is
    // reported and the rows go on; the run then computes with its text.
    for (int j = 1; j <= c; ++j) {
        const int row = L.customerRow(j);
        const int ci = L.colImportance();
        const std::string importance = grid.cellText(row, ci);
        double v = 0;
        if (!isImportance(importance, &v)) {
            refuse(kImportance, row, ci, edited);
            return false;
        }
        if (!importance.empty()) grid.setCellText(row, ci, platform::NumberToFormattedText(v, 1));

        const int cs = L.colSalesPoint();
        const std::string sales = grid.cellText(row, cs);
        if (isSalesPoint(sales, &v))
            grid.setCellText(row, cs, platform::NumberToFormattedText(v, 1));
        else
            refuse(kSalesPoint, row, cs, edited);
    }
    platform::AppProcessEvents();

    // Customer ratings: competitor A, competitor B (two competitors), own company, target.
    for (int j = 1; j <= c; ++j) {
        const int row = L.customerRow(j);
        for (int m = 1; m <= L.evaluationCount(); ++m) {
            const int col = L.ratingColumn(m);
            if (!isRating(grid.cellText(row, col))) {
                refuse(kRating, row, col, edited);
                return false;
            }
        }
    }
    platform::AppProcessEvents();

    // Directions of improvement.
    for (int k = 1; k <= t; ++k) {
        const int col = L.technicalColumn(k);
        if (!isDirection(grid.cellText(L.directionRow(), col))) {
            refuse(kDirection, L.directionRow(), col, edited);
            return false;
        }
    }
    platform::AppProcessEvents();

    // Technical ratings and improvement targets.
    for (int r = 1; r <= L.evaluationCount(); ++r) {
        const int row = L.evaluationRow(r);
        for (int k = 1; k <= t; ++k) {
            const int col = L.technicalColumn(k);
            if (!isRating(grid.cellText(row, col))) {
                refuse(kRating, row, col, edited);
                return false;
            }
        }
    }
    platform::AppProcessEvents();
    return true;
}

} // namespace core
