// The comparison window and the reading of a compared document, driven through
// the Analyze menu, the window's boxes and button, and the open dialog.
#include "appearance/themes.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "core/recompute.h"
#include "platform/chart.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/ini_file.h"
#include "platform/qt_support.h"
#include "platform/runtime.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAbstractButton>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <gtest/gtest.h>

#include "resources/compare_window.h"
#include "resources/main_window.h"
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cmpw = resources::compare_window;
namespace mw = resources::main_window;

namespace {

using core::g;
using Rows = std::vector<std::vector<std::string>>;
using Values = std::vector<double>;
using Names = std::vector<std::string>;

// The menu entry that creates the comparison window on first use and brings back the same window
// on later uses, as OpeningAgainChangesNothing checks.
constexpr const char* kCompareItem = mw::menu::kCompare;

// Inputs for one house of quality, which build() writes into the grid. c, t and o become the
// customer count, technical count and single-competitor flag, so o = 1 means ratings and technical
// rows carry one competitor instead of two.
struct House {
    int c = 3, t = 3, o = 0;
    // One row per customer requirement and one string per technical column; an empty string leaves
    // the cell blank, which counts as no relationship.
    Rows relations;
    std::vector<std::string> importance;
    Rows ratings;   // per row: A, B (two competitors), own, target
    Rows technical; // A, B (two competitors), own, improvement target
    Names names;    // heading labels 22 to 24-o
};

// Column sums 10, 12, 10 (total 32); customer indexes 0.62, 0.62, 0.58, 0.74;
// technical 0.5875 (94 / 5 / 32), 0.6, 0.6875, 0.875.
House workedExample() {
    // Relationship column sums: 9+0+1 = 10, 0+3+9 = 12, 1+9+0 = 10. The technical indexes weight
    // each technical row by these sums.
    House h;
    h.relations = {{"9", "", "1"}, {"", "3", "9"}, {"1", "9", ""}};
    // Importance sums to 10. Competitor A's customer index is (5*3 + 3*4 + 2*2) / 5 / 10 = 31 / 50
    // = 0.62.
    h.importance = {"5", "3", "2"};
    h.ratings = {{"3", "2", "3", "4"}, {"4", "5", "2", "3"}, {"2", "3", "4", "4"}};
    // Competitor A's row gives 3*10 + 2*12 + 4*10 = 94, and 94 / 5 / 32 = 0.5875, the value whose
    // rounding differs between the open document and a read copy.
    h.technical = {{"3", "2", "4"}, {"4", "3", "2"}, {"2", "5", "3"}, {"4", "5", "4"}};
    h.names = {"Alpha", "Beta", "Us"};
    return h;
}

// The same house with one competitor (B's column and row dropped).
House oneCompetitorExample() {
    House h = workedExample();
    // o = 1 also moves build()'s column of ones one place left (t + 12 - o), next to the now
    // shorter rating block.
    h.o = 1;
    // Drops the second entry of each rating row, the B rating, so each row becomes A, own, target.
    for (auto& r : h.ratings) r.erase(r.begin() + 1);
    // Drops the second technical row, B's, so the rows become A, own, target.
    h.technical.erase(h.technical.begin() + 1);
    h.names = {"Alpha", "Us"};
    return h;
}

// The charts hold single-precision values, so expected numbers such as 58.8 are narrowed the same
// way before they are compared exactly.
float f(double v) {
    return static_cast<float>(v);
}

class Compare : public ::testing::Test {
protected:
    // The settings are written before the program starts so its language comes from them.
    // settings() is virtual, which lets CompareMismatch start the program in Chinese.
    void SetUp() override {
        qfdtest::WriteSettings(settings());
        main = &qfdtest::StartProgram();
    }
    virtual std::string settings() const { return "Lan=EN\nUpdate=202419"; }

