/*
 * Sets up and resets the shared ModelState: freshSession returns a default-built state with a few
 * session codes and flags set, clearSessionFlags clears the run and record flags of an existing
 * state, and selectRefrigerant points ActiveRefrigerant at the coefficient row that matches
 * Design.RefrigerantId. Only selectRefrigerant sets that pointer, so it must run again whenever
 * the selection changes.
 */
#include "model/state/model_state.h"

#include "model/properties/refrigerant_state.h"

namespace tarrow {

ModelState freshSession() {
    ModelState state;
    state.Design.CondCatSet = 0;
    state.Design.EvapCatSet = 0;
    state.Design.CompCatSet = 0;
    state.Design.Controls.CompCtl = 0;
    state.Design.Controls.EvapFanCtl = 0;
    state.Run.StageTimerMin = 60;
    state.Weather.WeatherMode = 0;
    state.Food.FoodLoaded = 0;
    state.Store.ColdStoreLoaded = 0;
    state.Design.RecalcOnLoad = 0;
    state.Settings.RunSettingsLoaded = 0;
    return state;
}

void clearSessionFlags(ModelState& state) {
    state.Settings.TermMode = 1;
    state.Run.SaveOn = 0;
    state.Weather.WeatherMode = 0;
    state.Store.ColdStoreSet = 0;
    state.Food.FoodDataSet = 0;
    state.Design.DesignDone = 0;
    state.Run.GainProduct = 0;
    state.Run.CompRunning = 0;
    state.Run.DefrostOn = 0;
    state.Settings.RunSettingsLoaded = 0;
}

void selectRefrigerant(ModelState& state) {
    const Value& selection = state.Design.RefrigerantId;
    // The number is read only from a non-empty selection; a code that refrigerantFromNumber does
    // not recognise leaves id empty.
    const auto id = selection.isEmpty() ? std::optional(RefrigerantId::R404A)
                                        : refrigerantFromNumber(selection.number());
    // A code that names no refrigerant has no coefficients.
    state.ActiveRefrigerant = id ? &LoadRefrigerantData(*id) : &NoRefrigerantData();
}

}  // namespace tarrow
