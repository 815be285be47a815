// The language switch: menu marks, caption rule, status panes, texts that a
// document brings along, toolbar row, grid texts, charts, faces, stored
// language, the secondary windows it closes and the menu bar it re-captions.
#include "appearance/language.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "tests/support/places.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/all_correlations_window.h"
#include "resources/compare_window.h"
#include "resources/main_window.h"
#include "resources/memo_window.h"
#include "resources/start_window.h"
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace cmpw = resources::compare_window;
namespace corrw = resources::correlations_window;
namespace memow = resources::memo_window;
namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace {

using core::g;

// Chooses a menu item as the user does; a disabled item does nothing.
constexpr auto choose = &qfdtest::ChooseMenuItem;

// Switches to English through the menu, as a user would. While English is already active its item
// is disabled, so the call then leaves the window as it was.
void toEnglish() {
    choose(mw::menu::kEnglish);
}
void toChinese() {
    choose(mw::menu::kChinese);
}

// The Chinese caption prefix has full-width brackets, two blanks before the version and no
// trailing blank, so the tail "- ..." follows the closing bracket directly.
std::string zhPrefix() {
    return "质量功能展开（QFD  " + g.versionText + "）";
}
// The English prefix has ASCII brackets, two blanks before the version and a trailing blank. With
// version v1.0.0 it reads "Quality Function Deployment (QFD  v1.0.0) ", and "- Untitled.qfd" is
// appended after it.
std::string enPrefix() {
    return "Quality Function Deployment (QFD  " + g.versionText + ") ";
}

// Reads the Lan key of the Settings section in config.ini in the program directory. The switch
// writes the chosen language there, and these tests expect "CN" or "EN".
std::string storedLanguage() {
    return platform::IniReadValue(qfdtest::programDir() + "/config.ini", "Settings", "Lan");
}

// Each case sets a caption in one language, switches, and expects the other language's caption.
// The path, the untitled name and the trailing modified mark "*" must survive in both directions.
TEST(LanguageSwitch, CaptionKeepsPathAndModifiedMarkInBothDirections) {
    platform::Window& w = qfdtest::StartProgram();
    struct Case {
        const char* what;
        std::string chinese, english; // the same caption in each language
    };
    // Only the untitled tail changes with the language (未命名.qfd against Untitled.qfd). A real
    // path, even one holding Chinese characters and full-width brackets, passes through byte for
    // byte.
    const Case cases[] = {
        {"untitled", zhPrefix() + "- 未命名.qfd", enPrefix() + "- Untitled.qfd"},
        {"untitled modified", zhPrefix() + "- 未命名.qfd*", enPrefix() + "- Untitled.qfd*"},
        {"titled", zhPrefix() + "- /home/qfd/house.qfd", enPrefix() + "- /home/qfd/house.qfd"},
        {"titled modified", zhPrefix() + "- /home/qfd/house.qfd*", enPrefix() + "- /home/qfd/house.qfd*"},
        {"path with Chinese characters", zhPrefix() + "- /home/用户/质量屋（二）.qfd*",
         enPrefix() + "- /home/用户/质量屋（二）.qfd*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The program starts in Chinese and each case ends in Chinese, so every toEnglish here is
        // a real switch and not the disabled no-op.
        w.setCaption(c.chinese);
        toEnglish();
        EXPECT_EQ(w.caption(), c.english);
        // The English caption is set again before the switch back, so the reverse direction is
        // tested from a known caption rather than from the previous result.
        w.setCaption(c.english);
        toChinese();
        EXPECT_EQ(w.caption(), c.chinese);
    }
    // Start-up's untitled caption has one blank after QFD; the untitled branch rewrites it whole.
    w.setCaption("Quality Function Deployment (QFD " + g.versionText + ") - Untitled.qfd");
    // Chinese is active after the loop, so both calls switch. The single-blank start-up caption
    // must come out as the standard two-blank Chinese caption.
    toEnglish();
    toChinese();
    EXPECT_EQ(w.caption(), zhPrefix() + "- 未命名.qfd");
}

// Calls the caption rule directly with a fixed version instead of g.versionText; the bool selects
// English as the target language.
TEST(LanguageSwitch, CaptionRuleCountsBytesOfTheFileEncoding) {
    // A UTF-8 count would cut the tail in the middle of the Chinese prefix or path.
    const std::string v = "v1.0.0";
    // Chinese to English: the Chinese prefix is replaced by the English one, and the path with
    // Chinese characters after it is kept as it stands.
    EXPECT_EQ(appearance::SwitchedCaption("质量功能展开（QFD  v1.0.0）- /数据/一.qfd", true, v),
              "Quality Function Deployment (QFD  v1.0.0) - /数据/一.qfd");
    // English to Chinese with the modified mark: the tail "- /数据/一.qfd*" follows the Chinese
    // prefix unchanged.
    EXPECT_EQ(
        appearance::SwitchedCaption("Quality Function Deployment (QFD  v1.0.0) - /数据/一.qfd*", false, v),
        "质量功能展开（QFD  v1.0.0）- /数据/一.qfd*");
    // A caption no longer than the prefix keeps nothing of it.
    EXPECT_EQ(appearance::SwitchedCaption("short", true, v), "Quality Function Deployment (QFD  v1.0.0) ");
}

// The start-up language is Chinese. Each switch must check the new item and disable it, uncheck
// and re-enable the other item, and store the new language in config.ini.
TEST(LanguageSwitch, MenuMarksStoredLanguageAndTheActiveItemCannotBeChosen) {
    platform::Window& w = qfdtest::StartProgram();
    EXPECT_EQ(storedLanguage(), "CN");
    toEnglish();
    EXPECT_TRUE(w.menuItem(mw::menu::kEnglish).checked());
    EXPECT_TRUE(w.menuItem(mw::menu::kEnglish).disabled());
    EXPECT_FALSE(w.menuItem(mw::menu::kChinese).checked());
    EXPECT_FALSE(w.menuItem(mw::menu::kChinese).disabled());
    EXPECT_EQ(storedLanguage(), "EN");

    // The active item is disabled: choosing it again changes nothing.
    w.label(mw::kCorrelationCornerCaption).setCaption("untouched");
    toEnglish();
    EXPECT_EQ(w.label(mw::kCorrelationCornerCaption).caption(), "untouched");

    toChinese();
    EXPECT_TRUE(w.menuItem(mw::menu::kChinese).checked());
    EXPECT_TRUE(w.menuItem(mw::menu::kChinese).disabled());
    EXPECT_FALSE(w.menuItem(mw::menu::kEnglish).checked());
    EXPECT_FALSE(w.menuItem(mw::menu::kEnglish).disabled());
    EXPECT_EQ(storedLanguage(), "CN");
    EXPECT_EQ(w.label(mw::kCorrelationCornerCaption).caption(), "相关性");
}

// Pane 2 holds the last-save text. The switch translates its manual or autosave label and keeps
// the time after it. Pane 0 is rewritten to the welcome text and pane 1 is cleared, and each
// pane's footer label mirrors it.
TEST(LanguageSwitch, StatusPanesAndLastSaveRelabel) {
    platform::Window& w = qfdtest::StartProgram();
    auto& bar = w.statusBar(mw::kStatusBar);
    struct Case {
        bool english; // direction
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {true, "最近保存（手动）：12:34:56", "Last time (Manual): 12:34:56"},
        {true, "最近保存（自动）：09:08:07", "Last time (Autosave): 09:08:07"},
        {true, "", ""},
        {false, "Last time (Manual): 23:59:01", "最近保存（手动）：23:59:01"},
        {false, "Last time (Autosave): 00:00:09", "最近保存（自动）：00:00:09"},
        {false, "", ""},
    };
    // Each case first switches to the opposite language, so the switch under test is real whatever
    // the previous case left active.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // Start from the other language.
        if (c.english)
            toChinese();
        else
            toEnglish();
        // Pane 1 gets a non-empty value first, so the later empty check proves that the switch
        // clears it.
        bar.setText(1, "timing");
        bar.setText(2, c.before);
        // The preset footer separates "written" from "left alone": with an empty pane 2 it must
        // still read "footer before" afterwards.
        w.label(mw::kLastSaveFooter).setCaption("footer before");
        if (c.english)
            toEnglish();
        else
            toChinese();
        EXPECT_EQ(bar.text(2), c.after);
        // An empty pane leaves its footer label unwritten.
        EXPECT_EQ(w.label(mw::kLastSaveFooter).caption(), *c.before ? c.after : "footer before");
        // The welcome text is the same in every case because pane 0 is rewritten from the language
        // alone, whatever it held before.
        EXPECT_EQ(bar.text(0), c.english ? "Welcome to \"QFD\"!" : "欢迎使用\"QFD\"！");
        EXPECT_EQ(w.label(mw::kWelcomeFooter).caption(), bar.text(0));
        EXPECT_EQ(bar.text(1), "");
        EXPECT_EQ(w.label(mw::kTimingFooter).caption(), "");
    }
}

// A default text is replaced by the new language's default, and a text the document brought along
// is kept. An empty text counts as a default, and so does the target language's own default.
TEST(LanguageSwitch, DocumentTextsKeepTheirOwnTextAndDefaultsFollowTheLanguage) {
    platform::Window& w = qfdtest::StartProgram();
    auto& description = w.editBox(mw::kDescriptionBox);
    auto& technical = w.label(mw::kTechnicalCornerCaption);
    auto& customer = w.label(mw::kCustomerCornerCaption);
    // Both templates use \r\n line ends, and the comparisons are byte-exact, so the line ends are
    // part of what makes a text count as the default.
    const std::string zhTemplate =
        "项目名称：\r\n\r\n项目描述：\r\n\r\n\r\n作者：\r\n\r\n日期：\r\n\r\n说明：";
    const std::string enTemplate =
        "Project name:\r\n\r\nDescription:\r\n\r\n\r\nAuthor:\r\n\r\nDate:\r\n\r\nNotes:";
    struct Case {
        const char* what;
        std::string description, technical, customer;             // before the switch to English
        std::string wantDescription, wantTechnical, wantCustomer; // after it
    };
    const Case cases[] = {
        {"defaults", zhTemplate, "技术\r\n需求", "客户\r\n需求", enTemplate, "Technical\r\nRequirements",
         "Customer\r\nRequirements"},
        {"empty", "", "", "", enTemplate, "Technical\r\nRequirements", "Customer\r\nRequirements"},
        {"the document's own", "项目：冰箱\r\n作者：王", "工程\r\n特性", "Voice of\r\ncustomer",
         "项目：冰箱\r\n作者：王", "工程\r\n特性", "Voice of\r\ncustomer"},
        {"this language's default is kept", enTemplate, "Technical\r\nRequirements", "客户\r\n需求",
         enTemplate, "Technical\r\nRequirements", "Customer\r\nRequirements"},
    };
    // Each case sets the texts while Chinese is active, so the switch to English is real and sees
    // exactly these texts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        toChinese();
        description.setContent(c.description);
        technical.setCaption(c.technical);
        customer.setCaption(c.customer);
        toEnglish();
        EXPECT_EQ(description.content(), c.wantDescription);
        EXPECT_EQ(technical.caption(), c.wantTechnical);
        EXPECT_EQ(customer.caption(), c.wantCustomer);
    }
    // And back: the English defaults become Chinese, the document's own texts stay.
    description.setContent(enTemplate);
    technical.setCaption("Technical\r\nRequirements");
    customer.setCaption("Voice of\r\ncustomer");
    toChinese();
    EXPECT_EQ(description.content(), zhTemplate);
    EXPECT_EQ(technical.caption(), "技术\r\n需求");
    EXPECT_EQ(customer.caption(), "Voice of\r\ncustomer");
}

