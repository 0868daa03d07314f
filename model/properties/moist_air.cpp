#include "model/properties/moist_air.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "model/constants.h"

namespace tarrow {
namespace {

constexpr double kZeroCelsius = 273.15;
constexpr double kMolarMassRatio = 0.622;        // water vapour to dry air
constexpr double kDryAirGasConstant = 287;       // J/(kg K)
constexpr double kVapourGasConstant = 462;       // J/(kg K)
constexpr double kDryAirCp = 1.006;              // kJ/(kg K)
constexpr double kLatentHeatAtZero = 2501;       // kJ/kg
constexpr double kVapourCp = 1.805;              // kJ/(kg K)
constexpr double kPsychrometerCoeff = 0.000666;  // per K

constexpr double kDewPointStart = -100;
constexpr double kDewPointStep = 0.01;
constexpr double kWetBulbStep = 0.0001;
constexpr double kWetBulbTolerance = 0.002;

double humidityRatio(double Pw) {
    return kMolarMassRatio * Pw / (Patm - Pw);
}

double enthalpy(double Tdb, double W) {
    return kDryAirCp * Tdb + W * (kLatentHeatAtZero + kVapourCp * Tdb);
}

double density(double Tdb, double W, double Pw) {
    const double dryAirDensity = 100000 * (Patm - Pw) / (kDryAirGasConstant * (Tdb + kZeroCelsius));
    return (1 + W) * dryAirDensity;
}

// A grid of trial temperatures start + k * step, k = 0, 1, 2, ...
struct TrialGrid {
    double start;
    double step;
    double at(std::int64_t k) const { return start + static_cast<double>(k) * step; }

    // The first k whose trial temperature lies above limit: where a stepwise search that runs
    // while the trial temperature is at most limit comes to rest when no trial succeeds.
    std::int64_t firstAbove(double limit) const {
        if (!(limit >= start))
            return 0;
        auto k = static_cast<std::int64_t>(std::floor((limit - start) / step));
        while (k > 0 && at(k) > limit)
            --k;
        while (at(k) <= limit)
            ++k;
        return k;
    }

    // The first k in [0, end) for which the test holds, end when none does; the test must hold
    // from some k on (a monotone test), which lets bisection find the same k as a stepwise scan.
    template <typename Test>
    std::int64_t firstWhere(std::int64_t end, Test test) const {
        std::int64_t lo = 0;
        std::int64_t hi = end;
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
};

// Trial temperatures beyond which a search would not end in reasonable time; no air state of
// a cold store or of the outdoors comes near them.
constexpr double kSearchLimit = 1.0e6;

}  // namespace

double SatVapourPressure(double t) {
    const double T = t + kZeroCelsius;
    double lnPws;
    if (t <= 0) {
        lnPws = -5674.5359 / T - 0.51523058 - 0.009677843 * T + 6.2215701e-7 * T * T +
                2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
    } else {
        lnPws = -5800.2206 / T - 5.516256 - 0.048640239 * T + 4.1764768e-5 * T * T -
                1.4452093e-8 * T * T * T + 6.5459673 * std::log(T);
    }
    return std::exp(lnPws) / 100;
}

double dewPointSearch(double Tdb, double Pw) {
    if (!std::isfinite(Tdb) || std::fabs(Tdb) > kSearchLimit || std::isnan(Pw))
        return std::numeric_limits<double>::quiet_NaN();
    const TrialGrid grid{kDewPointStart, kDewPointStep};
    // The saturation pressure rises with temperature, so the test holds from some trial on.
    const std::int64_t end = grid.firstAbove(Tdb);
    return grid.at(grid.firstWhere(end, [Pw](double td) { return SatVapourPressure(td) >= Pw; }));
}

double wetBulbSearch(double Tdb, double Tdp, double Pw) {
    if (!std::isfinite(Tdb) || !std::isfinite(Tdp) || std::fabs(Tdb) > kSearchLimit ||
        std::fabs(Tdp) > kSearchLimit || std::isnan(Pw))
        return std::numeric_limits<double>::quiet_NaN();
    const TrialGrid grid{Tdp, kWetBulbStep};
    // Psychrometer estimate minus trial: it falls as the trial temperature rises.
    const auto excess = [&](double tw) {
        return Tdb - (SatVapourPressure(tw) - Pw) / (kPsychrometerCoeff * Patm) - tw;
    };
    const std::int64_t end = grid.firstAbove(Tdb);
    // The stepwise scan stops at the first trial inside the band |excess| <= tolerance. As the
    // excess falls, that is the first trial with excess <= tolerance, unless that trial has
    // already fallen through the whole band, in which case no trial succeeds.
    const std::int64_t k =
        grid.firstWhere(end, [&](double tw) { return excess(tw) <= kWetBulbTolerance; });
    if (k < end && excess(grid.at(k)) >= -kWetBulbTolerance)
        return grid.at(k);
    return grid.at(end);
}

AirProps MoistAirProps(double Tdb, double RH) {
    AirProps air;
    air.Pw = SatVapourPressure(Tdb) * RH;
    air.W = humidityRatio(air.Pw);
    air.hAir = enthalpy(Tdb, air.W);
    air.RhoAir = density(Tdb, air.W, air.Pw);
    return air;
}

AirState MoistAirState(double Tdb, double RH) {
    const AirProps props = MoistAirProps(Tdb, RH);
    AirState air;
    air.Pw = props.Pw;
    air.W = props.W;
    air.hAir = props.hAir;
    air.RhoAir = props.RhoAir;
    air.Tdp = dewPointSearch(Tdb, air.Pw);
    air.Twb = RH == 1 ? Tdb : wetBulbSearch(Tdb, air.Tdp, air.Pw);
    return air;
}

SaturatedAir SaturatedAirProps(double t) {
    SaturatedAir air;
    const double p = SatVapourPressure(t);
    air.WSat = kMolarMassRatio * p / (1.01325 - p);
    air.hSat = enthalpy(t, air.WSat);
    const double mixtureGasConstant =
        (kVapourGasConstant * air.WSat + kDryAirGasConstant) / (1 + air.WSat);
    air.RhoSat = 101325 / (mixtureGasConstant * (t + kZeroCelsius));
    return air;
}

}  // namespace tarrow
