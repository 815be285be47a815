// LineChart and BarChart: the cursor protocol, reading back what was written,
// and what the Qt chart finally shows.
#include "platform/chart.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "tests/support/test_env.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QMainWindow>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include <QImage>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace mw = resources::main_window;

using namespace platform;

namespace {

const char* kWindow = "ChartTestWindow";

void registerTestWindow() {
    WindowDef def;
    def.name = kWindow;
    def.caption = "charts";
    def.width = 640;
    def.height = 480;
    ControlDef line;
    line.name = mw::kSatisfactionChart;
    line.kind = Kind::LineChart;
    line.left = 10;
    line.top = 10;
    line.width = 300;
    line.height = 80;
    ControlDef bar;
    bar.name = "柱状图控件1";
    bar.kind = Kind::BarChart;
    bar.left = 10;
    bar.top = 100;
    bar.width = 390;
    bar.height = 200;
    bar.text = "对比";
    bar.props = {{"showLegend", "0"}, {"backColor", "12632256"}};
    def.controls = {line, bar};
    RegisterWindowDef(def);
}

class ChartTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestWindow();
        window = WindowLoad(kWindow);
        ASSERT_NE(window, nullptr);
        window->setVisible(true); // a hidden window's charts draw only when it shows
    }
    void TearDown() override {
        WindowDestroy(window);
        qfdtest::settle();
    }
    LineChart& line() { return window->get<LineChart>(mw::kSatisfactionChart); }
    BarChart& bar() { return window->get<BarChart>("柱状图控件1"); }

    static QStringList shownCategories(ChartControl& c) {
        auto* axis = qobject_cast<QBarCategoryAxis*>(c.qchart()->axes(Qt::Horizontal).value(0));
        return axis ? axis->categories() : QStringList();
    }
    static QValueAxis* valueAxis(ChartControl& c) {
        return qobject_cast<QValueAxis*>(c.qchart()->axes(Qt::Vertical).value(0));
    }
    static QList<QPointF> shownPoints(LineChart& c) {
        auto* s = qobject_cast<QLineSeries*>(c.qchart()->series().value(0));
        return s ? s->points() : QList<QPointF>();
    }
    static QBarSeries* shownBars(BarChart& c) {
        return qobject_cast<QBarSeries*>(c.qchart()->series().value(0));
    }
    // The axis label without the zero-width spaces that keep labels unique and
    // the line break that keeps room for a name on two lines.
    static std::string visibleText(const QString& label) {
        QString s = label;
        s.remove(QChar(0x200B));
        s.remove(QStringLiteral("<br>"));
        return s.toStdString();
    }
    static QStringList shownNames(ChartControl& c) {
        QStringList names;
        for (const std::string& n : c.shownCategoryNames()) names << QString::fromStdString(n);
        return names;
    }

    Window* window = nullptr;
};

// Fills the current series the way the recomputation does: per category the
// cursor, then the name, then the value.
void fill(ChartControl& c, const std::vector<std::pair<std::string, double>>& cats) {
    c.setCategoryCount(static_cast<int>(cats.size()));
    for (std::size_t i = 0; i < cats.size(); ++i) {
        c.setCurrentCategory(static_cast<int>(i));
        c.setCategoryName(cats[i].first);
        c.setValue(cats[i].second);
    }
}

} // namespace

TEST_F(ChartTest, CursorAddressesOneCategoryAtATime) {
    LineChart& c = line();
    fill(c, {{"竞争对手A", 0.62}, {"竞争对手B", 0.6}, {"本公司", 0.58}, {"客户目标", 0.74}});
    EXPECT_EQ(c.currentCategory(), 3);
    const std::vector<std::pair<std::string, double>> expected = {
        {"竞争对手A", 0.62}, {"竞争对手B", 0.6}, {"本公司", 0.58}, {"客户目标", 0.74}};
    for (int i = 3; i >= 0; --i) {
        c.setCurrentCategory(i);
        EXPECT_EQ(c.categoryName(), expected[i].first) << i;
        EXPECT_EQ(c.value(), expected[i].second) << i;
    }
    // Writing through the cursor changes only the category it points at.
    c.setCurrentCategory(1);
    c.setValue(0.9);
    c.setCategoryName("B");
    c.setCurrentCategory(0);
    EXPECT_EQ(c.categoryName(), "竞争对手A");
    EXPECT_EQ(c.value(), 0.62);
    c.setCurrentCategory(2);
    EXPECT_EQ(c.categoryName(), "本公司");
    EXPECT_EQ(c.value(), 0.58);
}

