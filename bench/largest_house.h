/*
 * Builds a house of 15 customer and 20 technical requirements with the single-competitor flag
 * cleared, then fills every input cell so a benchmark works on a fully populated house.
 * BuildLargestHouse sets the globals and then calls the builder. FillLargestHouse writes headings,
 * grid texts, roof label colours and the description box, all through the main window and its
 * grid. Every value comes from a small modular formula, so neighbouring rows and columns differ.
 */
#pragma once
// The largest house (15 customer requirements, 20 technical requirements, two
// competitors, 190 roof pairs) with every input set, built in the main window.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "resources/main_window.h"

#include <string>

namespace bench {

// The largest house with its cells as the layout builder leaves them; false
// when it could not be built.
inline bool BuildLargestHouse() {
    // These counts go into the globals before BuildHouse is called.
    core::g.customerCount = 15;
    core::g.technicalCount = 20;
    core::g.singleCompetitor = 0;
    return core::BuildHouse();
}

inline void FillLargestHouse() {
    using core::g;
    namespace mw = resources::main_window;
    BuildLargestHouse();
    platform::Window& w = core::MainWin();
    auto& grid = core::Grid();
    // The layout is read after the build, so its counts and column positions match the house just
    // built.
    const core::HouseLayout L = core::CurrentLayout();
    // The index (j + k) % 4 cycles through strong, medium, weak and empty relations; for example,
    // j = 1 and k = 1 give index 2, which is "1".
    const char* relations[4] = {"9", "3", "1", ""};
    for (int k = 1; k <= L.t; ++k) {
        std::string name = "技术要求 " + std::to_string(k);
        core::HeadingLabel(k + 1).setCaption(name);
        grid.setCellText(1, k + 6, name);
        // Odd technical columns get "+" and even ones get "-".
        grid.setCellText(0, k + 6, k % 2 ? "+" : "-");
    }
    for (int e = 1; e <= 3; ++e) {
        std::string name = "公司 " + std::to_string(e);
        core::HeadingLabel(21 + e).setCaption(name);
        grid.setCellText(1, L.t + 6 + e, name);
        grid.setCellText(L.rowTechA() + e - 1, 0, name);
    }
    for (int j = 1; j <= L.c; ++j) {
        const int r = j + 6;
        grid.setCellText(r, 0, "客户需求 " + std::to_string(j));
        // The importance runs from 1 to 9: j = 8 gives "9.0" and j = 9 gives "1.0".
        grid.setCellText(r, L.colImportance(), std::to_string(1 + j % 9) + ".0");
        for (int k = 1; k <= L.t; ++k) grid.setCellText(r, k + 6, relations[(j + k) % 4]);
        for (int col = L.colRatingA(); col <= L.colTarget(); ++col)
            grid.setCellText(r, col, std::to_string(1 + (r + col) % 5));
        grid.setCellText(r, L.colSalesPoint(), j % 2 ? "1.2" : "1.5");
    }
    for (int r = L.rowTechA(); r <= L.rowImprovementTarget(); ++r)
        for (int k = 1; k <= L.t; ++k) grid.setCellText(r, k + 6, std::to_string(1 + (r + k) % 5));
    // Slots with m % 3 == 0 are marked positive, m % 3 == 1 negative, and the rest take the theme
    // background. For example, slot 3 is positive, slot 4 negative and slot 5 plain. References
    // that are not labels are passed over by the dynamic_cast.
    for (int m = 1; m <= core::RoofSlotCount(L.t); ++m)
        if (auto* l = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(m))))
            l->setBackColor(m % 3 == 0   ? core::kPositiveMark
                            : m % 3 == 1 ? core::kNegativeMark
                                         : g.themeBackColour);
    w.editBox(mw::kDescriptionBox).setContent("项目名称：QFD\r\n\r\n项目描述：最大的房屋\r\n作者：测试");
}

} // namespace bench
