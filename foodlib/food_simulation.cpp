#include "foodlib/food_simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "foodlib/food_console.h"
#include "foodlib/food_output_file.h"
#include "foodlib/food_properties.h"

namespace tarrow {

namespace {

// Round-off of a sum of node weights can put the equalised enthalpy of a product sitting exactly
// at a table end a hair outside the table; that is not a product outside its properties.
constexpr double kEnthalpyEndTolerance = 1e-9;

// fmod(x, P), exactly. With the usual interval of one second the remainder is the fraction of
// x, which one conversion gives exactly for the times a simulation reaches.
double remainderOfInterval(double x, double P) {
    if (P == 1 && x >= 0 && x < 1e15) {
        return x - static_cast<double>(static_cast<std::int64_t>(x));
    }
    return std::fmod(x, P);
}

bool isFinitePositive(double x) {
    return std::isfinite(x) && x > 0;
}

bool isFiniteNonNegative(double x) {
    return std::isfinite(x) && x >= 0;
}

// The surface and air of a call as the model can compute with them: heat transfer coefficients,
// mass transfer coefficients and water activities of 0 or more (a negative heat transfer
// coefficient would warm a product in colder air), a relative humidity from 0 to 100 %.
bool surfaceInputsValid(const FoodCallInputs& in) {
    return isFiniteNonNegative(in.hTop) && isFiniteNonNegative(in.hBottom) &&
           isFiniteNonNegative(in.kmTop) && isFiniteNonNegative(in.kmBottom) &&
           isFiniteNonNegative(in.awTop) && isFiniteNonNegative(in.awBottom) && in.RH >= 0 &&
           in.RH <= 100;
}

// Every call takes the surface conditions and the call interval of its own arguments; the node
// spacing, the mass and the step keep the values of the first call.
void storeCallValues(FoodSimState& s, const FoodCallInputs& in) {
    s.L = in.L;
    s.hTop = in.hTop;
    s.hBottom = in.hBottom;
    s.kmTop = in.kmTop;
    s.kmBottom = in.kmBottom;
    s.awTop = in.awTop;
    s.awBottom = in.awBottom;
    s.callInterval = in.P;
    s.Ta = in.Ta;
    s.RH = in.RH;
    ++s.callNumber;
}

// Node spacing and, for the cylinder, the rings: a centre disc of radius dx/2, rings dx wide, and
// a surface ring dx/2 wide whose outer radius is the product's radius.
void layOutNodes(FoodSimState& s) {
    const int count = s.nodeCount;
    if (s.geometry == kCylinder) {
        s.dx = s.L / (2 * count - 2);
        s.nodes[0].r = s.dx / 2;
        for (int i = 1; i <= count - 2; ++i) {
            s.nodes[i].r = s.nodes[i - 1].r + s.dx;
        }
        s.nodes[count - 1].r = s.nodes[count - 2].r + s.dx / 2;
    } else {
        s.dx = s.L / (count - 1);
    }
}

// Product mass per m2 of slab surface (the surface nodes hold half a spacing) or per m of
// cylinder length (the sum of the rings).
void computeMass(FoodSimState& s) {
    const int last = s.nodeCount - 1;
    std::vector<FoodNode>& n = s.nodes;
    if (s.geometry == kCylinder) {
        n[0].ringMass = 3.14159 * n[0].rho * s.dx * s.dx * 0.25;
        s.mass = n[0].ringMass;
        for (int i = 1; i <= last; ++i) {
            n[i].ringMass = (n[i].r * n[i].r - n[i - 1].r * n[i - 1].r) * 3.14159 * n[i].rho;
            s.mass += n[i].ringMass;
        }
    } else {
        s.mass = s.dx / 2 * n[0].rho + s.dx / 2 * n[last].rho;
        for (int i = 1; i < last; ++i) {
            s.mass += s.dx * n[i].rho;
        }
    }
}

// New node temperatures of a slab, explicit: conduction between neighbours with the mean of
// their conductivities, surface convection at both faces. Each is written as the node's
// temperature plus its changes, (1 - Fo - Bi) T + Fo T1 + Bi Ta rearranged, so that a product at
// the air temperature stays exactly there and a node cannot round past the air: a product held
// at a table end would otherwise drift off the table by round-off. Returns the step's surface heat.
double advanceSlab(FoodSimState& s, double dt) {
    std::vector<FoodNode>& n = s.nodes;
    const int last = s.nodeCount - 1;
    const double Ta = s.Ta;
    const double dx = s.dx;
    const double dx2 = dx * dx;
    const double Q = s.hTop * dt * (n[0].T - Ta) + s.hBottom * dt * (n[last].T - Ta);

    const double C0 = n[0].rho * n[0].cp;
    const double Fo0 = dt * (n[0].k + n[1].k) / (C0 * dx2);
    const double Bi0 = 2 * s.hTop * dt / (C0 * dx);
    n[0].Tnew = n[0].T + Fo0 * (n[1].T - n[0].T) + Bi0 * (Ta - n[0].T);
    for (int i = 1; i < last; ++i) {
        const double C = n[i].rho * n[i].cp;
        const double a = dt * (n[i - 1].k + n[i].k) / 2 / (C * dx2);
        const double b = dt * (n[i].k + n[i + 1].k) / 2 / (C * dx2);
        n[i].Tnew = n[i].T + a * (n[i - 1].T - n[i].T) + b * (n[i + 1].T - n[i].T);
    }
    const double Cs = n[last].rho * n[last].cp;
    const double FoS = dt * (n[last - 1].k + n[last].k) / (Cs * dx2);
    const double BiS = 2 * s.hBottom * dt / (Cs * dx);
    n[last].Tnew = n[last].T + FoS * (n[last - 1].T - n[last].T) + BiS * (Ta - n[last].T);
    return Q;
}

// New node temperatures of a cylinder: conduction across the ring boundaries, weighted by their
// radii, and convection at the curved surface. Returns the surface heat of the step.
double advanceCylinder(FoodSimState& s, double dt) {
    std::vector<FoodNode>& n = s.nodes;
    const int last = s.nodeCount - 1;
    const double Ta = s.Ta;
    const double dx = s.dx;
    const double Q = 6.28318 * n[last].r * s.hTop * dt * (n[last].T - Ta);

    n[0].Tnew = n[0].T +
                (n[0].k + n[1].k) / 2 * (n[1].T - n[0].T) * 4 * dt / (dx * dx * n[0].rho * n[0].cp);
    for (int i = 1; i < last; ++i) {
        const double rIn = n[i - 1].r;
        const double rOut = n[i].r;
        const double inflow = (n[i - 1].k + n[i].k) / 2 * (n[i - 1].T - n[i].T) * rIn;
        const double outflow = (n[i].k + n[i + 1].k) / 2 * (n[i].T - n[i + 1].T) * rOut;
        n[i].Tnew = n[i].T + 2 * dt * (inflow - outflow) /
                                 ((rOut * rOut - rIn * rIn) * n[i].rho * n[i].cp * dx);
    }
    const double rIn = n[last - 1].r;
    const double rS = n[last].r;
    const double inflow = (n[last - 1].k + n[last].k) / 2 * rIn * (n[last - 1].T - n[last].T);
    const double surface = rS * dx * s.hTop * (n[last].T - Ta);
    n[last].Tnew = n[last].T + 2 * dt * (inflow - surface) /
                                   (dx * (rS * rS - rIn * rIn) * n[last].rho * n[last].cp);
    return Q;
}

// The end of a call that went well: a row if the call wrote none, the trailer on the last call,
// the outputs, and the file brought up to date.
FoodFailure finishCall(std::unique_ptr<FoodSimState>& simulation, const FoodCallInputs& in,
                       bool rowWritten, FoodCallOutputs& out) {
    FoodSimState& s = *simulation;
    FoodOutputFile& file = sharedFoodOutputFile();
    if (!rowWritten) {
        writeOutputRow(file.handle(), s);
    }
    if (in.lastCall != 0) {
        writeOutputTrailer(file.handle(), s);
    }

    out.heatRemoved = s.flux.St;
    out.modelTime = s.time;
    out.Ta = in.Ta;
    out.RH = in.RH;
    for (int i = 0; i < static_cast<int>(out.nodeT.size()); ++i) {
        // The cylinder has one node fewer; its surface stands in for the eleventh, which the
        // caller reads as the product's surface temperature.
        out.nodeT[i] = s.nodes[std::min(i, s.nodeCount - 1)].T;
    }
    out.TeqProd = s.TeqProd;

    const FoodFailure failure = file.flush();
    if (failure != FoodFailure::None) {
        return failure;
    }
    if (in.lastCall != 0) {
        file.close();
        printFoodConsole("closed ofp on last call\n");
        simulation.reset();
    }
    return FoodFailure::None;
}

// One step: conduction and surface heat, new properties, the equalised state, the heat account,
// the end-of-call test and the record decision. Sets `callEnds` on the step that ends the call.
FoodFailure advanceOneStep(FoodSimState& s, bool firstCall, bool& rowWritten, bool& callEnds) {
    FoodSharedCounters& c = sharedFoodCounters();
    std::FILE* out = sharedFoodOutputFile().handle();
    const double dt = s.dt;
    const double P = s.callInterval;
    if (firstCall) {
        c.k = 1;
    }

    const double Q = s.geometry == kCylinder ? advanceCylinder(s, dt) : advanceSlab(s, dt);
    for (FoodNode& node : s.nodes) {
        node.T = node.Tnew;
    }
    FoodFailure failure = InterpolateNodeProperties(s.nodes, s.table, out);
    if (failure != FoodFailure::None) {
        return failure;
    }

    // Model time accumulates step by step. With dt = P / 10 ten additions of 0.1 s give
    // 0.9999999999999999, so the first call of one second ends after eleven steps; the output
    // file's time column shows it.
    s.time = s.time + dt;
    printFoodConsole(" increment time = %7.3f\n", s.time);

    failure = equaliseProduct(s, out);
    if (failure != FoodFailure::None) {
        return failure;
    }
    s.dHeq = s.HeqStart - s.HeqProd;

    FoodFluxes& f = s.flux;
    if (s.time > 0) {
        f.Q = Q;
        f.qs = Q / s.mass;
        f.ql = 0;  // surface evaporation is not computed
        f.qt = f.qs + f.ql;
        f.totalRate = f.qt / dt;
        f.latentRate = f.ql / dt;
        f.sensibleRate = f.qs / dt;
        f.Ss += f.qs / 1000;
        f.Sl += f.ql / 1000;
        f.St = f.Ss + f.Sl;
        // The moisture loss Mt stays 0 with the latent heat.
    }

    // Call k ends at the first step at or beyond model time k P.
    callEnds = static_cast<double>(c.k) * P <= s.time;

    // One row per record period (the call interval), on the step nearest the period's end: the
    // step before a boundary defers its row to the next step when that one is nearer. The
    // count runs on across calls as the model time does, so that boundary n falls at n P.
    const auto recordRow = [&] {
        writeOutputRow(out, s);
        rowWritten = true;
        // On to the first boundary after this one and after the present time: a call interval
        // changed to less than a step would otherwise leave the count behind the time, and a
        // row would be written on every step.
        c.recordCount = std::max(c.recordCount + 1, std::floor(s.time / P) + 1);
    };
    if (c.pending == 1) {
        recordRow();
        c.pending = 0;
    } else {
        const double next = s.time + dt;
        if (c.recordCount <= next / P) {
            const double r1 = remainderOfInterval(s.time, P);
            const double r2 = remainderOfInterval(next, P);
            if (r2 < P - r1) {
                c.pending = 1;
            } else {
                recordRow();
            }
        }
    }
    if (callEnds) {
        ++c.k;
    }
    printFoodConsole("record_time_step    %6.4f", P);
    return FoodFailure::None;
}

// A first call: the property table, the nodes at the product's initial temperature, the output
// file with its header and time-0 row, the step and the reference enthalpy.
FoodFailure startFoodSimulation(std::unique_ptr<FoodSimState>& simulation,
                                const FoodCallInputs& in) {
    simulation.reset();
    if (in.geometry != kSlab && in.geometry != kCylinder) {
        return FoodFailure::Geometry;
    }
    // A bulk density of 0 would give a bulk product no mass.
    if (!isFinitePositive(in.L) || !isFinitePositive(in.P) || !surfaceInputsValid(in) ||
        !isFinitePositive(in.bulkDensity)) {
        return FoodFailure::Input;
    }

    auto state = std::make_unique<FoodSimState>();
    FoodSimState& s = *state;
    s.geometry = in.geometry;
    s.nodeCount = in.geometry == kCylinder ? kCylinderNodeCount : kSlabNodeCount;
    storeCallValues(s, in);

    FoodFailure failure =
        GeneratePropertyTable(in.structure, in.water, in.protein, in.fat, in.carbohydrate,
                              in.mineral, in.bulkDensity, in.Tf, in.Tlow, in.Thigh, in.dT);
    if (failure != FoodFailure::None) {
        return failure;
    }
    FoodNode initial;
    initial.T = in.Tinitial;
    s.nodes.assign(static_cast<std::size_t>(s.nodeCount), initial);
    printFoodConsole("setting time to zero  _first_call = %i call number j = %i\n", in.firstCall,
                     s.callNumber);
    s.time = 0;
    printFoodConsole("time is %i\n", 0);
    s.flux = FoodFluxes{};
    // The record periods count from the new simulation's time 0.
    FoodSharedCounters& counters = sharedFoodCounters();
    counters.recordCount = 1;
    counters.pending = 0;

    failure = ReadPropertyTable(kPropertyFileName, s.table, s.nodes, s.geometry, s.L);
    if (failure != FoodFailure::None) {
        return failure;
    }
    FoodOutputFile& file = sharedFoodOutputFile();
    failure = file.create();
    if (failure != FoodFailure::None) {
        return failure;
    }
    layOutNodes(s);
    computeMass(s);
    // A product so thick that its mass or heat content cannot be held as a number would only
    // give an equalised temperature that is no number.
    if (!isFinitePositive(s.mass) ||
        !std::all_of(s.table.content.begin(), s.table.content.begin() + s.table.n,
                     [](double content) { return std::isfinite(content); })) {
        return FoodFailure::Input;
    }
    failure = InterpolateNodeProperties(s.nodes, s.table, file.handle());
    if (failure != FoodFailure::None) {
        return failure;
    }
    s.dt0 = in.P / 10;
    failure = chooseTimeStep(s, file.handle());
    if (failure != FoodFailure::None) {
        return failure;
    }
    failure = equaliseProduct(s, file.handle());
    if (failure != FoodFailure::None) {
        return failure;
    }
    writeOutputHeader(file.handle(), s);
    writeOutputRow(file.handle(), s);
    simulation = std::move(state);
    return FoodFailure::None;
}

// A later call: the simulation must exist and keep its shape; the file is opened to append.
FoodFailure continueFoodSimulation(FoodSimState& s, const FoodCallInputs& in) {
    if (in.geometry != s.geometry) {
        return FoodFailure::Geometry;
    }
    if (!isFinitePositive(in.P) || in.P / s.dt > kMaxStepsPerCall || !surfaceInputsValid(in)) {
        return FoodFailure::Input;
    }
    storeCallValues(s, in);
    return sharedFoodOutputFile().openForAppend();
}

// The first row j >= 1 with v <= column[j] (the last row when v is at the top end).
int firstRowAtOrAbove(const std::vector<double>& column, int n, double v) {
    int j = 1;
    while (j < n - 1 && v > column[j]) {
        ++j;
    }
    return j;
}

// Linear interpolation between rows j-1 and j: the value of column `to` where column `from`
// takes v. Rows with equal `from` values (the freezing point and the row just above it hold the
// same rounded enthalpy) give the upper row's value instead of dividing by zero.
double interpolateBetween(const std::vector<double>& from, const std::vector<double>& to, int j,
                          double v) {
    const double span = from[j] - from[j - 1];
    if (span == 0) {
        return to[j];
    }
    return to[j - 1] + (to[j] - to[j - 1]) * (v - from[j - 1]) / span;
}

// Checks an equalised value against the ends of its table column, writing the reason when it is
// outside, and pulls a value within round-off of an end onto it.
FoodFailure checkEqualisedRange(double& v, double low, double high, std::FILE* out) {
    const double tolerance = kEnthalpyEndTolerance * (std::fabs(low) + std::fabs(high));
    if (!(v >= low - tolerance)) {
        if (out != nullptr) {
            std::fprintf(out, "Equalised enthalpy is less than coldest thermal properties\n");
        }
        return FoodFailure::EnthalpyRange;
    }
    if (!(v <= high + tolerance)) {
        if (out != nullptr) {
            std::fprintf(out, "Equalised enthalpy is greater than warmest thermal properties\n");
        }
        return FoodFailure::EnthalpyRange;
    }
    v = std::clamp(v, low, high);
    return FoodFailure::None;
}

}  // namespace

FoodSharedCounters& sharedFoodCounters() {
    static FoodSharedCounters counters;
    return counters;
}

FoodFailure equaliseProduct(FoodSimState& s, std::FILE* out) {
    const PropertyTable& t = s.table;
    const int n = t.n;
    const std::vector<FoodNode>& nodes = s.nodes;
    const int last = s.nodeCount - 1;
    if (s.geometry == kCylinder) {
        double sum = 0;
        for (const FoodNode& node : nodes) {
            sum += node.ringMass * node.H;
        }
        double Heq = sum / s.mass;
        const FoodFailure failure = checkEqualisedRange(Heq, t.H[0], t.H[n - 1], out);
        if (failure != FoodFailure::None) {
            return failure;
        }
        s.HeqProd = Heq;
        s.TeqProd = interpolateBetween(t.H, t.T, firstRowAtOrAbove(t.H, n, Heq), Heq);
    } else {
        double E =
            s.dx / 2 * nodes[0].rho * nodes[0].H + s.dx / 2 * nodes[last].rho * nodes[last].H;
        for (int i = 1; i < last; ++i) {
            E += s.dx * nodes[i].rho * nodes[i].H;
        }
        const FoodFailure failure = checkEqualisedRange(E, t.content[0], t.content[n - 1], out);
        if (failure != FoodFailure::None) {
            return failure;
        }
        const int j = firstRowAtOrAbove(t.content, n, E);
        s.TeqProd = interpolateBetween(t.content, t.T, j, E);
        s.HeqProd = interpolateBetween(t.T, t.H, j, s.TeqProd);
    }
    if (s.time == 0) {
        s.HeqStart = s.HeqProd;
    }
    return FoodFailure::None;
}

FoodFailure chooseTimeStep(FoodSimState& s, std::FILE* out) {
    const PropertyTable& t = s.table;
    const std::vector<FoodNode>& n = s.nodes;
    const double dx = s.dx;
    double dt = s.dt0;
    if (s.geometry == kCylinder) {
        const int last = s.nodeCount - 1;
        const double rS = n[last].r;
        const double rIn = n[last - 1].r;
        const double ringArea = rS * rS - rIn * rIn;
        if (s.awTop == 0) {
            for (int i = 0; i < t.n; ++i) {
                dt = std::min(dt, ringArea * t.rho[i] * t.cp[i] * dx /
                                      (2 * (rS * dx * s.hTop + rIn * t.k[i])));
            }
        } else {
            // A wet surface also loses heat by evaporation, the faster the warmer it is; the
            // limit is taken over the rows the product can still cool through.
            double e = n[0].T;
            for (const FoodNode& node : n) {
                e = std::max(e, node.T);
            }
            if (!(e >= t.T[0]) || !(e <= t.T[t.n - 1])) {
                std::fprintf(out, "Initial food temperature or max possible ambient temperature\n");
                std::fprintf(out, e >= t.T[0] ? "is warmer than warmest thermal properties\n"
                                              : "is colder than coldest thermal properties\n");
                return FoodFailure::TemperatureRange;
            }
            int i0 = 0;
            while (t.T[i0] < e) {
                ++i0;
            }
            for (int j = 0; j < i0; ++j) {
                const double Tj = t.T[j];
                if (Tj > -0.01 && Tj < 0.01) {
                    continue;
                }
                double pv = 0;
                const FoodFailure failure = SatVapourPressureFood(Tj, pv);
                if (failure != FoodFailure::None) {
                    return failure;
                }
                const double limit =
                    ringArea * n[last].rho * n[last].cp * dx /
                    (2 * (pv * s.kmTop * rS * dx * s.awTop / Tj + rS * dx * s.hTop + rIn * t.k[j]));
                // Below 0 degC the evaporation term is negative; a row where it outweighs
                // conduction and convection sets no limit.
                if (limit > 0 && std::isfinite(limit)) {
                    dt = std::min(dt, limit);
                }
            }
        }
        for (int i = 1; i < last; ++i) {
            const double r0 = n[i - 1].r;
            const double r1 = n[i].r;
            dt = std::min(
                dt, (r1 * r1 - r0 * r0) * n[i].rho * n[i].cp * dx /
                        (2 * (r0 * (n[i - 1].k + n[i].k) / 2 + r1 * (n[i].k + n[i + 1].k) / 2)));
        }
        dt = std::min(dt, dx * dx * n[0].rho * n[0].cp / (2 * (n[0].k + n[1].k)));
    } else {
        const double h = std::max(s.hTop, s.hBottom);
        for (int i = 0; i < t.n; ++i) {
            dt = std::min(dt, t.rho[i] * t.cp[i] * dx * dx / (2 * (t.k[i] + h * dx)));
        }
    }
    if (!isFinitePositive(dt) || s.callInterval / dt > kMaxStepsPerCall) {
        return FoodFailure::Input;
    }
    s.dt = dt;
    return FoodFailure::None;
}

FoodFailure runFoodCall(std::unique_ptr<FoodSimState>& simulation, const FoodCallInputs& in,
                        FoodCallOutputs& out) {
    FoodFailure failure = FoodFailure::None;
    if (in.firstCall != 0) {
        failure = startFoodSimulation(simulation, in);
    } else if (!simulation) {
        // Nothing to continue: before a first call, after a last call or after a failure.
        return FoodFailure::NoSimulation;
    } else {
        failure = continueFoodSimulation(*simulation, in);
    }

    bool rowWritten = false;
    bool callEnds = false;
    while (failure == FoodFailure::None && !callEnds) {
        failure = advanceOneStep(*simulation, in.firstCall != 0, rowWritten, callEnds);
    }
    if (failure == FoodFailure::None) {
        failure = finishCall(simulation, in, rowWritten, out);
    }
    if (failure != FoodFailure::None) {
        abandonFoodSimulation(simulation);
    }
    return failure;
}

void abandonFoodSimulation(std::unique_ptr<FoodSimState>& simulation) noexcept {
    simulation.reset();
    sharedFoodOutputFile().close();
    FoodSharedCounters& c = sharedFoodCounters();
    c.recordCount = 1;
    c.pending = 0;
}

}  // namespace tarrow
