#include "model/weather/weather_searches.h"

#include <cmath>

#include "model/constants.h"
#include "model/properties/trial_grid.h"
#include "model/weather/sat_press_bar.h"

namespace tarrow {
namespace {

constexpr double kSearchStart = -10;

// A wet-bulb search: the psychrometer equation tw' = t - (e(tw) - pv) / (coeff * Patm) solved
// for tw' = tw within the tolerance.
double wetBulbScan(double t, double pv, double step, double coeff, double tolerance) {
    const auto excess = [=](double tw) {
        const double e = SatPressBar(tw, kWetBulbToff);
        const double twEstimate = t - (e - pv) / (coeff * Patm);
        return twEstimate - tw;
    };
    return TrialGrid{kSearchStart, step}.scan(
        t, [&](double tw) { return excess(tw) <= tolerance; },
        [&](double tw) { return std::fabs(excess(tw)) <= tolerance; });
}

}  // namespace

double designDayDewPoint(double tmax, double pv) {
    // The difference in Pa (1e5 times the difference in bar).
    const auto deviation = [pv](double td) {
        return (pv - SatPressBar(td, kDewPointToff)) * 100000;
    };
    return TrialGrid{kSearchStart, 0.0001}.scan(
        tmax, [&](double td) { return deviation(td) < 0.05; },
        [&](double td) { return std::fabs(deviation(td)) < 0.05; });
}

double midnightWetBulb(double t, double pv) {
    return wetBulbScan(t, pv, 0.001, 0.000666, 0.01);
}

double profileWetBulb(double t, double pv) {
    return wetBulbScan(t, pv, 0.01, 0.00072, 0.1);
}

}  // namespace tarrow