TEST_F(ChartTest, CursorOutsideTheCategoriesReadsEmptyAndIgnoresWrites) {
    LineChart& c = line();
    fill(c, {{"a", 1}, {"b", 2}});
    for (int outside : {2, 7, -1}) {
        c.setCurrentCategory(outside);
        EXPECT_EQ(c.currentCategory(), outside);
        EXPECT_EQ(c.categoryName(), "");
        EXPECT_EQ(c.value(), 0.0);
        c.setCategoryName("x");
        c.setValue(5);
        EXPECT_EQ(c.categoryCount(), 2);
    }
    EXPECT_EQ(c.data().categoryNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c.data().seriesValues(0), (std::vector<double>{1, 2}));
}

TEST_F(ChartTest, CategoryCountKeepsLowerCategoriesAndClearsNewOnes) {
    LineChart& c = line();
    fill(c, {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
    c.setCategoryCount(2);
    EXPECT_EQ(c.data().categoryNames(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c.data().seriesValues(0), (std::vector<double>{1, 2}));
    // Growing again brings back empty categories, not the dropped ones.
    c.setCategoryCount(4);
    EXPECT_EQ(c.data().categoryNames(), (std::vector<std::string>{"a", "b", "", ""}));
    EXPECT_EQ(c.data().seriesValues(0), (std::vector<double>{1, 2, 0, 0}));
    c.setCategoryCount(-3);
    EXPECT_EQ(c.categoryCount(), 0);
    c.flush();
    EXPECT_TRUE(shownCategories(c).isEmpty());
    EXPECT_TRUE(shownPoints(c).isEmpty());
}

TEST_F(ChartTest, EmptyAndRepeatedNamesAreAllShownAndReadBackUnchanged) {
    LineChart& c = line();
    const std::vector<std::pair<std::string, double>> cats = {
        {"", 0.5}, {"公司", 0.25}, {"", 0.75}, {"公司", 1}};
    fill(c, cats);
    c.flush();
    QStringList shown = shownCategories(c);
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 4) << "labels must be distinct for Qt";
    QList<QPointF> points = shownPoints(c);
    ASSERT_EQ(points.size(), 4);
    EXPECT_EQ(shownNames(c), (QStringList{"", "公司", "", "公司"})) << "the names drawn under the plot";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(visibleText(shown[i]), cats[i].first) << i;
        EXPECT_EQ(points[i], QPointF(i, cats[i].second)) << i;
        c.setCurrentCategory(i);
        EXPECT_EQ(c.categoryName(), cats[i].first) << "the model keeps the real name";
    }
}

// Under the plot each name takes its category's whole width (Qt Charts' own
// labels get a fraction of it), a second line when one is too short, and an
// ellipsis only when two lines are too short as well.
TEST_F(ChartTest, CategoryNamesTakeTheirCategorysWholeWidth) {
    BarChart& c = bar(); // 390 x 200: some 120 pixels a category
    c.setAxisFont(Font{"Arial", 8, false, 0});
    const std::string longName = "Competitor with a name far too long for any chart of this width";
    fill(c, {{"Customer targets", 1}, {"Competitor Alpha International", 2}, {longName, 3}});
    qfdtest::settle();
    const std::vector<std::string> shown = c.shownCategoryNames();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "Customer targets");
    EXPECT_TRUE(c.categoryNameShownWhole(0));
    EXPECT_NE(shown[1].find('\n'), std::string::npos) << shown[1];
    EXPECT_TRUE(c.categoryNameShownWhole(1));
    EXPECT_NE(shown[2].find("\xE2\x80\xA6"), std::string::npos) << shown[2]; // an ellipsis
    EXPECT_FALSE(c.categoryNameShownWhole(2));
    // Qt's own labels keep the room of two lines under the plot.
    EXPECT_TRUE(shownCategories(c).front().contains(QStringLiteral("<br>")));

    // Short names again: one line of room.
    fill(c, {{"A", 1}, {"B", 2}});
    qfdtest::settle();
    EXPECT_FALSE(shownCategories(c).front().contains(QStringLiteral("<br>")));
    EXPECT_EQ(c.shownCategoryNames(), (std::vector<std::string>{"A", "B"}));
}

