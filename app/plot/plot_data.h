#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/plot/plot_series.h"

namespace tarrow::plot {

// A comma-separated table with one header line, as the output data file and a study's
// results.csv are: the column names, and each row's cells read as numbers (none where a cell is
// empty or not a number).
struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::optional<double>>> rows;
};

// The largest file a plot reads: an output data file recorded every minute for years, or a
// study's results of its most variants, take less.
inline constexpr std::size_t kPlotFileMaxBytes = 256 * 1024 * 1024;

// Reads a table; throws std::runtime_error with a message naming the file when it cannot (a
// folder, a device, a pipe, a file larger than kPlotFileMaxBytes, an empty file).
Table readTable(const std::filesystem::path& path);

// The traces of some columns of some tables against one column: one series per file and
// column, labelled with the column (and the file's name when there are several files). Throws
// std::runtime_error when a file lacks a column, a column holds no number, or a value is beyond
// +-1e300, which no axis of round steps can take in.
PlotData plotOfTables(const std::vector<std::filesystem::path>& files, const std::string& xColumn,
                      const std::vector<std::string>& yColumns);

// The unit of a quantity the program writes ("degC", "kW", "min"); empty when it has none or
// is not known.
std::string_view unitOf(std::string_view column);

// An axis from `low` to `high` in steps of `step`, round numbers that take in a range.
struct Axis {
    double low = 0;
    double high = 1;
    double step = 0.2;
};
Axis niceAxis(double min, double max);

}  // namespace tarrow::plot
