#include "model/run/control_step.h"

#include <algorithm>

namespace tarrow {
namespace {

// The largest number of compressors a staged plant has.
constexpr int kMaxStages = 6;

// A fan that stands still while the compressor runs is held off for the compressor's delay
// and the fan's own start delay, then allowed to start again.
void evaporatorFanEnableStep(RunState& run, const ControlSettings& controls) {
    if (run.DefrostOn == 1 && controls.DefrostFanPct > 0)
        run.EvapFanEnable = 1;
    if (run.EvapFanSpd == 0 && run.CompRunning == 1) {
        ++run.EvapFanOffSteps;
        if (run.EvapFanOffSteps >= 60 * controls.CompDelayMin + controls.EvapFanStartDelayS) {
            run.EvapFanEnable = 1;
            run.EvapFanOffSteps = 0;
        } else {
            run.EvapFanEnable = 0;
        }
    }
}

// The thermostat: the compressor stops at the lower set-point; the condenser fan runs on for its
// delay; after the shortest off time and once the sensor is above the upper set-point the condenser
// fan starts first and the compressor follows after the fan's delay.
void thermostatStep(RunState& run, const ControlSettings& controls) {
    const double mode = controls.ThermoMode;
    double Ts = 0;
    if (mode == 1)
        Ts = run.TeSat;
    else if (mode == 2)
        Ts = run.TeAirOff;
    else if (mode == 3)
        Ts = run.Tstore;
    else
        return;  // no thermostat: only the defrost schedule switches the compressor

    if (Ts <= controls.ThermoLower)
        run.CompRunning = 0;
    if (run.CondFanTimerS <= controls.CondFanDelayS && run.CompRunning == 0) {
        run.CondFanTimerS += run.TimeStep;
        run.CondFanOn = 1;
    }
    if (run.CondFanTimerS > controls.CondFanDelayS && run.CondFanOn == 1 && run.CompRunning == 0)
        run.CondFanOn = 0;
    if (run.OffTimeS > 60 * controls.CompDelayMin && Ts > controls.ThermoUpper &&
        run.CompRunning == 0) {
        run.CondFanOn = 1;
        run.PreStartTimerS += run.TimeStep;
        run.CondFanTimerS = run.PreStartTimerS;
        if (run.PreStartTimerS >= controls.CondFanDelayS) {
            run.CompRunning = 1;
            run.TliqCondOut = run.TcSat.number();
        }
    }
}

// The compressor's off time, counted also during a defrost.
void offTimeStep(RunState& run) {
    if (run.CompRunning == 0)
        run.OffTimeS += run.TimeStep;
    if (run.CompRunning == 1) {
        run.CondFanTimerS = 0;
        run.OffTimeS = 0;
        run.PreStartTimerS = 0;
    }
}

// Evaporator fan on variable speed: linear from the minimum speed at the lower temperature up to
// full speed at the upper one. A band of no width runs the minimum speed up to its temperature.
double variableFanSpeed(double Tc, const ControlSettings& c) {
    if (Tc > c.EFTemp1)
        return 1;
    const double minimum = c.EFSpeed1 / 100;
    if (c.EFTemp1 == c.EFTempLower)
        return minimum;
    const double speed =
        (c.EFSpeed1 + (100 - c.EFSpeed1) * (Tc - c.EFTempLower) / (c.EFTemp1 - c.EFTempLower)) /
        100;
    return std::max(speed, minimum);
}

// Evaporator fan on stepped speeds: three speeds by three set-points, a later test overriding an
// earlier one.
double steppedFanSpeed(double Tc, bool onAirOn, const ControlSettings& c) {
    double speed = 1;
    if (Tc <= c.EFTemp1)
        speed = c.EFSpeed1 / 100;
    if (Tc <= c.EFTemp2)
        speed = c.EFSpeed2 / 100;
    if (Tc <= c.EFTemp3)
        speed = c.EFSpeed3 / 100;
    if (onAirOn) {
        if (Tc > c.EFTemp3)
            speed = c.EFSpeed2 / 100;
        if (Tc > c.EFTemp2)
            speed = c.EFSpeed1 / 100;
    }
    if (Tc > c.EFTemp1)
        speed = 1;
    return speed;
}

// The evaporator fan speed set-point, unless the fan is left to the manual buttons. The
// control temperature is the product surface (1), the air leaving the fan (2) or the store air
// (3, and any other code).
void evaporatorFanSpeedStep(RunState& run, const ControlSettings& controls) {
    const double mode = controls.EvapFanCtl;
    if (mode != 1 && mode != 2)
        return;
    const double sensor = controls.EvapFanCtlTemp;
    const double Tc = sensor == 1   ? run.TprodSurface[1].number()
                      : sensor == 2 ? run.TairProd
                                    : run.Tstore.number();
    run.EvapFanSpdSet =
        mode == 1 ? variableFanSpeed(Tc, controls) : steppedFanSpeed(Tc, sensor == 3, controls);
}

// Staged compressors: the demand follows the evaporating temperature through the stage set-points;
// a change is made only once the shortest time between changes has passed.
void stagedCompressorStep(RunState& run, const ControlSettings& controls) {
    if (run.StagesOn.isEmpty() || run.StagesOn == 0)
        run.StagesOn = 1;
    const double count = controls.NumComps;
    const int compressors = count >= 2 ? static_cast<int>(std::min(count, double(kMaxStages))) : 1;
    if (compressors >= 2) {
        if (run.StageTimerMin > controls.StageRestartMin) {
            const Value* stageT[kMaxStages + 1] = {
                nullptr,           nullptr,           &controls.StageT2, &controls.StageT3,
                &controls.StageT4, &controls.StageT5, &controls.StageT6};
            if (run.TeSat < controls.StageT2)
                run.StagesDemand = 1;
            for (int stages = 2; stages <= compressors; ++stages)
                if (run.TeSat >= *stageT[stages])
                    run.StagesDemand = stages;
        }
        if (run.StageTimerMin >= controls.StageRestartMin && run.StagesOn != run.StagesDemand) {
            run.StagesOn = run.StagesDemand;
            run.StageTimerMin = 0;
        }
    }
    run.StageTimerMin += run.TimeStep / 60;
}

// The compressor's capacity by speed or stages; manual control leaves the speed to the
// buttons.
void compressorCapacityStep(RunState& run, DesignData& design) {
    ControlSettings& controls = design.Controls;
    const double rpm = design.CompSpeedRpm;
    if (controls.CompCtl == 0) {
        run.StagesOn = 1;
        controls.NumComps = 1;
    } else if (controls.CompCtl == 1) {
        if (run.TeSat >= controls.CompVSUpper) {
            run.CompSpdSet = rpm;
        } else {
            const double set = rpm / 2 + 0.5 * rpm * (run.TeSat - controls.CompVSLower) /
                                             (controls.CompVSUpper - controls.CompVSLower);
            run.CompSpdSet = std::max(set, rpm / 2);
        }
        run.StagesOn = 1;
        controls.NumComps = 1;
    } else if (controls.CompCtl == 2) {
        stagedCompressorStep(run, controls);
    }
}

}  // namespace

void ControlStep(ModelState& state) {
    RunState& run = state.Run;
    const ControlSettings& controls = state.Design.Controls;
    evaporatorFanEnableStep(run, controls);
    if (run.DefrostOn == 0)
        thermostatStep(run, controls);
    offTimeStep(run);
    evaporatorFanSpeedStep(run, controls);
    compressorCapacityStep(run, state.Design);
}

void raiseCondFanSpeed(RunState& run) {
    run.CondFanSpd += 0.01;
    run.CondFanSpdSet = run.CondFanSpd;
}

void lowerCondFanSpeed(RunState& run) {
    run.CondFanSpd = std::max(run.CondFanSpd - 0.01, 0.5);
    run.CondFanSpdSet = run.CondFanSpd;
}

void raiseEvapFanSpeed(RunState& run) {
    run.EvapFanSpd += 0.01;
    run.EvapFanSpdSet = run.EvapFanSpd;
}

void lowerEvapFanSpeed(RunState& run) {
    run.EvapFanSpd = std::max(run.EvapFanSpd - 0.01, 0.5);
    run.EvapFanSpdSet = run.EvapFanSpd;
}

void raiseCompSpeed(RunState& run, const DesignData&) {
    run.CompSpdSet += 50;
}

void lowerCompSpeed(RunState& run, const DesignData& design) {
    run.CompSpdSet = std::max(run.CompSpdSet - 50, design.CompSpeedRpm / 2);
}

}  // namespace tarrow
