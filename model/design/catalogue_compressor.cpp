/*
 * Fits a compressor model to one catalogue rating point. Saturated refrigerant states at the
 * evaporator and condenser temperatures give the pressures, the enthalpies and the mass flow that
 * meets the rated capacity. A loop then recomputes the suction temperature, the isentropic,
 * polytropic and volumetric efficiencies, the swept volume and the motor heat, until two
 * successive suction temperature rises agree. Each failure returns through stop with ok false and
 * a default calibration.
 */
#include "model/design/catalogue_compressor.h"

#include <cmath>
#include <initializer_list>

#include "model/design/compressor_efficiency.h"
#include "model/design/refrigerant_failure_message.h"
#include "model/properties/refrigerant_state.h"

namespace tarrow {
namespace {

constexpr double kZeroCelsius = 273.15;
constexpr double kMotorHeatTolerance = 0.1;  // relative change between two estimates

constexpr const char* kOutOfRange = "Compressor catalogue data out of range: Check data";
constexpr const char* kNotConverged =
    "Compressor motor heat calculation did not converge: Check data";

// The outcome of a stop: ok false, its message, and an all-zero calibration that callers must not
// use.
CompressorCalibrationOutcome stop(std::string message) {
    return {false, std::move(message), {}};
}

// False as soon as any value is NaN or infinite.
bool allFinite(std::initializer_list<double> values) {
    for (double x : values)
        if (!std::isfinite(x))
            return false;
    return true;
}

}  // namespace

CompressorCalibrationOutcome calibrateCompressor(const RefrigerantCoeffs& refrigerant,
                                                 const CompressorRating& r, double dTmotorStart,
                                                 int maxIterations) {
    // Powers, speed and the pressure ratio must be positive for the logarithms and divisions.
    if (!(r.Pel > 0 && r.Pmax > 0 && r.Speed > 0 && r.MechEff > 0 && r.MotorEffMax > 0))
        return stop(kOutOfRange);

    RefrigerantState evap{};
    // Both states are asked for at Te+SH. Only the saturation properties of the condenser state
    // are used, not its superheated ones.
    RefrigerantFailure failure = CalcRefrigerantState(refrigerant, r.Te, r.Te + r.SH, evap);
    if (failure != RefrigerantFailure::None)
        return stop(refrigerantFailureMessage("evaporator saturation temperature", r.Te, failure));
    RefrigerantState cond{};
    failure = CalcRefrigerantState(refrigerant, r.Tc, r.Te + r.SH, cond);
    if (failure != RefrigerantFailure::None)
        return stop(refrigerantFailureMessage("condenser saturation temperature", r.Tc, failure));

    const double Pe = evap.Psat;
    const double h1 = evap.hSup;  // evaporator outlet
    const double Pc = cond.Psat;
    // Subcooled liquid enthalpy as a linear drop from saturation. For example hLiq 250, CpLiq 1.4
    // and SC 5 give 243 kJ/kg.
    const double h3 = cond.hLiq - cond.CpLiq * r.SC;  // condenser outlet
    // If h1 is not above h3, m is zero, negative or NaN, and !(m>0) rejects it.
    const double m = r.Q / (h1 - h3);
    // PR must exceed 1, so that log(PR) in k is positive and not zero.
    const double PR = Pc / Pe;
    if (!(m > 0) || !(PR > 1))
        return stop(kOutOfRange);

    // The motor's part-load efficiency at the rating point does not depend on the iteration.
    CompressorCalibration c;
    c.RefFlo = m;
    // MotorLoad and MotorLF are reciprocals: Pel 8 and Pmax 10 give a load of 0.8 and a factor of
    // 1.25.
    c.MotorLoad = r.Pel / r.Pmax;
    c.MotorEff = compressorMotorEfficiency(r.MotorEffMax, c.MotorLoad);
    c.MotorLF = r.Pmax / r.Pel;
    c.Psuc = Pe;
    c.Pdis = Pc;

    double dTm = dTmotorStart;
    for (int iteration = 0;; ++iteration) {
        if (iteration >= maxIterations)
            return stop(kNotConverged);
        // The suction gas is the evaporator outlet, warmed further by the motor heat estimate of
        // this pass.
        const double Ts = r.Te + r.SH + dTm;
        // Ideal-gas forms: enthalpy and entropy grow with CpVap, and density falls with absolute
        // temperature at the evaporating pressure.
        const double hs = evap.hVap + evap.CpVap * (Ts - r.Te);
        const double ss =
            evap.sVap + evap.CpVap * std::log((Ts + kZeroCelsius) / (r.Te + kZeroCelsius));
        const double rhoS = evap.RhoVap * (r.Te + kZeroCelsius) / (Ts + kZeroCelsius);
        // The temperature at which condenser vapour, raised by CpVap ln(T/Tc), reaches the suction
        // entropy ss.
        const double T2s =
            (r.Tc + kZeroCelsius) * std::exp((ss - cond.sVap) / cond.CpVap) - kZeroCelsius;
        const double h2s = cond.hVap + cond.CpVap * (T2s - r.Tc);
        // From T2s/Ts = PR^((k-1)/k), solved for the exponent k.
        const double k =
            1 / (1 - std::log((T2s + kZeroCelsius) / (Ts + kZeroCelsius)) / std::log(PR));
        const double Wis = m * (h2s - hs);
        // The isentropic work over the shaft power that the electrical input delivers after the
        // motor and the mechanism.
        c.IsenEff = Wis / (r.Pel * r.MechEff * c.MotorEff);
        const double kTerm = (k - 1) / k;
        c.PolyEff = kTerm * std::log(PR) / std::log(1 + (std::pow(PR, kTerm) - 1) / c.IsenEff);
        const double n = 1 / (1 - (k - 1) / (k * c.PolyEff));
        // The catalogue's own clearance law, with 0.96 for the losses without clearance.
        c.VolEff = 0.96 - r.Clearance * (std::pow(PR, 1 / n) - 1);
        // Speed is in rpm, so 60*m/Speed is the mass per revolution; dividing by VolEff and rhoS
        // gives m3 per revolution.
        c.SweptVol = 60 * m / (c.VolEff * rhoS * r.Speed);
        // All the electrical power is taken into the discharge gas.
        c.Tdis = r.Tc + (hs + r.Pel / m - cond.hVap) / cond.CpVap;
        c.ShaftPwr = Wis / (c.IsenEff * r.MechEff);
        c.Tsuc = Ts;
        const double motorHeat = (r.Pel - c.ShaftPwr) * r.HeatToSuction;
        // Only the HeatToSuction share of the motor losses (Pel minus shaft power) warms the
        // suction gas.
        const double dTnew = motorHeat / (evap.CpVap * m);
        if (!allFinite({c.IsenEff, c.PolyEff, c.VolEff, c.SweptVol, c.Tdis, c.ShaftPwr, dTnew}) ||
            !(c.IsenEff > 0))
            return stop(kOutOfRange);
        // Two estimates within 10 % of the newer one; a rise of 0 agrees only with 0.
        const bool agreed = std::fabs(dTm - dTnew) <= kMotorHeatTolerance * std::fabs(dTnew);
        // Assigned before the break, so the newer estimate is the one kept.
        dTm = dTnew;
        if (agreed)
            break;
    }
    // The rise to start from next time: the newer of the two estimates that agreed.
    c.dTmotor = dTm;
    c.OvEff = r.MechEff * c.IsenEff * c.MotorEff;
    return {true, {}, c};
}

}  // namespace tarrow
