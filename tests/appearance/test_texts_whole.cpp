// Every text of the main window is drawn whole at every font preset in both
// languages, the grid's texts also at the largest custom size, in an empty
// house and in one the example filled; only where a text's own box at the
// preset's size cannot hold it on its lines is it cut, visibly, with an
// ellipsis (a number or a fixed caption of the grid is drawn smaller first,
// down to 7, rather than cut). The windows opened from
// the menus draw their captions whole too, the short texts that are the whole
// point of their box exactly as given.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/grid.h"
#include "platform/group_box.h"
#include "platform/qt_support.h"
#include "platform/runtime.h"
#include "start/random_example.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/about_window.h"
#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include "resources/theme_window.h"
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QWidget>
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
const int kPresetPoints[] = {7, 8, 9, 11, 13};

void choose(const char* item) {
    if (!core::MainWin().menuItem(item).disabled()) qfdtest::ChooseMenuItem(item);
}

// The grid's texts not drawn whole, as "cell row,column: text".
std::vector<std::string> gridTextsCut() {
    std::vector<std::string> cut;
    const auto& grid = core::Grid();
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int k = 0; k < grid.columnCount(); ++k)
            if (!grid.cellTextShownWhole(r, k))
                cut.push_back("cell " + std::to_string(r) + "," + std::to_string(k) + ": " +
                              grid.cellText(r, k));
    return cut;
}

// The texts of the main window not drawn whole (or reaching past what holds
// them) that may not be cut, as "what: text".
std::vector<std::string> textsCut() {
    std::vector<std::string> cut = gridTextsCut();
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
    bool example; // filled by the random example, its computed values among the texts
};

class TextsWhole : public ::testing::TestWithParam<House> {};

TEST_P(TextsWhole, AtEveryPresetInBothLanguages) {
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(w.visible());
    const House h = GetParam();
    ASSERT_TRUE(qfdtest::BuildHouseOf(h.c, h.t, h.o));
    if (h.example) {
        start::SetExampleSeedForTesting(20241216);
        qfdtest::ChooseMenuItem(mw::menu::kRandomExample);
        qfdtest::settle(2000);
    } else {
        // Names as long as the competitors' usually are, in the charts too.
        const core::HouseLayout L = core::CurrentLayout();
        core::Grid().setCellText(L.rowTechA(), 0, "Competitor A");
        core::Grid().setCellText(L.rowTechOwn(), 0, "Our company");
    }
    for (bool english : {false, true}) {
        choose(english ? mw::menu::kEnglish : mw::menu::kChinese);
        for (const Preset& p : kPresets) {
            choose(p.item);
            qfdtest::settle();
            for (const std::string& t : textsCut())
                ADD_FAILURE() << (english ? "EN" : "CN") << " preset " << p.digit << ": " << t;
        }
        // The largest custom size: the grid's texts still stand whole.
        qfdtest::dialogs().queueText("25");
        qfdtest::ChooseMenuItem(mw::menu::kFontCustom);
        qfdtest::settle();
        for (const std::string& t : gridTextsCut())
            ADD_FAILURE() << (english ? "EN" : "CN") << " size 25: " << t;
        choose(mw::menu::kFontDefault);
    }
}

INSTANTIATE_TEST_SUITE_P(Houses, TextsWhole,
                         ::testing::Values(House{15, 20, 0, false}, House{3, 3, 1, false},
                                           House{15, 20, 0, true}, House{3, 3, 1, true}),
                         [](const auto& testInfo) {
                             return "c" + std::to_string(testInfo.param.c) + "t" +
                                    std::to_string(testInfo.param.t) + "o" +
                                    std::to_string(testInfo.param.o) +
                                    (testInfo.param.example ? "Example" : "");
                         });

