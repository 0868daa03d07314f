// The library's ten C entry points. Each is the same food model with its own simulation, so that
// up to ten products can be followed; nothing may escape across the C boundary.
#include <array>
#include <memory>

#include "foodlib/food_simulation.h"
#include "foodlib/quillon.h"

namespace tarrow {
namespace {

// One simulation slot per entry point, held in a function-local static so it exists from the first
// call on and lasts as long as the library. Entry point n only ever touches slot n-1, and each
// slot stays empty until runFoodCall is first given it.
std::array<std::unique_ptr<FoodSimState>, QUILLON_ENTRY_POINT_COUNT>& simulations() {
    static std::array<std::unique_ptr<FoodSimState>, QUILLON_ENTRY_POINT_COUNT> states;
    return states;
}

// The 41 arguments as the entry point received them.
struct ArgumentPointers {
    int* firstCall;
    int* lastCall;
    int* geometry;
    double* thickness;
    double* hTop;
    double* hBottom;
    double* kmTop;
    double* kmBottom;
    double* awTop;
    double* awBottom;
    double* callInterval;
    double* water;
    double* protein;
    double* fat;
    double* carbohydrate;
    double* mineral;
    int* structure;
    double* bulkDensity;
    double* freezingPoint;
    double* tableLow;
    double* tableHigh;
    double* tableStep;
    double* initialTemp;
    double* airTemp;
    double* airRH;
    double* heatRemoved;
    double* modelTime;
    double* airTempEcho;
    double* airRHEcho;
    // The macro fills these from nodeT0 to nodeT10 in that order. Any element beyond those eleven
    // is left null by the aggregate initialisation, so anyMissing would then fail every call.
    std::array<double*, QUILLON_NODE_OUTPUT_COUNT> nodeT;
    double* TeqProd;
};

// Returns true at the first null argument, so readInputs and writeOutputs may dereference every
// pointer only after this returns false.
bool anyMissing(const ArgumentPointers& a) {
    // The fields mix int* and double*, so they are viewed as const void* to share one array. Every
    // field except nodeT has to be listed here, or a null in it would go unchecked.
    const void* const pointers[] = {
        a.firstCall,    a.lastCall,  a.geometry,    a.thickness,     a.hTop,
        a.hBottom,      a.kmTop,     a.kmBottom,    a.awTop,         a.awBottom,
        a.callInterval, a.water,     a.protein,     a.fat,           a.carbohydrate,
        a.mineral,      a.structure, a.bulkDensity, a.freezingPoint, a.tableLow,
        a.tableHigh,    a.tableStep, a.initialTemp, a.airTemp,       a.airRH,
        a.heatRemoved,  a.modelTime, a.airTempEcho, a.airRHEcho,     a.TeqProd};
    for (const void* p : pointers) {
        if (p == nullptr) {
            return true;
        }
    }
    // nodeT is an array member, so its eleven pointers are checked in a loop of their own.
    for (const double* p : a.nodeT) {
        if (p == nullptr) {
            return true;
        }
    }
    return false;
}

// Copies only the inputs, renaming as it goes: thickness becomes L, callInterval becomes P,
// freezingPoint becomes Tf, the table bounds become Tlow, Thigh and dT. The output pointers are
// not read.
FoodCallInputs readInputs(const ArgumentPointers& a) {
    FoodCallInputs in;
    in.firstCall = *a.firstCall;
    in.lastCall = *a.lastCall;
    in.geometry = *a.geometry;
    in.L = *a.thickness;
    in.hTop = *a.hTop;
    in.hBottom = *a.hBottom;
    in.kmTop = *a.kmTop;
    in.kmBottom = *a.kmBottom;
    in.awTop = *a.awTop;
    in.awBottom = *a.awBottom;
    in.P = *a.callInterval;
    in.water = *a.water;
    in.protein = *a.protein;
    in.fat = *a.fat;
    in.carbohydrate = *a.carbohydrate;
    in.mineral = *a.mineral;
    in.structure = *a.structure;
    in.bulkDensity = *a.bulkDensity;
    in.Tf = *a.freezingPoint;
    in.Tlow = *a.tableLow;
    in.Thigh = *a.tableHigh;
    in.dT = *a.tableStep;
    in.Tinitial = *a.initialTemp;
    in.Ta = *a.airTemp;
    in.RH = *a.airRH;
    return in;
}

// Writes every output, including the echoes of air temperature and humidity. It is called only
// after a successful call, so the caller's outputs change all together or not at all.
void writeOutputs(const ArgumentPointers& a, const FoodCallOutputs& out) {
    *a.heatRemoved = out.heatRemoved;
    *a.modelTime = out.modelTime;
    *a.airTempEcho = out.Ta;
    *a.airRHEcho = out.RH;
    for (std::size_t i = 0; i < a.nodeT.size(); ++i) {
        *a.nodeT[i] = out.nodeT[i];
    }
    *a.TeqProd = out.TeqProd;
}

// One call on entry point `index`. The outputs of a failed call stay as they were; the failure
// code goes into the model time, which a successful call never leaves negative.
void callFoodModel(int index, const ArgumentPointers& a) noexcept {
    // A missing argument is caught before any simulation is touched, so the slot's state is
    // unchanged by such a call.
    if (anyMissing(a)) {
        // modelTime may itself be the null argument; then the failure cannot be reported and the
        // call just returns.
        if (a.modelTime != nullptr) {
            *a.modelTime = QUILLON_FAILED_INPUT;
        }
        return;
    }
    // The index is number-1 from the macro, 0 to 9. The slot is taken by reference so that
    // runFoodCall can create or replace the simulation it holds.
    std::unique_ptr<FoodSimState>& simulation = simulations()[static_cast<std::size_t>(index)];
    FoodFailure failure = FoodFailure::Internal;
    FoodCallOutputs out;
    // The function is noexcept, so an exception leaving it would call std::terminate; everything
    // runFoodCall throws must be caught here.
    try {
        failure = runFoodCall(simulation, readInputs(a), out);
    } catch (...) {
        // After an exception the slot goes to abandonFoodSimulation and the call reports Internal,
        // whatever runFoodCall had set before throwing.
        abandonFoodSimulation(simulation);
        failure = FoodFailure::Internal;
    }
    // On failure only modelTime changes, set to the FoodFailure value as a double. It is known to
    // be non-null here because anyMissing returned false.
    if (failure == FoodFailure::None) {
        writeOutputs(a, out);
    } else {
        *a.modelTime = static_cast<double>(failure);
    }
}

}  // namespace
}  // namespace tarrow