// The caption carries the modified mark before the switch. Afterwards core::IsModified must still
// report true, and a name cell and a number cell in row 7 must keep their content.
TEST(LanguageSwitch, ModifiedDocumentStaysModifiedAndCellsUntouched) {
    platform::Window& w = qfdtest::StartProgram();
    core::Grid().setCellText(7, 0, "Quiet");
    core::Grid().setCellText(7, 7, "9");
    w.setCaption(zhPrefix() + "- 未命名.qfd*");
    toEnglish();
    EXPECT_TRUE(core::IsModified());
    EXPECT_EQ(core::Grid().cellText(7, 0), "Quiet");
    EXPECT_EQ(core::Grid().cellText(7, 7), "9");
}

// The autosave caption is 125 wide in English and 108 in Chinese, and the rest of the row is
// placed from that width. For a caption at left L in English, the box starts at L+126, and the
// right line sits 22 past the box's right edge.
TEST(LanguageSwitch, ToolbarRowFollowsTheCaptionWidth) {
    platform::Window& w = qfdtest::StartProgram();
    for (bool english : {true, false}) {
        SCOPED_TRACE(english);
        // English comes first because start-up is Chinese, so both iterations are real switches.
        english ? toEnglish() : toChinese();
        auto& caption = w.label(mw::kAutosaveCaption);
        auto& box = w.control(mw::kAutosaveBox);
        EXPECT_EQ(caption.caption(), english ? "Autosave (interval: mins)" : "自动保存（间隔：分钟）");
        EXPECT_EQ(caption.width(), english ? 125 : 108);
        EXPECT_EQ(box.left(), caption.left() + caption.width() + 1);
        EXPECT_EQ(w.control(mw::kToolbarBottomLine).width(),
                  w.control(mw::kToolbar).width() + caption.width() + box.width() + 28);
        EXPECT_EQ(w.control(mw::kToolbarRightLine).left(), box.left() + box.width() + 22);
        EXPECT_EQ(w.label(mw::kBusyText).caption(), english ? " Loading..." : " 加载中...");
        EXPECT_EQ(w.toolBar(mw::kToolbar).tipText(4), english ? "Redo" : "重复");
    }
}

