#include "platform/chart.h"
#include "platform/qt_support.h"
#include "platform/runtime.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace platform {

namespace {

QColor toQColor(Colour c, const QColor& systemDefault) {
    return c == kSystemColour ? systemDefault : ToQColor(c);
}

const std::string* findProp(const ControlDef& def, const char* key) {
    for (const auto& [k, v] : def.props)
        if (k == key) return &v;
    return nullptr;
}

void readColour(const ControlDef& def, const char* key, Colour& out) {
    if (const std::string* v = findProp(def, key))
        out = static_cast<Colour>(std::strtoul(v->c_str(), nullptr, 10));
}

void readBool(const ControlDef& def, const char* key, bool& out) {
    if (const std::string* v = findProp(def, key)) out = *v == "1" || *v == "true";
}

double finiteOrZero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// The value axis starts at 0 (or below, for negative values) and ends at a
// round number not below the largest value, at least 1.
void fitValueAxis(QValueAxis* axis, const ChartData& data) {
    double lo = 0, hi = 0;
    for (int s = 0; s < data.seriesCount(); ++s)
        for (double v : data.seriesValues(s)) {
            lo = std::min(lo, finiteOrZero(v));
            hi = std::max(hi, finiteOrZero(v));
        }
    const double min = lo < 0 ? -NiceAxisCeiling(-lo) : 0.0;
    const double max = std::max(1.0, NiceAxisCeiling(hi));
    if (axis->min() != min || axis->max() != max) axis->setRange(min, max);
}

} // namespace

struct ChartControl::NameBox {
    QRect box;
    int flags;
    FittedText fitted;
};

namespace {

// The axes' labels, drawn by the control: Qt Charts gives a category's label
// only a fraction of the category's width and drops or cuts value labels that
// are taller than a fraction of the plot. Qt's own labels stay, invisible, to
// keep the room beside and under the plot.
class AxisLabelsItem : public QGraphicsItem {
public:
    AxisLabelsItem(const ChartControl& control, QGraphicsItem* chart)
        : QGraphicsItem(chart), owner(&control) {
        setZValue(100); // over the axes and series
    }
    QRectF boundingRect() const override { return parentItem()->boundingRect(); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (!owner) return;
        p->setFont(MakeQFont(owner->shownAxisFont()));
        p->setPen(toQColor(owner->axisColor(), QColor(::Qt::black)));
        for (const ChartControl::NameBox& n : owner->categoryNameBoxes())
            p->drawText(n.box, n.flags, n.fitted.text);
        for (const ChartControl::NameBox& n : owner->valueLabelBoxes())
            p->drawText(n.box, n.flags, n.fitted.text);
    }
    const ChartControl* owner; // cleared when the control goes before its widget
};

constexpr int kNameGap = 5;    // from the plot's bottom edge, past the tick marks
constexpr int kNameMargin = 2; // on either side within a category
constexpr int kValueGap = 4;   // between a value label and the plot's left edge
constexpr int kValueClear = 1; // free pixel rows at least between two value labels
// The smallest sizes a chart's texts are drawn at where its place is too small
// for the asked ones.
constexpr int kSmallestTitle = 6;
constexpr int kSmallestAxis = 5;

// Holds a hidden window's chart back: its scene is not laid out while the
// window is hidden (each layout of a chart scene is costly), and the waiting
// changes are drawn when the view first gets its size as the window shows,
// before the view lays the scene out for that size, or when the view shows again.
class ShowWatcher : public QObject {
public:
    ShowWatcher(QChartView* chartView, std::function<void()> onShow)
        : QObject(chartView), view(chartView), fn(std::move(onShow)) {
        view->installEventFilter(this);
        view->chart()->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        const bool shown = view->window()->isVisible();
        if (o != view) {
            // Laid out when the view gets its size, or on the request posted at its show.
            return e->type() == QEvent::LayoutRequest && !shown;
        }
        if (e->type() == QEvent::Resize && shown && fn) fn();
        if (e->type() == QEvent::Show) {
            if (fn) fn();
            QCoreApplication::postEvent(view->chart(), new QEvent(QEvent::LayoutRequest));
        }
        return false;
    }
    QChartView* view;
    std::function<void()> fn; // emptied when the control goes before its widget
};

// Qt's chart view grows the chart to the chart's minimum size (the room its
// fonts need) and raises its own minimum to match, but lowers neither when the
// chart's fonts get smaller again: the chart would keep the height of its
// largest fonts, its plot running past the control's lower edge. This view
// keeps its minimum at the chart's present one and fits the chart to it.
class ChartView : public QChartView {
public:
    using QChartView::QChartView;
    // The size a new chart takes in a place of this size: the place, or more
    // where the chart's fonts need it (the control's edge then cuts it).
    void fitTo(const QSize& place) {
        keepMinimum();
        const QSize wanted = place.expandedTo(minimumSize());
        if (size() != wanted) {
            resize(wanted); // the chart follows in the resize event
        } else if (chart()->size() != QSizeF(wanted)) {
            QResizeEvent e(wanted, wanted);
            resizeEvent(&e);
        }
    }

protected:
    void resizeEvent(QResizeEvent* e) override {
        QChartView::resizeEvent(e);
        keepMinimum();
    }

private:
    void keepMinimum() {
        const QSize minimum = chart()->minimumSize().toSize();
        if (minimumSize() != minimum) setMinimumSize(minimum);
    }
};

} // namespace

