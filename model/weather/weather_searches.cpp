#include "model/weather/weather_searches.h"

#include <cmath>
#include <cstdint>

#include "model/constants.h"
#include "model/weather/sat_press_bar.h"

namespace tarrow {
namespace {

constexpr double kSearchStart = -10;

// Limits beyond which a scan would not end in reasonable time; no outdoor air comes near them.
constexpr double kSearchLimit = 1.0e6;

// The trial temperatures start + k * step, k = 0, 1, 2, ..., of a stepwise search.
struct TrialGrid {
    double start;
    double step;

    double at(std::int64_t k) const { return start + static_cast<double>(k) * step; }

    // The first k whose trial temperature lies above limit: where a scan that runs while the
    // trial is at most limit comes to rest when no trial passes.
    std::int64_t firstAbove(double limit) const {
        if (!(limit >= start))
            return 0;
        if (limit > kSearchLimit)
            limit = kSearchLimit;
        auto k = static_cast<std::int64_t>(std::floor((limit - start) / step));
        while (k > 0 && at(k) > limit)
            --k;
        while (at(k) <= limit)
            ++k;
        return k;
    }

    // The first k in [lo, hi) for which a test holds, hi when none does. The test must fail
    // and then hold (monotone over the range), so bisection meets the same k as a scan.
    template <typename Test>
    std::int64_t firstWhere(std::int64_t lo, std::int64_t hi, Test test) const {
        while (lo < hi) {
            const std::int64_t mid = lo + (hi - lo) / 2;
            if (test(at(mid))) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        return lo;
    }

    // A scan for the first trial up to limit whose deviation lies inside a band around 0. The
    // deviation falls as the trial temperature rises on either side of 0 degC, where the
    // saturation formula changes and may jump; so each side is searched on its own. On one
    // side the first trial that has reached the band (`reached`) is the first inside it
    // (`inside`) unless it has already fallen through the whole band, and then no later trial
    // of that side is inside either.
    template <typename Reached, typename Inside>
    double scan(double limit, Reached reached, Inside inside) const {
        const std::int64_t end = firstAbove(limit);
        const std::int64_t firstWater = firstWhere(0, end, [](double t) { return t >= 0; });
        const std::int64_t sides[][2] = {{0, firstWater}, {firstWater, end}};
        for (const auto& side : sides) {
            const std::int64_t k = firstWhere(side[0], side[1], reached);
            if (k < side[1] && inside(at(k)))
                return at(k);
        }
        return at(end);
    }
};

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