// A name of a mebibyte (from a document) is drawn as its start is, with the
// plot's room as for any name too long for two lines; Qt's own labels get the
// start of it.
TEST_F(ChartTest, AMebibyteNameIsDrawnAsItsStartIs) {
    BarChart& c = bar();
    c.setAxisFont(Font{"Arial", 8, false, 0});
    std::string huge;
    while (huge.size() < (1u << 20)) huge += "Competitor ";
    const std::string start = huge.substr(0, 300); // already far too long for the chart
    fill(c, {{"Customer targets", 1}, {start, 2}, {"#hhf", 3}});
    qfdtest::settle();
    const std::vector<std::string> shortShown = c.shownCategoryNames();
    const QStringList shortLabels = shownCategories(c);
    fill(c, {{"Customer targets", 1}, {huge, 2}, {"#hhf", 3}});
    qfdtest::settle();
    EXPECT_EQ(c.shownCategoryNames(), shortShown);
    EXPECT_FALSE(c.categoryNameShownWhole(1));
    c.setCurrentCategory(1);
    EXPECT_TRUE(c.categoryName() == huge) << "the model keeps the whole name";
    const QStringList labels = shownCategories(c);
    ASSERT_EQ(labels.size(), 3);
    EXPECT_EQ(labels[0], shortLabels[0]) << "the same room under the plot";
    EXPECT_LT(labels[1].size(), static_cast<qsizetype>(huge.size()));
    EXPECT_TRUE(QString::fromStdString(huge).startsWith(labels[1].section(QStringLiteral("<br>"), 0, 0)));

    // Two names of the same long start stay two labels for Qt.
    fill(c, {{huge, 1}, {huge + "x", 2}});
    qfdtest::settle();
    const QStringList twins = shownCategories(c);
    ASSERT_EQ(twins.size(), 2);
    EXPECT_NE(twins[0], twins[1]);
}

// The value labels stand on their ticks; in a plot too low for all of them
// the middle ones give way before two would touch, and the two ends stay,
// clear of each other (the top one above its tick when it must).
TEST_F(ChartTest, ValueLabelsKeepBothEndsAndNeverOverlap) {
    LineChart& c = line(); // 300 x 80, three ticks
    fill(c, {{"A", 0.2}, {"B", 0.9}});
    struct Case {
        int points;
        std::vector<std::string> labels;
    } cases[] = {{6, {"0", "0.5", "1"}}, {16, {"0", "1"}}};
    for (const Case& k : cases) {
        c.setAxisFont(Font{"宋体", k.points, false, 0});
        c.setTitleFontSize(k.points);
        qfdtest::settle();
        EXPECT_EQ(c.shownValueLabels(), k.labels) << k.points;
    }
    for (const char* face : {"宋体", "Arial"})
        for (int points = 5; points <= 20; ++points) {
            SCOPED_TRACE(std::string(face) + " " + std::to_string(points));
            c.setAxisFont(Font{face, points, false, 0});
            c.setTitleFontSize(points);
            qfdtest::settle();
            const std::vector<ChartControl::LabelPlace> places = c.valueLabelPlaces();
            ASSERT_GE(places.size(), 2u);
            EXPECT_EQ(places.front().text, "0");
            EXPECT_EQ(places.back().text, "1");
            for (std::size_t i = 1; i < places.size(); ++i)
                EXPECT_LT(places[i].top + places[i].height, places[i - 1].top)
                    << "a free row between '" << places[i].text << "' and '" << places[i - 1].text << "'";
        }
}

