// The grid's numbers and its fixed captions and legends stand whole at every
// font size: where the cell's own size cannot show such a text whole (every
// character, its lines as given or wrapped, its letters inside the row), it is
// painted at the largest smaller size, down to 7, that does. Names are painted
// as before, and the stored sizes do not change. Each case runs the program
// as a user does: the example and the font size through their menu items.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/grid.h"
#include "platform/number.h"
#include "platform/qt_support.h"
#include "platform/runtime.h"
#include "start/random_example.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/main_window.h"
#include <QAbstractItemModel>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QTableView>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace mw = resources::main_window;

namespace {

using core::HouseLayout;

constexpr int kSmallest = 7;

// ---- what a cell looks like -------------------------------------------------------

struct CellLook {
    QRect rect; // in the viewport, less the grid lines
    std::string face;
    bool bold;
    int alignment;
    platform::Colour back, text;
    std::string content;
};

CellLook lookOf(const platform::AdvancedGrid& grid, int r, int k) {
    const QTableView* view = grid.view();
    CellLook look{view->visualRect(view->model()->index(r, k)),
                  grid.fontFace(r, k),
                  grid.bold(r, k),
                  grid.alignment(r, k),
                  grid.backColor(r, k),
                  grid.textColor(r, k),
                  grid.cellText(r, k)};
    return look;
}

// Where the grid lays a cell's text: the cell less a margin of 2 pixels either side.
QRect textBox(const QRect& cell) {
    return QRect(QPoint(0, 0), cell.size()).adjusted(2, 0, -2, 0);
}

int flagsOf(const CellLook& c) {
    return Qt::AlignVCenter | (c.alignment == platform::kGridAlignCentre  ? Qt::AlignHCenter
                               : c.alignment == platform::kGridAlignRight ? Qt::AlignRight
                                                                          : Qt::AlignLeft);
}

QFont fontOf(const CellLook& c, int size) {
    return platform::MakeQFont(c.face, size, c.bold, true);
}

// The lines the grid's rule lays the text into at a size.
platform::FittedText linesAt(const CellLook& c, int size) {
    return platform::FitDisplayText(fontOf(c, size), textBox(c.rect).size(), c.content);
}

// Whether the text stands whole at a size: every character on its lines as
// given or wrapped, none run together, and, drawn without a clip, no ink
// outside the box the cell draws it in, nor on its top and bottom pixel rows
// next to the grid lines.
bool standsWholeAt(const CellLook& c, int size) {
    const platform::FittedText lines = linesAt(c, size);
    if (!lines.whole || lines.runOn) return false;
    constexpr int kMargin = 24;
    const QRect box = textBox(c.rect);
    QImage picture(box.width() + 2 * kMargin, box.height() + 2 * kMargin, QImage::Format_Grayscale8);
    picture.fill(255);
    {
        QPainter p(&picture);
        p.setFont(fontOf(c, size));
        p.setPen(Qt::black);
        p.drawText(box.translated(kMargin - box.left(), kMargin), flagsOf(c) | Qt::TextDontClip, lines.text);
    }
    const QRect inside = box.translated(kMargin - box.left(), kMargin).adjusted(0, 1, 0, -1);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!inside.contains(x, y) && qGray(picture.pixel(x, y)) < 128) return false;
    return true;
}

// The cell painted alone with its text drawn at a size.
QImage paintedAt(const CellLook& c, int size, const QColor& pen) {
    QPixmap picture(c.rect.size());
    picture.fill(platform::ToQColor(c.back));
    QPainter p(&picture);
    p.setFont(fontOf(c, size));
    p.setPen(pen);
    p.drawText(textBox(c.rect), flagsOf(c), linesAt(c, size).text);
    p.end();
    return picture.toImage();
}

// Pixels that differ between the painted cell and the cell painted alone,
// leaving out those of the grid's line colour on the background: Qt draws the
// end of a hidden column's grid line into the first pixel row of a merged cell.
int differingPixels(const QImage& painted, const QImage& alone, const QColor& back, const QColor& lines) {
    if (painted.size() != alone.size()) return painted.width() * painted.height();
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb p = painted.pixel(x, y), a = alone.pixel(x, y);
            if (p != a && !(QColor(p) == lines && QColor(a) == back)) ++differing;
        }
    return differing;
}

