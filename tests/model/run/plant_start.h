#pragma once

#include "model/properties/moist_air.h"
#include "model/state/model_state.h"

namespace tarrow::test {

// The plant's part of the start of a run: what the run's start sets for the refrigeration
// system, with the store air at Tstore and RH (fraction) and the outdoor air at Toutdoor. The
// rest of the plant starts where the design point left it.
inline void startPlant(ModelState& state, double Tstore, double RH, double Toutdoor) {
    RunState& run = state.Run;
    const DesignData& d = state.Design;
    run.Tstore = Tstore;
    run.TevapAirOn = Tstore;
    run.RHstore = RH;
    run.Wstore = MoistAirProps(Tstore, RH).W;
    run.TcAirOn = Toutdoor;
    run.TliqCondOut = Toutdoor;
    run.TcSat = Toutdoor;
    run.TeSat = Tstore;
    run.TeAirOff = Tstore;
    run.EvapVol2ph = 2.0 / 3.0 * d.EvapDryVol;
    run.CompRunning = 1.0;
    run.OffTimeS = 0;
    run.CondFanOn = 1.0;
    run.CondFanTimerS = 0;
    run.EvapFanEnable = 1;
    run.DefrostOn = 0.0;
    run.DefrostClock = 0;
    run.DefrostHeaterEnable = 1;
    run.EvapFanSpdSet = 1;
    run.EvapFanSpd = 0.0;
    run.CondFanSpd = 0.0;
    run.CondFanSpdSet = 1;
    run.SubcoolNow = 0;
    run.EvapRefFlo = 0.001;
    run.CompSpd = 0.0;
    run.CompSpdSet = d.CompSpeedRpm;
    run.StagesOn = 1.0;
    run.SubStepCount = 0;
    run.StoreElecLoad = 0;
}

}  // namespace tarrow::test
