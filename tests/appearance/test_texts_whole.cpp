// Every text of the main window is drawn whole at every font preset in both
// languages; only where a text's own box at the preset's size cannot hold it
// on its lines is it cut, visibly, with an ellipsis. The windows opened from
// the menus draw their captions whole too, the short texts that are the whole
// point of their box exactly as given.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/grid.h"
#include "platform/group_box.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/about_window.h"
#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include "resources/theme_window.h"
#include <QAction>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace aboutw = resources::about_window;
namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;
namespace tw = resources::theme_window;

namespace {

using core::g;

struct Preset {
    const char* item;
    int digit;
};
const Preset kPresets[] = {{mw::menu::kFontSmaller, 1},
                           {mw::menu::kFontDefault, 2},
                           {mw::menu::kFontLarger, 3},
                           {mw::menu::kFontMuchLarger, 4},
                           {mw::menu::kFontLargest, 5}};

void choose(const char* item) {
    if (!core::MainWin().menuItem(item).disabled()) qfdtest::ChooseMenuItem(item);
}

// English texts of fixed single-row cells that the house's widths cannot hold
// at the larger sizes (and, over the one-competitor house's narrower
// columns, at every size): the direction legend's two texts, the satisfaction
// caption and the relationship legend. They are cut with an ellipsis.
bool mayBeCut(const core::HouseLayout& L, bool english, int digit, int r, int k) {
    if (!english || (L.o == 0 && digit < 4)) return false;
    if (r == core::HouseLayout::directionRow()) return k == L.colPositiveText() || k == L.colNegativeText();
    if (r == L.rowRelImportance()) return k == L.colRatingA();
    return k == L.colLegendText() && r >= L.rowLegendStrong() && r <= L.rowLegendWeak();
}

// The texts of the main window not drawn whole (or reaching past what holds
// them) that may not be cut, as "what: text".
std::vector<std::string> textsCut(bool english, int digit) {
    std::vector<std::string> cut;
    platform::Window& w = core::MainWin();
    for (const auto& c : w.controls()) {
        auto* label = dynamic_cast<platform::Label*>(c.get());
        if (!label || !label->visible() || label->caption().empty()) continue;
        if (!label->captionShownWhole()) cut.push_back("label " + label->name() + ": " + label->caption());
        const platform::Control* parent = label->parentControl();
        const int right = parent ? parent->width() : w.clientWidth();
        const int bottom = parent ? parent->height() : w.clientHeight();
        if (label->left() < 0 || label->top() < 0 || label->left() + label->width() > right ||
            label->top() + label->height() > bottom)
            cut.push_back("label " + label->name() + " past its holder: " + label->caption());
    }
    const core::HouseLayout L = core::CurrentLayout();
    const auto& grid = core::Grid();
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int k = 0; k < grid.columnCount(); ++k)
            if (!grid.cellTextShownWhole(r, k) && !mayBeCut(L, english, digit, r, k))
                cut.push_back("cell " + std::to_string(r) + "," + std::to_string(k) + ": " +
                              grid.cellText(r, k));
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        const auto& chart = w.get<platform::LineChart>(name);
        for (int i = 0; i < chart.categoryCount(); ++i)
            if (!chart.categoryNameShownWhole(i))
                cut.push_back(std::string("chart ") + name + " name " + std::to_string(i));
        const std::vector<std::string> values = chart.shownValueLabels();
        if (values.size() < 2 || values.front() != "0" || values.back() != "1")
            cut.push_back(std::string("chart ") + name + " value labels");
    }
    return cut;
}

struct House {
    int c, t, o;
};

class TextsWhole : public ::testing::TestWithParam<House> {};

