// The row and roof height re-layout: what moves with the heights, and what
// stays (roof marks, cell contents, zoomed charts, the modified mark).
#include "core/globals.h"
#include "core/height_layout.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/runtime.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <string>

namespace mw = resources::main_window;

namespace {

using core::g;

// Starts a fresh program, stores the three counts that BuildHouse reads, and builds the house. A
// failed build is only recorded, so the caller still gets the window back.
platform::Window& build(int c, int t, int o) {
    platform::Window& w = qfdtest::StartProgram();
    g.customerCount = c;
    g.technicalCount = t;
    g.singleCompetitor = o;
    EXPECT_TRUE(core::BuildHouse());
    return w;
}

// Fetches the control kept for a roof slot and casts it to a Label. A missing or non-label control
// is reported with its slot number.
platform::Label& roofLabel(int slot) {
    auto* l = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(slot)));
    if (!l) ADD_FAILURE() << "no roof label " << slot;
    return *l;
}

TEST(HeightLayout, RoofHeightMovesAllRoofLabelsAndKeepsTheirMarks) {
    platform::Window& w = build(15, 20, 0);
    const int t = 20;
    ASSERT_EQ(g.roofTechnicalCount, t);
    // A mark of each kind here and there, the others without one.
    auto markOf = [](int slot) -> unsigned {
        // Multiples of 7 are tested first, so slots 77 and 154 get the positive mark even though
        // they are also multiples of 11.
        return slot % 7 == 0 ? core::kPositiveMark : slot % 11 == 0 ? core::kNegativeMark : g.themeBackColour;
    };
    for (int m = 1; m <= 190; ++m) roofLabel(m).setBackColor(markOf(m));

    // Only the roof height changes. The counts stay at 15 and 20, so the same 190 labels must be
    // moved, not rebuilt, and so keep their marks.
    g.roofHeight = 230;
    core::ApplyRowAndRoofHeight();

    const auto& canvas = w.drawPanel(mw::kRoofCanvas);
    const auto& tmpl = w.control(mw::kRoofLabelTemplate);
    ASSERT_EQ(canvas.height(), 230);
    // Doubles keep the fractional places until the single truncation the placement is expected to
    // make.
    const double W = canvas.width(), H = canvas.height();
    int slot = 0;
    // Slots run by distance d first, then by left requirement a. With t = 20, d = 1 fills slots 1
    // to 19 and d = 2 starts at slot 20. The left edge centres the label between columns a and a +
    // d. The top rises by H / t per step of distance: for d = 1 it is 19 * 230 / 20 = 218.5 less
    // half the template height.
    for (int d = 1; d <= t - 1; ++d) {
        for (int a = 1; a <= t - d; ++a) {
            ++slot;
            platform::Label& l = roofLabel(slot);
            SCOPED_TRACE("slot " + std::to_string(slot));
            EXPECT_EQ(l.tag(), core::RoofLabelTag(slot));
            EXPECT_TRUE(l.visible());
            EXPECT_EQ(l.left(), static_cast<int>((a + (d - 1) / 2.0) * W / t - tmpl.width() / 2.0));
            EXPECT_EQ(l.top(), static_cast<int>((t - d) * H / t - tmpl.height() / 2.0));
            EXPECT_EQ(l.backColor(), markOf(slot));
        }
    }
    // The apex pair (1, 20) sits near the top of the taller roof.
    EXPECT_LT(roofLabel(190).top(), 230 / 20);
    // The roof's lines are drawn again on the resized canvas.
    EXPECT_FALSE(canvas.lines().empty());

    auto& grid = core::Grid();
    // The grid starts directly under the roof. The largest row height is the grid's height shared
    // out over its rows.
    EXPECT_EQ(grid.top(), 230);
    EXPECT_EQ(g.maxRowHeight, grid.height() / grid.rowCount());
    EXPECT_EQ(w.control(mw::kFrameLeftLine).height(), 230);
    EXPECT_EQ(w.control(mw::kFrameRightLine).height(), 230);
    // The chart height is half the roof height, 230 / 2 = 115. The two charts stack from the top:
    // the first at 0 and the second right under it at 115.
    EXPECT_EQ(g.chartHeight, 115);
    EXPECT_EQ(w.control(mw::kSatisfactionChart).top(), 0);
    EXPECT_EQ(w.control(mw::kSatisfactionChart).height(), 115);
    EXPECT_EQ(w.control(mw::kEvaluationChart).top(), 115);
    EXPECT_EQ(w.control(mw::kEvaluationChart).height(), 115);
}