// Its three values are copied into g.customerCount, g.technicalCount and g.singleCompetitor before
// the house is built.
struct House {
    int c, t, o;
};

// GoogleTest uses this to print a parameter in failure messages; House{15, 20, 0} prints "15x20
// o=0".
void PrintTo(const House& h, std::ostream* os) {
    *os << h.c << "x" << h.t << " o=" << h.o;
}

class LanguageHouse : public ::testing::TestWithParam<House> {};

// Builds a house of the given size, fills in the evaluation names and chart values, and then
// checks after each switch that the fixed grid texts at offsets from c and t are rewritten and
// that both charts are refilled.
TEST_P(LanguageHouse, GridTextsAndChartsRefilled) {
    const House h = GetParam();
    platform::Window& w = qfdtest::StartProgram();
    g.customerCount = h.c;
    g.technicalCount = h.t;
    g.singleCompetitor = h.o;
    ASSERT_TRUE(core::BuildHouse());
    const int c = h.c, t = h.t, o = h.o;
    auto& grid = core::Grid();
    // Names of the evaluation rows and the indexes the charts show.
    const char* names[] = {"Rival A", "Rival B", "Us"};
    // 3 - o named evaluation rows start at row c+9. With o equal to 1 only Rival A and Rival B are
    // written.
    for (int i = 0; i < 3 - o; ++i) grid.setCellText(c + 9 + i, 0, names[i]);
    // The 4 - o chart values are filled in. For c=3, t=3, o=1, row 10 gets 10.5, 20.5 and 30.5 in
    // columns 10 to 12, and column 10 gets 2, 3 and 4 in rows 12 to 14.
    for (int i = 0; i < 4 - o; ++i) {
        grid.setCellText(c + 7, t + 7 + i, std::to_string(10 * (i + 1)) + ".5");
        grid.setCellText(c + 9 + i, t + 7, std::to_string(i + 2));
    }

    // English comes first because start-up is Chinese, so each iteration performs a real switch
    // that must refill the texts.
    for (bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        english ? toEnglish() : toChinese();
        EXPECT_EQ(grid.cellText(0, 0), english ? "Direction of improvement" : "改进方向");
        EXPECT_EQ(grid.cellText(0, t + 7), "+");
        EXPECT_EQ(grid.cellText(0, t + 8), english ? "Pos. improvement" : "正向改进");
        // The legend column moves left by one when o is 1. For t=20 and o=0 the minus sign is in
        // column 31; for t=3 and o=1 it is in column 13.
        EXPECT_EQ(grid.cellText(0, t + 11 - o), "-");
        EXPECT_EQ(grid.cellText(0, t + 12 - o), english ? "Neg. improvement" : "反向改进");
        EXPECT_EQ(grid.cellText(c + 7, 0), english ? "Absolute weights" : "绝对权重");
        EXPECT_EQ(grid.cellText(c + 8, 0), english ? "Relative weights" : "相对权重");
        EXPECT_EQ(grid.cellText(c + 7, t + 11 - o),
                  english ? "1 - Worst\r\n5 - Best" : "1 - 最差\r\n5 - 最好");
        // The two-line legend text must word-wrap so that both lines show.
        EXPECT_TRUE(grid.wordWrap(c + 7, t + 11 - o));
        EXPECT_EQ(grid.cellText(c + 12 - o, 0), english ? "Design targets" : "改进目标");
        EXPECT_EQ(grid.cellText(c + 8, t + 7), english ? "Customer satisfaction" : "客户满意度");
        EXPECT_EQ(grid.cellText(c + 9, t + 11 - o), english ? "Strong relationship（9）" : "强相关（9）");
        EXPECT_EQ(grid.cellText(c + 10, t + 11 - o),
                  english ? "Moderate relationship（3）" : "中等相关（3）");
        EXPECT_EQ(grid.cellText(c + 11, t + 11 - o), english ? "Weak relationship（1）" : "弱相关（1）");

        auto& first = w.get<platform::LineChart>(mw::kSatisfactionChart);
        auto& second = w.get<platform::LineChart>(mw::kEvaluationChart);
        // Both charts have 4 - o categories. ASSERT ends the iteration before the loop below reads
        // categories past that count.
        ASSERT_EQ(first.categoryCount(), 4 - o);
        ASSERT_EQ(second.categoryCount(), 4 - o);
        EXPECT_EQ(first.title(), english ? "Customer satisfaction" : "客户满意度");
        EXPECT_EQ(second.title(), english ? "Technical evaluation" : "技术评估");
        for (int i = 0; i < 4 - o; ++i) {
            SCOPED_TRACE(i);
            first.setCurrentCategory(i);
            second.setCurrentCategory(i);
            // The first chart's last category is the fixed customer-targets text in the active
            // language, and the others carry the evaluation names. For o=0 this gives Rival A,
            // Rival B, Us and Customer targets.
            std::string firstName = i < 3 - o ? names[i] : (english ? "Customer targets" : "客户目标");
            EXPECT_EQ(first.categoryName(), firstName);
            EXPECT_DOUBLE_EQ(first.value(), 10 * (i + 1) + 0.5);
            // The second chart takes its names from column 0, rows c+9 onward. Its last category
            // falls on row c+12-o, the design-targets row, so that name also changes with the
            // language.
            EXPECT_EQ(second.categoryName(), grid.cellText(c + 9 + i, 0));
            EXPECT_DOUBLE_EQ(second.value(), i + 2);
        }
    }
}