// Defines quillon1 to quillon10 as extern "C" functions taking 41 pointers. The arguments are
// brace-initialised into ArgumentPointers by position, so their order must match the struct's
// field order. For example quillon3 passes index 2 and works on simulations()[2].
#define TARROW_QUILLON_ENTRY_POINT(number)                                                       \
    extern "C" QUILLON_EXPORT void quillon##number(                                              \
        int* firstCall, int* lastCall, int* geometry, double* thickness, double* hTop,           \
        double* hBottom, double* kmTop, double* kmBottom, double* awTop, double* awBottom,       \
        double* callInterval, double* water, double* protein, double* fat, double* carbohydrate, \
        double* mineral, int* structure, double* bulkDensity, double* freezingPoint,             \
        double* tableLow, double* tableHigh, double* tableStep, double* initialTemp,             \
        double* airTemp, double* airRH, double* heatRemoved, double* modelTime,                  \
        double* airTempEcho, double* airRHEcho, double* nodeT0, double* nodeT1, double* nodeT2,  \
        double* nodeT3, double* nodeT4, double* nodeT5, double* nodeT6, double* nodeT7,          \
        double* nodeT8, double* nodeT9, double* nodeT10, double* TeqProd) {                      \
        tarrow::callFoodModel((number)-1, {firstCall,                                            \
                                           lastCall,                                             \
                                           geometry,                                             \
                                           thickness,                                            \
                                           hTop,                                                 \
                                           hBottom,                                              \
                                           kmTop,                                                \
                                           kmBottom,                                             \
                                           awTop,                                                \
                                           awBottom,                                             \
                                           callInterval,                                         \
                                           water,                                                \
                                           protein,                                              \
                                           fat,                                                  \
                                           carbohydrate,                                         \
                                           mineral,                                              \
                                           structure,                                            \
                                           bulkDensity,                                          \
                                           freezingPoint,                                        \
                                           tableLow,                                             \
                                           tableHigh,                                            \
                                           tableStep,                                            \
                                           initialTemp,                                          \
                                           airTemp,                                              \
                                           airRH,                                                \
                                           heatRemoved,                                          \
                                           modelTime,                                            \
                                           airTempEcho,                                          \
                                           airRHEcho,                                            \
                                           {nodeT0, nodeT1, nodeT2, nodeT3, nodeT4, nodeT5,      \
                                            nodeT6, nodeT7, nodeT8, nodeT9, nodeT10},            \
                                           TeqProd});                                            \
    }

// Ten instances, indices 0 to 9, so QUILLON_ENTRY_POINT_COUNT must be at least 10 for every slot
// access to stay in the array.
TARROW_QUILLON_ENTRY_POINT(1)
TARROW_QUILLON_ENTRY_POINT(2)
TARROW_QUILLON_ENTRY_POINT(3)
TARROW_QUILLON_ENTRY_POINT(4)
TARROW_QUILLON_ENTRY_POINT(5)
TARROW_QUILLON_ENTRY_POINT(6)
TARROW_QUILLON_ENTRY_POINT(7)
TARROW_QUILLON_ENTRY_POINT(8)
TARROW_QUILLON_ENTRY_POINT(9)
TARROW_QUILLON_ENTRY_POINT(10)
