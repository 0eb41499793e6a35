// What the graph window draws, built by the screen that has the figures, and the one way a
// screen opens that window.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "shell/numbers.h"
#include "shell/table.h"

// What the bars stand for, and so the chart's caption, scale and labels.
enum class ChartKind { FundGains, YearEndValues, YearStartValues, ValueOverTime };
// The most bars of a value over time that the picture holds side by side.
inline constexpr std::size_t kMostValueBars = 33;

struct ChartData {
    ChartKind kind = ChartKind::FundGains;
    std::string title;               // the window's caption
    std::vector<float> bars;         // bar 1 first
    std::vector<std::string> names;  // the label under each bar of a fund or value over time chart
};

// Each fund's percentage gain (FundTotals column 5, rows 1..count) under its name.
ChartData FundGainsChart(const Table<Currency>& totals, const Table<std::string>& names, int count);
// A calculator's yearly values (column 4 of rows 1..count): at each year's end, or at each
// year's start, which begins with `start` and takes each year's end value a year later.
ChartData YearValuesChart(ChartKind kind, const Table<Currency>& rows, int count, Currency start);
// The value of all funds on the days labelled, oldest first: the latest kMostValueBars of them.
ChartData ValueOverTimeChart(const std::vector<std::string>& labels,
                             const std::vector<double>& values);

// Shows the graph window for `chart`, modeless: a Failure while no window is installed. The
// window's layer installs it as the program's forms are registered; resetState removes it.
void OpenChart(ChartData chart);
void SetChartWindow(std::function<void(ChartData)> opener);
