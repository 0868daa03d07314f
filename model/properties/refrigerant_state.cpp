#include "model/properties/refrigerant_state.h"

#include <algorithm>
#include <cmath>

namespace tarrow {
namespace {

constexpr double kZeroCelsius = 273.15;
constexpr double kMaxPlausibleCpLiq = 100.0;  // kJ/(kg K)

// P(x) = a0 + a1 x + a2 x^2 + a3 x^3 + a4 x^4, by Horner's rule.
double polynomial(const std::array<double, 5>& a, double x) {
    return a[0] + x * (a[1] + x * (a[2] + x * (a[3] + x * a[4])));
}

// Saturation pressure in kPa at T in K: ln p = A + B / T + C ln T + D T^2, with lnT = ln T.
double saturationPressure(const std::array<double, 4>& c, double T, double lnT) {
    return std::exp(c[0] + c[1] / T + c[2] * lnT + c[3] * T * T);
}

// The bubble-point and dew-point pressures; a refrigerant that boils at one temperature has one
// curve for both, and its dew pressure is its bubble pressure.
void saturationPressures(const RefrigerantCoeffs& r, double T, double& bubble, double& dew) {
    const double lnT = std::log(T);
    bubble = saturationPressure(r.PsatBubble, T, lnT);
    dew = r.PsatDew == r.PsatBubble ? bubble : saturationPressure(r.PsatDew, T, lnT);
}

// How much of the state a caller needs.
enum class Extent {
    Pressure,   // Psat alone
    Saturated,  // every saturated property, not the three at Tvap
    Full,       // every field
};

// Why a state cannot be computed before any property is evaluated.
RefrigerantFailure checkInputs(const RefrigerantCoeffs& r, double Tsat, double Tvap) {
    if (r.Tcrit <= 0)
        return RefrigerantFailure::NoCoefficients;
    if (!std::isfinite(Tsat) || !std::isfinite(Tvap))
        return RefrigerantFailure::NotANumber;
    if (Tsat >= r.Tcrit - kZeroCelsius)
        return RefrigerantFailure::AtOrAboveCritical;
    return RefrigerantFailure::None;
}

// Watson's latent heat at t (degC) from the latent heat at the reference temperature. It
// vanishes at the critical point; the forward difference of the internal energy may look up to
// 1 K past it, where there is no latent heat either.
double latentHeat(const RefrigerantCoeffs& r, double tc, double t) {
    return r.hfgRef * std::pow(std::max(0.0, (tc - t) / (tc - r.TRef)), r.WatsonN);
}

}  // namespace

std::string_view describeRefrigerantFailure(RefrigerantFailure failure) {
    switch (failure) {
        case RefrigerantFailure::None:
            return "the refrigerant state was computed";
        case RefrigerantFailure::NoCoefficients:
            return "the selected refrigerant has no property data";
        case RefrigerantFailure::NotANumber:
            return "the refrigerant temperature is not a number";
        case RefrigerantFailure::AtOrAboveCritical:
            return "the saturation temperature is at or above the critical temperature of the "
                   "refrigerant";
        case RefrigerantFailure::Implausible:
            return "the refrigerant properties are implausible at this temperature";
    }
    return "the refrigerant state could not be computed";
}

const RefrigerantCoeffs& NoRefrigerantData() {
    static constexpr RefrigerantCoeffs kEmptyRow{};
    return kEmptyRow;
}

const RefrigerantCoeffs& LoadRefrigerantData(RefrigerantId id) {
    const RefrigerantCoeffs* row = refrigerantCoeffs(id);
    return row != nullptr ? *row : NoRefrigerantData();
}

namespace {

// The calculator itself, for the extent the caller needs: each property is computed by the same
// expression whatever the extent, so the values agree to the last bit.
template <Extent X>
RefrigerantFailure evaluateState(const RefrigerantCoeffs& r, double Tsat, double Tvap,
                                 RefrigerantState& s) {
    const RefrigerantFailure failure = checkInputs(r, Tsat, Tvap);
    if (failure != RefrigerantFailure::None)
        return failure;
    const double tc = r.Tcrit - kZeroCelsius;

    const double t = Tsat;
    const double T = t + kZeroCelsius;

    saturationPressures(r, T, s.PsatBubble, s.PsatDew);
    s.Psat = (s.PsatBubble + s.PsatDew) / 2;
    s.CpLiq = polynomial(r.CpLiq, t);
    if constexpr (X != Extent::Pressure) {
        const double tau = std::cbrt(1 - T / r.Tcrit);
        s.RhoLiq = r.RhoCrit * polynomial(r.RhoLiq, tau);

        s.CpVap = polynomial(r.CpVap, t);
        s.hLiq = polynomial(r.hLiq, t);
        s.hfg = latentHeat(r, tc, t);
        s.hVap = s.hLiq + s.hfg;

        s.ZVap = polynomial(r.ZVap, t);
        s.RhoVap = 1000 * s.PsatDew / (s.ZVap * r.Rgas * T);

        s.MuVap = polynomial(r.MuVap, t);
        s.MuLiq = polynomial(r.MuLiq, t);
        s.kVap = polynomial(r.kVap, t);
        s.kLiq = polynomial(r.kLiq, t);

        s.sLiq = polynomial(r.sLiq, t);
        s.sfg = s.hfg / T;
        s.sVap = s.sLiq + s.sfg;

        // Internal energy u = h - p v = h - Z R T; the slope is a forward difference over 1 K.
        const double hVap1 = polynomial(r.hLiq, t + 1) + latentHeat(r, tc, t + 1);
        const double UVap1 = hVap1 - polynomial(r.ZVap, t + 1) * r.Rgas * (T + 1) / 1000;
        s.UVap = s.hVap - s.ZVap * r.Rgas * T / 1000;
        s.ULiq = s.hLiq;
        s.dUVapdT = UVap1 - s.UVap;
        s.dULiqdT = s.CpLiq;
        s.Rgas = r.Rgas;
    }
    if constexpr (X == Extent::Full) {
        // Superheated vapour: the dew pressure and the compressibility of saturated vapour at
        // Tsat.
        const double tv = Tvap;
        const double Tv = tv + kZeroCelsius;
        s.hSup = s.hVap + s.CpVap * (tv - t);
        s.sSup = s.sVap + s.CpVap * std::log(Tv / T);
        s.RhoSup = 1000 * s.PsatDew / (s.ZVap * r.Rgas * Tv);
    }

    if (!(s.CpLiq <= kMaxPlausibleCpLiq))
        return RefrigerantFailure::Implausible;
    return RefrigerantFailure::None;
}

}  // namespace

RefrigerantFailure CalcRefrigerantState(const RefrigerantCoeffs& r, double Tsat, double Tvap,
                                        RefrigerantState& s) {
    return evaluateState<Extent::Full>(r, Tsat, Tvap, s);
}

RefrigerantFailure CalcSaturatedRefrigerantState(const RefrigerantCoeffs& r, double Tsat,
                                                 RefrigerantState& s) {
    return evaluateState<Extent::Saturated>(r, Tsat, 0, s);
}

RefrigerantFailure CalcSaturationPressure(const RefrigerantCoeffs& r, double Tsat, double& Psat) {
    RefrigerantState s{};
    const RefrigerantFailure failure = evaluateState<Extent::Pressure>(r, Tsat, 0, s);
    Psat = s.Psat;
    return failure;
}

}  // namespace tarrow
