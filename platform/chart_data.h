#pragma once
// The data of a chart control: category names and, per series, a name and one
// value per category, addressed through a current-category and a
// current-series cursor. Reads give back exactly what was written; the Qt
// chart is drawn from this model.

#include <string>
#include <vector>

namespace platform {

class ChartData {
public:
    explicit ChartData(int initialSeries = 1);

    int categoryCount() const { return static_cast<int>(names_.size()); }
    // Keeps the names and values of the categories below n; new ones are empty / 0.
    void setCategoryCount(int n);
    int currentCategory() const { return category_; }
    void setCurrentCategory(int i) { category_ = i; }

    int seriesCount() const { return static_cast<int>(series_.size()); }
    int currentSeries() const { return seriesCursor_; }
    void setCurrentSeries(int i) { seriesCursor_ = i; }

    // Of the current category: empty / 0 when the cursor is outside; writes
    // outside the categories are ignored.
    std::string categoryName() const;
    void setCategoryName(const std::string& name);
    // Of the current category in the current series; a write to a series that
    // does not exist yet creates it (and the ones before it).
    double value() const;
    void setValue(double v);
    std::string seriesName() const;
    void setSeriesName(const std::string& name);

    const std::vector<std::string>& categoryNames() const { return names_; }
    const std::string& seriesNameAt(int series) const { return series_[series].name; }
    const std::vector<double>& seriesValues(int series) const { return series_[series].values; }

private:
    bool categoryValid() const { return category_ >= 0 && category_ < categoryCount(); }
    bool seriesValid() const { return seriesCursor_ >= 0 && seriesCursor_ < seriesCount(); }
    void ensureSeries(int index);
    struct Series {
        std::string name;
        std::vector<double> values;
    };
    std::vector<std::string> names_;
    std::vector<Series> series_;
    int category_ = 0;
    int seriesCursor_ = 0;
};

// Labels for a category axis that refuses empty and repeated texts: each name
// made unique by appending zero-width spaces, which draw nothing.
std::vector<std::string> UniqueCategoryLabels(const std::vector<std::string>& names);

// The upper end of a value axis: 1, 2 or 5 times a power of ten, at least v
// (1 for v <= 0).
double NiceAxisCeiling(double v);

} // namespace platform