// The size a text that is the whole point of its cell is painted in: the
// largest from its own down to 7 at which it stands whole, else its own.
int expectedSize(const CellLook& c, int own) {
    for (int size = own; size >= std::min(own, kSmallest); --size)
        if (standsWholeAt(c, size)) return size;
    return own;
}

bool isNumber(const std::string& s) {
    static const std::regex number("[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
    return std::regex_match(s, number);
}

// ---- the cases -----------------------------------------------------------------------

struct Case {
    const char* name;
    QSize screen;
    bool english;
    int fonts;           // preset digit 1 to 5, or a custom size
    int c, t, o;         // the house; c = 0: the one the program starts with
    bool switchAfter;    // the language chosen after the example
    bool insert = false; // a row and a column inserted after the example
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

void choose(const char* item) {
    if (!core::MainWin().menuItem(item).disabled()) qfdtest::ChooseMenuItem(item);
}

void chooseFontSize(int fonts) {
    const char* presets[] = {mw::menu::kFontSmaller, mw::menu::kFontDefault, mw::menu::kFontLarger,
                             mw::menu::kFontMuchLarger, mw::menu::kFontLargest};
    if (fonts >= 1 && fonts <= 5) {
        choose(presets[fonts - 1]);
        return;
    }
    qfdtest::dialogs().queueText(std::to_string(fonts));
    qfdtest::ChooseMenuItem(mw::menu::kFontCustom);
}

// The fixed captions and legends with their texts in the language.
struct Caption {
    int row, col;
    std::string text;
};
std::vector<Caption> captions(const HouseLayout& L, bool english) {
    std::vector<Caption> fixed = {
        {0, 0, english ? "Direction of improvement" : "改进方向"},
        {0, L.colPositiveText(), english ? "Pos. improvement" : "正向改进"},
        {0, L.colNegativeText(), english ? "Neg. improvement" : "反向改进"},
        {L.rowRelImportance(), L.colRatingA(), english ? "Customer satisfaction" : "客户满意度"},
        {L.rowAbsImportance(), L.colRatio(), english ? "1 - Worst\r\n5 - Best" : "1 - 最差\r\n5 - 最好"},
        {L.rowLegendStrong(), L.colLegendText(), english ? "Strong relationship（9）" : "强相关（9）"},
        {L.rowLegendModerate(), L.colLegendText(), english ? "Moderate relationship（3）" : "中等相关（3）"},
        {L.rowLegendWeak(), L.colLegendText(), english ? "Weak relationship（1）" : "弱相关（1）"},
        // The captions of the rows under the matrix, whose texts come from the
        // heading labels and the document (not checked here).
        {L.rowAbsImportance(), 0, ""},
        {L.rowRelImportance(), 0, ""},
        {L.rowTechA(), 0, ""},
        {L.rowTechOwn(), 0, ""},
        {L.rowImprovementTarget(), 0, english ? "Design targets" : "改进目标"},
    };
    if (!L.o) fixed.push_back({L.rowTechB(), 0, ""});
    return fixed;
}

class CellFit : public ::testing::TestWithParam<Case> {};

TEST_P(CellFit, NumbersAndFixedCaptionsStandWholeNamesAsBefore) {
    const Case& tc = GetParam();
    platform::SetScreenForTesting(tc.screen.width(), tc.screen.height(), 23, 4, 4);
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(w.visible());
    choose(tc.english != tc.switchAfter ? mw::menu::kEnglish : mw::menu::kChinese);
    if (tc.c) {
        ASSERT_TRUE(qfdtest::BuildHouseOf(tc.c, tc.t, tc.o));
    }
    start::SetExampleSeedForTesting(20241216);
    qfdtest::ChooseMenuItem(mw::menu::kRandomExample);
    qfdtest::settle(2000);
    if (tc.switchAfter) choose(tc.english ? mw::menu::kEnglish : mw::menu::kChinese);
    chooseFontSize(tc.fonts);
    platform::AdvancedGrid& grid = core::Grid();
    if (tc.insert) {
        qfdtest::testClickCell(grid, HouseLayout::firstCustomerRow() + 1, 0);
        qfdtest::ChooseMenuItem(mw::menu::kInsertRow);
        qfdtest::testClickCell(grid, HouseLayout::firstCustomerRow(),
                               HouseLayout::firstTechnicalColumn() + 1);
        qfdtest::ChooseMenuItem(mw::menu::kInsertColumn);
        ASSERT_EQ(core::g.customerCount, tc.c + 1);
        ASSERT_EQ(core::g.technicalCount, tc.t + 1);
    }
    // The focus on a name, away from the cells looked at.
    qfdtest::testClickCell(grid, HouseLayout::firstCustomerRow(), 0);
    qfdtest::settle();

    const HouseLayout L = core::CurrentLayout();
    const int f = core::g.fontSize;
    const int own = static_cast<int>(platform::MathRound(f * (tc.english ? 1.67 : 1.33), 0));
    const QImage viewport = grid.view()->viewport()->grab().toImage();
    const QColor lines = platform::ToQColor(grid.gridLineColor());

    std::vector<Caption> fixed = captions(L, tc.english);
    int numbers = 0;
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int k = 0; k < grid.columnCount(); ++k) {
            const CellLook c = lookOf(grid, r, k);
            const platform::GridRange span = grid.mergedRange(r, k).value_or(L.cell(r, k));
            if (c.content.empty() || c.rect.isEmpty() || span.row1 != r || span.col1 != k) continue;
            if (r == grid.focusRow() && k == grid.focusColumn()) continue;
            bool isCaption = false;
            for (const Caption& cap : fixed)
                if (cap.row == r && cap.col == k) {
                    isCaption = true;
                    if (!cap.text.empty()) {
                        EXPECT_EQ(c.content, cap.text) << r << "," << k;
                    }
                }
            const bool isName = k == 0 && r >= HouseLayout::firstCustomerRow() && r <= L.lastCustomerRow();
            if (!isCaption && !isNumber(c.content) && !isName) continue;
            SCOPED_TRACE(testing::Message() << "cell " << r << "," << k << " \"" << c.content << "\"");
            ASSERT_TRUE(viewport.rect().contains(c.rect));
            // Stored sizes stay what the font command gave the cells.
            EXPECT_EQ(grid.fontSize(r, k), own);
            const int size = isName ? own : expectedSize(c, own);
            if (!isName) {
                ++numbers;
                EXPECT_TRUE(standsWholeAt(c, size)) << "no size down to 7 shows it whole";
            }
            const QImage painted = viewport.copy(c.rect);
            EXPECT_EQ(differingPixels(painted, paintedAt(c, size, platform::ToQColor(c.text)),
                                      platform::ToQColor(c.back), lines),
                      0)
                << "not painted as the text drawn at " << size << " (own size " << own << ")";
        }
    EXPECT_GT(numbers, 3 * L.c) << "the example's values are there";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CellFit,
    ::testing::Values(Case{"EnglishLargest", {1920, 1080}, true, 5, 0, 0, 0, false},
                      Case{"EnglishMuchLarger", {1920, 1080}, true, 4, 0, 0, 0, false},
                      Case{"EnglishCustom25", {1920, 1080}, true, 25, 0, 0, 0, false},
                      Case{"EnglishOneCompetitorLargest", {1920, 1080}, true, 5, 15, 20, 1, false},
                      Case{"EnglishAfterTheExampleLargest", {1920, 1080}, true, 5, 0, 0, 0, true},
                      Case{
                          "EnglishRowAndColumnInsertedLargest", {1920, 1080}, true, 5, 8, 10, 0, false, true},
                      Case{"ChineseLargest", {1920, 1080}, false, 5, 0, 0, 0, false},
                      Case{"ChineseCustom25", {1920, 1080}, false, 25, 0, 0, 0, false},
                      Case{"ChineseAfterTheExampleCustom25", {1920, 1080}, false, 25, 0, 0, 0, true},
                      Case{"EnglishSmallScreenDefault", {1366, 768}, true, 2, 0, 0, 0, false},
                      Case{"EnglishSmallScreenCustom25", {1366, 768}, true, 25, 0, 0, 0, false},
                      Case{"ChineseSmallScreenCustom25", {1366, 768}, false, 25, 0, 0, 0, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
