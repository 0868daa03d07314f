#pragma once

#include <array>
#include <cstdio>
#include <memory>

#include "foodlib/food_failure.h"
#include "foodlib/food_sim_state.h"

namespace tarrow {

// A call interval this many times the integration step would hold the caller for seconds.
inline constexpr double kMaxStepsPerCall = 1e6;

// The input arguments of one call, read from the caller's block.
struct FoodCallInputs {
    int firstCall = 0;
    int lastCall = 0;
    int geometry = 0;
    double L = 0;  // m, thickness or diameter
    double hTop = 0, hBottom = 0;
    double kmTop = 0, kmBottom = 0, awTop = 0, awBottom = 0;
    double P = 0;                                                           // s, call interval
    double water = 0, protein = 0, fat = 0, carbohydrate = 0, mineral = 0;  // %
    int structure = 0;
    double bulkDensity = 0;
    double Tf = 0, Tlow = 0, Thigh = 0, dT = 0;
    double Tinitial = 0;  // degC, product temperature at the first call
    double Ta = 0;        // degC, air at the product
    double RH = 0;        // %, its relative humidity
};

// What a successful call returns.
struct FoodCallOutputs {
    double heatRemoved = 0;  // kJ/kg, St
    double modelTime = 0;    // s
    double Ta = 0;
    double RH = 0;
    std::array<double, 11> nodeT{};  // degC, node 0 .. node 10
    double TeqProd = 0;
};

// Counters that all entry points share: the end-of-call counter k and the record counters. The
// record count n is the record period whose end (model time n P) the next row stands for; it is
// compared with model times, so it is held as a double.
struct FoodSharedCounters {
    int k = 1;
    double recordCount = 1;
    int pending = 0;
};
FoodSharedCounters& sharedFoodCounters();

// One call of the food model on one entry point's simulation: a first call starts it afresh, every
// call advances it by one call interval, the last call completes the output file and ends it. A
// failure ends the simulation and leaves `out` unspecified; the caller must not pass it on.
[[nodiscard]] FoodFailure runFoodCall(std::unique_ptr<FoodSimState>& simulation,
                                      const FoodCallInputs& in, FoodCallOutputs& out);

// Ends a simulation that has failed: its state is released and the output file closed, so that
// what was written, the reason included, is on disk.
void abandonFoodSimulation(std::unique_ptr<FoodSimState>& simulation) noexcept;

// The temperature the product would reach if its heat content were evenly spread, and its
// enthalpy; at time 0 the enthalpy becomes the reference for the heat removed.
[[nodiscard]] FoodFailure equaliseProduct(FoodSimState& state, std::FILE* out);

// The integration step, fixed at the first call: a tenth of the call interval at most, less where
// the explicit scheme's stability limits need it.
[[nodiscard]] FoodFailure chooseTimeStep(FoodSimState& state, std::FILE* out);

}  // namespace tarrow