    // Builds the house, writes its inputs and recomputes it.
    void build(const House& h) {
        // The counts must be set before BuildHouse, which lays out the grid from them. The cell
        // writes below use the same layout.
        g.customerCount = h.c;
        g.technicalCount = h.t;
        g.singleCompetitor = h.o;
        ASSERT_TRUE(core::BuildHouse());
        qfdtest::settle();
        auto& gr = core::Grid();
        // Relationship cells start at row 7 and column 7. Customer requirement j is row j+7 and
        // technical requirement k is column k+7.
        for (std::size_t j = 0; j < h.relations.size(); ++j)
            for (std::size_t k = 0; k < h.relations[j].size(); ++k)
                gr.setCellText(static_cast<int>(j) + 7, static_cast<int>(k) + 7, h.relations[j][k]);
        // Importance goes in column 6, just left of the relationship block.
        for (std::size_t j = 0; j < h.importance.size(); ++j)
            gr.setCellText(static_cast<int>(j) + 7, 6, h.importance[j]);
        // Ratings start at column t+7, right after the relationship block. With t = 3 and two
        // competitors, A, B, own and target land in columns 10 to 13.
        for (std::size_t j = 0; j < h.ratings.size(); ++j)
            for (std::size_t m = 0; m < h.ratings[j].size(); ++m)
                gr.setCellText(static_cast<int>(j) + 7, h.t + 7 + static_cast<int>(m), h.ratings[j][m]);
        // Writes 1 in column t+12-o for every customer row. That is column 15 with two competitors
        // and column 14 with one.
        for (std::size_t j = 0; j < static_cast<std::size_t>(h.c); ++j)
            gr.setCellText(static_cast<int>(j) + 7, h.t + 12 - h.o, "1");
        // Technical rows start at row c+9, below the customer block. Row r holds A, B, own and
        // target in order, or A, own and target with one competitor.
        for (std::size_t r = 0; r < h.technical.size(); ++r)
            for (std::size_t k = 0; k < h.technical[r].size(); ++k)
                gr.setCellText(h.c + 9 + static_cast<int>(r), static_cast<int>(k) + 7, h.technical[r][k]);
        // Heading labels 22 onward give the chart category names in these tests, for example
        // Alpha, Beta, Us.
        for (std::size_t i = 0; i < h.names.size(); ++i)
            core::HeadingLabel(22 + static_cast<int>(i)).setCaption(h.names[i]);
        // Set before the recomputation, so the category names checked later are the label captions
        // written just above.
        g.competitorNamesFromLabels = 1;
        core::RecomputeHouse();
        qfdtest::settle();
        // Forgets any dialogs raised while building, so later size checks on shown() count only
        // the dialogs the test itself causes.
        qfdtest::dialogs().clearShown();
    }

    // Saves the open house as a second document.
    std::string saveCopy(const std::string& name = "copy.qfd") {
        const std::string path = qfdtest::programDir() + "/" + name;
        // Uses EXPECT rather than ASSERT, so the path is still returned when the write fails and
        // the test goes on to report the later mismatches.
        EXPECT_TRUE(core::WriteQfdKeys(path, core::SnapshotHouse(), nullptr));
        return path;
    }

