#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "model/design/design_point_calc.h"
#include "model/properties/moist_air.h"
#include "model/state/model_state.h"

namespace tarrow::test {

// The Default data set of the design screen for a duty in kW, in stored units, as "Set data"
// hands it to the design-point calculation: R404A, evaporator at -5 degC with 10 degC air on,
// condenser at 40 degC with 25 degC air on, a receiver and a suction-line heat exchanger, a
// thermostat on the store air and a timed defrost.
inline void setDefaultDesign(ModelState& state, double duty = 10) {
    DesignData& d = state.Design;
    d.DataSource = 1.0;
    d.RefrigerantId = 1.0;
    selectRefrigerant(state);
    d.CompCatSet = 0.0;
    d.EvapCatSet = 0.0;
    d.CondCatSet = 0.0;
    d.EvapDuty = duty;

    ControlSettings& c = d.Controls;
    c.ThermoMode = 3.0;
    c.ThermoUpper = -6.0;
    c.ThermoLower = -14.0;
    c.CompDelayMin = 6.0;
    c.CondFanDelayS = 10.0;
    c.EvapFanStartDelayS = 10.0;
    c.DefrostOption = 1.0;
    c.DefrostHeaterKW = 2 * duty / 10;
    c.DefrostFanPct = 100.0;
    c.DefrostIntervalMin = 240.0;
    c.DefrostDurationMin = 20.0;
    c.EvapFanCtl = 0.0;
    c.EvapFanCtlTemp = 3.0;
    c.EvapFanWhenThermoOff = 1.0;
    c.CompCtl = 0.0;
    c.NumComps = 1.0;
    c.TevExternalEq = 1.0;

    d.CondHiCutOut = 67.0;
    d.EvapLoCutOut = -40.0;
    d.TevCapFactor = 1.0;
    d.TevResponse = 10.0;
    d.TevRate = 4.608 / 10;
    d.SlhxEff = 0.7;
    d.ReceiverFitted = 1.0;

    const double scale = std::cbrt(duty / 10);
    d.EvapAirOnT = 10.0;
    d.EvapAirOnRH = 50.0;
    d.TeSatDesign = -5.0;
    d.EvapEff = 0.7;
    d.Superheat = 5.0;
    d.EvapRefDP = 1.0;
    d.EvapAirDP = 0.15;
    d.EvapFaceVel = 2.0;
    d.EvapFanAeroEffMax = 0.6;
    d.EvapFanPctPressure = 0.7;
    d.EvapFanPctFlow = 0.3;
    d.EvapFanPctSpeed = 1.0;
    d.EvapFanMotorLF = 1.25;
    d.EvapFanMotorEffMax = 0.5;
    d.EvapFaceHeight = std::floor(0.522 * scale * 1000) / 1000;
    d.EvapCoilDepth = std::floor(0.174 * scale * 1000) / 1000;
    d.EvapFinsPerM = 157.0;
    d.EvapDryMass = 45 * duty / 10;
    d.EvapDryVol = 0.01 * duty / 10;

    d.CondAirOnT = 25.0;
    d.CondFaceVel = 3.0;
    d.TcSatDesign = 40.0;
    d.CondEff = 0.7;
    d.Subcool = 5.0;
    d.CondAirDP = 0.12;
    d.CondRefDP = 1.0;
    d.CondFanAeroEffMax = 0.6;
    d.CondFanPctPressure = 0.7;
    d.CondFanPctFlow = 0.3;
    d.CondFanMotorLF = 1.25;
    d.CondFanMotorEffMax = 0.5;
    d.CondDryMass = 50 * duty / 10;
    d.CondDryVol = 0.03 * duty / 10;

    d.CompSpeedRpm = 1445.0;
    d.CompSpeedPct = 1.0;
    d.CompClearance = 0.04;
    d.CompPolyEff = 0.85;
    d.CompMechEff = 0.95;
    d.CompMotorEffMax = 0.95;
    d.CompMotorLF = 1.6;
    d.CompHeatToSuction = 0.9;
    d.CompSweptVol = 0.0;

    // The diameters the sizing tables give at 10 kW, already standard tube sizes.
    d.SuctionLine = {3.0, 28.58, 4.0, 5.0};
    d.LiquidLine = {3.0, 15.88, 4.0, 5.0};
    d.HotGasLine = {1.0, 22.23, 4.0, 5.0};

    d.Point.FirstPass = 1.0;
    d.Point.Tdis.clear();
}

// The default design, solved.
inline ModelState defaultDesignState(double duty = 10) {
    ModelState state = freshSession();
    setDefaultDesign(state, duty);
    const DesignCalcOutcome outcome = CalcDesignPoint(state);
    EXPECT_TRUE(outcome.ok) << outcome.message;
    return state;
}

// The plant's part of the start of a run: what the run's start sets for the refrigeration
// system, with the store air at Tstore and RH (fraction) and the outdoor air at Toutdoor.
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
