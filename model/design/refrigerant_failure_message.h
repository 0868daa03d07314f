#pragma once

#include <string>
#include <string_view>

#include "model/properties/refrigerant_state.h"

namespace tarrow {

// The message that stops a calculation whose refrigerant state cannot be computed, naming the
// temperature it was asked at: "Refrigerant properties cannot be calculated at the condenser
// saturation temperature (75 degC): ...: Check data".
std::string refrigerantFailureMessage(std::string_view where, double Tsat,
                                      RefrigerantFailure failure);

}  // namespace tarrow
