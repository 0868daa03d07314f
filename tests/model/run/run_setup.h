#pragma once

// The run of the default plant and store, set up as the screens leave it, for the run's tests
// and benchmarks.

#include "model/design/design_point_calc.h"
#include "model/run/run_start.h"
#include "model/store/store_loads.h"
#include "model/weather/fixed_weather.h"
#include "tests/model/default_design.h"
#include "tests/model/default_store.h"

namespace tarrow::test {

// The store a new session offers: 2.21 x 1.63 x 2.27 m (8.18 m3), every surface at 20 degC,
// ground 10, 20 Pa over-pressure, one more person while loading, door 0.71 x 1.6 m.
inline void setDefaultStore(ModelState& state) {
    state.Store = defaultStore();
    state.Store.PeopleInStore = 1;
    ComputeStoreLoads(state.Store, state.Weather);
}

// The food screen's default product (a 0.15 m slab of meat at 950 kg/m3), loaded at 20 degC.
inline void setDefaultFood(ModelState& state) {
    FoodData& f = state.Food;
    f.FoodShape = 1;
    f.FoodThickness = 0.15;
    f.MTCtop = 2.5e-6;
    f.MTCbottom = 2.5e-6;
    f.WACtop = 0.95;
    f.WACbottom = 1;
    f.FoodWater = 72.5;
    f.FoodProtein = 13.2;
    f.FoodFat = 6.6;
    f.FoodCarb = 6.7;
    f.FoodMineral = 1;
    f.FoodStructure = 1;
    f.FoodBulkDensity = 950;
    f.TfoodFreeze = -1.5;
    f.TpropLow = -30;
    f.TpropHigh = 80;
    f.TpropStep = 1;
    f.FoodProduct[1] = "Meat";
    f.TfoodLoad[1] = 20;
    f.FoodAirVelSource[1] = 0;
    f.FoodDataSet = 1;
}

// The run inputs as the run-time screen stores them: start 09:00, end 09:10 (day 0), loading
// of 100 kg at 09:10 over 10 minutes with the door open 5 minutes, a record every 60 s, end-time
// termination.
inline void setRunSettings(ModelState& state) {
    RunSettings& s = state.Settings;
    s.StartHour = 9;
    s.StartMin = 0;
    s.EndDay = 0;
    s.EndHour = 9;
    s.EndMin = 10;
    s.TstoreStart = 5;
    s.RHstoreStart = 0.8;
    s.LoadDay[1] = 0;
    s.LoadHour[1] = 9;
    s.LoadMinute[1] = 10;
    s.LoadMass[1] = 100;
    s.LoadTime[1] = 10;
    s.DoorOpenTime[1] = 5;
    s.RecInterval = 60;
    s.TermMode = 1;
}

// The default 10 kW plant (of the given refrigerant) on its design point, the default store in
// fixed weather of 25 degC and 50 %, the run inputs above; no food product unless setDefaultFood
// is called.
inline ModelState defaultRunState(RefrigerantId refrigerant = RefrigerantId::R404A) {
    ModelState state = defaultDesignState(refrigerant);
    state.Design.DesignDone = CalcDesignPoint(state).ok ? 1 : 0;
    SetFixedWeather(state.Weather, 25, 0.5);
    setDefaultStore(state);
    setRunSettings(state);
    return state;
}

// StartRun's model side in the order of the start, from what the settings hold; whether the
// run may go (the plant designed, a duration, a load that fits, weather entered).
inline bool startRun(ModelState& state) {
    RunSettings& s = state.Settings;
    prepareRunStart(state, {s.TstoreStart, s.RHstoreStart, state.Weather.OATdbProfile[36]});
    s.RunDuration = runDurationMinutes(s);
    if (foodVolumeExceedsHalfStore(state))
        return false;
    computeLoadStartMinutes(s);
    const bool weather = !weatherProfileMissing(state.Weather);
    setControlStartValues(state);
    return state.Design.DesignDone == 1 && s.RunDuration >= 0 && weather;
}

}  // namespace tarrow::test
