// A table as `tarrow-cli plot` reads it (an output data file, a study's results): any bytes are
// either refused with a message or give traces whose axes take in every value in a bounded
// number of round steps.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/plot/plot_data.h"
#include "tests/fuzz/fuzz_support.h"

using namespace tarrow;

namespace {

void checkAxis(double min, double max) {
    const plot::Axis axis = plot::niceAxis(min, max);
    fuzz::check(std::isfinite(axis.low) && std::isfinite(axis.high) && axis.step > 0,
                "an axis has finite ends and a step");
    // A value a hair's breadth past a step (its division's rounding) counts as on it.
    const double hair = 1e-6 * axis.step;
    fuzz::check(axis.low <= min + hair && axis.high >= max - hair, "an axis takes in every value");
    fuzz::check((axis.high - axis.low) / axis.step <= 1000, "an axis has a bounded number of steps");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::enterScratchFolder("plot_input");
    fuzz::writeBytes("table.csv", data, size);
    plot::Table table;
    try {
        table = plot::readTable("table.csv");
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const auto& row : table.rows)
        fuzz::check(row.size() <= table.columns.size() || table.columns.empty(),
                    "a row has no more cells than the header has columns");
    if (table.columns.size() < 2)
        return 0;
    plot::PlotData plotted;
    try {
        plotted = plot::plotOfTables({"table.csv"}, table.columns[0], {table.columns[1]});
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const plot::Series& series : plotted.series) {
        fuzz::check(series.x.size() == series.y.size(), "a trace has a y for every x");
        for (const std::vector<double>* values : {&series.x, &series.y}) {
            if (values->empty())
                continue;
            double low = values->front();
            double high = low;
            for (const double v : *values) {
                fuzz::check(std::isfinite(v), "a plotted value is finite");
                low = std::min(low, v);
                high = std::max(high, v);
            }
            checkAxis(low, high);
        }
    }
    return 0;
}