// Three house sizes, one with o=0 and two with o=1; the name generator turns House{15, 20, 0} into
// "c15t20o0".
INSTANTIATE_TEST_SUITE_P(Houses, LanguageHouse,
                         ::testing::Values(House{15, 20, 0}, House{3, 3, 1}, House{6, 5, 1}),
                         [](const auto& testInfo) {
                             return "c" + std::to_string(testInfo.param.c) + "t" +
                                    std::to_string(testInfo.param.t) + "o" + std::to_string(testInfo.param.o);
                         });

// English uses Arial and Chinese uses 宋体, on the interface face, the styled menu, the description
// box, all 31 heading labels, the roof, swatch and footer labels, sampled grid cells, and both
// charts' title and axis fonts.
TEST(LanguageSwitch, FacesFollowTheLanguage) {
    platform::Window& w = qfdtest::StartProgram();
    for (bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        english ? toEnglish() : toChinese();
        const std::string face = english ? "Arial" : "宋体";
        EXPECT_EQ(appearance::InterfaceFace(), face);
        EXPECT_EQ(w.get<platform::StyledMenu>(mw::kStyledMenu).fontFace(), face);
        EXPECT_EQ(w.editBox(mw::kDescriptionBox).font().face, face);
        for (int n = 1; n <= 31; ++n) EXPECT_EQ(core::HeadingLabel(n).font().face, face) << n;
        for (const char* name : mw::kRoofSideCaptions) EXPECT_EQ(w.label(name).font().face, face) << name;
        for (const char* name :
             {mw::kPositiveSwatch, mw::kNegativeSwatch, mw::kClearSwatch, mw::kAutosaveCaption,
              mw::kWelcomeFooter, mw::kTimingFooter, mw::kLastSaveFooter, mw::kClockFooter})
            EXPECT_EQ(w.label(name).font().face, face) << name;
        auto& grid = core::Grid();
        // Grid fonts are checked on a sample of rows and columns instead of on every cell.
        for (int r : {0, 7, 27})
            for (int k : {0, 6, 20, 34}) EXPECT_EQ(grid.fontFace(r, k), face) << r << "," << k;
        for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
            auto& chart = w.get<platform::LineChart>(name);
            EXPECT_EQ(chart.titleFont().face, face);
            EXPECT_EQ(chart.axisFont().face, face);
        }
    }
}

