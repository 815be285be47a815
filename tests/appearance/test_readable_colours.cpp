// Readable colours under a dark custom theme: a cell in the theme's ground
// carries the theme's text colour, a cell on any other ground does not, and a
// cell has the same colours whichever command built it.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/dialogs.h"
#include "platform/grid.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include <QAction>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace {

using core::g;
using platform::Colour;

constexpr Colour kBack = 0x333333, kText = 0xEEEEEE;
const char* const kDarkTheme =
    "Theme=6\nThemeB=3355443\nThemeL=8421504\nThemeF=15658734\nThemeM=255\nThemeT=1";

struct Look {
    Colour back, text;
    bool operator==(const Look&) const = default;
};
using Looks = std::map<std::pair<int, int>, Look>;

// Every cell a user sees: the unmerged ones and the first cell of each merge.
Looks shownCells() {
    const auto& grid = core::Grid();
    Looks looks;
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int k = 0; k < grid.columnCount(); ++k) {
            if (grid.columnWidth(k) == 0) continue;
            const auto merge = grid.mergedRange(r, k);
            if (merge && (merge->row1 != r || merge->col1 != k)) continue;
            looks[{r, k}] = {grid.backColor(r, k), grid.textColor(r, k)};
        }
    return looks;
}

// The theme's text exactly where the theme's ground is. The heading area lies
// under the heading labels, and the direction symbols keep their own colour.
void expectReadable(const std::string& after) {
    const core::HouseLayout L = core::CurrentLayout();
    for (const auto& [at, look] : shownCells()) {
        const auto [r, k] = at;
        if (r >= core::HouseLayout::headingRow() && r <= core::HouseLayout::lastHeadingRow()) continue;
        if (r == core::HouseLayout::directionRow() &&
            (L.isTechnicalColumn(k) || k == L.colPositiveSymbol() || k == L.colNegativeSymbol()))
            continue;
        if (look.back == kBack)
            EXPECT_EQ(look.text, kText) << after << ": cell " << r << "," << k << " on the theme's ground";
        else
            EXPECT_NE(look.text, kText) << after << ": cell " << r << "," << k << " on ground " << look.back;
    }
}

TEST(ReadableColours, EveryPathGivesTheHouseTheSameReadableColours) {
    platform::Window& w = qfdtest::StartProgramWith(kDarkTheme + std::string("\nUpdate=202419"));
    auto& grid = core::Grid();
    qfdtest::settle();
    expectReadable("start-up");
    const Looks atStart = shownCells();

    const std::string path = qfdtest::programDir() + "/dark.qfd";
    qfdtest::dialogs().queueText(path);
    qfdtest::dialogs().queueButton(platform::kIdOk); // saved
    qfdtest::ChooseMenuItem(mw::menu::kSaveAs);
    qfdtest::dialogs().queueText(path);
    qfdtest::ChooseMenuItem(mw::menu::kOpen);
    qfdtest::settle();
    expectReadable("opening a document");
    EXPECT_TRUE(shownCells() == atStart) << "opening a document gave other colours than start-up";

    // A new customer row looks like the row under it.
    qfdtest::testClickCell(grid, 9, 0);
    w.menuItem(mw::menu::kDeleteRow).action->trigger();
    qfdtest::settle();
    qfdtest::testClickCell(grid, 9, 0);
    w.menuItem(mw::menu::kInsertRow).action->trigger();
    qfdtest::settle();
    expectReadable("inserting a row");
    for (int k = 0; k < grid.columnCount(); ++k) {
        EXPECT_EQ(grid.backColor(9, k), grid.backColor(10, k)) << k;
        EXPECT_EQ(grid.textColor(9, k), grid.textColor(10, k)) << k;
    }

    // So does a new technical column beside its neighbour.
    qfdtest::testClickCell(grid, 7, 8);
    w.menuItem(mw::menu::kDeleteColumn).action->trigger();
    qfdtest::settle();
    qfdtest::testClickCell(grid, 7, 8);
    w.menuItem(mw::menu::kInsertColumn).action->trigger();
    qfdtest::settle();
    expectReadable("inserting a column");
    for (int r = 0; r < grid.rowCount(); ++r) {
        if (r >= core::HouseLayout::headingRow() && r <= core::HouseLayout::lastHeadingRow()) continue;
        EXPECT_EQ(grid.backColor(r, 8), grid.backColor(r, 9)) << r;
        EXPECT_EQ(grid.textColor(r, 8), grid.textColor(r, 9)) << r;
    }
}

// Every captioned label of the main window on the theme's ground (its own
// back colour, or for a transparent one the canvas or window under it) takes
// the theme's text colour.
TEST(ReadableColours, MainWindowLabelsOnTheThemesGroundTakeItsText) {
    platform::Window& w = qfdtest::StartProgramWith(kDarkTheme);
    for (const auto& c : w.controls()) {
        const auto* label = dynamic_cast<const platform::Label*>(c.get());
        if (!label || label->caption().empty()) continue;
        Colour ground = label->backColor();
        if (label->transparent()) {
            const auto* canvas = dynamic_cast<const platform::DrawPanel*>(label->parentControl());
            ground = canvas ? canvas->backColor() : w.backColor();
        }
        if (ground == kBack) {
            EXPECT_EQ(label->textColor(), kText) << label->name() << " " << label->caption();
        }
    }
}

TEST(ReadableColours, AllCorrelationsNoteTakesTheThemesText) {
    qfdtest::StartProgramWith(kDarkTheme);
    qfdtest::ChooseMenuItem(mw::menu::kPreviewCorrelations);
    platform::Window* win = platform::FindWindow(corrw::kWindow);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->label(corrw::kNote).backColor(), kBack);
    EXPECT_EQ(win->label(corrw::kNote).textColor(), kText);
}

} // namespace