TEST_P(TextsWhole, AtEveryPresetInBothLanguages) {
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(w.visible());
    const House h = GetParam();
    ASSERT_TRUE(qfdtest::BuildHouseOf(h.c, h.t, h.o));
    // Names as long as the competitors' usually are, in the charts too.
    const core::HouseLayout L = core::CurrentLayout();
    core::Grid().setCellText(L.rowTechA(), 0, "Competitor A");
    core::Grid().setCellText(L.rowTechOwn(), 0, "Our company");
    for (bool english : {false, true}) {
        choose(english ? mw::menu::kEnglish : mw::menu::kChinese);
        for (const Preset& p : kPresets) {
            choose(p.item);
            qfdtest::settle();
            for (const std::string& t : textsCut(english, p.digit))
                ADD_FAILURE() << (english ? "EN" : "CN") << " preset " << p.digit << ": " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Houses, TextsWhole, ::testing::Values(House{15, 20, 0}, House{3, 3, 1}),
                         [](const auto& info) {
                             return "c" + std::to_string(info.param.c) + "t" + std::to_string(info.param.t) +
                                    "o" + std::to_string(info.param.o);
                         });

// ---- the windows opened from the menus --------------------------------------------

// A control's caption as drawn, with its lines joined by "\n".
struct Shown {
    const char* control;
    const char* text;
};

struct MenuWindow {
    const char* name;
    bool english;
    const char* item; // opens the window
    const char* window;
    std::vector<Shown> exact;
};

void PrintTo(const MenuWindow& c, std::ostream* os) {
    *os << c.name;
}

class MenuWindowTexts : public ::testing::TestWithParam<MenuWindow> {};

TEST_P(MenuWindowTexts, DrawnWholeAndTheirPointExactlyAsGiven) {
    const MenuWindow& c = GetParam();
    platform::Window& main = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(main.visible());
    choose(c.english ? mw::menu::kEnglish : mw::menu::kChinese);
    qfdtest::ChooseMenuItem(c.item);
    qfdtest::settle();
    platform::Window* w = platform::FindWindow(c.window);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->visible());

    for (const Shown& s : c.exact) {
        platform::Control& control = w->control(s.control);
        if (auto* label = dynamic_cast<platform::Label*>(&control))
            EXPECT_EQ(label->shownCaption(), s.text) << s.control;
        else if (auto* group = dynamic_cast<platform::GroupBox*>(&control))
            EXPECT_EQ(group->shownCaption(), s.text) << s.control;
        else
            ADD_FAILURE() << s.control << " draws no caption";
    }
    for (const auto& control : w->controls()) {
        if (auto* label = dynamic_cast<platform::Label*>(control.get()); label && !label->caption().empty()) {
            EXPECT_TRUE(label->captionShownWhole()) << "label " << label->name() << ": " << label->caption()
                                                    << " drawn as " << label->shownCaption();
        }
        if (auto* group = dynamic_cast<platform::GroupBox*>(control.get());
            group && !group->caption().empty()) {
            EXPECT_TRUE(group->captionShownWhole()) << "group " << group->name() << ": " << group->caption()
                                                    << " drawn as " << group->shownCaption();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, MenuWindowTexts,
    ::testing::Values(MenuWindow{"ThemeChinese",
                                 false,
                                 mw::menu::kThemeCustom,
                                 tw::kWindow,
                                 {{tw::kPreviewText, "QFD"},
                                  {tw::kBackGroup.group, "背景颜色"},
                                  {tw::kLineGroup.group, "线条颜色"},
                                  {tw::kTextGroup.group, "文本颜色"},
                                  {tw::kMarkerGroup, "标记线"}}},
                      MenuWindow{"ThemeEnglish",
                                 true,
                                 mw::menu::kThemeCustom,
                                 tw::kWindow,
                                 {{tw::kPreviewText, "QFD"},
                                  {tw::kBackGroup.group, "Background color"},
                                  {tw::kLineGroup.group, "Line color"},
                                  {tw::kTextGroup.group, "Text color"},
                                  {tw::kMarkerGroup, "Mark line"}}},
                      // Three lines, each indented further.
                      MenuWindow{"AboutChinese",
                                 false,
                                 mw::menu::kAbout,
                                 aboutw::kWindow,
                                 {{aboutw::kTitle, "质量\n      功能\n            展开"}}},
                      MenuWindow{"AboutEnglish",
                                 true,
                                 mw::menu::kAbout,
                                 aboutw::kWindow,
                                 {{aboutw::kTitle, "Quality\n   Function\n      Deployment"}}},
                      MenuWindow{"CorrelationsChinese",
                                 false,
                                 mw::menu::kPreviewCorrelations,
                                 corrw::kWindow,
                                 {{corrw::kPositiveHeading, "正相关（0）"},
                                  {corrw::kNegativeHeading, "负相关（0）"}}},
                      MenuWindow{"CorrelationsEnglish",
                                 true,
                                 mw::menu::kPreviewCorrelations,
                                 corrw::kWindow,
                                 {{corrw::kPositiveHeading, "Positive correlation (0)"},
                                  {corrw::kNegativeHeading, "Negative correlation (0)"}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
