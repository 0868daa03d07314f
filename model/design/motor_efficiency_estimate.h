#pragma once

namespace tarrow {

// The maximum efficiency to expect of an electric motor of the given rating (kW), for a
// catalogue entry that does not state it: larger motors are more efficient.
double estimateMotorEffMax(double ratingKW);

}  // namespace tarrow
