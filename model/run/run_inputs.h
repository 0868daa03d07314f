#pragma once

#include <optional>

#include "model/state/run_settings.h"
#include "model/state/value.h"
#include "model/state/weather_data.h"

namespace tarrow {

// What ends a run by itself, with its code in RunSettings::TermMode.
enum class RunTermination {
    EndTime = 1,
    FoodSurface = 20,  // the product's surface temperature falls to TermTemp
    FoodCore = 21,     // its core temperature
    FoodMean = 22,     // its mass-mean temperature
};

// The inputs of one run as the run-time screen's fields hold them. Each is kept as typed, so
// that an empty field stays empty and a set-up file writes the value back as it was typed.
struct RunInputs {
    Value StartHour;  // h
    Value StartMin;   // min
    Value EndDay;     // day, day 0 being the start day
    Value EndHour;    // h
    Value EndMin;     // min

    // The loading of the product (loading slot 1).
    Value LoadDay;       // day
    Value LoadHour;      // h
    Value LoadMinute;    // min
    Value LoadTime;      // min; time taken to load
    Value DoorOpenTime;  // min; time the door stands open while loading
    Value LoadMass;      // kg

    Value TstoreStart;          // degC; store air at the start
    Value RHstoreStartPercent;  // %; store relative humidity at the start

    Value RecInterval = Value::typed("60");  // s between two records of the output data file

    RunTermination Termination = RunTermination::EndTime;
    Value TermTemp;  // degC; the product temperature of a food-temperature termination

    // degC; condenser air-on temperature at the start time, as the screen shows it (see
    // startConditions).
    double TcAirOn = 0;
};

// The run inputs of a record restored from a set-up file, as the run-time screen shows them
// (the relative humidity in percent); the recording interval and the termination keep the
// values of `current`, which a set-up file does not hold.
RunInputs runInputsFromSettings(const RunSettings& settings, const RunInputs& current = {});

// The run inputs into the record a set-up file saves (the inverse of runInputsFromSettings): the
// times, the loading and the store's start conditions.
void storeRunInputs(const RunInputs& inputs, RunSettings& settings);

// The quarter-hour of the weather profile at a start time: 4 h + floor(min) / 15, rounded to
// the nearest whole number with halves to the even one. May lie outside the profile.
double startQuarterHour(double hour, double minute);

// The last quarter-hour of the weather profile (24:00).
inline constexpr int kLastQuarterHour = 96;

// The outdoor air at the start time: the weather's moisture content OATw becomes the
// profile's at that quarter-hour, and the result is the condenser air-on temperature there,
// rounded down to 0.1 K as the run-time screen shows it. Nothing changes, and nothing is
// returned, while the start time is not entered, the weather is not set or the start lies
// outside the weather day.
std::optional<double> startConditions(WeatherData& weather, const Value& startHour,
                                      const Value& startMin);

// The inputs' condenser air-on temperature from the start conditions at their start time (0
// when the start has no outdoor state).
void takeStartConditions(RunInputs& inputs, WeatherData& weather);

}  // namespace tarrow
