#pragma once

#include <string>
#include <vector>

#include "app/screens/controls.h"
#include "model/state/model_state.h"

namespace tarrow::screens {

// A point of the plot area as fractions of its width (0 at the left edge, the start of the
// sweep) and of its height (0 at the bottom edge).
struct PlotPoint {
    double across = 0;
    double up = 0;

    bool operator==(const PlotPoint&) const = default;
};

// One drawn segment of the trace; an invisible one is drawn in the background colour.
struct PlotSegment {
    PlotPoint from;
    PlotPoint to;
    int colour = 4;  // colour square: 0 black, 1 blue, 2 green, 3 yellow, 4 red
    bool visible = true;

    bool operator==(const PlotSegment&) const = default;
};

// The run-time graph as data a painter draws: the segments of the current sweep, the value
// labels at the top-left and bottom-left corners, the time labels at the bottom corners, the
// plot title and the axis-change message. The scale and the sweep live in RunState, so they
// carry over from run to run.
class RunGraph {
public:
    RunGraph() { segments.reserve(kSegmentsPerSweep); }

    // Starts the trace of a run (the axis from the run's start values).
    void startRun(ModelState& state);
    // Every step; draws on every fifth. Returns whether the scale changed (the screen then
    // shows the axis message).
    bool step(ModelState& state);
    // "Chart options" and "Time scale options"; `stepping` is whether a run is stepping.
    void chooseQuantity(ModelState& state, int graphVar, bool stepping);
    void chooseTimeScale(ModelState& state, double widthS, bool stepping);

    void clear() { segments.clear(); }

    // A plotted point of the current sweep in the plotted quantities: minutes of run time and
    // the plotted temperature in degC.
    struct TracePoint {
        double minutes = 0;
        double value = 0;
    };
    // The trace of the current sweep as drawn, one point for each plot update, on the scale
    // it is drawn at; empty before the first update of a sweep.
    std::vector<TracePoint> trace(const ModelState& state) const;

    std::vector<PlotSegment> segments;
    std::string title = "Evaporator temperature";
    Label TopValue, BottomValue, LeftTime, RightTime;

private:
    // One sweep of 100 min plotted every fifth second, with room to spare.
    static constexpr std::size_t kSegmentsPerSweep = 1500;

    void restartSweep(const ModelState& state);
    void showScale(ModelState& state);
    double plottedValue(const ModelState& state) const;

    PlotPoint last_;
    double sweepStartMin_ = 0;  // the run time at the left edge of the sweep
};

}  // namespace tarrow::screens
