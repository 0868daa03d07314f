#pragma once

#include <array>

#include "model/properties/refrigerant_id.h"

namespace tarrow {

// The correlation coefficients of one refrigerant. Polynomials P(x) = a0 + a1 x + ... + a4 x^4
// list a0 first and take t in degC, except RhoLiq, which takes tau = (1 - T / Tcrit)^(1/3) and
// gives multiples of RhoCrit.
struct RefrigerantCoeffs {
    std::array<double, 4> PsatBubble;  // A, B, C, D of ln p = A + B/T + C ln T + D T^2 (kPa, K)
    std::array<double, 4> PsatDew;     // the same at the dew point (vapour side)
    std::array<double, 5> hLiq;        // saturated liquid enthalpy, kJ/kg
    std::array<double, 5> ZVap;        // saturated vapour compressibility factor
    std::array<double, 5> RhoLiq;      // saturated liquid density, multiples of RhoCrit
    std::array<double, 5> CpLiq;       // liquid specific heat, kJ/(kg K)
    std::array<double, 5> CpVap;       // vapour specific heat, kJ/(kg K)
    std::array<double, 5> sLiq;        // saturated liquid entropy, kJ/(kg K)
    std::array<double, 5> MuLiq;       // liquid dynamic viscosity, 1e-6 Pa s
    std::array<double, 5> MuVap;       // vapour dynamic viscosity, 1e-6 Pa s
    std::array<double, 5> kLiq;        // liquid thermal conductivity, W/(m K)
    std::array<double, 5> kVap;        // vapour thermal conductivity, W/(m K)
    double Rgas;                       // specific gas constant, J/(kg K)
    double Tcrit;                      // critical temperature, K
    double RhoCrit;                    // critical density, kg/m3
    double hfgRef;                     // latent heat at TRef, kJ/kg (Watson form)
    double WatsonN;                    // Watson exponent
    double TRef;                       // reference temperature of hfgRef, degC
};

// The coefficients of a refrigerant: the program's own rows for R404A, R407C, R717, R134a and R22,
// the rows fitted to equations of state (fitted_refrigerants.h) for the others.
const RefrigerantCoeffs* refrigerantCoeffs(RefrigerantId id);

}  // namespace tarrow