// Checks the English captions of headings 1 and 25 to 31, of the three marking modes and of the
// correlation corner, and then two of them again after the switch back. The mode captions keep a
// leading blank in both languages.
TEST(LanguageSwitch, HeadingAndMarkingModeCaptions) {
    platform::Window& w = qfdtest::StartProgram();
    toEnglish();
    const std::pair<const char*, const char*> english[] = {
        {mw::HeadingLabelName(1), "Importance"},
        {mw::HeadingLabelName(25), "Customer targets"},
        {mw::HeadingLabelName(26), "Improvement ratio"},
        {mw::HeadingLabelName(27), "Sales points"},
        {mw::HeadingLabelName(28), "Absolute weights"},
        {mw::HeadingLabelName(29), "Realtive weights"},
        {mw::HeadingLabelName(30), "Technical"},
        {mw::HeadingLabelName(31), "evaluation"},
        {mw::kPositiveModeCaption, " Positive correlation"},
        {mw::kNegativeModeCaption, " Negative correlation"},
        {mw::kClearModeCaption, " Clear correlation"},
        {mw::kCorrelationCornerCaption, "Correlation"},
    };
    for (auto [name, text] : english) EXPECT_EQ(w.label(name).caption(), text) << name;
    toChinese();
    EXPECT_EQ(w.label(mw::HeadingLabelName(29)).caption(), "相对权重");
    EXPECT_EQ(w.label(mw::kPositiveModeCaption).caption(), " 正相关");
}

