#include "editing/heights.h"

#include "core/globals.h"
#include "core/height_layout.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/number.h"

#include "resources/main_window.h"
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace mw = resources::main_window;

namespace editing {

using core::g;

namespace {

constexpr double kTolerance = 1e-7;
// Neither height may reach 0: the layout has no meaning for it. The roof keeps
// two pixels, so that each chart beside it keeps one.
constexpr int kMinHeight = 1;
constexpr int kMinRoofHeight = 2;

std::string messageCaption() {
    return core::IsChinese() ? "信息：" : "Message:";
}

// Asks for a value in [low, high]; the accepted value truncated, or nullopt when
// cancelled or refused (a refusal shows the range line).
std::optional<int> askHeight(const std::string& rangeLine, const std::string& currentLine, int low,
                             int high) {
    platform::Window* owner = core::MessageOwner();
    std::optional<std::string> typed =
        platform::InputBoxShow(rangeLine + "\r\n" + currentLine, "请输入（Please input）：", "", owner);
    if (!typed) return std::nullopt;
    double v = platform::ValueToNumber(*typed);
    if (v >= low - kTolerance && v <= high + kTolerance) {
        // A value within the tolerance below low would truncate to low - 1.
        return std::clamp(platform::TruncateToInt(v), low, std::max(low, high));
    }
    platform::MessageBoxShow(rangeLine, platform::MessageStyle::Information, messageCaption(), owner);
    return std::nullopt;
}

void setRowHeight(int v) {
    g.rowHeight = std::max(kMinHeight, v);
    core::ApplyRowAndRoofHeight();
}

void setRoofHeight(int v) {
    g.roofHeight = std::max(kMinRoofHeight, v);
    core::ApplyRowAndRoofHeight();
}

} // namespace

int RowHeightLimit() {
    return core::MaxRowHeightFor(core::MainWin().drawPanel(mw::kRoofCanvas).height());
}

// The steps up stop where the house would no longer fit above the status bar.
void IncreaseRowHeight() {
    if (g.rowHeight + 1 > RowHeightLimit()) return;
    setRowHeight(g.rowHeight + 1);
}
void DecreaseRowHeight() {
    setRowHeight(g.rowHeight - 1);
}
void IncreaseRoofHeight() {
    if (core::MaxRowHeightFor(g.roofHeight + 10) < g.rowHeight) return;
    setRoofHeight(g.roofHeight + 10);
}
void DecreaseRoofHeight() {
    setRoofHeight(g.roofHeight - 10);
}

void CustomRowHeight() {
    g.maxRowHeight = RowHeightLimit();
    const bool zh = core::IsChinese();
    const std::string max = platform::ValueToText(g.maxRowHeight);
    const std::string range =
        zh ? "请输入[15-" + max + "]之间的整数。" : "Please enter the number [15-" + max + "].";
    const std::string current =
        (zh ? "当前行高：" : "Current row height: ") + platform::ValueToText(g.rowHeight);
    if (std::optional<int> v = askHeight(range, current, 15, g.maxRowHeight)) setRowHeight(*v);
}

void CustomRoofHeight() {
    g.maxRowHeight = RowHeightLimit();
    const bool zh = core::IsChinese();
    const std::string range = zh ? "请输入[100-250]之间的整数。" : "Please enter the number [100-250].";
    const std::string current =
        (zh ? "当前屋顶高度：" : "Current roof height: ") + platform::ValueToText(g.roofHeight);
    if (std::optional<int> v = askHeight(range, current, 100, 250)) setRoofHeight(*v);
}

void RegisterHeightBindings() {
    platform::BindSelected(mw::kWindow, mw::menu::kRowHigher, IncreaseRowHeight);
    platform::BindSelected(mw::kWindow, mw::menu::kRowLower, DecreaseRowHeight);
    platform::BindSelected(mw::kWindow, mw::menu::kRowHeightCustom, CustomRowHeight);
    platform::BindSelected(mw::kWindow, mw::menu::kRoofHigher, IncreaseRoofHeight);
    platform::BindSelected(mw::kWindow, mw::menu::kRoofLower, DecreaseRoofHeight);
    platform::BindSelected(mw::kWindow, mw::menu::kRoofHeightCustom, CustomRoofHeight);
}

} // namespace editing
