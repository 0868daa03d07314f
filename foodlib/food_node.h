#pragma once

namespace tarrow {

// One node of the product: a plane of the slab or a ring of the cylinder.
struct FoodNode {
    double T = 0;         // degC, temperature
    double Tnew = 0;      // degC, temperature at the end of the step being computed
    int bracket = 1;      // table row i >= 1 with T[i-1] < T <= T[i] at the last interpolation
    double k = 0;         // W/(m K), conductivity
    double cp = 0;        // J/(kg K), apparent specific heat
    double rho = 0;       // kg/m3, density, fixed for the whole simulation
    double H = 0;         // J/kg, enthalpy (0 at 0 degC)
    double r = 0;         // m, cylinder only: outer radius of the node's ring
    double ringMass = 0;  // kg per m of length, cylinder only
};

}  // namespace tarrow
