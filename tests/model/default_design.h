/*
 * Builds a complete design state for the default plant so tests start from the same committed
 * data. It takes a fresh session, selects the refrigerant, then overwrites the evaporator,
 * condenser, compressor, line, accessory and control fields with fixed values. The refrigerant can
 * be changed by the caller, and only the high-pressure cut-out is derived from it.
 */
#pragma once

#include <cmath>

#include "model/properties/refrigerant_id.h"
#include "model/properties/refrigerant_state.h"
#include "model/state/model_state.h"

namespace tarrow::test {

// The plant of the "Default" data set at a duty of 10 kW, as the design screen commits it
// (stored units: fractions, m3, line diameters raised to standard sizes), ready for a "Set
// data" calculation: first pass flagged, no held discharge temperature.
inline ModelState defaultDesignState(RefrigerantId refrigerant = RefrigerantId::R404A) {
    // Starting from a fresh session means any field not set below keeps the session default.
    ModelState state = freshSession();
    DesignData& d = state.Design;
    d.RefrigerantId = static_cast<int>(refrigerant);
    // Must come before the cut-out below, which reads the active refrigerant that this call sets
    // up.
    selectRefrigerant(state);
    d.DataSource = 1;

    d.EvapDuty = 10;
    d.EvapAirOnT = 10;
    d.EvapAirOnRH = 50;
    d.TeSatDesign = -5;
    d.EvapEff = 0.7;
    d.Superheat = 5;
    d.EvapRefDP = 1;
    d.EvapAirDP = 0.15;
    d.EvapFaceVel = 2;
    d.EvapFanAeroEffMax = 0.6;
    d.EvapFanPctPressure = 0.7;
    d.EvapFanPctFlow = 0.3;
    d.EvapFanPctSpeed = 1;
    d.EvapFanMotorLF = 1.25;
    d.EvapFanMotorEffMax = 0.5;
    d.EvapFaceHeight = 0.522;
    d.EvapCoilDepth = 0.174;
    d.EvapFinsPerM = 157;
    d.EvapDryMass = 45;
    d.EvapDryVol = 0.010;

    d.CondAirOnT = 25;
    d.CondFaceVel = 3;
    d.TcSatDesign = 40;
    d.CondEff = 0.7;
    d.Subcool = 5;
    d.CondAirDP = 0.12;
    d.CondRefDP = 1;
    d.CondFanAeroEffMax = 0.6;
    d.CondFanPctPressure = 0.7;
    d.CondFanPctFlow = 0.3;
    d.CondFanMotorLF = 1.25;
    d.CondFanMotorEffMax = 0.5;
    d.CondDryMass = 50;
    d.CondDryVol = 0.030;

    d.CompSpeedRpm = 1445;
    d.CompSpeedPct = 1;
    d.CompClearance = 0.04;
    d.CompPolyEff = 0.85;
    d.CompMechEff = 0.95;
    d.CompMotorEffMax = 0.95;
    d.CompMotorLF = 1.6;
    d.CompHeatToSuction = 0.9;
    d.CompSweptVol = 0;

    d.SuctionLine = {3, 28.58, 4, 5};
    d.LiquidLine = {3, 15.88, 4, 5};
    d.HotGasLine = {1, 22.23, 4, 5};

    d.SlhxEff = 0.7;
    d.ReceiverFitted = 1;
    // The cut-out follows the chosen refrigerant: its critical temperature in degC, less 5 K,
    // floored to a whole degree, so it always sits at least 5 K below critical.
    d.CondHiCutOut = std::floor(state.ActiveRefrigerant->Tcrit - 273.15 - 5);
    d.EvapLoCutOut = -40;
    d.TevCapFactor = 1;
    d.TevResponse = 10;
    d.TevRate = 4.608 / 10;

    // Controls are a nested struct; this reference writes into the state that is returned.
    ControlSettings& k = d.Controls;
    k.ThermoMode = 3;
    k.ThermoUpper = -6;
    k.ThermoLower = -14;
    k.CompDelayMin = 6;
    k.CondFanDelayS = 10;
    k.EvapFanStartDelayS = 10;
    k.DefrostOption = 1;
    k.DefrostHeaterKW = 2;
    k.DefrostFanPct = 100;
    k.DefrostIntervalMin = 240;
    k.DefrostDurationMin = 20;
    k.EvapFanCtl = 0;
    k.EvapFanWhenThermoOff = 1;
    k.CompCtl = 0;
    k.NumComps = 1;
    k.TevExternalEq = 1;

    d.Point.FirstPass = 1;
    d.Point.Tdis.clear();
    return state;
}

}  // namespace tarrow::test
