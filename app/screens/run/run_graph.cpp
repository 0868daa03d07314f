#include "app/screens/run/run_graph.h"

#include <cmath>
#include <utility>

#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

// The top band of the plot area (160 of its 3360 units) where the value labels sit: a point
// there is off the scale.
constexpr double kTopOfScale = 1.0 - 160.0 / 3360.0;

constexpr const char* Titles[kGraphQuantityCount + 1] = {
    "", "Evaporator temperature", "Condenser temperature", "Product core temperature",
    "Store temperature"};

}  // namespace

std::size_t RunGraph::quantity() const {
    return GraphVar >= 1 && GraphVar <= static_cast<int>(kGraphQuantityCount)
               ? static_cast<std::size_t>(GraphVar)
               : 1;
}

// The reference below which the bottom offset counts: the thermostat's lower set-point for
// the temperatures around the store, the condensing temperature at the start for the
// condenser.
double RunGraph::lowerReference(const ModelState& state, std::size_t v) const {
    return v == 2 ? GraphRef[2] : state.Design.Controls.ThermoLower.number();
}

double RunGraph::upOf(double value) const {
    return (value - GraphYBot) / (GraphYTop - GraphYBot);
}

double RunGraph::plottedValue(const ModelState& state) const {
    const RunState& r = state.Run;
    switch (quantity()) {
        case 2:
            return r.TcSat;
        case 3:
            return r.TprodCore[1];
        case 4:
            return r.Tstore;
        default:
            return r.TeSat;
    }
}

void RunGraph::showScale(const ModelState& state) {
    const std::size_t v = quantity();
    GraphYTop = std::floor(GraphRef[v] + GraphTopOffset[v]);
    GraphYBot = std::floor(lowerReference(state, v) - GraphBotOffset[v]);
    TopValue.caption = formatNumber(GraphYTop);
    BottomValue.caption = formatNumber(GraphYBot);
}

void RunGraph::restartSweep(const ModelState& state) {
    const double elapsedMin = state.Run.ElapsedSec.number() / 60;
    clear();
    sweepStartMin_ = elapsedMin;
    RightTime.caption = formatNumber(std::floor(GraphWidthS / 60 + elapsedMin));
    LeftTime.caption = formatNumber(std::floor(elapsedMin));
}

void RunGraph::startRun(const ModelState& state) {
    const RunState& r = state.Run;
    GraphRef[1] = r.TeSat.number();
    GraphRef[2] = r.TcSat.number();
    GraphRef[3] = r.TprodMean[1].number();
    GraphRef[4] = r.Tstore.number();

    // The first axis of a run; the offsets take over from the first plot update on.
    const std::size_t v = quantity();
    constexpr double firstTop[] = {0, 0, 30, 5, 20};
    const double thermoLower = state.Design.Controls.ThermoLower.number();
    const double firstBottom[] = {0, thermoLower - 5, r.TcSat.number() - 20, thermoLower - 5,
                                  thermoLower - 10};
    GraphYTop = std::floor(GraphRef[v] + firstTop[v]);
    GraphYBot = firstBottom[v];
    TopValue.caption = formatNumber(GraphYTop);
    BottomValue.caption = formatNumber(GraphYBot);

    title = Titles[v];
    GraphXS = 0;
    restartSweep(state);
    last_ = {0, upOf(plottedValue(state))};
}

bool RunGraph::step(const ModelState& state) {
    GraphXS += state.Run.TimeStep;
    if (++GraphTick > 4)
        GraphTick = 0;
    if (GraphTick <= 3)
        return false;

    const bool newSweep = GraphXS > GraphWidthS;
    if (newSweep) {
        restartSweep(state);
        GraphXS = 0;
    }
    const double value = plottedValue(state);
    showScale(state);
    const PlotPoint point{GraphXS / GraphWidthS, upOf(value)};
    if (newSweep)
        last_ = point;

    const bool above = point.up > kTopOfScale;
    const bool below = point.up < 0;
    segments.push_back({last_, point, GraphColour, !above && !below});
    last_ = point;
    if (!above && !below)
        return false;

    // Off the scale: widen it by 10 K on that side and go on from the same place.
    const std::size_t v = quantity();
    clear();
    if (above)
        GraphTopOffset[v] += 10;
    else
        GraphBotOffset[v] += 10;
    showScale(state);
    last_ = {point.across, upOf(value)};
    return true;
}

std::vector<RunGraph::TracePoint> RunGraph::trace() const {
    const double widthMin = GraphWidthS / 60;
    const double span = GraphYTop - GraphYBot;
    // Each segment ends at a plot update; a segment's start is the update before it, or, for
    // the first one of a sweep, the value when the sweep began, which may lie on an earlier
    // scale, so the trace is made of the ends alone.
    std::vector<TracePoint> points;
    points.reserve(segments.size());
    for (const PlotSegment& segment : segments)
        if (segment.visible)
            points.push_back(
                {sweepStartMin_ + segment.to.across * widthMin, GraphYBot + segment.to.up * span});
    return points;
}

void RunGraph::chooseQuantity(const ModelState& state, int graphVar, bool stepping) {
    GraphVar = graphVar;
    title = Titles[quantity()];
    restartSweep(state);
    if (stepping) {
        GraphXS = 0;
        showScale(state);
        last_ = {0, upOf(plottedValue(state))};
    }
}

void RunGraph::chooseTimeScale(const ModelState& state, double widthS, bool stepping) {
    GraphWidthS = widthS;
    restartSweep(state);
    if (stepping) {
        GraphXS = 0;
        last_ = {0, upOf(plottedValue(state))};
    }
}

plot::PlotData graphPlot(const RunGraph& graph) {
    plot::Series trace{.label = graph.title, .x = {}, .y = {}};
    for (const RunGraph::TracePoint& point : graph.trace()) {
        trace.x.push_back(point.minutes);
        trace.y.push_back(point.value);
    }
    return {.title = graph.title,
            .xLabel = "Run time (min)",
            .yLabel = graph.title + " (degC)",
            .series = {std::move(trace)}};
}

}  // namespace tarrow::screens