// A loaded secondary window, from its definition when it has one, else from a bare one.
platform::Window* loadSecondary(const std::string& name) {
    // Registers a bare 300 by 200 definition only when none exists, so that any name can be
    // loaded. The main window is passed to WindowLoad as the owner.
    if (!platform::FindWindowDef(name)) {
        platform::WindowDef def;
        def.name = name;
        def.width = 300;
        def.height = 200;
        platform::RegisterWindowDef(def);
    }
    return platform::WindowLoad(name, &core::MainWin());
}

// Seven secondary windows are open before the switch, and none of them can be found after it. The
// switch also re-marks the theme menu from the stored setting, so only the green item stays
// checked.
TEST(LanguageSwitch, ClosesTheSecondaryWindowsAndRestoresTheStoredThemeMark) {
    platform::Window& w = qfdtest::StartProgram();
    const char* windows[] = {"AboutWindow",  "QuickStartWindow", memow::kWindow, "FeedbackWindow",
                             corrw::kWindow, "ThemeWindow",      cmpw::kWindow};
    for (const char* name : windows) ASSERT_NE(loadSecondary(name), nullptr) << name;
    // The theme window's opener checked the custom item; the stored theme is green.
    core::WriteSetting("Theme", "2");
    w.menuItem(mw::menu::kThemeGrey).setChecked(false);
    w.menuItem(mw::menu::kThemeCustom).setChecked(true);
    toEnglish();
    for (const char* name : windows) EXPECT_EQ(platform::FindWindow(name), nullptr) << name;
    EXPECT_TRUE(w.menuItem(mw::menu::kThemeGreen).checked());
    EXPECT_FALSE(w.menuItem(mw::menu::kThemeCustom).checked());
    EXPECT_FALSE(w.menuItem(mw::menu::kThemeGrey).checked());
}

