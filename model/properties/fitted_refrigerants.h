#pragma once

#include <cstddef>
#include <string_view>

#include "model/properties/refrigerant_coefficients.h"

namespace tarrow {

// Correlation rows fitted to published equations of state by tools/refprops (the rows live in
// generated/fitted_refrigerants.cpp), in the reference state of the program's other rows.

// The fitted row of a refrigerant by its name as written ("R290", "R1234ze(E)", ...); nullptr
// for a name that has none.
const RefrigerantCoeffs* fittedRefrigerantCoeffs(std::string_view name);

// The fitted refrigerants, by position 0 .. count - 1.
std::size_t fittedRefrigerantCount();
std::string_view fittedRefrigerantName(std::size_t i);

}  // namespace tarrow
