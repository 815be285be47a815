#pragma once
// LineChart and BarChart controls over Qt Charts. Property writes change the
// model (ChartData plus the appearance below) and schedule one redraw of the
// Qt chart for when control returns to the event loop, so filling a chart
// category by category draws it once.

#include "platform/chart_data.h"
#include "platform/controls.h"

#include <memory>
#include <string>
#include <vector>

class QChart;
class QTimer;
class QChartView;
class QRectF;
class QLineSeries;
class QBarSeries;
class QBarCategoryAxis;
class QValueAxis;

namespace platform {

// What the two chart kinds share: title, fonts, colours, border, legend and
// the category cursor.
class ChartControl : public Control {
public:
    // The definition's props may set backColor, borderColor, drawBorder,
    // titleColor, axisColor, legendColor and showLegend; its text is the title.
    ChartControl(Window& w, const ControlDef& def, int id, int initialSeries, bool legendByDefault);
    ~ChartControl() override;

    const std::string& title() const { return title_; }
    void setTitle(const std::string& v);

    int categoryCount() const { return data_.categoryCount(); }
    void setCategoryCount(int n);
    int currentCategory() const { return data_.currentCategory(); }
    void setCurrentCategory(int i) { data_.setCurrentCategory(i); }
    std::string categoryName() const { return data_.categoryName(); }
    void setCategoryName(const std::string& v);
    double value() const { return data_.value(); }
    void setValue(double v);

    const Font& titleFont() const { return titleFont_; }
    void setTitleFont(const Font& f);
    void setTitleFontSize(int points);
    void setTitleFontFace(const std::string& face);
    const Font& axisFont() const { return axisFont_; }
    void setAxisFont(const Font& f);
    void setAxisFontSize(int points);
    void setAxisFontFace(const std::string& face);
    const Font& legendFont() const { return legendFont_; }
    // The title and axis fonts as drawn: the asked ones, or smaller where the
    // chart's place cannot show its texts whole with them.
    Font shownTitleFont() const;
    Font shownAxisFont() const;
    void setLegendFontSize(int points);
    void setLegendFontFace(const std::string& face);

    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    Colour borderColor() const { return borderColor_; }
    void setBorderColor(Colour v);
    bool drawBorder() const { return drawBorder_; }
    void setDrawBorder(bool v);
    Colour titleColor() const { return titleColor_; }
    void setTitleColor(Colour v);
    Colour axisColor() const { return axisColor_; }
    void setAxisColor(Colour v);
    Colour legendColor() const { return legendColor_; }
    void setLegendColor(Colour v);
    bool showLegend() const { return showLegend_; }
    void setShowLegend(bool v);

    const ChartData& data() const { return data_; }
    // Draws the Qt chart from the model now (instead of at the next event-loop turn).
    void flush();
    void renderAll() override;
    void copyFrom(const Control& other) override;

