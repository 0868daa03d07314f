#pragma once

#include "foodlib/quillon.h"

namespace tarrow {

// Why a food calculation ended. The entry points hand the code back to the caller in the model
// time argument, so the values are those of the C interface.
enum class FoodFailure {
    None = QUILLON_OK,
    File = QUILLON_FAILED_FILE,
    TemperatureRange = QUILLON_FAILED_TEMPERATURE_RANGE,
    EnthalpyRange = QUILLON_FAILED_ENTHALPY_RANGE,
    Geometry = QUILLON_FAILED_GEOMETRY,
    NoSimulation = QUILLON_FAILED_NO_SIMULATION,
    Input = QUILLON_FAILED_INPUT,
    Internal = QUILLON_FAILED_INTERNAL,
};

}  // namespace tarrow
