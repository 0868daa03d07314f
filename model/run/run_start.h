#pragma once

#include "model/state/model_state.h"

namespace tarrow {

// The model's part of starting a run, called by the run session in the order of the start:
//
//   prepareRunStart(state, inputs)        store air, clock, loading and food start values
//   Settings.RunDuration = runDurationMinutes(Settings)   (a negative duration refuses the run)
//   foodVolumeExceedsHalfStore(state)     refuses the run
//   computeLoadStartMinutes(Settings)
//   weatherProfileMissing(Weather)        refuses the run
//   setControlStartValues(state)          plant, controller and store moisture start values

// Minutes from the start time (on day 0) to the end time; negative when the end lies before
// the start, 0 when they are equal.
double runDurationMinutes(const RunSettings& settings);

// For every loading slot, the minutes from the start of the run to the start of loading. Zero
// or negative values make loading begin on the first step.
void computeLoadStartMinutes(RunSettings& settings);

// Whether the product of loading slot 1, at its bulk density, would fill more than half of the
// store. Without accepted food data no product is loaded, so nothing is too large.
bool foodVolumeExceedsHalfStore(const ModelState& state);

// Whether the outdoor weather has not been entered: its dry-bulb temperature at 10:00 is 0.
bool weatherProfileMissing(const WeatherData& weather);

// The start values of the store air and the condenser that come from the run inputs.
struct RunStartInputs {
    double Tstore;   // degC; store air at the start
    double RHstore;  // fraction; store relative humidity at the start (the screen's % / 100)
    double TcAirOn;  // degC; condenser air-on temperature, the outdoor air at the start time
};

// The start state of the store, the clock, the loading and the food product: evaporator charge
// volume, manual compressor count, loading gains off, product temperatures at their loading
// temperature, food model off, defrost clock and compressor off-time at 0, condenser fan on,
// defrost heater and evaporator fan enabled, condenser and store air, time step of 1 s, store
// humidity ratio, the clock at the start time. The food model's cumulative heat and the value
// the product heat rate is taken against both start from 0, as the food model's own count does
// at its first call.
void prepareRunStart(ModelState& state, const RunStartInputs& in);

// The plant and controller start values (compressor running, defrost off, fans stopped with
// full-speed set-points, design compressor speed set-point, a small evaporator outflow), the
// food model's first call, and the water vapour held in the store air.
void setControlStartValues(ModelState& state);

}  // namespace tarrow
