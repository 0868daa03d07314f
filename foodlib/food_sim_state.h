#pragma once

#include <vector>

#include "foodlib/food_node.h"
#include "foodlib/food_properties.h"

namespace tarrow {

// Nodes of a slab (top surface to bottom surface) and of a cylinder (centre to surface).
inline constexpr int kSlabNodeCount = 11;
inline constexpr int kCylinderNodeCount = 10;

// Heat taken from the product, per step and accumulated since the first call.
struct FoodFluxes {
    double Q = 0;           // heat through the surfaces in the step, J/m2 (slab) or J/m (cylinder)
    double qs = 0;          // sensible heat of the step, J/kg
    double ql = 0;          // latent heat of the step, J/kg (surface evaporation not computed)
    double qt = 0;          // total heat of the step, J/kg
    double totalRate = 0;   // W/kg
    double latentRate = 0;  // W/kg
    double sensibleRate = 0;  // W/kg
    double Ss = 0;            // cumulative sensible heat, kJ/kg
    double Sl = 0;            // cumulative latent heat, kJ/kg
    double St = 0;            // cumulative total heat removed, kJ/kg
    double Mt = 0;            // cumulative moisture loss, kg/kg
};

// One product being cooled, from the first call of its simulation to the last.
struct FoodSimState {
    int geometry = kSlab;
    int nodeCount = kSlabNodeCount;
    std::vector<FoodNode> nodes;
    PropertyTable table;
    double L = 0;                  // m, slab thickness or cylinder diameter
    double dx = 0;                 // m, node spacing
    double hTop = 0, hBottom = 0;  // W/(m2 K)
    double kmTop = 0, kmBottom = 0, awTop = 0, awBottom = 0;
    double mass = 0;          // kg per m2 of slab surface or per m of cylinder length
    double TeqProd = 0;       // degC, equalised temperature
    double HeqProd = 0;       // J/kg, equalised enthalpy
    double HeqStart = 0;      // J/kg, equalised enthalpy at time 0
    double dHeq = 0;          // J/kg, HeqStart - HeqProd
    double time = 0;          // s, model time since the first call
    long long stepCount = 0;  // steps since the first call; time is stepCount * dt
    double dt = 0;            // s, integration step, fixed at the first call
    double dt0 = 0;           // s, the step's upper bound, a tenth of the first call interval
    double callInterval = 0;  // s, P of the present call
    int callNumber = 0;
    double Ta = 0;  // degC, air temperature of the present call
    double RH = 0;  // %, air relative humidity of the present call
    FoodFluxes flux;
};

}  // namespace tarrow
