// What the graph window draws, and the one way a screen opens that window.
#include "shell/chart.h"

#include <algorithm>
#include <utility>

namespace {

std::function<void(ChartData)>& chartWindow() {
    static std::function<void(ChartData)> opener;
    return opener;
}

const char* titleFor(ChartKind kind) {
    switch (kind) {
        case ChartKind::FundGains:
            return "Fund Profit Trend Indicator";
        case ChartKind::YearEndValues:
            return "Value at end of each Year";
        case ChartKind::YearStartValues:
            return "Value at start of each Year";
        case ChartKind::ValueOverTime:
            return "Value of all Funds over Time";
    }
    return "";
}

float single(Currency value) {
    return static_cast<float>(value.toDouble());
}

}  // namespace

ChartData FundGainsChart(const Table<Currency>& totals, const Table<std::string>& names,
                         int count) {
    ChartData chart{ChartKind::FundGains, titleFor(ChartKind::FundGains), {}, {}};
    for (int i = 1; i <= count; ++i) {
        chart.bars.push_back(single(totals(i, 5)));
        chart.names.push_back(names(i, 0));
    }
    return chart;
}

ChartData YearValuesChart(ChartKind kind, const Table<Currency>& rows, int count, Currency start) {
    ChartData chart{kind, titleFor(kind), {}, {}};
    if (count <= 0) return chart;
    // A year's start value is the year before's end value; the first is the start amount.
    if (kind == ChartKind::YearStartValues) chart.bars.push_back(single(start));
    const int last = kind == ChartKind::YearStartValues ? count - 1 : count;
    for (int i = 1; i <= last; ++i) chart.bars.push_back(single(rows(i, 4)));
    return chart;
}

ChartData ValueOverTimeChart(const std::vector<std::string>& labels,
                             const std::vector<double>& values) {
    ChartData chart{ChartKind::ValueOverTime, titleFor(ChartKind::ValueOverTime), {}, {}};
    // The latest days count most: the valuation day is the last bar.
    const std::size_t count = std::min(labels.size(), values.size());
    for (std::size_t i = count - std::min(count, kMostValueBars); i < count; ++i) {
        chart.bars.push_back(static_cast<float>(values[i]));
        chart.names.push_back(labels[i]);
    }
    return chart;
}

void OpenChart(ChartData chart) {
    if (!chartWindow()) throw Failure(FailureKind::Other, "No chart window");
    chartWindow()(std::move(chart));
}

void SetChartWindow(std::function<void(ChartData)> opener) {
    chartWindow() = std::move(opener);
}
