#include "app/screens/run/run_graph.h"

#include <cmath>

#include "model/state/number_text.h"

namespace tarrow::screens {
namespace {

// The top band of the plot area (160 of its 3360 units) where the value labels sit: a point
// there is off the scale.
constexpr double kTopOfScale = 1.0 - 160.0 / 3360.0;

constexpr const char* Titles[kGraphQuantityCount + 1] = {
    "", "Evaporator temperature", "Condenser temperature", "Product core temperature",
    "Store temperature"};

std::size_t quantity(const RunState& run) {
    const double v = run.GraphVar.number();
    return v >= 1 && v <= kGraphQuantityCount ? static_cast<std::size_t>(v) : 1;
}

// The reference below which the bottom offset counts: the thermostat's lower set-point for
// the temperatures around the store, the condensing temperature at the start for the
// condenser.
double lowerReference(const ModelState& state, std::size_t v) {
    return v == 2 ? state.Run.GraphRef[2].number() : state.Design.Controls.ThermoLower.number();
}

double upOf(const RunState& run, double value) {
    return (value - run.GraphYBot.number()) / (run.GraphYTop.number() - run.GraphYBot.number());
}

}  // namespace

double RunGraph::plottedValue(const ModelState& state) const {
    const RunState& r = state.Run;
    switch (quantity(r)) {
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

void RunGraph::showScale(ModelState& state) {
    RunState& r = state.Run;
    const std::size_t v = quantity(r);
    r.GraphYTop = std::floor(r.GraphRef[v].number() + r.GraphTopOffset[v].number());
    r.GraphYBot = std::floor(lowerReference(state, v) - r.GraphBotOffset[v].number());
    TopValue.caption = formatNumber(r.GraphYTop);
    BottomValue.caption = formatNumber(r.GraphYBot);
}

void RunGraph::restartSweep(const ModelState& state) {
    const RunState& r = state.Run;
    const double elapsedMin = r.ElapsedSec.number() / 60;
    clear();
    sweepStartMin_ = elapsedMin;
    RightTime.caption = formatNumber(std::floor(r.GraphWidthS.number() / 60 + elapsedMin));
    LeftTime.caption = formatNumber(std::floor(elapsedMin));
}

void RunGraph::startRun(ModelState& state) {
    RunState& r = state.Run;
    r.GraphRef[1] = r.TeSat.number();
    r.GraphRef[2] = r.TcSat.number();
    r.GraphRef[3] = r.TprodMean[1].number();
    r.GraphRef[4] = r.Tstore.number();

    // The first axis of a run; the offsets take over from the first plot update on.
    const std::size_t v = quantity(r);
    constexpr double firstTop[] = {0, 0, 30, 5, 20};
    const double thermoLower = state.Design.Controls.ThermoLower.number();
    const double firstBottom[] = {0, thermoLower - 5, r.TcSat.number() - 20, thermoLower - 5,
                                  thermoLower - 10};
    r.GraphYTop = std::floor(r.GraphRef[v].number() + firstTop[v]);
    r.GraphYBot = firstBottom[v];
    TopValue.caption = formatNumber(r.GraphYTop);
    BottomValue.caption = formatNumber(r.GraphYBot);

    title = Titles[v];
    r.GraphXS = 0;
    restartSweep(state);
    last_ = {0, upOf(r, plottedValue(state))};
}

bool RunGraph::step(ModelState& state) {
    RunState& r = state.Run;
    r.GraphXS += r.TimeStep;
    if (++r.GraphTick > 4)
        r.GraphTick = 0;
    if (r.GraphTick <= 3)
        return false;

    const bool newSweep = r.GraphXS > r.GraphWidthS.number();
    if (newSweep) {
        restartSweep(state);
        r.GraphXS = 0;
    }
    const double value = plottedValue(state);
    showScale(state);
    const PlotPoint point{r.GraphXS / r.GraphWidthS.number(), upOf(r, value)};
    if (newSweep)
        last_ = point;

    const bool above = point.up > kTopOfScale;
    const bool below = point.up < 0;
    segments.push_back({last_, point, static_cast<int>(r.GraphColour.number()), !above && !below});
    last_ = point;
    if (!above && !below)
        return false;

    // Off the scale: widen it by 10 K on that side and go on from the same place.
    const std::size_t v = quantity(r);
    clear();
    if (above)
        r.GraphTopOffset[v] = r.GraphTopOffset[v].number() + 10;
    else
        r.GraphBotOffset[v] = r.GraphBotOffset[v].number() + 10;
    showScale(state);
    last_ = {point.across, upOf(r, value)};
    return true;
}

std::vector<RunGraph::TracePoint> RunGraph::trace(const ModelState& state) const {
    const RunState& r = state.Run;
    const double widthMin = r.GraphWidthS.number() / 60;
    const double bottom = r.GraphYBot.number();
    const double span = r.GraphYTop.number() - bottom;
    // Each segment ends at a plot update; a segment's start is the update before it, or, for
    // the first one of a sweep, the value when the sweep began, which may lie on an earlier
    // scale, so the trace is made of the ends alone.
    std::vector<TracePoint> points;
    points.reserve(segments.size());
    for (const PlotSegment& segment : segments)
        if (segment.visible)
            points.push_back(
                {sweepStartMin_ + segment.to.across * widthMin, bottom + segment.to.up * span});
    return points;
}

void RunGraph::chooseQuantity(ModelState& state, int graphVar, bool stepping) {
    RunState& r = state.Run;
    r.GraphVar = graphVar;
    title = Titles[quantity(r)];
    if (!stepping && r.GraphWidthS.isEmpty())
        r.GraphWidthS = 6000;
    restartSweep(state);
    if (stepping) {
        r.GraphXS = 0;
        showScale(state);
        last_ = {0, upOf(r, plottedValue(state))};
    }
}

void RunGraph::chooseTimeScale(ModelState& state, double widthS, bool stepping) {
    RunState& r = state.Run;
    r.GraphWidthS = widthS;
    restartSweep(state);
    if (stepping) {
        r.GraphXS = 0;
        last_ = {0, upOf(r, plottedValue(state))};
    }
}

}  // namespace tarrow::screens