// The texts Qt itself writes into a message box and a file dialog.
struct QtDialogTexts {
    QString yes, no, cancel, ok, fileOpen, fileCancel;
};

// Reads the texts that Qt gives standard buttons under the translation currently installed. The
// file dialog is made non-native so that its QDialogButtonBox exists as a child widget; if no such
// child is found, the two file texts stay empty.
QtDialogTexts qtDialogTexts() {
    QtDialogTexts t;
    QMessageBox box;
    t.yes = box.addButton(QMessageBox::Yes)->text();
    t.no = box.addButton(QMessageBox::No)->text();
    t.cancel = box.addButton(QMessageBox::Cancel)->text();
    t.ok = box.addButton(QMessageBox::Ok)->text();
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog, true);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    auto* buttons = files.findChild<QDialogButtonBox*>();
    if (buttons) {
        t.fileOpen = buttons->button(QDialogButtonBox::Open)->text();
        t.fileCancel = buttons->button(QDialogButtonBox::Cancel)->text();
    }
    return t;
}

// Runs two rounds of Chinese, then English, then Chinese again, so the second round proves that
// switching back reinstalls the Chinese Qt texts. The Chinese Open text is only required to
// contain 打开.
TEST(LanguageSwitch, QtsOwnDialogsSpeakTheInterfaceLanguage) {
    qfdtest::StartProgram();
    for (int round = 0; round < 2; ++round) {
        const QtDialogTexts zh = qtDialogTexts();
        EXPECT_EQ(zh.yes, QStringLiteral("是(&Y)"));
        EXPECT_EQ(zh.no, QStringLiteral("否(&N)"));
        EXPECT_EQ(zh.cancel, QStringLiteral("取消"));
        EXPECT_EQ(zh.ok, QStringLiteral("确定"));
        EXPECT_TRUE(zh.fileOpen.contains(QStringLiteral("打开"))) << zh.fileOpen.toStdString();
        EXPECT_EQ(zh.fileCancel, QStringLiteral("取消"));

        toEnglish();
        const QtDialogTexts en = qtDialogTexts();
        EXPECT_EQ(en.yes, QStringLiteral("&Yes"));
        EXPECT_EQ(en.no, QStringLiteral("&No"));
        EXPECT_EQ(en.cancel, QStringLiteral("Cancel"));
        EXPECT_EQ(en.ok, QStringLiteral("OK"));
        EXPECT_EQ(en.fileOpen, QStringLiteral("&Open"));
        toChinese();
    }
}

// With Lan=EN written before start-up, Qt's texts are English from the start, with no switch at
// all.
TEST(LanguageSwitch, QtsOwnDialogsStartInEnglish) {
    qfdtest::WriteSettings("Lan=EN");
    qfdtest::StartProgram();
    EXPECT_EQ(qtDialogTexts().cancel, QStringLiteral("Cancel"));
}

// Starting with Lan=EN must give every English text and the English caption without a switch, and
// must leave "EN" stored.
TEST(LanguageSwitch, StartInEnglish) {
    qfdtest::WriteSettings("Lan=EN");
    platform::Window& w = qfdtest::StartProgram();
    EXPECT_TRUE(core::IsEnglish());
    EXPECT_EQ(w.caption(), enPrefix() + "- Untitled.qfd");
    EXPECT_EQ(w.menuItem(mw::menu::kFileMenu).caption(), "&F. File");
    EXPECT_EQ(w.label(mw::kTechnicalCornerCaption).caption(), "Technical\r\nRequirements");
    EXPECT_EQ(w.editBox(mw::kDescriptionBox).content(),
              "Project name:\r\n\r\nDescription:\r\n\r\n\r\nAuthor:\r\n\r\nDate:\r\n\r\nNotes:");
    EXPECT_EQ(core::Grid().cellText(0, 0), "Direction of improvement");
    EXPECT_EQ(storedLanguage(), "EN");
}

