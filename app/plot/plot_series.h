#pragma once

#include <string>
#include <vector>

namespace tarrow::plot {

// What a plot shows, as plain data without Qt: the screens and the report build it, the plot
// library draws it.

// One trace: its legend text and its points in the order of the rows.
struct Series {
    std::string label;
    std::vector<double> x;
    std::vector<double> y;
};

struct PlotData {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    std::vector<Series> series;
};

}  // namespace tarrow::plot
