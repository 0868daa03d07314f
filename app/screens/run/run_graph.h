#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/plot/plot_series.h"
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

// Number of quantities the run-time graph can plot: 1 evaporator saturation temperature,
// 2 condenser saturation temperature, 3 product core temperature, 4 store air temperature.
inline constexpr std::size_t kGraphQuantityCount = 4;

// The run-time graph as data a painter draws: the segments of the current sweep, the value
// labels at the top-left and bottom-left corners, the time labels at the bottom corners, the
// plot title and the axis-change message. Its quantity, time scale, colour, scale offsets and
// sweep carry over from run to run.
class RunGraph {
public:
    RunGraph() { segments.reserve(kSegmentsPerSweep); }

    // Starts the trace of a run (the axis from the run's start values).
    void startRun(const ModelState& state);
    // Every step; draws on every fifth. Returns whether the scale changed (the screen then
    // shows the axis message).
    bool step(const ModelState& state);
    // "Chart options" (GraphVar 1 evaporator, 2 condenser, 3 product core, 4 store air
    // temperature) and "Time scale options" (6000 or 600 s); `stepping` is whether a run is
    // stepping.
    void chooseQuantity(const ModelState& state, int graphVar, bool stepping);
    void chooseTimeScale(const ModelState& state, double widthS, bool stepping);
    // The colour of the trace from here on, by colour square: 0 black, 1 blue, 2 green,
    // 3 yellow, 4 red.
    void chooseColour(int colour) { GraphColour = colour; }

    void clear() { segments.clear(); }

    // A plotted point of the current sweep in the plotted quantities: minutes of run time and
    // the plotted temperature in degC.
    struct TracePoint {
        double minutes = 0;
        double value = 0;
    };
    // The trace of the current sweep as drawn, one point for each plot update, on the scale
    // it is drawn at; empty before the first update of a sweep.
    std::vector<TracePoint> trace() const;

    // The value at the top and at the bottom edge of the plot, degC.
    double top() const { return GraphYTop; }
    double bottom() const { return GraphYBot; }
    // The time since the trace last started at the left edge, s.
    double sweepSeconds() const { return GraphXS; }
    // The run time at the left edge of the plot and the time its width spans, min.
    double sweepStartMinutes() const { return sweepStartMin_; }
    double widthMinutes() const { return GraphWidthS / 60; }
    // The colour square of the trace from here on.
    int colour() const { return GraphColour; }
    // Per quantity, K added above its reference for the top edge and subtracted below its
    // lower reference for the bottom edge; each grows by 10 K when the trace leaves the plot on
    // its side.
    double topOffset(std::size_t quantity) const { return GraphTopOffset[quantity]; }
    double bottomOffset(std::size_t quantity) const { return GraphBotOffset[quantity]; }

    std::vector<PlotSegment> segments;
    std::string title = "Evaporator temperature";
    Label TopValue, BottomValue, LeftTime, RightTime;

private:
    // One sweep of 100 min plotted every fifth second, with room to spare.
    static constexpr std::size_t kSegmentsPerSweep = 1500;

    // One value per graph quantity, indexed by its code; entry 0 is not used.
    using PerQuantity = std::array<double, kGraphQuantityCount + 1>;

    std::size_t quantity() const;
    double lowerReference(const ModelState& state, std::size_t v) const;
    double upOf(double value) const;
    void restartSweep(const ModelState& state);
    void showScale(const ModelState& state);
    double plottedValue(const ModelState& state) const;

    int GraphVar = 1;           // code of the plotted quantity
    double GraphWidthS = 6000;  // s; time span of the plot width
    int GraphColour = 4;        // code of the trace colour
    double GraphYTop = 0;       // degC; value at the top edge of the plot
    double GraphYBot = 0;       // degC; value at the bottom edge of the plot
    PerQuantity GraphTopOffset{0, 0, 30, 5, 20};
    PerQuantity GraphBotOffset{0, 5, 20, 20, 20};
    PerQuantity GraphRef{};  // degC; per quantity, its reference value taken at the start
    double GraphXS = 0;      // s; time since the trace last started at the left edge
    int GraphTick = 0;       // steps 0..4, to plot on every fifth step

    PlotPoint last_;
    double sweepStartMin_ = 0;  // the run time at the left edge of the sweep
};

// The trace of the run-time graph's current sweep as a plot: run time in minutes across, the
// plotted temperature up, titled with the quantity plotted.
plot::PlotData graphPlot(const RunGraph& graph);

}  // namespace tarrow::screens