struct ChartControl::Widgets {
    QPointer<QWidget> box; // the control's widget: a plain container for the mouse events
    ChartView* view = nullptr;
    QChart* chart = nullptr;
    AxisLabelsItem* labels = nullptr;
    QPointer<ShowWatcher> shown;
};

ChartControl::ChartControl(Window& w, const ControlDef& def, int id, int initialSeries, bool legendByDefault)
    : Control(w, def, id), data_(initialSeries), qt_(std::make_unique<Widgets>()) {
    title_ = def.text;
    showLegend_ = legendByDefault;
    readColour(def, "backColor", backColor_);
    readColour(def, "borderColor", borderColor_);
    readColour(def, "titleColor", titleColor_);
    readColour(def, "axisColor", axisColor_);
    readColour(def, "legendColor", legendColor_);
    readBool(def, "drawBorder", drawBorder_);
    readBool(def, "showLegend", showLegend_);

    // The chart view draws only: mouse events pass through it to the plain
    // container, which is the control's widget like any other control's.
    auto* box = new QWidget(hostWidget());
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* view = new ChartView(box);
    view->setAttribute(::Qt::WA_TransparentForMouseEvents);
    view->setFocusPolicy(::Qt::NoFocus);
    view->setFrameShape(QFrame::NoFrame);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setInteractive(false);
    layout->addWidget(view);

    QChart* chart = view->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(2, 1, 4, 1)); // readable at a few dozen pixels high
    chart->legend()->setAlignment(::Qt::AlignBottom);

    // Sized once while empty, larger than any minimum its axes and title can
    // ask: a chart never sized, or smaller than its minimum, is resized and
    // laid out when its scene first shows it, hidden or not.
    chart->resize(QSizeF(4096, 4096));
    xAxis_ = new QBarCategoryAxis(chart);
    yAxis_ = new QValueAxis(chart);
    yAxis_->setLabelFormat(QStringLiteral("%g"));
    // The axes get the control's face before they join the chart: the chart's
    // theme then keeps its own fonts off them, and does not load a bold face
    // for their titles, which are empty and never drawn.
    const QFont axisFont = MakeQFont(axisFont_);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(xAxis_), static_cast<QAbstractAxis*>(yAxis_)}) {
        axis->setLabelsFont(axisFont);
        axis->setTitleFont(axisFont);
    }
    chart->addAxis(xAxis_, ::Qt::AlignBottom);
    chart->addAxis(yAxis_, ::Qt::AlignLeft);

    qt_->box = box;
    qt_->view = view;
    qt_->chart = chart;
    qt_->labels = new AxisLabelsItem(*this, chart);

    renderTimer_ = std::make_unique<QTimer>();
    renderTimer_->setSingleShot(true);
    renderTimer_->setInterval(0);
    QObject::connect(renderTimer_.get(), &QTimer::timeout, renderTimer_.get(), [this] { render(); });
    // A new plot width can change the lines the names need.
    QObject::connect(chart, &QChart::plotAreaChanged, renderTimer_.get(), [this] {
        if (nameLinesNeeded() != nameLines_) scheduleRender();
        if (qt_->box && qt_->labels) qt_->labels->update();
    });

    // Changes made while the window is hidden are drawn once, when it shows.
    qt_->shown = new ShowWatcher(view, [this] {
        if (renderWhenShown_) flush();
    });

    attachWidget(box);
}

ChartControl::~ChartControl() {
    if (qt_->box && qt_->labels) qt_->labels->owner = nullptr;
    if (qt_->shown) qt_->shown->fn = nullptr;
}

