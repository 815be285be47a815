/*
 * Keeps the names, values and cursors behind a chart, and the helpers that turn them into axis
 * labels and an axis top. Each series holds exactly one value per category: setCategoryCount
 * resizes them all, and ensureSeries fills new series with zeros to the present category count. A
 * category index that is valid for the names is therefore valid in every series.
 */
#include "platform/chart_data.h"

#include <cmath>
#include <set>

namespace platform {

// A count of 0 or less leaves no series, so value() reads 0 until setValue or setSeriesName
// creates series 0.
ChartData::ChartData(int initialSeries) {
    if (initialSeries > 0) series_.resize(static_cast<std::size_t>(initialSeries));
}

void ChartData::setCategoryCount(int n) {
    // A negative count empties the chart; shrinking drops the trailing names and values, growing
    // adds empty names and 0 values.
    if (n < 0) n = 0;
    names_.resize(static_cast<std::size_t>(n));
    for (Series& s : series_) s.values.resize(static_cast<std::size_t>(n), 0.0);
}

std::string ChartData::categoryName() const {
    return categoryValid() ? names_[static_cast<std::size_t>(category_)] : std::string();
}

void ChartData::setCategoryName(const std::string& name) {
    if (categoryValid()) names_[static_cast<std::size_t>(category_)] = name;
}

double ChartData::value() const {
    if (!categoryValid() || !seriesValid()) return 0.0;
    return series_[static_cast<std::size_t>(seriesCursor_)].values[static_cast<std::size_t>(category_)];
}

void ChartData::setValue(double v) {
    // A series cursor past the end is not an error here: with one series and the cursor at 3,
    // ensureSeries creates series 1 to 3, all zeros, before the write.
    if (!categoryValid() || seriesCursor_ < 0) return;
    ensureSeries(seriesCursor_);
    series_[static_cast<std::size_t>(seriesCursor_)].values[static_cast<std::size_t>(category_)] = v;
}

std::string ChartData::seriesName() const {
    return seriesValid() ? series_[static_cast<std::size_t>(seriesCursor_)].name : std::string();
}

void ChartData::setSeriesName(const std::string& name) {
    if (seriesCursor_ < 0) return;
    ensureSeries(seriesCursor_);
    series_[static_cast<std::size_t>(seriesCursor_)].name = name;
}

void ChartData::ensureSeries(int index) {
    while (seriesCount() <= index) {
        Series s;
        s.values.assign(names_.size(), 0.0);
        series_.push_back(std::move(s));
    }
}

std::vector<std::string> UniqueCategoryLabels(const std::vector<std::string>& names) {
    static const std::string kZeroWidthSpace = "\xE2\x80\x8B"; // U+200B
    std::vector<std::string> labels;
    labels.reserve(names.size());
    std::set<std::string> used;
    for (const std::string& name : names) {
        std::string label = name;
        while (label.empty() || used.count(label)) label += kZeroWidthSpace;
        used.insert(label);
        labels.push_back(std::move(label));
    }
    return labels;
}

double NiceAxisCeiling(double v) {
    // NaN, infinities, zero and negatives all give 1.
    if (!(v > 0) || !std::isfinite(v)) return 1.0;
    double p = std::pow(10.0, std::floor(std::log10(v)));
    // For 37, p is 10 and m is 3.7, so the result is 50; for 0.3, p is 0.1 and m is 3, giving 0.5.
    double m = v / p;
    // Guard against log10 rounding a power of ten just below itself.
    if (m <= 1.0 + 1e-9) return p;
    if (m <= 2.0 + 1e-9) return 2 * p;
    if (m <= 5.0 + 1e-9) return 5 * p;
    return 10 * p;
}

} // namespace platform