TEST(HeightLayout, RowHeightMovesRowsLabelsAndCornerButKeepsTheHouse) {
    platform::Window& w = build(5, 4, 0);
    const int c = 5, t = 4, u = g.columnUnit;
    auto& grid = core::Grid();
    grid.setCellText(7, 0, "Light weight");
    grid.setCellText(7, 7, "9");
    core::HeadingLabel(2).setCaption("Mass");
    const std::string caption = w.caption();
    w.control(mw::kRowMarkerTop).setVisible(true);
    w.control(mw::kColumnMarkerTop).setVisible(true);

    // With rows of 24, heading labels 1 to 29 start one pixel under row 0 (24 + 1 = 25). They span
    // the six heading rows less two pixels: 6 * 24 - 2 = 142.
    g.rowHeight = 24;
    core::ApplyRowAndRoofHeight();

    const int y0 = grid.top();
    for (int r = 0; r < grid.rowCount(); ++r) EXPECT_EQ(grid.rowHeight(r), 24) << r;
    for (int n = 1; n <= 29; ++n) {
        EXPECT_EQ(core::HeadingLabel(n).top(), y0 + 25) << n;
        EXPECT_EQ(core::HeadingLabel(n).height(), 6 * 24 - 2) << n;
    }
    // Labels 30 and 31 take three rows, also with two competitors.
    for (int n : {30, 31}) {
        // With c = 5 these labels start at y0 + 24 * 14 + 2 = y0 + 338 and are 3 * 24 - 2 = 70
        // pixels tall.
        EXPECT_EQ(core::HeadingLabel(n).top(), y0 + 24 * (c + 9) + 2) << n;
        EXPECT_EQ(core::HeadingLabel(n).height(), 3 * 24 - 2) << n;
    }
    // With t = 4, label 30 sits 12 column units in. Label 31 sits half a unit further, one pixel
    // back, truncated.
    EXPECT_EQ(core::HeadingLabel(30).left(), grid.left() + (t + 8) * u);
    EXPECT_EQ(core::HeadingLabel(31).left(), static_cast<int>(grid.left() + (t + 8.5) * u - 1));

    const auto& corner = w.drawPanel(mw::kCornerCanvas);
    EXPECT_EQ(corner.top(), y0 + 25);
    EXPECT_EQ(corner.height(), 6 * 24 - 2);
    EXPECT_EQ(corner.lines().size(), 2u);
    EXPECT_EQ(w.control(mw::kTechnicalCornerCaption).top(), 1);
    EXPECT_EQ(w.control(mw::kCustomerCornerCaption).top(),
              corner.height() - w.control(mw::kCustomerCornerCaption).height() - 1);
    // The correlation caption sits at 0.6 of the corner height plus one: int(0.6 * 142 + 1) = 86.
    EXPECT_EQ(w.control(mw::kCorrelationCornerCaption).top(), static_cast<int>(0.6 * corner.height() + 1));
    for (const char* n :
         {mw::kTechnicalCornerCaption, mw::kCustomerCornerCaption, mw::kCorrelationCornerCaption})
        EXPECT_TRUE(w.control(n).visible()) << n;
    EXPECT_EQ(w.control(mw::kGridLeftBorder).height(), 28 * 24);
    EXPECT_EQ(w.control(mw::kGridTopBorder).width(), 35 * u);
    // Marker frames shown before the re-layout are hidden by it.
    EXPECT_FALSE(w.control(mw::kRowMarkerTop).visible());
    EXPECT_FALSE(w.control(mw::kColumnMarkerTop).visible());

    // Cell texts and heading captions survive the re-layout unchanged. The window caption staying
    // the same is how the test sees the house was not marked modified.
    EXPECT_EQ(grid.cellText(7, 0), "Light weight");
    EXPECT_EQ(grid.cellText(7, 7), "9");
    EXPECT_EQ(core::HeadingLabel(2).caption(), "Mass");
    EXPECT_EQ(w.caption(), caption); // not marked modified
}

TEST(HeightLayout, ZoomedChartsKeepTheirPlaceButChartHeightFollows) {
    platform::Window& w = build(15, 20, 0);
    auto& chart1 = w.control(mw::kSatisfactionChart);
    auto& chart2 = w.control(mw::kEvaluationChart);
    // After these moves the charts no longer stack at half the roof height each, and ChartsZoomed
    // must report true.
    chart1.move(chart1.left(), 40, chart1.width(), 300);
    chart2.move(chart2.left(), 340, chart2.width(), 300);
    ASSERT_TRUE(core::ChartsZoomed());

    g.roofHeight = 120;
    core::ApplyRowAndRoofHeight();

    // A zoomed chart keeps the place and size it was given.
    EXPECT_EQ(chart1.top(), 40);
    EXPECT_EQ(chart1.height(), 300);
    EXPECT_EQ(chart2.top(), 340);
    EXPECT_EQ(chart2.height(), 300);
    // Even while zoomed, the stored chart height follows the new roof: 120 / 2 = 60.
    EXPECT_EQ(g.chartHeight, 60);
}

} // namespace