QChart* ChartControl::qchart() const {
    return qt_->box ? qt_->chart : nullptr;
}

std::vector<ChartControl::NameBox> ChartControl::categoryNameBoxes() const {
    std::vector<NameBox> boxes;
    const int n = data_.categoryCount();
    if (!qt_->box || n == 0) return boxes;
    const QRectF plot = qt_->chart->plotArea();
    const QFont font = MakeQFont(shownAxisFont());
    const QFontMetrics m(font);
    const double band = plot.width() / n;
    const int height = m.height() + (nameLines_ - 1) * m.lineSpacing();
    for (int i = 0; i < n; ++i) {
        const int left = static_cast<int>(plot.left() + i * band) + kNameMargin;
        const int right = static_cast<int>(plot.left() + (i + 1) * band) - kNameMargin;
        const QRect box(left, static_cast<int>(plot.bottom()) + kNameGap, std::max(0, right - left), height);
        const std::string& name = data_.categoryNames()[static_cast<std::size_t>(i)];
        boxes.push_back({box, ::Qt::AlignHCenter | ::Qt::AlignTop,
                         FitText(font, box.size(), QStart(name, FitTextLimit(font, box.size()) + 1))});
    }
    return boxes;
}

std::vector<ChartControl::NameBox> ChartControl::valueLabelBoxes() const {
    std::vector<NameBox> boxes;
    if (!qt_->box) return boxes;
    const QRectF plot = qt_->chart->plotArea();
    const int ticks = yAxis_->tickCount();
    const double min = yAxis_->min(), max = yAxis_->max();
    if (plot.height() <= 0 || ticks < 2 || max <= min) return boxes;
    const QFont font = MakeQFont(shownAxisFont());
    const QFontMetrics m(font);
    const int width = static_cast<int>(plot.left()) - kValueGap;
    // From the bottom up, each centred on its tick; a label that would touch
    // the one below is left out, but the top one is always shown: the one it
    // would touch gives way, unless that is the bottom one; then the top one
    // moves up to stand clear of it.
    const auto touches = [](const QRect& upper, const QRect& lower) {
        return upper.bottom() + kValueClear >= lower.top();
    };
    for (int j = 0; j < ticks; ++j) {
        const double v = min + j * (max - min) / (ticks - 1);
        const int y = static_cast<int>(plot.bottom() - (v - min) / (max - min) * plot.height());
        QRect box(0, y - m.height() / 2, width, m.height());
        const bool top = j == ticks - 1;
        if (!boxes.empty() && touches(box, boxes.back().box)) {
            if (!top) continue;
            if (boxes.size() > 1) boxes.pop_back();
            if (touches(box, boxes.back().box)) box.moveBottom(boxes.back().box.top() - 1 - kValueClear);
        }
        const QString text = QString::asprintf("%g", v);
        boxes.push_back({box, ::Qt::AlignRight | ::Qt::AlignVCenter, FitText(font, box.size(), text)});
    }
    return boxes;
}

namespace {

std::vector<ChartControl::LabelPlace> placesOf(const std::vector<ChartControl::NameBox>& boxes) {
    std::vector<ChartControl::LabelPlace> places;
    for (const ChartControl::NameBox& n : boxes)
        places.push_back({n.box.left(), n.box.top(), n.box.width(), n.box.height(), S(n.fitted.text)});
    return places;
}

} // namespace

std::vector<ChartControl::LabelPlace> ChartControl::categoryNamePlaces() const {
    return placesOf(categoryNameBoxes());
}

std::vector<ChartControl::LabelPlace> ChartControl::valueLabelPlaces() const {
    return placesOf(valueLabelBoxes());
}

std::vector<std::string> ChartControl::shownValueLabels() const {
    std::vector<std::string> labels;
    for (const NameBox& n : valueLabelBoxes()) labels.push_back(S(n.fitted.text));
    return labels;
}

std::vector<std::string> ChartControl::shownCategoryNames() const {
    std::vector<std::string> names;
    for (const NameBox& n : categoryNameBoxes()) names.push_back(S(n.fitted.text));
    return names;
}

bool ChartControl::categoryNameShownWhole(int i) const {
    const std::vector<NameBox> boxes = categoryNameBoxes();
    if (i < 0 || i >= static_cast<int>(boxes.size())) return true;
    const NameBox& n = boxes[static_cast<std::size_t>(i)];
    return n.fitted.whole && n.box.bottom() < height();
}

