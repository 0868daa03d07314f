#pragma once

#include <string_view>

#include "model/properties/refrigerant_coefficients.h"

namespace tarrow {

// Saturated and superheated properties of the active refrigerant at a saturation temperature
// Tsat and a vapour temperature Tvap. The field order is the calculator's positional order.
struct RefrigerantState {
    double Psat;        // mean saturation pressure (bubble + dew) / 2, kPa
    double PsatBubble;  // bubble-point pressure, kPa
    double PsatDew;     // dew-point pressure, kPa
    double CpLiq;       // liquid specific heat, kJ/(kg K)
    double CpVap;       // vapour specific heat, kJ/(kg K)
    double hLiq;        // saturated liquid enthalpy, kJ/kg
    double hfg;         // latent heat, kJ/kg
    double hVap;        // saturated vapour enthalpy, kJ/kg
    double hSup;        // vapour enthalpy at Tvap, kJ/kg
    double ZVap;        // saturated vapour compressibility factor
    double RhoLiq;      // saturated liquid density, kg/m3
    double RhoVap;      // saturated vapour density, kg/m3
    double RhoSup;      // vapour density at Tvap, kg/m3
    double sLiq;        // saturated liquid entropy, kJ/(kg K)
    double sfg;         // entropy of vaporisation, kJ/(kg K)
    double sVap;        // saturated vapour entropy, kJ/(kg K)
    double sSup;        // vapour entropy at Tvap, kJ/(kg K)
    double MuLiq;       // liquid viscosity, 1e-6 Pa s
    double MuVap;       // vapour viscosity, 1e-6 Pa s
    double kLiq;        // liquid thermal conductivity, W/(m K)
    double kVap;        // vapour thermal conductivity, W/(m K)
    double dUVapdT;     // rise of saturated vapour internal energy for 1 K of Tsat, kJ/(kg K)
    double dULiqdT;     // rise of liquid internal energy per kelvin (= CpLiq), kJ/(kg K)
    double UVap;        // saturated vapour internal energy, kJ/kg
    double ULiq;        // liquid internal energy (= hLiq), kJ/kg
    double Rgas;        // specific gas constant, J/(kg K)
};

// Why a refrigerant state could not be computed.
enum class RefrigerantFailure {
    None,
    NoCoefficients,     // a reserved refrigerant: there is no correlation to evaluate
    NotANumber,         // Tsat or Tvap is not a finite temperature
    AtOrAboveCritical,  // Tsat at or above the critical temperature: no liquid, no latent heat
    Implausible,        // the fits give a liquid specific heat above 100 kJ/(kg K)
};

// A sentence for a message box: "... is at or above the critical temperature ...".
std::string_view describeRefrigerantFailure(RefrigerantFailure failure);

// The coefficient row that becomes active when a refrigerant is selected.
const RefrigerantCoeffs& LoadRefrigerantData(RefrigerantId id);

// The empty row (all zero) of a code that names no refrigerant: every state calculation with it
// fails with NoCoefficients.
const RefrigerantCoeffs& NoRefrigerantData();

// Evaluates every property in closed form (no iteration, no allocation). On failure the state
// holds no usable values and the caller must not go on with it.
[[nodiscard]] RefrigerantFailure CalcRefrigerantState(const RefrigerantCoeffs& refrigerant,
                                                      double Tsat, double Tvap,
                                                      RefrigerantState& state);

// The saturated properties at Tsat alone: every field but hSup, RhoSup and sSup (left as they
// were), each the same to the last bit as CalcRefrigerantState gives it, with the same failures.
// For the plant's evaporator and condenser, which need no superheated state.
[[nodiscard]] RefrigerantFailure CalcSaturatedRefrigerantState(const RefrigerantCoeffs& refrigerant,
                                                               double Tsat,
                                                               RefrigerantState& state);

// The mean saturation pressure Psat at Tsat alone, the same to the last bit as
// CalcRefrigerantState gives it, with the same failures (Psat is not usable on failure). For the
// expansion valve's bulb, which needs no other property.
[[nodiscard]] RefrigerantFailure CalcSaturationPressure(const RefrigerantCoeffs& refrigerant,
                                                        double Tsat, double& Psat);

}  // namespace tarrow
