#pragma once

#include <QString>

#include "app/plot/plot_data.h"
#include "model/state/model_state.h"

class QWidget;

namespace tarrow::screens {
class RunGraph;
}

namespace tarrow::qt {

class Host;

// The trace of the run-time graph's current sweep as a plot: run time in minutes across, the
// plotted temperature up, titled with the quantity plotted.
plot::PlotData graphPlot(const screens::RunGraph& graph);

// "Save graph as picture...": asks for a PNG or SVG file and writes the picture of the graph
// to it. Returns the full path of the file written, empty when nothing was; a file that cannot
// be written is reported as a failure.
QString saveGraphPicture(QWidget* parent, Host& host, const screens::RunGraph& graph);

}  // namespace tarrow::qt
