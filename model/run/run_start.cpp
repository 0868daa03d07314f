#include "model/run/run_start.h"

#include "model/food/food_call.h"
#include "model/properties/moist_air.h"

namespace tarrow {

double runDurationMinutes(const RunSettings& settings) {
    double dm = settings.EndMin - settings.StartMin;
    double h = settings.StartHour;
    if (dm < 0) {
        dm += 60;
        h += 1;
    }
    double dh = settings.EndHour - h;
    double d = 0;
    if (dh < 0) {
        dh += 24;
        d += 1;
    }
    const double dd = settings.EndDay - d;
    return dm + 60 * dh + 1440 * dd;
}

void computeLoadStartMinutes(RunSettings& settings) {
    for (std::size_t slot = 1; slot <= kLoadSlotCount; ++slot)
        settings.LoadStartMin[slot] = 1440 * settings.LoadDay[slot] +
                                      60 * (settings.LoadHour[slot] - settings.StartHour) +
                                      (settings.LoadMinute[slot] - settings.StartMin);
}

bool foodVolumeExceedsHalfStore(const ModelState& state) {
    if (state.Food.FoodDataSet != 1)
        return false;
    return state.Settings.LoadMass[1] / state.Food.FoodBulkDensity > 0.5 * state.Store.StoreVolume;
}

bool weatherProfileMissing(const WeatherData& weather) {
    return weather.OATdbProfile[40] == 0;
}

void prepareRunStart(ModelState& state, const RunStartInputs& in) {
    RunState& run = state.Run;
    DesignData& design = state.Design;
    const FoodData& food = state.Food;

    // The evaporator starts two-thirds full of liquid.
    run.EvapVol2ph = 2.0 / 3.0 * design.EvapDryVol;
    if (design.Controls.CompCtl == 0)
        design.Controls.NumComps = 1;

    run.GainLoading = 0;
    run.StoreElecLoad = 0;

    // The product enters at its loading temperature; without food data it has none.
    const Value& loadT = food.TfoodLoad[1];
    const Value productT = loadT.isEmpty() ? Value() : Value(loadT.number());
    run.TprodMean[1] = productT;
    run.TprodSurface[1] = productT;
    run.TprodCore[1] = productT;

    state.Food.FoodModelOn = 0;
    run.DefrostClock = 0;
    run.OffTimeS = 0;
    run.CondFanOn = 1;
    run.DefrostHeaterEnable = 1;
    run.EvapFanEnable = 1;

    run.TcAirOn = in.TcAirOn;
    run.TliqCondOut = in.TcAirOn;
    run.TcSat = in.TcAirOn;
    run.GainDoor = 0;
    run.MoistDoor = 0;
    run.MassLoaded = 0;
    run.ProdHeatRate = 0;
    run.SubStepCount = 0;
    run.DoorOpen = 0;
    run.LoadingMark = 0;
    // The food model counts the heat it has removed from its first call on; the product heat
    // rate is the change of that count, so both start from 0.
    run.ProdEnergyPrev = 0;
    run.FoodArgs.heatRemoved = 0;

    run.Tstore = in.Tstore;
    run.ProdAirT = in.Tstore;
    run.TeSat = in.Tstore;
    run.RHstore = in.RHstore;
    run.TimeStep = 1;
    run.Wstore = MoistAirProps(in.Tstore, in.RHstore).W;

    run.ClockMin = state.Settings.StartMin.number();
    run.ClockHour = state.Settings.StartHour.number();
    run.ClockDay = 0;
    run.ClockSec = 0;
    run.ElapsedSec = 0;
}

void setControlStartValues(ModelState& state) {
    RunState& run = state.Run;
    const DesignData& design = state.Design;

    run.CompRunning = 1;
    run.DefrostOn = 0;
    run.SubStepCount = 0;
    run.TeAirOff = run.Tstore.number();
    run.EvapFanSpdSet = 1;
    run.EvapFanSpd = 0;
    run.CondFanSpd = 0;
    run.CondFanSpdSet = 1;
    run.SubcoolNow = 0;
    run.EvapRefFlo = 0.001;
    run.CompSpd = 0;
    run.CompSpdSet = design.CompSpeedRpm;
    // A run starts on one stage; the staged controller adds the others as the load asks.
    run.StagesOn = 1;
    // The controllers' timers start from 0 with the compressor running.
    run.CondFanTimerS = 0;
    run.PreStartTimerS = 0;
    run.EvapFanOffSteps = 0;

    if (state.Food.FoodDataSet == 1)
        startFoodSimulation(run.FoodArgs);

    const AirProps air = MoistAirProps(run.Tstore, run.RHstore);
    run.PvapStore = 100000 * air.Pw;
    run.MvapStore = state.Store.StoreVolume * run.PvapStore / (461.5 * (run.Tstore + 273.15));
    run.Wstore = air.W;
    run.TevapAirOn = run.Tstore;
}

}  // namespace tarrow