int ChartControl::nameLinesNeeded() const {
    const int n = data_.categoryCount();
    // Before the first layout for the view's size the plot has no width yet.
    if (!qt_->box || n == 0 || qt_->chart->plotArea().width() <= 0 ||
        qt_->chart->size() != QSizeF(qt_->view->size()))
        return 1;
    const QFont font = MakeQFont(shownAxisFont());
    const QFontMetrics m(font);
    const int width = static_cast<int>(qt_->chart->plotArea().width() / n) - 2 * kNameMargin;
    // A name longer than a line could show is measured by its start only.
    const qsizetype limit = FitTextLimit(font, QSize(width, m.height())) + 1;
    for (const std::string& name : data_.categoryNames())
        if (m.horizontalAdvance(QStart(name, limit)) > width) return 2;
    return 1;
}

// Every layout of a chart scene is costly: a hidden window's charts collect
// their changes (the start-up's creation, language, fonts and theme) and draw
// them once when the window shows.
bool ChartControl::waitForShow() {
    if (!qt_->box || qt_->box->window()->isVisible()) return false;
    renderTimer_->stop();
    renderWhenShown_ = true;
    return true;
}

void ChartControl::scheduleRender() {
    if (waitForShow()) return;
    if (!renderTimer_->isActive()) renderTimer_->start();
}

void ChartControl::flush() {
    renderTimer_->stop();
    renderWhenShown_ = false;
    render();
}

void ChartControl::renderAll() {
    Control::renderAll();
    if (!waitForShow()) flush();
}

// Each Qt setter re-lays out the whole chart scene, even with an unchanged
// value, so only what differs from the chart's current state is set.
void ChartControl::render() {
    if (!qt_->box) return; // the widget went with its window
    ++renderCount_;
    QChart* chart = qt_->chart;

    const QBrush back(toQColor(backColor_, QColor(::Qt::white)));
    if (chart->backgroundBrush() != back) {
        chart->setBackgroundBrush(back);
        qt_->view->setBackgroundBrush(back);
    }
    const QPen border =
        drawBorder_ ? QPen(toQColor(borderColor_, QColor(::Qt::black)), 2) : QPen(::Qt::NoPen);
    if (chart->backgroundPen() != border) chart->setBackgroundPen(border);

    // Qt Charts draws its texts as rich text; ours are plain (names the user wrote).
    const QString title = Q(title_).toHtmlEscaped();
    if (chart->title() != title) chart->setTitle(title);
    const QBrush titleBrush(toQColor(titleColor_, QColor(::Qt::black)));
    if (chart->titleBrush() != titleBrush) chart->setTitleBrush(titleBrush);

    const QColor axisColour = toQColor(axisColor_, QColor(::Qt::black));
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(xAxis_), static_cast<QAbstractAxis*>(yAxis_)}) {
        // The labels are the control's own drawing (AxisLabelsItem).
        const QBrush labelsBrush(::Qt::transparent);
        if (axis->labelsBrush() != labelsBrush) axis->setLabelsBrush(labelsBrush);
        if (axis->linePenColor() != axisColour) axis->setLinePenColor(axisColour);
    }

    renderSeries();
    fitValueAxis(yAxis_, data_);

    QLegend* legend = chart->legend();
    if (legend->isVisible() != showLegend_) legend->setVisible(showLegend_);
    const QColor legendColour = toQColor(legendColor_, QColor(::Qt::black));
    if (legend->labelColor() != legendColour) legend->setLabelColor(legendColour);

    // The fonts as asked, unless the chart cannot show its texts within its
    // place with them: then the largest smaller ones that let it, found by
    // halving the steps down to the smallest. The result depends only on what
    // the chart shows now, never on the sizes drawn before.
    shrink_ = 0;
    layOutTexts();
    const int most = std::max(
        {titleFont_.size - kSmallestTitle, axisFont_.size - kSmallestAxis, legendFont_.size - kSmallestAxis});
    if (most > 0 && !textsStandWithin()) {
        int lo = 1, hi = most;
        while (lo < hi) {
            shrink_ = (lo + hi) / 2;
            layOutTexts();
            if (textsStandWithin())
                hi = shrink_;
            else
                lo = shrink_ + 1;
        }
        if (shrink_ != lo) {
            shrink_ = lo;
            layOutTexts();
        }
    }
    if (qt_->labels) qt_->labels->update();
}

Font ChartControl::shrunk(const Font& asked, int smallest) const {
    Font f = asked;
    if (f.size > smallest) f.size = std::max(smallest, f.size - shrink_);
    return f;
}