// Two series of bars with value labels: labels never overlap one another,
// stay inside the chart, and are drawn in the legend colour on the chart's
// ground, whatever colour the bars under them have.
TEST_F(ChartTest, ValueLabelsAreReadableAndNeverOverlap) {
    BarChart& b = bar();
    b.setBackColor(0xECECEC);
    b.setLegendColor(0x000000);
    b.setShowDataLabels(true);
    b.setAxisFont(Font{"Arial", 9, false, 0});
    struct Case {
        const char* what;
        int width;
        bool threeD;
        std::vector<double> old, fresh;
    };
    const Case cases[] = {
        {"close values, narrow", 390, false, {64.9, 62, 100, 0}, {65.6, 62, 99.9, 0}},
        {"close values, 3-D", 390, true, {64.9, 62, 100, 0}, {65.6, 62, 99.9, 0}},
        {"wide", 640, true, {71.3, 60, 68.8, 87.5}, {58.7, 60, 68.8, 87.5}},
        {"a tall and a short bar", 390, false, {99.9, 5, 50, 1}, {5, 99.9, 1, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        b.setWidth(c.width);
        b.setThreeD(c.threeD);
        b.setCategoryCount(4);
        for (int s : {0, 1}) {
            b.setCurrentSeries(s);
            b.setSeriesColor(s == 0 ? 0x00FFFF : 0x0000FF); // yellow, red
            for (int i = 0; i < 4; ++i) {
                b.setCurrentCategory(i);
                b.setCategoryName("Party " + std::to_string(i));
                b.setValue((s == 0 ? c.old : c.fresh)[static_cast<std::size_t>(i)]);
            }
        }
        qfdtest::settle();
        const std::vector<BarChart::ValueLabel> labels = b.valueLabels();
        ASSERT_EQ(labels.size(), 8u);
        EXPECT_EQ(labels[0].text, QString::number(c.old[0], 'g', 6).toStdString());
        EXPECT_EQ(labels[1].text, QString::number(c.fresh[0], 'g', 6).toStdString());
        const QImage shown = b.widget()->grab().toImage();
        for (std::size_t n = 0; n < labels.size(); ++n) {
            const QRect box(labels[n].left, labels[n].top, labels[n].width, labels[n].height);
            EXPECT_TRUE(shown.rect().contains(box)) << labels[n].text;
            for (std::size_t m = n + 1; m < labels.size(); ++m)
                EXPECT_FALSE(
                    box.intersects(QRect(labels[m].left, labels[m].top, labels[m].width, labels[m].height)))
                    << labels[n].text << " and " << labels[m].text;
            // Only the ground and the dark text inside: no bar colour shows through.
            int dark = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor p = shown.pixelColor(x, y);
                    EXPECT_LE(std::abs(p.red() - p.blue()), 12) << labels[n].text << " at " << x << "," << y;
                    dark += p.lightness() < 100;
                }
            EXPECT_GT(dark, 3) << labels[n].text;
        }
    }
    b.setShowDataLabels(false);
    EXPECT_TRUE(b.valueLabels().empty());
}

// The 3-D look: a darker side face right of each bar and a top face over it.
TEST_F(ChartTest, ThreeDBarsShowTheirDepth) {
    BarChart& b = bar();
    b.setBackColor(0xFFFFFF);
    b.setCategoryCount(2);
    b.setCurrentSeries(0);
    b.setSeriesColor(0x0000FF); // red
    for (int i = 0; i < 2; ++i) {
        b.setCurrentCategory(i);
        b.setValue(50);
    }
    for (bool threeD : {true, false}) {
        SCOPED_TRACE(threeD ? "3-D" : "flat");
        b.setThreeD(threeD);
        qfdtest::settle();
        const QRectF bar = b.barRect(0, 1);
        ASSERT_GT(bar.width(), 10);
        EXPECT_EQ(b.depth(), threeD ? std::clamp(static_cast<int>(bar.width()) / 3, 3, 12) : 0);
        const QImage shown = b.widget()->grab().toImage();
        const int d = std::clamp(static_cast<int>(bar.width()) / 3, 3, 12);
        const QColor side =
            shown.pixelColor(static_cast<int>(bar.right()) + d / 2, static_cast<int>(bar.center().y()));
        const QColor top =
            shown.pixelColor(static_cast<int>(bar.center().x()), static_cast<int>(bar.top()) - d / 2);
        const QColor front =
            shown.pixelColor(static_cast<int>(bar.center().x()), static_cast<int>(bar.center().y()));
        EXPECT_EQ(front, QColor(255, 0, 0));
        if (threeD) {
            EXPECT_GT(side.red(), 100);
            EXPECT_LT(side.red(), front.red()) << "the side face is darker";
            EXPECT_LT(side.green(), 40);
            EXPECT_GT(top.red(), side.red()) << "the top face is lighter than the side";
            EXPECT_LT(top.red(), 255);
        } else {
            EXPECT_EQ(side, QColor(255, 255, 255));
            EXPECT_EQ(top, QColor(255, 255, 255));
        }
    }
}

TEST(UniqueCategoryLabels, OnlyRepeatsAndEmptyNamesAreChanged) {
    const std::string z = "\xE2\x80\x8B";
    struct Case {
        std::vector<std::string> names, labels;
    } cases[] = {
        {{"A", "B"}, {"A", "B"}},
        {{"", ""}, {z, z + z}},
        {{"A", "A", "A"}, {"A", "A" + z, "A" + z + z}},
        {{"A" + z, "A", "A"}, {"A" + z, "A", "A" + z + z}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(UniqueCategoryLabels(c.names), c.labels);
}

TEST_F(ChartTest, ValuesReadBackExactly) {
    LineChart& c = line();
    const double values[] = {0.1 + 0.2, 1e7, -3.25, 0.0, 1.0 / 3.0, std::numeric_limits<double>::quiet_NaN()};
    c.setCategoryCount(6);
    for (int i = 0; i < 6; ++i) {
        c.setCurrentCategory(i);
        c.setValue(values[i]);
    }
    for (int i = 0; i < 5; ++i) {
        c.setCurrentCategory(i);
        EXPECT_EQ(c.value(), values[i]) << i;
    }
    c.setCurrentCategory(5);
    EXPECT_TRUE(std::isnan(c.value()));
    c.flush(); // a value that cannot be drawn is drawn as 0
    EXPECT_EQ(shownPoints(c).value(5), QPointF(5, 0));
}

// Fonts too large for the chart's place are drawn smaller, just enough for
// the chart to stand in its place with its names and value labels inside
// it; the asked sizes stay what the control reads back, and are drawn again
// as soon as the place holds them. A smaller size that fits is never grown.
TEST_F(ChartTest, TextsTooLargeForThePlaceAreDrawnSmallerUntilTheyFit) {
    LineChart& c = line();
    fill(c, {{"Competitor A", 0.6}, {"Competitor B", 0.5}, {"Your company", 0.7}, {"Customer targets", 0.5}});
    const auto standsWithin = [&c] {
        if (c.qchart()->size() != QSizeF(c.width(), c.height())) return false;
        for (const ChartControl::LabelPlace& p : c.categoryNamePlaces())
            if (p.top + p.height > c.height()) return false;
        for (const ChartControl::LabelPlace& p : c.valueLabelPlaces())
            if (p.top < 0 || p.top + p.height > c.height()) return false;
        return true;
    };
    struct Case {
        int title, axis, width, height;
        bool smaller; // drawn smaller than asked
    };
    const Case cases[] = {
        {7, 6, 300, 80, false},    // as at the default size
        {21, 18, 300, 80, true},   // far too large: both drawn smaller
        {8, 6, 300, 80, false},    // fits again: as asked
        {21, 18, 600, 300, false}, // a place that holds them
        {21, 18, 300, 80, true},
    };
    std::vector<std::pair<int, int>> shown; // title and axis sizes as drawn
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.title) + "/" + std::to_string(k.axis) + " in " +
                     std::to_string(k.width) + " x " + std::to_string(k.height));
        c.setWidth(k.width);
        c.setHeight(k.height);
        c.setTitleFontSize(k.title);
        c.setAxisFontSize(k.axis);
        qfdtest::settle();
        EXPECT_EQ(c.titleFont().size, k.title);
        EXPECT_EQ(c.axisFont().size, k.axis);
        EXPECT_TRUE(standsWithin());
        EXPECT_EQ(c.shownTitleFont().size < k.title, k.smaller) << c.shownTitleFont().size;
        EXPECT_EQ(c.shownAxisFont().size < k.axis, k.smaller) << c.shownAxisFont().size;
        EXPECT_EQ(c.qchart()->titleFont().pointSize(), c.shownTitleFont().size);
        EXPECT_EQ(valueAxis(c)->labelsFont().pointSize(), c.shownAxisFont().size);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(c.categoryNameShownWhole(i)) << i;
        shown.push_back({c.shownTitleFont().size, c.shownAxisFont().size});
    }
    // The same sizes as the first time, whatever was drawn in between.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[4], shown[1]);
}

