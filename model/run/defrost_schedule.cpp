#include "model/run/defrost_schedule.h"

#include "model/run/plant_constants.h"

namespace tarrow {
namespace {

constexpr double ClockTick = SubStep / 60;  // min, one sub-step on the defrost clock

void timedDefrost(RunState& run, const ControlSettings& controls) {
    const double interval = controls.DefrostIntervalMin;
    const double end = interval + controls.DefrostDurationMin;
    run.DefrostClock += ClockTick;
    if (interval < run.DefrostClock && run.DefrostClock < end) {
        run.DefrostOn = 1.0;
        run.CompRunning = 0.0;
        // A clean coil above freezing needs no more heat in this defrost.
        if (run.IceBlock == 0 && run.TeSat > 0) {
            run.DefrostHeaterEnable = 0;
            run.DefrostPwr = 0.0;
        }
        if (run.DefrostHeaterEnable == 1)
            run.DefrostPwr = controls.DefrostHeaterKW;
        run.CondFanTimerS += SubStep;
        if (run.CondFanTimerS > controls.CondFanDelayS && run.CondFanOn == 1)
            run.CondFanOn = 0.0;
    }
    if (run.DefrostClock > end) {
        run.DefrostClock = 0;
        run.DefrostOn = 0.0;
        run.DefrostPwr = 0.0;
        run.DefrostHeaterEnable = 1;
    }
}

void temperatureDifferenceDefrost(RunState& run, const ControlSettings& controls) {
    const double timerOn = controls.DefrostTimerOnMin;
    // A defrost in progress runs its full time, even when the heater has brought the
    // temperature difference back below the initiation value.
    const bool inProgress = run.DefrostOn == 1 && run.DefrostClock <= timerOn;
    if (inProgress || controls.DefrostATD < run.Tstore - run.TeSat) {
        run.DefrostClock += ClockTick;
        run.DefrostOn = 1.0;
        run.CompRunning = 0.0;
        run.DefrostPwr = controls.DefrostHeaterKW;
    }
    if (run.DefrostClock > timerOn) {
        run.DefrostClock += ClockTick;
        run.DefrostOn = 0.0;
        run.CompRunning = 1.0;
        run.DefrostPwr = 0.0;
    }
    if (run.DefrostClock > controls.DefrostRestartMin + timerOn)
        run.DefrostClock = 0;
    if (run.IceBlock == 0 && run.TeSat > 0)
        run.DefrostPwr = 0.0;
}

}  // namespace

void DefrostSchedule(RunState& run, const ControlSettings& controls) {
    if (controls.DefrostOption == 2)
        temperatureDifferenceDefrost(run, controls);
    else
        timedDefrost(run, controls);
}

}  // namespace tarrow