Font ChartControl::shownTitleFont() const {
    return shrunk(titleFont_, kSmallestTitle);
}

Font ChartControl::shownAxisFont() const {
    return shrunk(axisFont_, kSmallestAxis);
}

// Sets the fonts as drawn and the categories with the room their names need,
// then lays the chart out in its place now.
void ChartControl::layOutTexts() {
    QChart* chart = qt_->chart;
    const QFont titleFont = MakeQFont(shownTitleFont());
    if (chart->titleFont() != titleFont) chart->setTitleFont(titleFont);
    const QFont axisFont = MakeQFont(shownAxisFont());
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(xAxis_), static_cast<QAbstractAxis*>(yAxis_)})
        if (axis->labelsFont() != axisFont) axis->setLabelsFont(axisFont);
    const QFont legendFont = MakeQFont(shrunk(legendFont_, kSmallestAxis));
    if (chart->legend()->font() != legendFont) chart->legend()->setFont(legendFont);

    // Qt's invisible labels keep the room for the names: a second line when a
    // name needs it at the plot's width, which the layout itself decides.
    for (int pass = 0; pass < 2; ++pass) {
        nameLines_ = nameLinesNeeded();
        // Qt measures its labels as rich text and cuts one too long for its
        // category by trying every shorter start of it: a name is handed over no
        // longer than a line of its category could show.
        const int viewWidth = qt_->view->width() > 0 ? qt_->view->width() : ScreenGetWidth();
        const QSize widest(viewWidth / std::max(1, data_.categoryCount()),
                           QFontMetrics(axisFont).lineSpacing());
        const qsizetype limit = FitTextLimit(axisFont, widest) + 1;
        std::vector<std::string> names;
        for (const std::string& name : data_.categoryNames()) names.push_back(S(QStart(name, limit)));
        QStringList labels;
        for (const std::string& l : UniqueCategoryLabels(names)) labels << Q(l).toHtmlEscaped();
        if (nameLines_ > 1 && !labels.isEmpty()) labels.front() += QStringLiteral("<br>\u200B");
        if (xAxis_->categories() != labels) xAxis_->setCategories(labels);

        // After larger fonts than these the chart takes its place's size again.
        qt_->view->fitTo(qt_->box->size());
        chart->layout()->activate();
        if (nameLinesNeeded() == nameLines_) break;
    }
}

// Whether the chart as laid out stands in its place with the lines of every
// name and every value label within it. A name too long for its lines is
// still cut as at any size.
bool ChartControl::textsStandWithin() const {
    const QSize place = qt_->box->size();
    if (qt_->chart->size() != QSizeF(place)) return false;
    for (const NameBox& n : categoryNameBoxes())
        if (n.box.bottom() >= place.height()) return false;
    for (const NameBox& n : valueLabelBoxes())
        if (n.box.top() < 0 || n.box.bottom() >= place.height()) return false;
    return true;
}

void ChartControl::copyFrom(const Control& other) {
    Control::copyFrom(other);
    const auto* o = dynamic_cast<const ChartControl*>(&other);
    if (!o) return;
    data_ = o->data_;
    title_ = o->title_;
    titleFont_ = o->titleFont_;
    axisFont_ = o->axisFont_;
    legendFont_ = o->legendFont_;
    backColor_ = o->backColor_;
    borderColor_ = o->borderColor_;
    drawBorder_ = o->drawBorder_;
    titleColor_ = o->titleColor_;
    axisColor_ = o->axisColor_;
    legendColor_ = o->legendColor_;
    showLegend_ = o->showLegend_;
    scheduleRender();
}

// ---- property writes: change the model, draw later --------------------------

void ChartControl::setTitle(const std::string& v) {
    title_ = v;
    scheduleRender();
}
void ChartControl::setCategoryCount(int n) {
    data_.setCategoryCount(n);
    scheduleRender();
}
void ChartControl::setCategoryName(const std::string& v) {
    data_.setCategoryName(v);
    scheduleRender();
}
void ChartControl::setValue(double v) {
    data_.setValue(v);
    scheduleRender();
}

