#include "model/weather/daily_oat.h"

#include <cmath>

#include "model/constants.h"

namespace tarrow {

double DailyOAT(double hour, double tmax, double range) {
    // The program's ten-digit pi, so 21:00 lies a few nanokelvin off the exact mid value.
    return tmax - (1 - std::sin((hour - 9) * PiConst / 12)) * range / 2;
}

}  // namespace tarrow
