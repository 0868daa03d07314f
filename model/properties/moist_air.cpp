/*
 * Derives moist-air properties from dry bulb and relative humidity: saturation pressure times RH
 * gives the vapour pressure, which in turn gives the humidity ratio, enthalpy and density.
 * MoistAirState then adds the dew point and the wet bulb by stepwise TrialGrid scans. The wet-bulb
 * scan starts at the dew point, so the dew-point search has to run first.
 */
#include "model/properties/moist_air.h"

#include <cmath>
#include <limits>

#include "model/constants.h"
#include "model/properties/trial_grid.h"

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
    // The dry air's density comes from its own partial pressure, Patm − Pw, and (1 + W) adds the
    // vapour carried with each kilogram of it.
    const double dryAirDensity = 100000 * (Patm - Pw) / (kDryAirGasConstant * (Tdb + kZeroCelsius));
    return (1 + W) * dryAirDensity;
}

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
    // Non-finite or out-of-range inputs return NaN without any scan.
    if (!std::isfinite(Tdb) || std::fabs(Tdb) > TrialGrid::kSearchLimit || std::isnan(Pw))
        return std::numeric_limits<double>::quiet_NaN();
    // Saturation pressure rises with temperature, so the first trial at which it reaches Pw is the
    // dew point. The same test serves as both predicates of the scan.
    const auto saturated = [Pw](double td) { return SatVapourPressure(td) >= Pw; };
    return TrialGrid{kDewPointStart, kDewPointStep}.scan(Tdb, saturated, saturated);
}

double wetBulbSearch(double Tdb, double Tdp, double Pw) {
    if (!std::isfinite(Tdb) || !std::isfinite(Tdp) || std::fabs(Tdb) > TrialGrid::kSearchLimit ||
        std::fabs(Tdp) > TrialGrid::kSearchLimit || std::isnan(Pw))
        return std::numeric_limits<double>::quiet_NaN();
    // Psychrometer estimate minus trial: it falls as the trial temperature rises.
    const auto excess = [&](double tw) {
        // This rearranges Pw = Psat(tw) − kPsychrometerCoeff · Patm · (Tdb − tw): it is the dry
        // bulb implied by this trial minus the trial itself, which is zero at the wet bulb.
        return Tdb - (SatVapourPressure(tw) - Pw) / (kPsychrometerCoeff * Patm) - tw;
    };
    // The wet bulb lies between dew point and dry bulb, hence the start at Tdp. The first
    // predicate marks where the excess has fallen to the tolerance, and the second accepts a trial
    // only within the tolerance of zero.
    return TrialGrid{Tdp, kWetBulbStep}.scan(
        Tdb, [&](double tw) { return excess(tw) <= kWetBulbTolerance; },
        [&](double tw) { return std::fabs(excess(tw)) <= kWetBulbTolerance; });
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
    // In saturated air the wet bulb equals the dry bulb, so RH of exactly 1 skips the search.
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