TEST_F(ChartTest, AppearanceReadsBackAndReachesTheChart) {
    LineChart& c = line();
    c.setHeight(200); // room for the title's 14 points
    c.setTitle("Customer satisfaction");
    c.setTitleFontSize(14);
    c.setTitleFontFace("Arial");
    c.setAxisFont(Font{"宋体", 6, true, 0});
    c.setLegendFontSize(5);
    c.setLegendFontFace("Arial");
    c.setBackColor(0x00C0FFEE);
    c.setBorderColor(0x000000FF);
    c.setDrawBorder(true);
    c.setTitleColor(0x00FF0000);
    c.setAxisColor(0x0000FF00);
    c.setLegendColor(0x00123456);
    c.setShowLegend(true);

    EXPECT_EQ(c.title(), "Customer satisfaction");
    EXPECT_EQ(c.titleFont().size, 14);
    EXPECT_EQ(c.titleFont().face, "Arial");
    EXPECT_EQ(c.axisFont().face, "宋体");
    EXPECT_EQ(c.axisFont().size, 6);
    EXPECT_TRUE(c.axisFont().bold);
    EXPECT_EQ(c.legendFont().size, 5);
    EXPECT_EQ(c.legendFont().face, "Arial");
    EXPECT_EQ(c.backColor(), 0x00C0FFEEu);
    EXPECT_EQ(c.borderColor(), 0x000000FFu);
    EXPECT_TRUE(c.drawBorder());
    EXPECT_EQ(c.titleColor(), 0x00FF0000u);
    EXPECT_EQ(c.axisColor(), 0x0000FF00u);
    EXPECT_EQ(c.legendColor(), 0x00123456u);
    EXPECT_TRUE(c.showLegend());

    c.flush();
    QChart* q = c.qchart();
    EXPECT_EQ(q->title(), QStringLiteral("Customer satisfaction"));
    EXPECT_EQ(q->titleFont().pointSize(), 14);
    // Colours are 0x00BBGGRR.
    EXPECT_EQ(q->titleBrush().color(), QColor(0, 0, 255));
    EXPECT_EQ(q->backgroundBrush().color(), QColor(0xEE, 0xFF, 0xC0));
    EXPECT_EQ(q->backgroundPen().color(), QColor(255, 0, 0));
    EXPECT_EQ(valueAxis(c)->linePenColor(), QColor(0, 255, 0));
    EXPECT_EQ(valueAxis(c)->labelsFont().pointSize(), 6);
    EXPECT_EQ(q->legend()->labelColor(), QColor(0x56, 0x34, 0x12));
    EXPECT_TRUE(q->legend()->isVisible());

    c.setDrawBorder(false);
    c.setShowLegend(false);
    c.flush();
    EXPECT_EQ(q->backgroundPen().style(), Qt::NoPen);
    EXPECT_FALSE(q->legend()->isVisible());
}

