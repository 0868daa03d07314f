#pragma once

namespace tarrow {

// The daily cycle of an outdoor temperature: a sine through the day with its minimum
// tmax - range at 03:00 and its maximum tmax at 15:00 (tmax - range / 2 at 09:00 and 21:00).
// hour is the time of day in hours, 0 to 24. The run uses the same cycle for the outdoor air and
// for the outside of every store surface.
double DailyOAT(double hour, double tmax, double range);

}  // namespace tarrow
