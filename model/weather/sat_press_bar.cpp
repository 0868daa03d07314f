/*
 * Evaluates the saturation vapour pressure from log10 fits in absolute temperature; below 0 degC
 * the two-argument form switches to an ice fit divided by 1000.
 */
#include "model/weather/sat_press_bar.h"

#include <cmath>

namespace tarrow {

double SatPressBar(double t) {
    const double T = t + 273.16;
    return std::pow(10.0, 28.59051 - 8.2 * std::log10(T) + 0.0024804 * T - 3142.31 / T);
}

double SatPressBar(double t, double Toff) {
    if (t >= 0)
        return SatPressBar(t);
    const double T = t + Toff;
    return std::pow(10.0, 10.5380997 - 2663.91 / T) / 1000;
}

}  // namespace tarrow
