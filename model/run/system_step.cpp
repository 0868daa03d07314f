#include "model/run/system_step.h"

#include <algorithm>
#include <cmath>

#include "model/properties/moist_air.h"
#include "model/properties/refrigerant_state.h"
#include "model/run/coil_defrost.h"
#include "model/run/compressor.h"
#include "model/run/condenser.h"
#include "model/run/defrost_schedule.h"
#include "model/run/evaporator.h"
#include "model/run/expansion_valve.h"
#include "model/run/heat_exchange.h"
#include "model/run/off_cycle.h"
#include "model/run/plant_constants.h"
#include "model/run/plant_fans.h"
#include "model/run/plant_lines.h"
#include "model/run/plant_work.h"
#include "model/run/suction_line_heat_exchanger.h"

namespace tarrow {
namespace {

constexpr std::string_view EvaporatorCutOutMessage =
    "Evaporator low temperature cutout activated: Run-time terminated";
constexpr std::string_view CondenserCutOutMessage =
    "Condenser high temperature cutout activated: Run-time terminated";

// Where in the circuit a refrigerant state is needed.
enum class StatePoint { Evaporator, Condenser, ValveBulb };

// The messages for a refrigerant state that cannot be computed, by where it was needed and
// why it failed (in the order of RefrigerantFailure, without None).
constexpr std::string_view RefrigerantMessages[3][4] = {
    {"Refrigerant properties cannot be computed at the evaporator saturation temperature: the "
     "selected refrigerant has no property data: Run-time terminated",
     "Refrigerant properties cannot be computed at the evaporator saturation temperature: the "
     "temperature is not a number: Run-time terminated",
     "Refrigerant properties cannot be computed at the evaporator saturation temperature: it is "
     "at or above the critical temperature of the refrigerant: Run-time terminated",
     "Refrigerant properties cannot be computed at the evaporator saturation temperature: the "
     "refrigerant properties are implausible at this temperature: Run-time terminated"},
    {"Refrigerant properties cannot be computed at the condenser saturation temperature: the "
     "selected refrigerant has no property data: Run-time terminated",
     "Refrigerant properties cannot be computed at the condenser saturation temperature: the "
     "temperature is not a number: Run-time terminated",
     "Refrigerant properties cannot be computed at the condenser saturation temperature: it is "
     "at or above the critical temperature of the refrigerant: Run-time terminated",
     "Refrigerant properties cannot be computed at the condenser saturation temperature: the "
     "refrigerant properties are implausible at this temperature: Run-time terminated"},
    {"Refrigerant properties cannot be computed at the expansion valve bulb: the selected "
     "refrigerant has no property data: Run-time terminated",
     "Refrigerant properties cannot be computed at the expansion valve bulb: the suction gas "
     "temperature is not a number: Run-time terminated",
     "Refrigerant properties cannot be computed at the expansion valve bulb: the suction gas "
     "temperature is at or above the critical temperature of the refrigerant: Run-time "
     "terminated",
     "Refrigerant properties cannot be computed at the expansion valve bulb: the refrigerant "
     "properties are implausible at the suction gas temperature: Run-time terminated"},
};

SystemStepOutcome refrigerantOutcome(StatePoint where, RefrigerantFailure failure) {
    const int cause = std::clamp(static_cast<int>(failure) - 1, 0, 3);
    return {SystemStepEnd::RefrigerantFailure, RefrigerantMessages[static_cast<int>(where)][cause]};
}

// The quantities that carry the plant from one sub-step to the next or that the store balance
// reads, with the message that names each one when it is no number.
struct WatchedQuantity {
    double RunState::*field;
    const Value RunState::*value;
    std::string_view message;
};

constexpr WatchedQuantity Watched[] = {
    {nullptr, &RunState::TeSat,
     "Refrigeration system model failed: the evaporator saturation temperature is not a number: "
     "Run-time terminated"},
    {nullptr, &RunState::TcSat,
     "Refrigeration system model failed: the condenser saturation temperature is not a number: "
     "Run-time terminated"},
    {&RunState::SuperheatNow, nullptr,
     "Refrigeration system model failed: the suction superheat is not a number: Run-time "
     "terminated"},
    {nullptr, &RunState::TEVRefFlo,
     "Refrigeration system model failed: the expansion valve flow is not a number: Run-time "
     "terminated"},
    {nullptr, &RunState::Qevap,
     "Refrigeration system model failed: the evaporator duty is not a number: Run-time "
     "terminated"},
    {nullptr, &RunState::TeAirOff,
     "Refrigeration system model failed: the evaporator air-off temperature is not a number: "
     "Run-time terminated"},
    {&RunState::GainCoil, nullptr,
     "Refrigeration system model failed: the heat from the coil to the store is not a number: "
     "Run-time terminated"},
    {&RunState::MCondensed, nullptr,
     "Refrigeration system model failed: the water removed by the coil is not a number: "
     "Run-time terminated"},
    {&RunState::FrostMass, nullptr,
     "Refrigeration system model failed: the frost on the coil is not a number: Run-time "
     "terminated"},
    {nullptr, &RunState::kWhrs,
     "Refrigeration system model failed: the electric power of the plant is not a number: "
     "Run-time terminated"},
};

double watchedNumber(const RunState& run, const WatchedQuantity& q) {
    return q.field != nullptr ? run.*q.field : (run.*q.value).number();
}

// Finds a watched quantity that is no number. The sum of finite numbers is finite, so the
// usual case costs one test.
bool findNotANumber(const RunState& run, SystemStepOutcome& outcome) {
    double sum = 0;
    for (const WatchedQuantity& q : Watched)
        sum += watchedNumber(run, q);
    if (std::isfinite(sum))
        return false;
    for (const WatchedQuantity& q : Watched) {
        if (!std::isfinite(watchedNumber(run, q))) {
            outcome = {SystemStepEnd::NotANumber, q.message};
            return true;
        }
    }
    // Finite values whose sum overflows: nothing is wrong with any of them.
    return false;
}

// The refrigerant leaving the evaporator is what the compressor drew in the sub-step
// before; nothing leaves with the compressor stopped.
void evaporatorOutflowStep(RunState& run) {
    if (run.SubStepCount == 0)
        return;
    const bool defrost = run.DefrostOn == 1;
    const bool running = run.CompRunning == 1;
    if (!running)
        run.EvapRefFlo = 0.0;
    else if (!defrost)
        run.EvapRefFlo = run.CompRefFlo;
}

// The refrigerant at both saturation temperatures, the heat exchangers' pressure drops
// and the vapour leaving the evaporator.
bool refrigerantStatesStep(RunState& run, const DesignData& design,
                           const RefrigerantCoeffs& refrigerant, PlantWork& work,
                           SystemStepOutcome& outcome) {
    RefrigerantFailure failure = CalcSaturatedRefrigerantState(refrigerant, run.TeSat, work.E);
    if (failure != RefrigerantFailure::None) {
        outcome = refrigerantOutcome(StatePoint::Evaporator, failure);
        return false;
    }
    failure = CalcSaturatedRefrigerantState(refrigerant, run.TcSat, work.C);
    if (failure != RefrigerantFailure::None) {
        outcome = refrigerantOutcome(StatePoint::Condenser, failure);
        return false;
    }
    const RefrigerantState& E = work.E;
    const RefrigerantState& C = work.C;
    const DesignPoint& point = design.Point;
    run.PeSat = E.Psat;
    run.PcSat = C.Psat;
    work.RE = E.Rgas / 1000;
    work.CvE = E.CpVap - work.RE * E.ZVap;
    const double m = run.EvapRefFlo;
    const double dPe = m * m * point.RefDPCoef[RefDPEvaporator] / ((E.RhoVap + E.RhoLiq) / 2);
    work.PeOut = E.Psat - dPe / 2;
    work.PeIn = E.Psat + dPe / 2;
    work.Tsuc = run.TeSat + run.SuperheatNow;
    work.hEvapOut = E.hVap + run.SuperheatNow * E.CpVap;
    work.rhoC = (C.RhoVap + C.RhoLiq) / 2;
    const double dPc = m * m * point.RefDPCoef[RefDPCondenser] / work.rhoC;
    run.PcondIn = C.Psat + dPc / 2;
    run.PcondOut = C.Psat - dPc / 2;
    return true;
}

// The running circuit, from the suction line round to the evaporator's zones.
bool runningCircuitStep(RunState& run, const DesignData& design,
                        const RefrigerantCoeffs& refrigerant, PlantWork& work,
                        SystemStepOutcome& outcome) {
    suctionLineStep(run, design, work);
    slhxStep(run, design, work);
    compressorStep(run, design, work);
    hotGasLineStep(run, design, work);
    condenserStep(run, design, work);
    liquidLineStep(run, design, work);
    const RefrigerantFailure failure = expansionValveStep(run, design, refrigerant, work);
    if (failure != RefrigerantFailure::None) {
        outcome = refrigerantOutcome(StatePoint::ValveBulb, failure);
        return false;
    }
    evaporatorChargeStep(run, design, work);
    twoPhaseZoneStep(run, design, work);
    superheatZoneStep(run, design, work);
    return true;
}

bool subStep(ModelState& state, const RefrigerantCoeffs& refrigerant, PlantWork& work,
             SystemStepOutcome& outcome) {
    RunState& run = state.Run;
    const DesignData& design = state.Design;

    work.FirstOfRun = run.SubStepCount == 0;
    // A new value that no branch computes in this sub-step keeps the present one.
    work.TeSatNew = run.TeSat;
    work.TcSatNew = run.TcSat;
    work.TEVRefFloNew = run.TEVRefFlo;
    work.QevapNew = run.Qevap;
    work.TsucLineOutNowNew = run.TsucLineOutNow;
    work.TtevInNew = run.TtevIn;
    work.TcondInNew = run.TcondIn;
    work.hOn = work.AirOn.hAir;
    work.WOn = run.Wstore;
    work.Qmelt = 0;
    work.Qfrost = 0;
    work.SatETemp = PlantWork::NotComputed;
    work.AirOffTemp = PlantWork::NotComputed;
    // The coil gives heat to the store by natural convection only while it is defrosted with
    // its fan stopped.
    run.GainCoil = 0;

    // The fans and the air they move.
    condenserFanStep(run, design);
    work.w08 = work.CondFace08.of(run.CondFaceVelNow);
    evaporatorFanSpeedStep(run, design);
    if (run.EvapFanSpd > 0)
        evaporatorAirStep(run, design, work);
    else
        run.EvapFanPwr = 0.0;
    work.v08 = work.EvapFace08.of(run.EvapFaceVelNow);

    // The compressor's draw on the evaporator, and the refrigerant states around the circuit.
    evaporatorOutflowStep(run);
    if (!refrigerantStatesStep(run, design, refrigerant, work, outcome))
        return false;

    // The circuit: the compressor runs only once its off-time has been cleared; every other
    // sub-step without a defrost is an off-cycle one.
    const bool defrost = run.DefrostOn == 1;
    const bool running = !defrost && run.CompRunning == 1 && run.OffTimeS == 0;
    if (running && !runningCircuitStep(run, design, refrigerant, work, outcome))
        return false;
    ++run.SubStepCount;
    if (!defrost && !running)
        offCycleStep(run, design, work);
    if (running)
        frostWhileRunningStep(run, design, work);

    // The defrost schedule: a defrost that starts now takes effect in this sub-step.
    DefrostSchedule(run, design.Controls);
    if (run.DefrostOn == 1)
        coilDefrostStep(run, design, work);

    // The water the coil takes from the air, and the frost.
    run.MCondensed += (run.Wstore - run.WeAirOff) * run.EvapAirMassOff * SubStep;
    run.FrostMass = std::max(0.0, run.FrostMass + SubStep * (run.FrostRate - run.MeltRate));

    // The new state, and the cut-outs.
    run.TeSat = work.TeSatNew;
    run.TcSat = work.TcSatNew;
    if (run.TeSat <= design.EvapLoCutOut) {
        outcome = {SystemStepEnd::EvaporatorCutOut, EvaporatorCutOutMessage};
        return false;
    }
    if (run.TcSat >= design.CondHiCutOut) {
        outcome = {SystemStepEnd::CondenserCutOut, CondenserCutOutMessage};
        return false;
    }
    if (work.TliqCondOutNewSet)
        run.TliqCondOut = work.TliqCondOutNew;
    else if (!run.TliqCondOut.isEmpty())
        run.TliqCondOut.clear();
    run.TEVRefFlo = work.TEVRefFloNew;
    run.SuperheatNow = work.SuperheatNowNewSet ? work.SuperheatNowNew : 0.0;
    run.Qevap = work.QevapNew;
    run.TsucLineOutNow = work.TsucLineOutNowNew;
    run.TtevIn = work.TtevInNew;
    run.TcondIn = work.TcondInNew;

    // The electric energy.
    run.TotPwr = run.CompPwr + run.EvapFanPwr + run.CondFanPwr + run.DefrostPwr +
                 state.Store.ElecLoadCont + run.StoreElecLoad;
    run.kWhrs = run.kWhrs + SubStep * run.TotPwr / 3600;

    return !findNotANumber(run, outcome);
}

}  // namespace

SystemStepOutcome SystemStep(ModelState& state) {
    SystemStepOutcome outcome;
    if (state.ActiveRefrigerant == nullptr)
        return refrigerantOutcome(StatePoint::Evaporator, RefrigerantFailure::NoCoefficients);
    RunState& run = state.Run;
    PlantWork work;
    work.AirOn = MoistAirProps(run.Tstore, run.RHstore);
    work.EvapFaceVel08 = std::pow(double(state.Design.EvapFaceVel), 0.8);
    preparePlantLines(state.Design, work);
    work.TevDecay = lagDecay(state.Design.TevRate);
    prepareEvaporatorFanCurve(state.Design, work);
    run.MCondensed = 0;
    for (int i = 0; i < SubStepsPerStep; ++i) {
        if (!subStep(state, *state.ActiveRefrigerant, work, outcome))
            return outcome;
    }
    return outcome;
}

}  // namespace tarrow