TEST_F(ChartTest, DefinitionGivesTheInitialTitleAndColours) {
    BarChart& b = bar();
    EXPECT_EQ(b.title(), "对比");
    EXPECT_FALSE(b.showLegend());
    EXPECT_EQ(b.backColor(), 12632256u);
    EXPECT_FALSE(line().showLegend());
    EXPECT_FALSE(line().drawBorder());
    EXPECT_EQ(b.qchart()->title(), QStringLiteral("对比"));
}

TEST_F(ChartTest, WritesAreDrawnOnceWhenControlReturnsToTheLoop) {
    LineChart& c = line();
    qfdtest::settle();
    const int before = c.renderCount();
    c.setTitle("技术评估");
    fill(c, {{"A", 0.588}, {"B", 0.6}, {"本公司", 0.688}, {"改进目标", 0.875}});
    EXPECT_EQ(c.renderCount(), before) << "nothing is drawn while the handler writes";
    EXPECT_TRUE(shownCategories(c).isEmpty());
    qfdtest::settle();
    EXPECT_EQ(c.renderCount(), before + 1);
    QStringList categories;
    for (const QString& label : shownCategories(c)) categories << QString::fromStdString(visibleText(label));
    EXPECT_EQ(categories, (QStringList{"A", "B", "本公司", "改进目标"}));
    EXPECT_EQ(shownPoints(c).value(3), QPointF(3, 0.875));
    EXPECT_EQ(c.qchart()->title(), QStringLiteral("技术评估"));
    qfdtest::settle();
    EXPECT_EQ(c.renderCount(), before + 1) << "no further drawing without a write";
}

