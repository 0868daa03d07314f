#include "model/food/food_call.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarrow {
namespace {

// A coded value of the record as a 32-bit integer argument; a value that is no whole number in
// range passes as 0, which the library refuses, rather than as an arbitrary code.
int codeOf(const Value& value) {
    const double x = value.number();
    if (!std::isfinite(x) || x != std::trunc(x) || x < std::numeric_limits<int>::min() ||
        x > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(x);
}

std::size_t coreNode(const FoodData& food) {
    return codeOf(food.FoodShape) == 2 ? kFoodCylinderCoreNode : kFoodSlabCoreNode;
}

}  // namespace

double productSurfaceHTC(double airVelocity) {
    const double v = airVelocity;
    return 0.5351 * v * v + 6.6546 * v + 6.8838;
}

void fillFoodCallInputs(const ModelState& state, FoodCallArguments& a) {
    const FoodData& food = state.Food;
    const RunState& run = state.Run;
    a.geometry = codeOf(food.FoodShape);
    a.thickness = food.FoodThickness;
    a.hTop = run.ProdHTC;
    a.hBottom = run.ProdHTC;
    a.kmTop = food.MTCtop;
    a.kmBottom = food.MTCbottom;
    a.awTop = food.WACtop;
    a.awBottom = food.WACbottom;
    a.callInterval = run.TimeStep;
    a.water = food.FoodWater;
    a.protein = food.FoodProtein;
    a.fat = food.FoodFat;
    a.carbohydrate = food.FoodCarb;
    a.mineral = food.FoodMineral;
    a.structure = codeOf(food.FoodStructure);
    a.bulkDensity = food.FoodBulkDensity;
    a.freezingPoint = food.TfoodFreeze;
    a.tableLow = food.TpropLow;
    a.tableHigh = food.TpropHigh;
    a.tableStep = food.TpropStep;
    a.initialTemp = food.TfoodLoad[1];
    a.airTemp = run.ProdAirT;
    // The library takes a humidity from 0 to 100 %. A start humidity typed above 100 % (which
    // the run-time screen accepts) stands for saturated air until the first step's moisture
    // balance limits it.
    a.airRH = std::clamp(run.ProdAirRH, 0.0, 100.0);
}

void startFoodSimulation(FoodCallArguments& a) {
    a.firstCall = 1;
    a.lastCall = 0;
}

void presetFoodCallOutputs(ModelState& state) {
    FoodCallArguments& a = state.Run.FoodArgs;
    a.nodeT[kFoodSurfaceNode] = state.Run.TprodSurface[1];
    a.TeqProd = state.Run.TprodMean[1];
    a.nodeT[coreNode(state.Food)] = state.Run.TprodCore[1];
}

FoodCallResult callFoodModel(ModelState& state, FoodLibrary& library) {
    FoodCallArguments& a = state.Run.FoodArgs;
    fillFoodCallInputs(state, a);
    a.lastCall = 0;
    FoodCallResult result = library.call(a);
    // A library that could not be loaded was not called: its first call is still to come.
    if (result.status != FoodCallStatus::LibraryMissing)
        a.firstCall = 0;
    return result;
}

void takeFoodCallOutputs(ModelState& state) {
    const FoodCallArguments& a = state.Run.FoodArgs;
    state.Run.TprodSurface[1] = a.nodeT[kFoodSurfaceNode];
    state.Run.TprodMean[1] = a.TeqProd;
    state.Run.TprodCore[1] = a.nodeT[coreNode(state.Food)];
}

FoodCallResult endFoodSimulation(ModelState& state, FoodLibrary& library) {
    FoodCallArguments& a = state.Run.FoodArgs;
    if (a.firstCall == 1)
        return {};
    fillFoodCallInputs(state, a);
    a.firstCall = 0;
    a.lastCall = 1;
    FoodCallResult result = library.call(a);
    a.lastCall = 0;
    if (result.failure == QUILLON_FAILED_NO_SIMULATION)
        return {};
    return result;
}

}  // namespace tarrow