    platform::Window& open() {
        // Goes through the menu as a user would. Choosing the item again returns the existing
        // window rather than a second one.
        qfdtest::ChooseMenuItem(kCompareItem);
        platform::Window* w = platform::FindWindow(cmpw::kWindow);
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // 1 picks the customer-satisfaction chart; any other number picks the technical-evaluation
    // chart.
    platform::BarChart& chart(int n) {
        return platform::FindWindow(cmpw::kWindow)
            ->get<platform::BarChart>(n == 1 ? cmpw::kSatisfactionChart : cmpw::kEvaluationChart);
    }
    // Reads the chart through its cursor. Selecting a series and then each category in turn leaves
    // the chart's current series and category moved, and seriesName and seriesColor read from that
    // cursor.
    Values values(int n, int series) {
        platform::BarChart& ch = chart(n);
        ch.setCurrentSeries(series);
        Values v;
        for (int i = 0; i < ch.categoryCount(); ++i) {
            ch.setCurrentCategory(i);
            v.push_back(ch.value());
        }
        return v;
    }
    Names names(int n) {
        platform::BarChart& ch = chart(n);
        Names v;
        for (int i = 0; i < ch.categoryCount(); ++i) {
            ch.setCurrentCategory(i);
            v.push_back(ch.categoryName());
        }
        return v;
    }
    // Series 0 is the open document ("Old data") and series 1 is the compared file ("New data").
    std::string seriesName(int n, int series) {
        chart(n).setCurrentSeries(series);
        return chart(n).seriesName();
    }
    void click(const char* box) {
        auto& b = platform::FindWindow(cmpw::kWindow)->checkBox(box);
        // Toggles through the user-toggle path, so the window's handlers run as if clicked.
        // settle() lets the charts update before the caller reads them.
        b.userToggled(!b.checked());
        qfdtest::settle();
    }
    // Clicks "Open new data" with the dialog answered by path (nullopt = cancel).
    // Chooses the file in the open dialog; answerMessage answers a message that follows.
    void readCompared(std::optional<std::string> path, bool answerMessage = false) {
        // The file answer is queued before the optional OK, matching the order in which the open
        // dialog and any following message appear.
        qfdtest::dialogs().queueText(std::move(path));
        if (answerMessage) qfdtest::dialogs().queueButton(platform::kIdOk);
        ASSERT_TRUE(platform::RaiseControlEvent(
            platform::FindWindow(cmpw::kWindow)->control(cmpw::kOpenButton), platform::Event::Clicked));
        qfdtest::settle();
    }

    platform::Window* main = nullptr;
};

TEST_F(Compare, OpeningShowsTheOpenDocumentsScoresAsOldData) {
    build(workedExample());
    platform::Window& w = open();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.caption(), "Comparison");
    EXPECT_EQ(w.get<platform::Button>(cmpw::kOpenButton).caption(), "Open new data");
    EXPECT_EQ(chart(1).title(), "Customer Satisfaction Comparison");
    EXPECT_EQ(chart(2).title(), "Technical Evaluation Comparison");
    EXPECT_EQ(names(1), (Names{"Alpha", "Beta", "Us", "Customer targets"}));
    EXPECT_EQ(names(2), (Names{"Alpha", "Beta", "Us", "Design targets"}));
    // The customer indexes 0.62, 0.62, 0.58 and 0.74 are shown as percentages, and so are the
    // technical ones on the next line.
    EXPECT_EQ(values(1, 0), (Values{62, 62, 58, 74}));
    // 0.5875 and 0.6875 become 58.8 and 68.8 for the open document, rounded to one decimal and
    // narrowed to float.
    EXPECT_EQ(values(2, 0), (Values{f(58.8), 60, f(68.8), 87.5}));
    EXPECT_EQ(seriesName(1, 0), "Old data");
    EXPECT_EQ(seriesName(2, 0), "Old data");
    // Series colours: green and yellow for the open document, red for the compared one.
    chart(1).setCurrentSeries(0);
    EXPECT_EQ(chart(1).seriesColor(), 0x00FF00u);
    chart(2).setCurrentSeries(0);
    EXPECT_EQ(chart(2).seriesColor(), 0x00FFFFu);
    for (int n : {1, 2}) {
        chart(n).setCurrentSeries(1);
        EXPECT_EQ(chart(n).seriesColor(), 0x0000FFu);
    }
    // The six boxes in kCheckBoxes order at first opening. The 3-D box starts clear and the
    // divisions box starts clear, which gives one division, as the chart checks below show.
    const std::vector<bool> marks = {false, true, true, false, true, true};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.checkBox(cmpw::kCheckBoxes[i]).checked(), marks[i]) << cmpw::kCheckBoxes[i];
    EXPECT_EQ(w.checkBox(cmpw::kCompetitorABox).caption(), "CompetitorA (L)");
    // The boxes and the charts start in step.
    EXPECT_FALSE(chart(1).threeD());
    EXPECT_TRUE(chart(1).showDataLabels());
    EXPECT_TRUE(chart(1).showLegend());
    EXPECT_EQ(chart(1).divisions(), 1);
    // Opening the window reads only the open document, so no dialog appears.
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

// The window takes the theme when it opens, and a later theme change repaints it.
TEST_F(Compare, WindowIsPaintedInTheTheme) {
    build(workedExample());
    // The theme is set before the window opens, so the first check covers colours taken at
    // creation time.
    g.themeBackColour = 0x102030;
    g.themeTextColour = 0x010203;
    platform::Window& w = open();
    auto check = [&](unsigned back, unsigned text) {
        EXPECT_EQ(w.backColor(), back);
        EXPECT_EQ(w.label(cmpw::kFileLabel).backColor(), back);
        EXPECT_EQ(w.label(cmpw::kFileLabel).textColor(), text);
        for (const char* name : cmpw::kCheckBoxes) {
            EXPECT_EQ(w.checkBox(name).backColor(), back) << name;
            EXPECT_EQ(w.checkBox(name).textColor(), text) << name;
            // The box's whole ground shows the window's colour, not a patch of another.
            const QImage shown = w.checkBox(name).widget()->grab().toImage();
            EXPECT_EQ(shown.pixelColor(shown.width() - 1, 0), platform::ToQColor(back)) << name;
        }
        for (int n : {1, 2}) {
            EXPECT_EQ(chart(n).backColor(), back);
            EXPECT_EQ(chart(n).titleColor(), text);
            EXPECT_EQ(chart(n).axisColor(), text);
            EXPECT_EQ(chart(n).legendColor(), text);
        }
    };
    check(0x102030, 0x010203);
    g.themeBackColour = 0x405060;
    g.themeTextColour = 0x070809;
    // Only the explicit ApplyTheme call is expected to repaint the already open window with the
    // new colours.
    appearance::ApplyTheme();
    check(0x405060, 0x070809);
}

TEST_F(Compare, OpeningAgainChangesNothing) {
    build(workedExample());
    platform::Window& w = open();
    click(cmpw::kCompetitorABox);
    click(cmpw::kDivisionsBox);
    // After A is cleared and divisions set, reopening must keep both the box states and the
    // reduced category list.
    platform::Window& again = open();
    EXPECT_EQ(&again, &w);
    EXPECT_FALSE(w.checkBox(cmpw::kCompetitorABox).checked());
    EXPECT_TRUE(w.checkBox(cmpw::kDivisionsBox).checked());
    EXPECT_EQ(names(1), (Names{"Beta", "Us", "Customer targets"}));
}

TEST_F(Compare, EmptyCompetitorNamesLeaveTheLegendWithoutOldData) {
    House h = workedExample();
    // With no label captions the old series gets no name, and the legend shows an empty name
    // instead of "Old data".
    h.names = {"", "", ""};
    build(h);
    open();
    EXPECT_EQ(seriesName(1, 0), "");
    EXPECT_EQ(seriesName(2, 0), "");
}

// The competitor boxes choose the categories; before any file is read the new
// series is 0 in every category.
TEST_F(Compare, CompetitorBoxesSelectTheCategories) {
    // Each step clicks one box and then gives the expected category names of chart 1 and the
    // old-series values of both charts.
    struct Step {
        const char* click;
        Names names1;
        Values old1, old2;
    };
    struct Case {
        const char* label;
        House house;
        Names initial;
        std::vector<Step> steps;
    };
    // In the two-competitor case, clearing A then B leaves only own and targets. Rechecking A
    // brings Alpha back at the front, so category order follows the house rather than the click
    // order.
    const std::vector<Case> cases = {
        {"two competitors",
         workedExample(),
         {"Alpha", "Beta", "Us", "Customer targets"},
         {
             {cmpw::kCompetitorABox, {"Beta", "Us", "Customer targets"}, {62, 58, 74}, {60, f(68.8), 87.5}},
             {cmpw::kCompetitorBBox, {"Us", "Customer targets"}, {58, 74}, {f(68.8), 87.5}},
             {cmpw::kCompetitorABox,
              {"Alpha", "Us", "Customer targets"},
              {62, 58, 74},
              {f(58.8), f(68.8), 87.5}},
         }},
        {"one competitor",
         oneCompetitorExample(),
         {"Alpha", "Us", "Customer targets"},
         {{cmpw::kCompetitorABox, {"Us", "Customer targets"}, {58, 74}, {f(68.8), 87.5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        build(c.house);
        platform::Window& w = open();
        // The B box is hidden and clear in a one-competitor house, because it has no B column to
        // show.
        EXPECT_EQ(w.control(cmpw::kCompetitorBBox).visible(), c.house.o == 0);
        EXPECT_EQ(w.checkBox(cmpw::kCompetitorBBox).checked(), c.house.o == 0);
        EXPECT_EQ(names(1), c.initial);
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.click);
            click(s.click);
            EXPECT_EQ(names(1), s.names1);
            EXPECT_EQ(values(1, 0), s.old1);
            EXPECT_EQ(values(2, 0), s.old2);
            // No file has been read yet, so the new series has one zero for each category that is
            // shown.
            EXPECT_EQ(values(1, 1), Values(s.old1.size(), 0.0));
            EXPECT_EQ(values(2, 1), Values(s.old2.size(), 0.0));
        }
        // Destroying the window makes the next case's open() create a fresh window for the new
        // house.
        platform::WindowDestroy(&w);
        qfdtest::settle();
    }
}

TEST_F(Compare, DisplayBoxesSetBothCharts) {
    build(workedExample());
    platform::Window& w = open();
    click(cmpw::kThreeDBox);
    click(cmpw::kDataLabelsBox);
    click(cmpw::kLegendBox);
    click(cmpw::kDivisionsBox);
    // Every box drives both charts together. With the divisions box set the axes show 5 divisions
    // instead of 1.
    for (int n : {1, 2}) {
        EXPECT_TRUE(chart(n).threeD());
        EXPECT_FALSE(chart(n).showDataLabels());
        EXPECT_FALSE(chart(n).showLegend());
        EXPECT_EQ(chart(n).divisions(), 5);
    }
    click(cmpw::kDivisionsBox);
    EXPECT_EQ(chart(1).divisions(), 1);
    EXPECT_EQ(chart(2).divisions(), 1);
    EXPECT_FALSE(w.checkBox(cmpw::kDivisionsBox).checked());
}

// The boxes as the user clicks them: the 3-D box gives the bars a depth one
// can see, the label box shows and hides the value labels.
TEST_F(Compare, ThreeDAndLabelBoxesChangeWhatTheChartsShow) {
    build(workedExample());
    platform::Window& w = open();
    qfdtest::settle();
    // Clicks the real button widget rather than calling userToggled, so the toolkit's signal path
    // is exercised.
    auto press = [&](const char* box) {
        qobject_cast<QAbstractButton*>(w.checkBox(box).widget())->click();
        qfdtest::settle();
    };
    // Right of the own company's old-data bar, halfway up it.
    auto besideBar = [&](int n) {
        // Bar (0, 2) is series 0 and category 2, the own company "Us". The pixel two to the right
        // of its edge is background when flat.
        const QRectF bar = chart(n).barRect(0, 2);
        const QImage shown = chart(n).widget()->grab().toImage();
        return shown.pixelColor(static_cast<int>(bar.right()) + 2, static_cast<int>(bar.center().y()));
    };
    const QColor flat1 = besideBar(1);
    press(cmpw::kThreeDBox);
    for (int n : {1, 2}) {
        EXPECT_TRUE(chart(n).threeD());
        // A depth above 2 makes the sampled pixel, two past the bar's right edge, fall on the
        // drawn side face.
        EXPECT_GT(chart(n).depth(), 2);
    }
    const QColor deep1 = besideBar(1);
    EXPECT_NE(deep1, flat1);
    // Green above red fits the darkened green of chart 1's old series, not the background or the
    // red new series.
    EXPECT_GT(deep1.green(), deep1.red()) << "a darker green, the bar's side face";
    press(cmpw::kThreeDBox);
    EXPECT_EQ(chart(1).depth(), 0);
    EXPECT_EQ(besideBar(1), flat1);

    // Four categories times the old series make four labels. The zero new series adds none before
    // a file is read.
    EXPECT_EQ(chart(1).valueLabels().size(), 4u) << "the open document's bars, before a file is compared";
    press(cmpw::kDataLabelsBox);
    EXPECT_TRUE(chart(1).valueLabels().empty());
    EXPECT_TRUE(chart(2).valueLabels().empty());
    press(cmpw::kDataLabelsBox);
    EXPECT_EQ(chart(2).valueLabels().size(), 4u);
}

TEST_F(Compare, ResizingSnapsToTheSmallestSizeAndScalesTheCharts) {
    build(workedExample());
    platform::Window& w = open();
    // 300 by 300 is below the minimum, so the window snaps up to 400 by 510.
    w.move(w.left(), w.top(), 300, 300);
    qfdtest::settle();
    EXPECT_EQ(w.width(), 400);
    EXPECT_EQ(w.height(), 510);
    w.move(w.left(), w.top(), 650, 615);
    qfdtest::settle();
    // At 650 by 615 the fonts, chart size and chart 2's position are scaled from the window size.
    // These are the values that size gives.
    EXPECT_EQ(chart(1).titleFont().size, 11);
    EXPECT_EQ(chart(1).axisFont().size, 10);
    EXPECT_EQ(chart(2).legendFont().size, 10);
    EXPECT_EQ(chart(1).width(), 635);
    EXPECT_EQ(chart(1).height(), 250);
    EXPECT_EQ(chart(2).top(), 330);
    EXPECT_EQ(w.control(cmpw::kLegendBox).left(), 518);
    EXPECT_EQ(w.control(cmpw::kCompetitorABox).left(), 264);
}

// A saved copy of the open document gives the same bars, except that a quotient
// on half a thousandth is rounded to single precision first and comes out one
// thousandth lower: 94 / 5 / 32 = 0.5875 gives 58.8 for the open document and
// 58.7 for the copy.
TEST_F(Compare, ASavedCopyOfTheDocumentGivesTheSameBarsButOneHalfThousandth) {
    build(workedExample());
    const std::string path = saveCopy();
    platform::Window& w = open();
    // Only the file dialog appears because the copy matches the open house's counts; a mismatch
    // would add a message.
    readCompared(path);
    EXPECT_TRUE(qfdtest::dialogs().shown().size() == 1u);
    const platform::DialogRequest& d = qfdtest::dialogs().shown().at(0);
    EXPECT_EQ(d.kind, "file");
    EXPECT_EQ(d.style, 0);
    EXPECT_EQ(d.initial, platform::AppGetCurrentDirectory());
    EXPECT_EQ(d.filter, "QFD文件(*.qfd)|*.qfd");

    EXPECT_EQ(values(1, 1), (Values{62, 62, 58, 74}));
    // The read copy's first technical score is 58.7, against 58.8 for the open document, from the
    // float rounding of 0.5875 described above.
    EXPECT_EQ(values(2, 1), (Values{f(58.7), 60, f(68.8), 87.5}));
    EXPECT_EQ(values(2, 0), (Values{f(58.8), 60, f(68.8), 87.5}));
    // compareScores runs 1 to 4 for customer A, B, own and target, then 5 to 8 for the technical
    // ones, so 5 is technical A.
    EXPECT_EQ(g.compareScores(5), f(58.7));
    EXPECT_EQ(seriesName(1, 1), "New data");
    EXPECT_EQ(seriesName(2, 1), "New data");
    EXPECT_EQ(w.caption(), "Comparison - " + path);
    EXPECT_EQ(w.label(cmpw::kFileLabel).caption(), "[Current file: copy.qfd]");
    // The copy's column sums 10 and 12 match the worked example, which shows the relationships
    // were read from the file.
    EXPECT_EQ(g.compareColumnSums(1), 10);
    EXPECT_EQ(g.compareColumnSums(2), 12);
    EXPECT_EQ(g.compareImportance(1), 5.0f);

    // The new values stay while the window lives.
    click(cmpw::kCompetitorABox);
    // Clearing A hides Alpha's new value too, and rechecking it restores 62 and 58.7 without
    // reading the file again.
    EXPECT_EQ(values(1, 1), (Values{62, 58, 74}));
    EXPECT_EQ(values(2, 1), (Values{60, f(68.8), 87.5}));
    click(cmpw::kCompetitorABox);
    EXPECT_EQ(values(1, 1), (Values{62, 62, 58, 74}));
    EXPECT_EQ(values(2, 1), (Values{f(58.7), 60, f(68.8), 87.5}));
    // The open document is untouched.
    EXPECT_EQ(g.documentPath.find("copy.qfd"), std::string::npos);
}

// Boxes cleared before the read limit what is read, so the new series holds only own and targets.
TEST_F(Compare, WithCompetitorABoxClearedOnlyOwnAndTargetAreRead) {
    build(workedExample());
    const std::string path = saveCopy();
    open();
    click(cmpw::kCompetitorABox);
    click(cmpw::kCompetitorBBox);
    readCompared(path);
    EXPECT_EQ(values(1, 1), (Values{58, 74}));
    EXPECT_EQ(values(2, 1), (Values{f(68.8), 87.5}));
}

TEST_F(Compare, OneCompetitorHouseLeavesEntriesOfBAtZero) {
    build(oneCompetitorExample());
    const std::string path = saveCopy();
    open();
    readCompared(path);
    EXPECT_EQ(values(1, 1), (Values{62, 58, 74}));
    EXPECT_EQ(values(2, 1), (Values{f(58.7), f(68.8), 87.5}));
    // With one competitor, B's customer (2) and technical (6) scores stay zero rather than taking
    // another column's value.
    EXPECT_EQ(g.compareScores(2), 0.0f);
    EXPECT_EQ(g.compareScores(6), 0.0f);
}

TEST_F(Compare, ACopyWithoutImportanceGivesZeroCustomerScores) {
    House h = workedExample();
    h.importance = {"", "", ""};
    build(h);
    const std::string path = saveCopy();
    open();
    readCompared(path);
    // All importances are blank, so each customer index has a zero weight sum and comes out 0. The
    // technical indexes do not use importance and are unchanged.
    EXPECT_EQ(values(1, 1), (Values{0, 0, 0, 0}));
    EXPECT_EQ(values(2, 1), (Values{f(58.7), 60, f(68.8), 87.5}));
}

// Unchecked values from the file: ratings and relationships are truncated to
// whole numbers, any number is taken.
TEST_F(Compare, ValuesAreReadUncheckedAndTruncated) {
    build(workedExample());
    const std::string path = saveCopy();
    // The values are written straight into the saved copy, bypassing the grid's checks, to show
    // what the comparison read accepts.
    const char* M = core::kQfdMainSection;
    platform::IniWriteValue(path, M, "C1T1", "9.9"); // 9
    platform::IniWriteValue(path, M, "C1T2", "7");   // accepted as 7
    platform::IniWriteValue(path, M, "CCA1", "3.7"); // 3
    platform::IniWriteValue(path, M, "CI1", "abc");  // 0
    open();
    readCompared(path);
    EXPECT_EQ(g.compareRelations(1, 1), 9);
    EXPECT_EQ(g.compareRelations(1, 2), 7);
    // Column 2 becomes 7 + 3 + 9 = 19, so a relationship value outside the house's usual scale is
    // still summed.
    EXPECT_EQ(g.compareColumnSums(2), 19);
    EXPECT_EQ(g.compareRatingA(1), 3);
    EXPECT_EQ(g.compareImportance(1), 0.0f);
    // Customer A: (3*4 + 2*2) / 5 / 5 = 0.64.
    EXPECT_EQ(g.compareScores(1), f(64));
}

// One mismatch case: the program language, the open house's competitor flag, the three count
// strings written to the file, and the exact message expected.
struct Mismatch {
    const char* label;
    bool english;
    int houseO;
    std::string qtyc, qtyt, qtyo;
    std::string text;
};

// Gives each case a readable name in gtest output instead of a byte dump of the struct.
void PrintTo(const Mismatch& m, std::ostream* os) {
    *os << m.label;
}

class CompareMismatch : public Compare, public ::testing::WithParamInterface<Mismatch> {
protected:
    // Chosen per parameter before SetUp starts the program, so the message caption and text follow
    // the language.
    std::string settings() const override {
        return GetParam().english ? "Lan=EN\nUpdate=202419" : "Lan=CN\nUpdate=202419";
    }
};

TEST_P(CompareMismatch, ShowsTheCountsWithMarksAndChangesNothing) {
    const Mismatch& m = GetParam();
    House h;
    h.c = 15;
    h.t = 20;
    h.o = m.houseO;
    build(h);
    // Only the counts section is written. The message must come from the counts alone, before any
    // house data is needed.
    const std::string path = qfdtest::programDir() + "/other.qfd";
    const char* C = core::kQfdCountsSection;
    platform::IniWriteValue(path, C, "Qtyc", m.qtyc);
    platform::IniWriteValue(path, C, "Qtyt", m.qtyt);
    platform::IniWriteValue(path, C, "Qtyo", m.qtyo);
    platform::Window& w = open();
    const std::string caption = w.caption();
    // A marker value. If it is still 11 afterwards, the refused read left the scores alone.
    g.compareScores(3) = 11;
    qfdtest::dialogs().queueText(path);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    ASSERT_TRUE(platform::RaiseControlEvent(w.control(cmpw::kOpenButton), platform::Event::Clicked));
    qfdtest::settle();
    // The open dialog is shown first and the mismatch message second, at index 1.
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 2u);
    const platform::DialogRequest& d = qfdtest::dialogs().shown().at(1);
    EXPECT_EQ(d.kind, "message");
    EXPECT_EQ(d.owner, cmpw::kWindow);
    EXPECT_EQ(d.style, 16);
    EXPECT_EQ(d.caption, m.english ? "Message:" : "信息：");
    EXPECT_EQ(d.text, m.text);
    // The caption, file label and new series name also keep their pre-read state.
    EXPECT_EQ(g.compareScores(3), 11.0f);
    EXPECT_EQ(w.caption(), caption);
    EXPECT_EQ(w.label(cmpw::kFileLabel).caption(), "");
    EXPECT_EQ(seriesName(1, 1), "");
}

const char* const kEnHead =
    "Files mismatch, can not be compared!\r\n\r\nNo. of customer requirements (New/Old):   ";
const char* const kEnTech = "\r\nNo. of technical requirements (New/Old):   ";
const char* const kEnComp = "\r\nNo. of competitors (New/Old):   ";

// In these cases the competitors line shows 2 for a mode of 0 or an empty mode and 1 for a mode of
// 1. An empty Qtyc shows 15. Each line ends with [√] when the new and old counts agree and [×]
// when they differ.
INSTANTIATE_TEST_SUITE_P(
    Counts, CompareMismatch,
    ::testing::Values(
        Mismatch{"customers", true, 0, "12", "20", "0",
                 std::string(kEnHead) + "12/15 [×]" + kEnTech + "20/20 [√]" + kEnComp + "2/2 [√]"},
        Mismatch{"competitors", true, 1, "15", "20", "0",
                 std::string(kEnHead) + "15/15 [√]" + kEnTech + "20/20 [√]" + kEnComp + "2/1 [×]"},
        Mismatch{"technicals, empty counts give the defaults", true, 0, "", "7", "",
                 std::string(kEnHead) + "15/15 [√]" + kEnTech + "7/20 [×]" + kEnComp + "2/2 [√]"},
        Mismatch{"chinese", false, 1, "12", "19", "1",
                 "文件不匹配，对比失败！\r\n\r\n客户需求数量（新/旧）：   12/15 "
                 "[×]\r\n技术需求数量（新/旧）：   19/20 "
                 "[×]\r\n竞争对手数量（新/旧）：   1/1 [√]"}),
    [](const ::testing::TestParamInfo<Mismatch>& i) {
        std::string n;
        // The test name is the label up to its first comma, with spaces turned into underscores,
        // for example "technicals".
        for (const char* p = i.param.label; *p && *p != ','; ++p) n += (*p == ' ') ? '_' : *p;
        return n;
    });

// Cancelling the dialog changes nothing; a file that is no house by the rules
// of File > Open (or holds no counts, as every saved document does) is refused
// with a message that names it and says why, and nothing changes.
TEST_F(Compare, RefusedReadsChangeNothing) {
    build(workedExample());
    const std::string good = saveCopy();
    const std::string badCompetitors = saveCopy("bad.qfd");
    // Competitor mode 2 is refused; the reason quotes the value.
    platform::IniWriteValue(badCompetitors, core::kQfdCountsSection, "Qtyo", "2");
    const std::string longMode = saveCopy("long_mode.qfd");
    // 3 MiB of B characters after the 2. The message must cut the quoted value short instead of
    // repeating all of it.
    platform::IniWriteValue(longMode, core::kQfdCountsSection, "Qtyo", "2" + std::string(3u << 20, 'B'));
    // Quoted with its first 40 characters only.
    const std::string longModeReason =
        "\r\nThe competitor mode (2" + std::string(39, 'B') + "…) is neither 0 nor 1.";
    // Padding of kQfdMaxFileBytes characters pushes the file past the size limit, so the read
    // stops before parsing.
    const std::string huge = saveCopy("huge.qfd");
    {
        std::ofstream out(huge, std::ios::app | std::ios::binary);
        out << "\r\n[padding]\r\n" << std::string(core::kQfdMaxFileBytes, 'x') << "\r\n";
    }
    const std::string dir = qfdtest::programDir() + "/";
    std::ofstream(dir + "empty.qfd", std::ios::binary).close();
    std::ofstream(dir + "text.qfd", std::ios::binary) << "Just some notes\r\nabout nothing\r\n";
    // The length 16 is passed so the embedded zero bytes are written instead of ending the string.
    std::ofstream(dir + "picture.qfd", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    platform::Window& w = open();
    readCompared(good);
    const Values before1 = values(1, 1), before2 = values(2, 1);
    // Snapshot of the good read. Every refused case below must leave the bars, scores, caption and
    // file label exactly as they are here.
    const core::ScoreSet scores = g.compareScores;
    const std::string caption = w.caption();
    struct Case {
        std::optional<std::string> answer;
        const char* reason; // empty: no message
    };
    const Case cases[] = {
        {std::nullopt, ""},
        {badCompetitors, "The competitor mode (2) is neither 0 nor 1."},
        {longMode, longModeReason.c_str()},
        {huge, "larger than 4 MiB"},
        {dir + "empty.qfd", "It holds no QFD house"},
        {dir + "text.qfd", "It holds no QFD house"},
        {dir + "picture.qfd", "It is not a text file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.value_or("cancel"));
        qfdtest::dialogs().clearShown();
        // An OK is queued only when a message is expected, so a cancel leaves no stray answer in
        // the queue.
        readCompared(c.answer, *c.reason != '\0');
        const auto& shown = qfdtest::dialogs().shown();
        if (!*c.reason) {
            EXPECT_EQ(shown.size(), 1u); // the file dialog only
        } else {
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[1].style, 16);
            // rfind at position 0 checks that the message begins with the prefix and the chosen
            // path, without searching the rest of the text.
            EXPECT_EQ(shown[1].text.rfind("The file cannot be opened: " + *c.answer + "\r\n", 0), 0u)
                << shown[1].text;
            EXPECT_NE(shown[1].text.find(c.reason), std::string::npos) << shown[1].text.substr(0, 300);
        }
        EXPECT_EQ(values(1, 1), before1);
        EXPECT_EQ(values(2, 1), before2);
        // Compares all eight scores, so a partly applied read would be caught.
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.compareScores(i), scores(i));
        EXPECT_EQ(w.caption(), caption);
        EXPECT_EQ(w.label(cmpw::kFileLabel).caption(), "[Current file: copy.qfd]");
    }
}

// The window never outlives the scores of the open document: the next
// recomputation and the language switch destroy it, and its destruction
// zeroes compareScores.
TEST_F(Compare, RecomputationAndLanguageSwitchCloseTheWindowAndZeroTheScores) {
    build(workedExample());
    const std::string path = saveCopy();
    // Runs the same open-read-close cycle twice. The second pass leaves the program in Chinese for
    // the checks after the loop.
    for (const char* how : {"recompute", "language"}) {
        SCOPED_TRACE(how);
        open();
        readCompared(path);
        ASSERT_EQ(g.compareScores(1), 62.0f);
        // Each path must destroy the window, and destroying it must zero all eight scores read
        // from the copy.
        if (std::string(how) == "recompute")
            core::RecomputeHouse();
        else
            qfdtest::ChooseMenuItem(mw::menu::kChinese);
        qfdtest::settle();
        EXPECT_EQ(platform::FindWindow(cmpw::kWindow), nullptr);
        for (int i = 1; i <= 8; ++i) EXPECT_EQ(g.compareScores(i), 0.0f) << i;
    }
    // In Chinese now: a fresh window speaks it.
    platform::Window& w = open();
    EXPECT_EQ(w.caption(), "对比");
    EXPECT_EQ(names(1).back(), "客户目标");
    EXPECT_EQ(seriesName(1, 0), "旧数据");
    EXPECT_EQ(w.checkBox(cmpw::kThreeDBox).font().face, "宋体");
}

} // namespace