// A hidden window's charts collect every change and draw once, when it shows.
TEST_F(ChartTest, AHiddenWindowsChartDrawsOnceWhenItShows) {
    window->setVisible(false);
    qfdtest::settle();
    LineChart& c = line();
    const int before = c.renderCount();
    c.setTitle("技术评估");
    fill(c, {{"A", 0.5}, {"B", 0.75}});
    c.setAxisFont(Font{"Arial", 9, false, 0});
    qfdtest::settle();
    EXPECT_EQ(c.renderCount(), before) << "nothing is drawn while hidden";
    window->setVisible(true);
    qfdtest::settle();
    EXPECT_EQ(c.renderCount(), before + 1);
    EXPECT_EQ(c.qchart()->title(), QStringLiteral("技术评估"));
    EXPECT_EQ(shownPoints(c).value(1), QPointF(1, 0.75));
    window->setVisible(false);
    window->setVisible(true);
    qfdtest::settle();
    EXPECT_EQ(c.renderCount(), before + 1) << "showing again without a change draws nothing";
}

TEST_F(ChartTest, ValueAxisRunsFromZeroToARoundCeiling) {
    struct Case {
        std::vector<double> values;
        double min, max;
    } cases[] = {
        {{0.62, 0.6, 0.58, 0.74}, 0, 1}, {{0, 0, 0}, 0, 1},    {{1.0, 0.5}, 0, 1}, {{1.2, 0.5}, 0, 2},
        {{62, 74, 58}, 0, 100},          {{3, -0.4}, -0.5, 5},
    };
    LineChart& c = line();
    for (const Case& k : cases) {
        c.setCategoryCount(static_cast<int>(k.values.size()));
        for (std::size_t i = 0; i < k.values.size(); ++i) {
            c.setCurrentCategory(static_cast<int>(i));
            c.setValue(k.values[i]);
        }
        c.flush();
        EXPECT_EQ(valueAxis(c)->min(), k.min) << k.values[0];
        EXPECT_EQ(valueAxis(c)->max(), k.max) << k.values[0];
    }
}

TEST(NiceAxisCeiling, RoundsUpToOneTwoOrFiveTimesAPowerOfTen) {
    const std::pair<double, double> cases[] = {
        {0, 1}, {-5, 1},   {0.74, 1}, {1, 1},     {1.01, 2},  {2, 2},     {3, 5},
        {5, 5}, {5.5, 10}, {62, 100}, {100, 100}, {101, 200}, {1e7, 1e7}, {0.003, 0.005},
    };
    for (auto [v, expected] : cases) EXPECT_DOUBLE_EQ(NiceAxisCeiling(v), expected) << v;
}