// A name of two lines in a row too low for them is run on into one line,
// with a blank kept between its lines unless Chinese meets Chinese.
TEST(RunOnName, KeepsTheBlankBetweenItsLines) {
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(w.visible());
    g.rowHeight = 15;
    ASSERT_TRUE(qfdtest::BuildHouseOf(15, 20, 0));
    choose(mw::menu::kFontLargest);
    qfdtest::settle();
    const core::HouseLayout L = core::CurrentLayout();
    const int row = L.customerRow(1), col = L.nameColumn();
    struct Name {
        const char* written;
        const char* shown;
    };
    for (const Name& n :
         {Name{"1 - 最差\r\n5 - 最好", "1 - 最差 5 - 最好"},
          Name{"1 - Worst\r\n5 - Best", "1 - Worst 5 - Best"}, Name{"最差\r\n最好", "最差最好"}}) {
        core::Grid().setCellText(row, col, n.written);
        qfdtest::settle();
        EXPECT_EQ(core::Grid().shownCellText(row, col), n.shown);
    }
}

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

// Whether what a label on a plain ground shows is its text as given, on its
// lines, drawn alone at one size from the label's own down to 7 points.
bool drawnAsGiven(platform::Label& label, const std::string& text) {
    const QImage seen = label.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int flags = text.find('\n') != std::string::npos ? Qt::AlignTop : Qt::AlignVCenter;
    flags |= label.alignment() == 1   ? Qt::AlignHCenter
             : label.alignment() == 2 ? Qt::AlignRight
                                      : Qt::AlignLeft;
    const QColor ground = label.backColor() == platform::kSystemColour
                              ? label.widget()->palette().color(QPalette::Window)
                              : platform::ToQColor(label.backColor());
    for (int size = label.font().size; size >= 7; --size) {
        QImage alone(seen.size(), QImage::Format_RGB32);
        alone.fill(ground);
        QPainter p(&alone);
        p.setFont(platform::MakeQFont(label.font().face, size));
        p.setPen(platform::ToQColor(label.textColor()));
        p.drawText(alone.rect(), flags, QString::fromStdString(text));
        p.end();
        if (alone == seen) return true;
    }
    return false;
}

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
        if (auto* label = dynamic_cast<platform::Label*>(&control)) {
            EXPECT_EQ(label->shownCaption(), s.text) << s.control;
            // On a plain ground its pixels are the text's alone.
            if (label->gradientMode() == 0) {
                EXPECT_TRUE(drawnAsGiven(*label, s.text))
                    << s.control << " shows other pixels than " << s.text;
            }
        } else if (auto* group = dynamic_cast<platform::GroupBox*>(&control))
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
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The rows of a widget's picture (its vertical text's length) that hold ink
// of the text colour (black on the yellow block): first and last, -1 for none.
std::pair<int, int> inkRows(QWidget* w) {
    const QImage picture = w->grab().toImage();
    int first = -1, last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() < 128 && c.green() < 128) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    return {first, last};
}

// Where a widget's picture holds ink of the text colour (black on the yellow
// block); empty for none.
QRect inkBounds(QWidget* w) {
    const QImage picture = w->grab().toImage();
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.red() < 128 && c.green() < 128) ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

// Chooses the largest preset (13) or the largest custom size (25) through the Font menu.
void chooseLargeSize(int size) {
    if (size == 13) {
        choose(mw::menu::kFontLargest);
    } else {
        qfdtest::dialogs().queueText("25");
        qfdtest::ChooseMenuItem(mw::menu::kFontCustom);
    }
    qfdtest::settle();
}

// Every letter of the label's picture stands inside it, clear of its edges.
void expectInkInside(const platform::Label& label) {
    const QRect ink = inkBounds(label.widget());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.left(), 0);
    EXPECT_LT(ink.right(), label.width() - 1);
    EXPECT_GT(ink.top(), 0);
    EXPECT_LT(ink.bottom(), label.height() - 1);
}

class EvaluationWords : public ::testing::TestWithParam<int> {};

