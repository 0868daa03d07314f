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

// What the two line routines derive from a line's dimensions alone, for a line that carries a
// new flow many times over (the plant's sub-steps): worked out once, lineDP and
// laminarLineConductance give the same numbers to the last bit as LineDP and LineHeatGain.
struct LineFlowTerms {
    double Di;             // m, inside diameter
    double L;              // m, length
    double bends;          // count of bends
    double area;           // m2, flow area
    double roughnessTerm;  // 1/m, the friction fit's 0.03 / Di
};

struct LineWallTerms {
    double ri;              // m, tube inside radius
    double insideFilmArea;  // m2, 2 pi ri L, the inside film's area
    double outsideFilm;     // K/W, outside film resistance
    double insulation;      // K/W, insulation resistance
    double tubeWall;        // K/W, tube wall resistance
};

// Di and L in m, as for LineDP.
LineFlowTerms lineFlowTerms(double Di, double L, double bends);
// L, ri, rins and ro in m, as for LineHeatGain.
LineWallTerms lineWallTerms(double L, double ri, double rins, double ro);

// LineDP of a line whose flow terms are known.
LinePressureDrop lineDP(const LineFlowTerms& line, double massFlow, double viscosity,
                        double density);

// LineHeatGain's Conductance (W/K) with the laminar inside film, for a fluid of conductivity k.
double laminarLineConductance(const LineWallTerms& line, double k);

}  // namespace tarrow