void ChartControl::setTitleFont(const Font& f) {
    titleFont_ = f;
    scheduleRender();
}
void ChartControl::setTitleFontSize(int points) {
    titleFont_.size = points;
    scheduleRender();
}
void ChartControl::setTitleFontFace(const std::string& face) {
    titleFont_.face = face;
    scheduleRender();
}
void ChartControl::setAxisFont(const Font& f) {
    axisFont_ = f;
    scheduleRender();
}
void ChartControl::setAxisFontSize(int points) {
    axisFont_.size = points;
    scheduleRender();
}
void ChartControl::setAxisFontFace(const std::string& face) {
    axisFont_.face = face;
    scheduleRender();
}
void ChartControl::setLegendFontSize(int points) {
    legendFont_.size = points;
    scheduleRender();
}
void ChartControl::setLegendFontFace(const std::string& face) {
    legendFont_.face = face;
    scheduleRender();
}

void ChartControl::setBackColor(Colour v) {
    backColor_ = v;
    scheduleRender();
}
void ChartControl::setBorderColor(Colour v) {
    borderColor_ = v;
    scheduleRender();
}
void ChartControl::setDrawBorder(bool v) {
    drawBorder_ = v;
    scheduleRender();
}
void ChartControl::setTitleColor(Colour v) {
    titleColor_ = v;
    scheduleRender();
}
void ChartControl::setAxisColor(Colour v) {
    axisColor_ = v;
    scheduleRender();
}
void ChartControl::setLegendColor(Colour v) {
    legendColor_ = v;
    scheduleRender();
}
void ChartControl::setShowLegend(bool v) {
    showLegend_ = v;
    scheduleRender();
}

// ---- line chart ---------------------------------------------------------------

LineChart::LineChart(Window& w, const ControlDef& def, int id) : ChartControl(w, def, id, 1, false) {
    line_ = new QLineSeries(qchart());
    qchart()->addSeries(line_);
    // Small markers: the chart is often only about 80 pixels high.
    line_->setPointsVisible(true);
    line_->setMarkerSize(4);
    line_->attachAxis(categoryAxis());
    line_->attachAxis(valueAxis());
    valueAxis()->setTickCount(3);
    scheduleRender();
}

void LineChart::renderSeries() {
    const std::vector<double>& values = data_.seriesValues(0);
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        points.append(QPointF(static_cast<qreal>(i), finiteOrZero(values[i])));
    if (line_->points() != points) line_->replace(points);
}

// ---- bar chart ------------------------------------------------------------------

namespace {

constexpr qreal kBarGroupWidth = 0.5; // of a category, Qt Charts' default
constexpr int kLabelGap = 2;          // between a bar (or a label) and its label
constexpr int kLabelPadding = 2;      // around a label's text

// Paints for one bar chart: the depth faces (under the bars, over the grid)
// or the value labels (over everything).
class BarDecorationItem : public QGraphicsItem {
public:
    enum class Part { Depth, Labels };
    BarDecorationItem(const BarChart& control, QGraphicsItem* chart, Part part)
        : QGraphicsItem(chart), owner(&control), part_(part) {
        // Qt Charts draws its grid at z 2, axes at 3 and the bars at 4.
        setZValue(part == Part::Depth ? 3.5 : 100);
    }
    QRectF boundingRect() const override { return parentItem()->boundingRect(); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        if (!owner) return;
        if (part_ == Part::Depth)
            paintDepth(*p);
        else
            paintLabels(*p);
    }
    const BarChart* owner; // cleared when the control goes before its widget

private:
    void paintDepth(QPainter& p) const;
    void paintLabels(QPainter& p) const;
    Part part_;
};

} // namespace

struct BarChart::Items {
    BarDecorationItem* depth = nullptr;
    BarDecorationItem* labels = nullptr;
    QPointer<QWidget> box; // the chart's widget: the items live as long as it
    QObject context;       // ends the connections with the control
    void update() const {
        if (!box) return;
        depth->update();
        labels->update();
    }
};

BarChart::BarChart(Window& w, const ControlDef& def, int id)
    : ChartControl(w, def, id, 1, true), items_(std::make_unique<Items>()) {
    // The definition's props may set threeD, showDataLabels and divisions.
    readBool(def, "threeD", threeD_);
    readBool(def, "showDataLabels", showDataLabels_);
    if (const std::string* v = findProp(def, "divisions")) divisions_ = std::max(1, std::atoi(v->c_str()));
    bars_ = new QBarSeries(qchart());
    bars_->setBarWidth(kBarGroupWidth);
    qchart()->addSeries(bars_);
    bars_->attachAxis(categoryAxis());
    bars_->attachAxis(valueAxis());
    // The value labels are the control's own drawing.
    bars_->setLabelsVisible(false);
    items_->depth = new BarDecorationItem(*this, qchart(), BarDecorationItem::Part::Depth);
    items_->labels = new BarDecorationItem(*this, qchart(), BarDecorationItem::Part::Labels);
    items_->box = widget();
    QObject::connect(qchart(), &QChart::plotAreaChanged, &items_->context,
                     [items = items_.get()] { items->update(); });
    scheduleRender();
}