// The menu bar after a switch: every top menu in the bar under its caption,
// from either start language, with and without the start window.
struct MenuBarStart {
    const char* name;
    bool english;     // the start language
    bool startWindow; // shown at start-up
};

void PrintTo(const MenuBarStart& s, std::ostream* os) {
    *os << s.name;
}

class MenuBarAfterSwitch : public ::testing::TestWithParam<MenuBarStart> {};

// Each start combination must show all nine top menus, in order and under their captions, at
// start-up, after every switch, and after each of two theme changes.
TEST_P(MenuBarAfterSwitch, EveryMenuStandsInTheBarUnderItsCaption) {
    const MenuBarStart start = GetParam();
    // As StartProgramWith, with the start option written in the file's encoding.
    platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
    qfdtest::WriteSettings(start.english ? "Update=202419\nLan=EN" : "Update=202419\nLan=CN");
    // The start-window option is written only when the parameter asks for it.
    if (start.startWindow) core::WriteSetting("Start", "真");
    platform::Window& w = qfdtest::StartProgram();
    platform::Window* startWindow = platform::FindWindow(sw::kWindow);
    // The start window must exist and be visible exactly when the parameter asks for it.
    ASSERT_EQ(startWindow != nullptr && startWindow->visible(), start.startWindow);
    const std::vector<std::string> chinese = {"&F. 文件", "&E. 编辑", "&V. 查看", "&A. 分析", "&O. 输出",
                                              "&S. 字体", "&L. 语言", "&T. 主题", "&H. 帮助"};
    const std::vector<std::string> english = {"&F. File",     "&E. Edit",   "&V. View",
                                              "&A. Analyze",  "&O. Output", "&S. Font",
                                              "&L. Language", "&T. Theme",  "&H. Help"};
    // Asserts the active language first, then compares all nine top-menu captions in order and
    // leaves their placement in the bar to ExpectMenusInTheBar.
    auto expectBar = [&](bool inEnglish) {
        ASSERT_EQ(core::IsEnglish(), inEnglish);
        std::vector<std::string> captions;
        for (platform::MenuItem* top : w.topMenus()) captions.push_back(top->caption());
        EXPECT_EQ(captions, inEnglish ? english : chinese);
        qfdtest::ExpectMenusInTheBar(w);
    };
    {
        SCOPED_TRACE("at start-up");
        expectBar(start.english);
    }
    // Away from the start language, back, and away again.
    bool inEnglish = start.english;
    // Switches three times: away from the start language, back, and away again, so the loop ends
    // in the language opposite to start-up.
    for (int i = 0; i < 3; ++i) {
        inEnglish = !inEnglish;
        SCOPED_TRACE(inEnglish ? "switched to English" : "switched to Chinese");
        inEnglish ? toEnglish() : toChinese();
        expectBar(inEnglish);
    }
    // A theme restyles the bar, which then takes the height of the face it
    // has; the next switch brings the other face.
    for (const char* theme : {mw::menu::kThemeBlue, mw::menu::kThemeGrey}) {
        // Changes the theme through the menu, which restyles the bar before the bar is checked
        // again in the same language.
        choose(theme);
        {
            SCOPED_TRACE(theme);
            expectBar(inEnglish);
        }
        // After each theme the language flips once more. Over the two themes the language comes
        // back to where the theme loop began.
        inEnglish = !inEnglish;
        SCOPED_TRACE(std::string(theme) + (inEnglish ? ", then English" : ", then Chinese"));
        inEnglish ? toEnglish() : toChinese();
        expectBar(inEnglish);
    }
}

// Four start combinations; each parameter's name is used as its test name.
INSTANTIATE_TEST_SUITE_P(Starts, MenuBarAfterSwitch,
                         ::testing::Values(MenuBarStart{"EnglishWithStartWindow", true, true},
                                           MenuBarStart{"English", true, false},
                                           MenuBarStart{"ChineseWithStartWindow", false, true},
                                           MenuBarStart{"Chinese", false, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
