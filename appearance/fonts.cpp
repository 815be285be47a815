// Font sizes: the five presets, the custom size and their application to the
// heading labels, the captions on the roof side, the grid, the charts and the
// description box.
#include "appearance/fonts.h"

#include "appearance/interface_texts.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/dialogs.h"
#include "platform/number.h"
#include "resources/main_window.h"

namespace mw = resources::main_window;

namespace appearance {

namespace {

using core::g;
using platform::GridRange;

// One font preset: its menu item, its point size and the code stored as the Fonts setting.
// SetFontSizeSmaller through SetFontSizeLargest index kPresets 0 to 4, so the order of kPresets
// must stay as it is.
struct Preset {
    const char* item;
    int size;
    const char* setting;
};
constexpr Preset kPresets[] = {
    {mw::menu::kFontSmaller, 7, "1"},     {mw::menu::kFontDefault, 8, "2"},  {mw::menu::kFontLarger, 9, "3"},
    {mw::menu::kFontMuchLarger, 11, "4"}, {mw::menu::kFontLargest, 13, "5"},
};
constexpr const char* kCustomItem = mw::menu::kFontCustom;
// Bounds of a custom size, both inclusive, checked with a 1e-7 tolerance.
constexpr int kMinimumSize = 7;
constexpr int kMaximumSize = 25;

int scaled(int size, double factor) {
    return static_cast<int>(platform::MathRound(size * factor, 0));
}

// The chosen preset is matched by address, so it must be an element of kPresets. Its item ends
// checked and disabled so it cannot be re-chosen, every other preset is enabled and unchecked, and
// the custom item is unchecked.
void applyPreset(const Preset& chosen) {
    g.fontSize = chosen.size;
    ApplyFonts();
    platform::Window& w = core::MainWin();
    for (const Preset& p : kPresets) {
        bool mine = &p == &chosen;
        w.menuItem(p.item).setChecked(mine);
        w.menuItem(p.item).setDisabled(mine);
    }
    w.menuItem(kCustomItem).setChecked(false);
    core::WriteSetting("Fonts", chosen.setting);
}

// Shows the current size; the same text is repeated as the message when an entry is out of range.
std::string customPrompt() {
    std::string size = platform::ValueToText(g.fontSize);
    return core::IsEnglish() ? "Please enter the number [7-25].\r\nCurrent font size: " + size
                             : "请输入[7-25]之间的整数。\r\n当前字体大小：" + size;
}

} // namespace

void SetFontSizeSmaller() {
    applyPreset(kPresets[0]);
}
void SetFontSizeDefault() {
    applyPreset(kPresets[1]);
}
void SetFontSizeLarger() {
    applyPreset(kPresets[2]);
}
void SetFontSizeMuchLarger() {
    applyPreset(kPresets[3]);
}
void SetFontSizeLargest() {
    applyPreset(kPresets[4]);
}

void SetFontSizeCustom() {
    platform::Window* owner = core::MessageOwner();
    const std::string prompt = customPrompt();
    std::optional<std::string> input = platform::InputBoxShow(prompt, "请输入（Please input）：", "", owner);
    // Cancelling the box changes nothing.
    if (!input) return;
    // The range is tested before truncation: 7.9 gives 7, 25.4 is refused.
    double v = platform::ValueToNumber(*input);
    if (!(v >= kMinimumSize - 1e-7 && v <= kMaximumSize + 1e-7)) {
        platform::MessageBoxShow(prompt, platform::MessageStyle::Information, core::MessageCaption(), owner);
        return;
    }
    g.fontSize = platform::TruncateToInt(v);
    ApplyFonts();
    platform::Window& w = core::MainWin();
    // A size equal to a preset is stored as that preset's code, e.g. 9 stores "3". Any other size,
    // e.g. 12, is stored as its number, which ApplyFontPresetSetting answers with false and no
    // change.
    std::string setting = platform::ValueToText(g.fontSize);
    for (const Preset& p : kPresets) {
        w.menuItem(p.item).setChecked(false);
        w.menuItem(p.item).setDisabled(false);
        if (p.size == g.fontSize) setting = p.setting;
    }
    // Custom stays checked even when the size matches a preset, whose item is left unchecked.
    w.menuItem(kCustomItem).setChecked(true);
    core::WriteSetting("Fonts", setting);
}

bool ApplyFontPresetSetting(const std::string& value) {
    // A stored size above the largest custom size counts as missing.
    if (value.empty() || platform::ValueToNumber(value) > kMaximumSize + 1e-7) {
        SetFontSizeDefault();
        return true;
    }
    // Otherwise only an exact preset code matches: "3" runs the 9-point preset, while "12" or "7"
    // return false and change nothing.
    for (const Preset& p : kPresets) {
        if (value == p.setting) {
            applyPreset(p);
            return true;
        }
    }
    return false;
}

void ApplyFonts() {
    platform::Window& w = core::MainWin();
    platform::AdvancedGrid& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    const int f = g.fontSize;
    const bool english = !core::IsChinese();
    const char* face = FaceOf(english);
    // Grid text is scaled by 1.67 in English and 1.33 in Chinese, and symbols are doubled; at size
    // 8 that gives 13, 11 and 16.
    const int text = scaled(f, english ? 1.67 : 1.33);
    const int symbol = f * 2;

    // The roof-side captions stay hidden while the 31 heading labels take the new size and face;
    // after that each caption is resized and shown again.
    for (const char* name : mw::kRoofSideCaptions) w.label(name).setVisible(false);
    for (int n = 1; n <= 31; ++n) {
        platform::Label& heading = core::HeadingLabel(n);
        heading.setFontSize(f);
        heading.setFontFace(face);
    }
    // Also gives the checked marking mode, drawn a point larger, its plain size back.
    for (const char* name : mw::kRoofSideCaptions) {
        platform::Label& caption = w.label(name);
        caption.setFontSize(f);
        caption.setVisible(true);
    }

    // The face goes to the largest grid range, while sizes go only to the listed areas of the
    // current layout.
    grid.setFontFace(core::HouseLayout::largestGrid(), face);
    grid.setFontSize(L.cell(0, 0), text);
    grid.setFontSize(L.directionCells(), symbol);
    grid.setFontSize(L.cell(0, L.colPositiveSymbol()), symbol);
    grid.setFontSize(L.cell(0, L.colNegativeSymbol()), symbol);
    grid.setFontSize(L.cell(0, L.colPositiveText()), text);
    grid.setFontSize(L.cell(0, L.colNegativeText()), text);
    grid.setFontSize(L.nameColumnBelowHeadings(), text);
    grid.setFontSize(L.customerBody(), text);
    grid.setFontSize(L.lowerTechnicalCells(), text);
    grid.setFontSize(L.satisfactionValues(), text);
    grid.setFontSize(L.ratingScaleLegend(), text);
    grid.setFontSize(L.evaluationValues(), text);
    grid.setFontSize(L.cell(L.rowRelImportance(), L.colRatingA()), text);
    grid.setFontSize(L.legendTexts(), text);

    // Zoomed charts keep the sizes the zoom gave them.
    if (!core::ChartsZoomed()) {
        for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
            auto& chart = w.get<platform::LineChart>(name);
            // At size 8 the title gets 7 (6.8) and the axes and legend get 6 (5.6).
            chart.setTitleFontSize(scaled(f, 0.85));
            chart.setAxisFontSize(scaled(f, 0.7));
            chart.setLegendFontSize(scaled(f, 0.7));
        }
    }
    w.editBox(mw::kDescriptionBox).setFontSize(f);
}

} // namespace appearance