TEST_F(ChartTest, BarChartSeriesAreAddressedFromZeroAndCreatedOnWrite) {
    BarChart& b = bar();
    EXPECT_EQ(b.seriesCount(), 1);
    b.setCategoryCount(3);
    b.setCurrentSeries(0);
    b.setSeriesName("旧数据");
    for (int i = 0; i < 3; ++i) {
        b.setCurrentCategory(i);
        b.setCategoryName(std::string(1, static_cast<char>('A' + i)));
        b.setValue(10.0 * (i + 1));
    }
    // Series 1 exists once a value is written to it.
    b.setCurrentSeries(1);
    EXPECT_EQ(b.seriesName(), "");
    EXPECT_EQ(b.value(), 0.0);
    EXPECT_EQ(b.seriesCount(), 1);
    b.setCurrentCategory(2);
    b.setValue(87.5);
    EXPECT_EQ(b.seriesCount(), 2);
    b.setSeriesName("新数据");

    const std::vector<double> old = {10, 20, 30};
    const std::vector<double> fresh = {0, 0, 87.5};
    EXPECT_EQ(b.data().seriesValues(0), old);
    EXPECT_EQ(b.data().seriesValues(1), fresh);
    b.setCurrentSeries(0);
    b.setCurrentCategory(1);
    EXPECT_EQ(b.seriesName(), "旧数据");
    EXPECT_EQ(b.value(), 20.0);
    EXPECT_EQ(b.categoryName(), "B") << "category names are shared by all series";

    // A name written to series 3 creates series 2 too.
    b.setCurrentSeries(3);
    b.setSeriesName("x");
    EXPECT_EQ(b.seriesCount(), 4);
    EXPECT_EQ(b.data().seriesValues(2), (std::vector<double>{0, 0, 0}));

    b.flush();
    QBarSeries* bars = shownBars(b);
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->count(), 4);
    EXPECT_EQ(bars->barSets()[0]->label(), QStringLiteral("旧数据"));
    EXPECT_EQ(bars->barSets()[1]->label(), QStringLiteral("新数据"));
    EXPECT_EQ(bars->barSets()[3]->label(), QStringLiteral("x"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bars->barSets()[0]->at(i), old[i]);
        EXPECT_EQ(bars->barSets()[1]->at(i), fresh[i]);
    }
    EXPECT_EQ(shownCategories(b), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(valueAxis(b)->max(), 100);

    // Fewer categories shorten every series.
    b.setCategoryCount(2);
    b.flush();
    EXPECT_EQ(bars->barSets()[1]->count(), 2);
    EXPECT_EQ(b.data().seriesValues(1), (std::vector<double>{0, 0}));
}

TEST_F(ChartTest, MouseEventsOverTheChartReachTheControl) {
    int doubleClicks = 0, moves = 0;
    Bind(kWindow, mw::kSatisfactionChart, Event::DoubleClicked, [&](EventArgs& a) {
        ++doubleClicks;
        EXPECT_EQ(a.x, 40);
        EXPECT_EQ(a.y, 30);
    });
    Bind(kWindow, mw::kSatisfactionChart, Event::MouseMoved, [&](EventArgs&) { ++moves; });
    fill(line(), {{"A", 0.5}, {"B", 0.7}});
    qfdtest::settle();
    QWidget* w = line().widget();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w->window()));
    // Through the window, as the window system delivers them, so the chart view
    // inside the control's widget is hit-tested too.
    QWindow* handle = w->window()->windowHandle();
    QPoint at = w->mapTo(w->window(), QPoint(40, 30));
    QTest::mouseMove(handle, at);
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, at);
    qfdtest::settle();
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_GE(moves, 1);
    // The handlers refer to this test's locals.
    ReplaceBindingForTesting(kWindow, mw::kSatisfactionChart, Event::DoubleClicked, [](EventArgs&) {});
    ReplaceBindingForTesting(kWindow, mw::kSatisfactionChart, Event::MouseMoved, [](EventArgs&) {});
}
