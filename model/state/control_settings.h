#pragma once

#include "model/state/value.h"

namespace tarrow {

// The plant's control and defrost settings, as chosen on the lower half of the design screen:
// the thermostat and its delays, the evaporator fan speed control, the compressor capacity
// control, the valve equalisation and the electric defrost. The run's controllers read them
// once per step (and the defrost schedule once per sub-step). Coded settings are small whole
// numbers; an empty setting counts as 0 unless its comment says otherwise.
struct ControlSettings {
    // Thermostat and the delays that go with it
    Value ThermoMode;            // code: 0 off, 1 on evaporator saturation temp, 2 on evaporator
                                 // air-off temp, 3 on evaporator air-on (store air) temp
    Value ThermoUpper;           // degC, upper (cut-in) set-point
    Value ThermoLower;           // degC, lower (cut-out) set-point
    Value CondFanDelayS;         // s, condenser fan run-on after a stop and lead before a start
    Value CompDelayMin;          // min, shortest compressor off time before a restart
    Value EvapFanStartDelayS;    // s, evaporator fan start delay
    Value EvapFanWhenThermoOff;  // 1 evaporator fan keeps running while the thermostat holds
                                 // the compressor off, 0 it stops

    // Evaporator fan speed control
    Value EvapFanCtl;      // code: 0 manual, 1 variable speed (linear), 2 fractional (stepped)
    Value EvapFanCtlTemp;  // code of the control temperature: 1 product surface,
                           // 2 evaporator air-off, 3 evaporator air-on
    Value EFSpeed1;        // %, schedule 1 fan speed; the minimum speed under variable speed
    Value EFSpeed2;        // %, schedule 2 fan speed
    Value EFSpeed3;        // %, schedule 3 fan speed
    Value EFTemp1;         // degC, schedule 1 set-point; top of the range under variable speed
    Value EFTemp2;         // degC, schedule 2 set-point
    Value EFTemp3;         // degC, schedule 3 set-point
    Value EFTempLower;     // degC, bottom of the range under variable speed

    // Compressor capacity control
    Value CompCtl;          // code: 0 manual, 1 variable speed, 2 staged
    Value NumComps;         // number of compressors: 1 under manual and variable speed, 2..6 staged
    Value CompVSUpper;      // degC, evaporator saturation temp at and above which full speed runs
    Value CompVSLower;      // degC, evaporator saturation temp at which half speed is reached
    Value StageT2;          // degC, evaporator saturation temp at or above which 2 compressors run
    Value StageT3;          // degC, likewise for 3 compressors
    Value StageT4;          // degC, likewise for 4 compressors
    Value StageT5;          // degC, likewise for 5 compressors
    Value StageT6;          // degC, likewise for 6 compressors
    Value StageRestartMin;  // min, shortest time between two stage changes

    // Expansion valve
    Value TevExternalEq;  // 1 external equalisation, 0 internal; empty is taken as 1 on opening

    // Electric defrost
    Value DefrostOption;       // code: 1 timed, 2 started on the air temperature difference;
                               // empty counts as 1
    Value DefrostHeaterKW;     // kW, defrost heater power
    Value DefrostFanPct;       // %, evaporator fan speed during a defrost (0 stops the fan)
    Value DefrostIntervalMin;  // min, timed: run time between defrosts
    Value DefrostDurationMin;  // min, timed: length of each defrost
    Value DefrostATD;          // K, temperature difference: store air minus evaporator
                               // saturation temp that starts a defrost
    Value DefrostTimerOnMin;   // min, temperature difference: length of each defrost
    Value DefrostRestartMin;   // min, temperature difference: lock-out after a defrost
};

}  // namespace tarrow