BarChart::~BarChart() {
    if (items_->box) {
        items_->depth->owner = nullptr;
        items_->labels->owner = nullptr;
    }
}

QRectF BarChart::barRect(int series, int category) const {
    const int sets = data_.seriesCount();
    if (!items_->box || series < 0 || series >= sets || category < 0 || category >= data_.categoryCount())
        return {};
    const double value = finiteOrZero(data_.seriesValues(series)[static_cast<std::size_t>(category)]);
    const qreal left = category - kBarGroupWidth / 2 + series * kBarGroupWidth / sets;
    QChart* chart = qchart();
    const QPointF topLeft = chart->mapToPosition(QPointF(left, std::max(0.0, value)), bars_);
    const QPointF bottomRight =
        chart->mapToPosition(QPointF(left + kBarGroupWidth / sets, std::min(0.0, value)), bars_);
    return QRectF(topLeft, bottomRight).normalized();
}

int BarChart::depth() const {
    if (!threeD_ || data_.categoryCount() == 0) return 0;
    const int barWidth = static_cast<int>(barRect(0, 0).width());
    return std::clamp(barWidth / 3, 3, 12);
}

std::vector<BarChart::ValueLabel> BarChart::valueLabels() const {
    std::vector<ValueLabel> out;
    const int n = data_.categoryCount(), sets = data_.seriesCount();
    if (!showDataLabels_ || !items_->box || n == 0) return out;
    const QRectF plot = qchart()->plotArea();
    const QFontMetrics m(MakeQFont(shownAxisFont()));
    const int d = depth();
    const double band = plot.width() / n;
    for (int i = 0; i < n; ++i) {
        // Centred over each bar (and its depth), standing on it.
        std::vector<QRect> boxes;
        std::vector<QRectF> bars;
        std::vector<std::string> texts;
        int total = 0;
        for (int s = 0; s < sets; ++s) {
            const QRectF bar = barRect(s, i);
            bars.push_back(bar);
            const double value = finiteOrZero(data_.seriesValues(s)[static_cast<std::size_t>(i)]);
            const QString text = QString::number(value, 'g', 6);
            const QSize size(m.horizontalAdvance(text) + 2 * kLabelPadding, m.height());
            QRect box(QPoint(0, 0), size);
            box.moveCenter(QPoint(static_cast<int>(bar.center().x()) + d / 2, 0));
            box.moveBottom(static_cast<int>(bar.top()) - d - kLabelGap);
            boxes.push_back(box);
            texts.push_back(S(text));
            total += size.width() + kLabelGap;
        }
        bool overlap = false;
        for (std::size_t s = 1; s < boxes.size(); ++s)
            overlap = overlap || boxes[s].left() <= boxes[s - 1].right() + kLabelGap;
        if (overlap && total <= band) {
            // Side by side, centred over the category.
            int x = static_cast<int>(plot.left() + (i + 0.5) * band) - total / 2;
            for (QRect& box : boxes) {
                box.moveLeft(x);
                x += box.width() + kLabelGap;
            }
        } else if (overlap) {
            // One above the other; without room over the plot they move down together.
            for (std::size_t s = 1; s < boxes.size(); ++s)
                if (boxes[s].bottom() >= boxes[s - 1].top() - kLabelGap)
                    boxes[s].moveBottom(boxes[s - 1].top() - kLabelGap);
            int highest = static_cast<int>(plot.top());
            for (const QRect& box : boxes) highest = std::min(highest, box.top());
            for (QRect& box : boxes) box.translate(0, static_cast<int>(plot.top()) - highest);
        }
        for (std::size_t s = 0; s < boxes.size(); ++s) {
            // Side by side, a label without room over the plot goes into the top of its bar.
            if (!overlap || total <= band)
                if (boxes[s].top() < plot.top())
                    boxes[s].moveTop(static_cast<int>(bars[s].top()) + kLabelGap);
            out.push_back({boxes[s].left(), boxes[s].top(), boxes[s].width(), boxes[s].height(), texts[s]});
        }
    }
    return out;
}