// The two English words over the technical-evaluation block of a small house
// stand whole on one line each, at every font size and after the row and roof
// heights change: a word that its label cannot hold at the size is drawn
// smaller, never broken inside and never cut at either end.
TEST_P(EvaluationWords, StandWholeAtEverySizeAndAfterTheHeightsChange) {
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(w.visible());
    choose(mw::menu::kEnglish);
    g.rowHeight = 17;
    ASSERT_TRUE(qfdtest::BuildHouseOf(3, 3, GetParam()));
    const char* words[2] = {"Technical", "evaluation"};
    for (const char* step : {"built", "row height +1", "roof height +10"}) {
        if (std::string(step) == "row height +1") qfdtest::ChooseMenuItem(mw::menu::kRowHigher);
        if (std::string(step) == "roof height +10") qfdtest::ChooseMenuItem(mw::menu::kRoofHigher);
        for (std::size_t p = 0; p < std::size(kPresets); ++p) {
            choose(kPresets[p].item);
            qfdtest::settle();
            for (int n : {30, 31}) {
                SCOPED_TRACE(std::string(step) + ", preset " + std::to_string(kPresets[p].digit) +
                             ", label " + std::to_string(n));
                const platform::Label& label = core::HeadingLabel(n);
                ASSERT_EQ(label.caption(), words[n - 30]);
                EXPECT_EQ(label.shownCaption(), words[n - 30]);
                EXPECT_TRUE(label.captionShownWhole());
                EXPECT_EQ(label.font().size, kPresetPoints[p]);
                EXPECT_LE(label.shownFontSize(), kPresetPoints[p]);
                // Drawn inside the label, clear of both its ends.
                const auto [first, last] = inkRows(label.widget());
                EXPECT_GT(first, 0);
                EXPECT_LT(last, label.height() - 1);
            }
        }
    }
    // Smaller only where needed: the default size fits the two-competitor
    // house's taller labels as built.
    choose(mw::menu::kFontDefault);
    ASSERT_TRUE(qfdtest::BuildHouseOf(3, 3, 0));
    for (int n : {30, 31}) EXPECT_EQ(core::HeadingLabel(n).shownFontSize(), 8) << n;
}

// At every size, also the largest custom one, the two evaluation words keep
// their letters inside their labels across the labels' narrow width too, in
// both languages: the Chinese words, whose line is taller than the label is
// wide at the larger sizes, are drawn smaller rather than cut at both sides.
TEST(EvaluationWords, KeepTheirLettersInsideTheirLabelsInBothLanguages) {
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(w.visible());
    for (const char* language : {mw::menu::kChinese, mw::menu::kEnglish}) {
        choose(language);
        for (int size : {13, 25}) {
            chooseLargeSize(size);
            for (int n : {30, 31}) {
                const platform::Label& label = core::HeadingLabel(n);
                SCOPED_TRACE(std::string(language) + " size " + std::to_string(size) + " " + label.caption());
                expectInkInside(label);
                EXPECT_EQ(label.shownCaption(), label.caption());
            }
        }
    }
}

// On a small screen at the largest preset and at the largest custom size,
// the fixed headings over the grid keep every letter inside their labels, in
// both languages, on the example's house.
TEST(FixedHeadings, StandWholeOnASmallScreenAtTheLargestSizes) {
    platform::SetScreenForTesting(1366, 768, 23, 4, 4);
    platform::Window& w = qfdtest::StartProgramWith("Update=202419");
    ASSERT_TRUE(w.visible());
    start::SetExampleSeedForTesting(20241216);
    qfdtest::ChooseMenuItem(mw::menu::kRandomExample);
    qfdtest::settle(2000);
    for (const char* language : {mw::menu::kChinese, mw::menu::kEnglish}) {
        choose(language);
        for (int size : {13, 25}) {
            chooseLargeSize(size);
            for (int n : {1, 25, 26, 27, 28, 29}) {
                const platform::Label& label = core::HeadingLabel(n);
                if (!label.visible()) continue;
                SCOPED_TRACE(std::string(language) + " size " + std::to_string(size) + " " + label.caption());
                EXPECT_TRUE(label.captionShownWhole()) << label.shownCaption();
                expectInkInside(label);
            }
        }
        choose(mw::menu::kFontDefault);
    }
}

INSTANTIATE_TEST_SUITE_P(Competitors, EvaluationWords, ::testing::Values(1, 0), [](const auto& testInfo) {
    return testInfo.param == 1 ? "OneCompetitor" : "TwoCompetitors";
});

} // namespace
