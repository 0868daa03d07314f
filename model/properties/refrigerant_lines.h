#pragma once

namespace tarrow {

// Pressure drop of refrigerant flowing in a line.
struct LinePressureDrop {
    double dP;  // pressure drop, kPa
    double Re;  // Reynolds number
};

// massFlow in kg/s; outsideDiameter (unused), Di and L in m; every bend costs one velocity
// head; viscosity in Pa s; density in kg/m3. The flow, diameter and density must not be 0.
LinePressureDrop LineDP(double massFlow, double outsideDiameter, double Di, double L, double bends,
                        double viscosity, double density);

// Heat a line picks up from its surroundings through the inside film, the tube wall, the
// insulation and the outside film.
struct LineHeat {
    double Q;            // heat gained by the fluid, W (negative when the fluid is warmer)
    double Conductance;  // overall conductance of the line, W/K
    double dT;           // temperature rise of the fluid, K
};

// massFlow in kg/s; cp in kJ/(kg K); L, ri (tube inside radius), rins (insulation outside
// radius) and ro (tube outside radius) in m; temperatures in degC; viscosity in Pa s; k in
// W/(m K). Re <= 2000 (every caller passes 0) takes the laminar inside film coefficient.
LineHeat LineHeatGain(double massFlow, double cp, double L, double ri, double rins, double ro,
                      double fluidTemp, double ambientTemp, double Re, double viscosity, double k);

}  // namespace tarrow