    // Platform-internal (tests): the Qt chart and how often it was drawn.
    QChart* qchart() const;
    int renderCount() const { return renderCount_; }
    // Whether category i's name is drawn whole under the plot. Each name takes
    // the whole width of its category, on two lines when one is too short,
    // and is cut with an ellipsis only when two lines cannot hold it either.
    bool categoryNameShownWhole(int i) const;
    // The category names as drawn, with '\n' between their lines.
    std::vector<std::string> shownCategoryNames() const;
    // The value axis's labels as drawn, from the bottom up: each on its tick,
    // those that would touch the one below left out, the top one kept.
    std::vector<std::string> shownValueLabels() const;
    // Where each category's name (from the left) and each value label (from
    // the bottom up) is drawn, in chart coordinates, and what it says.
    struct LabelPlace {
        int left = 0, top = 0, width = 0, height = 0;
        std::string text;
    };
    std::vector<LabelPlace> categoryNamePlaces() const;
    std::vector<LabelPlace> valueLabelPlaces() const;
    // Platform-internal: the same with what draws them.
    struct NameBox;
    std::vector<NameBox> categoryNameBoxes() const;
    std::vector<NameBox> valueLabelBoxes() const;

protected:
    ChartData data_;
    void scheduleRender();
    // Rebuilds the kind's series and value axis range from the model.
    virtual void renderSeries() = 0;
    QBarCategoryAxis* categoryAxis() const { return xAxis_; }
    QValueAxis* valueAxis() const { return yAxis_; }

private:
    void render();
    // True (and the drawing left for the show) while the window is hidden.
    bool waitForShow();
    // Lines the names need at the plot area's present width (1 or 2).
    int nameLinesNeeded() const;
    void layOutTexts();
    bool textsStandWithin() const;
    Font shrunk(const Font& asked, int smallest) const;
    std::string title_;
    Font titleFont_, axisFont_, legendFont_;
    Colour backColor_ = 0xFFFFFF;
    Colour borderColor_ = 0;
    bool drawBorder_ = false;
    Colour titleColor_ = 0, axisColor_ = 0, legendColor_ = 0;
    bool showLegend_ = false;
    int renderCount_ = 0;
    int nameLines_ = 1;            // lines the axis keeps room for under the plot
    int shrink_ = 0;               // points the drawn fonts are below the asked ones
    bool renderWhenShown_ = false; // changes wait for the hidden window to show
    std::unique_ptr<QTimer> renderTimer_;
    // Owned by the Qt widget tree; guarded in the .cpp against its early deletion.
    struct Widgets;
    std::unique_ptr<Widgets> qt_;
    QBarCategoryAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
};

// One series drawn as a line with point markers over the categories.
class LineChart : public ChartControl {
public:
    LineChart(Window& w, const ControlDef& def, int id);

protected:
    void renderSeries() override;

private:
    QLineSeries* line_ = nullptr;
};

// Grouped bars: one bar set per series. Series are addressed from 0 through
// the current-series cursor.
class BarChart : public ChartControl {
public:
    BarChart(Window& w, const ControlDef& def, int id);

    int seriesCount() const { return data_.seriesCount(); }
    int currentSeries() const { return data_.currentSeries(); }
    void setCurrentSeries(int i) { data_.setCurrentSeries(i); }
    std::string seriesName() const { return data_.seriesName(); }
    void setSeriesName(const std::string& v);
    // Bar colour of the current series (kSystemColour: the chart's own colour).
    Colour seriesColor() const;
    void setSeriesColor(Colour v);
    // 3-D look: each bar gets a top and a side face behind it, a depth of a
    // third of its width (3 to 12 pixels) up and to the right.
    bool threeD() const { return threeD_; }
    void setThreeD(bool v);
    // Value labels over the bars, in the legend colour on the chart's ground:
    // side by side over their category, stacked when they are wider than it,
    // moved down into the plot when the plot has no room above a bar.
    bool showDataLabels() const { return showDataLabels_; }
    void setShowDataLabels(bool v);
    // Number of divisions of the value axis (at least 1).
    int divisions() const { return divisions_; }
    void setDivisions(int n);

    // Platform-internal (tests): the front face of a bar and the depth drawn
    // behind it (0 when flat), and the value labels as drawn (chart coordinates).
    QRectF barRect(int series, int category) const;
    int depth() const;
    struct ValueLabel {
        int left = 0, top = 0, width = 0, height = 0;
        std::string text;
    };
    std::vector<ValueLabel> valueLabels() const;

protected:
    void renderSeries() override;

private:
    QBarSeries* bars_ = nullptr;
    std::vector<Colour> seriesColours_;
    bool threeD_ = false;
    bool showDataLabels_ = false;
    int divisions_ = 1;
    struct Items;
    std::unique_ptr<Items> items_;

public:
    ~BarChart() override;
};

std::unique_ptr<Control> MakeLineChart(Window& w, const ControlDef& def, int id);
std::unique_ptr<Control> MakeBarChart(Window& w, const ControlDef& def, int id);

} // namespace platform