namespace {

void BarDecorationItem::paintDepth(QPainter& p) const {
    const int d = owner->depth();
    if (d == 0) return;
    const QList<QBarSet*> sets = owner->qchart()->series().isEmpty()
                                     ? QList<QBarSet*>()
                                     : static_cast<QBarSeries*>(owner->qchart()->series().front())->barSets();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < owner->categoryCount(); ++i)
        for (int s = 0; s < static_cast<int>(sets.size()); ++s) {
            const QRectF bar = owner->barRect(s, i);
            if (bar.height() <= 0) continue;
            const QColor front = sets[s]->color();
            const QPointF back(d, -d);
            const QPolygonF top({bar.topLeft(), bar.topLeft() + back, bar.topRight() + back, bar.topRight()});
            const QPolygonF side(
                {bar.topRight(), bar.topRight() + back, bar.bottomRight() + back, bar.bottomRight()});
            p.setPen(QPen(front.darker(170), 1));
            p.setBrush(front.darker(115));
            p.drawPolygon(top);
            p.setBrush(front.darker(150));
            p.drawPolygon(side);
        }
}

void BarDecorationItem::paintLabels(QPainter& p) const {
    p.setFont(MakeQFont(owner->shownAxisFont()));
    const QColor ground = toQColor(owner->backColor(), QColor(::Qt::white));
    const QColor text = toQColor(owner->legendColor(), QColor(::Qt::black));
    for (const BarChart::ValueLabel& l : owner->valueLabels()) {
        const QRect box(l.left, l.top, l.width, l.height);
        p.fillRect(box, ground);
        p.setPen(text);
        p.drawText(box, ::Qt::AlignCenter, Q(l.text));
    }
}

} // namespace

void BarChart::setSeriesName(const std::string& v) {
    data_.setSeriesName(v);
    scheduleRender();
}

Colour BarChart::seriesColor() const {
    const int s = data_.currentSeries();
    return s >= 0 && s < static_cast<int>(seriesColours_.size()) ? seriesColours_[static_cast<std::size_t>(s)]
                                                                 : kSystemColour;
}

void BarChart::setSeriesColor(Colour v) {
    const int s = data_.currentSeries();
    if (s < 0) return;
    if (s >= static_cast<int>(seriesColours_.size()))
        seriesColours_.resize(static_cast<std::size_t>(s) + 1, kSystemColour);
    seriesColours_[static_cast<std::size_t>(s)] = v;
    scheduleRender();
}

void BarChart::setThreeD(bool v) {
    threeD_ = v;
    scheduleRender();
    items_->update();
}
void BarChart::setShowDataLabels(bool v) {
    showDataLabels_ = v;
    scheduleRender();
    items_->update();
}
void BarChart::setDivisions(int n) {
    divisions_ = std::max(1, n);
    scheduleRender();
}

void BarChart::renderSeries() {
    while (bars_->count() > data_.seriesCount()) bars_->remove(bars_->barSets().last());
    while (bars_->count() < data_.seriesCount()) bars_->append(new QBarSet(QString()));
    const QList<QBarSet*> sets = bars_->barSets();
    for (int s = 0; s < data_.seriesCount(); ++s) {
        QBarSet* set = sets[s];
        const QString label = Q(data_.seriesNameAt(s)).toHtmlEscaped();
        if (set->label() != label) set->setLabel(label);
        if (s < static_cast<int>(seriesColours_.size()) &&
            seriesColours_[static_cast<std::size_t>(s)] != kSystemColour) {
            const QColor colour = ToQColor(seriesColours_[static_cast<std::size_t>(s)]);
            if (set->color() != colour) set->setColor(colour);
        }
        const std::vector<double>& values = data_.seriesValues(s);
        QList<qreal> list;
        list.reserve(static_cast<qsizetype>(values.size()));
        for (double v : values) list.append(finiteOrZero(v));
        if (set->count() == list.size()) {
            for (qsizetype i = 0; i < list.size(); ++i)
                if (set->at(i) != list[i]) set->replace(i, list[i]);
        } else {
            set->remove(0, set->count());
            set->append(list);
        }
    }
    if (valueAxis()->tickCount() != divisions_ + 1) valueAxis()->setTickCount(divisions_ + 1);
    items_->update();
}

std::unique_ptr<Control> MakeLineChart(Window& w, const ControlDef& def, int id) {
    return std::make_unique<LineChart>(w, def, id);
}

std::unique_ptr<Control> MakeBarChart(Window& w, const ControlDef& def, int id) {
    return std::make_unique<BarChart>(w, def, id);
}

} // namespace platform
