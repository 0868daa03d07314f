#pragma once

#include "model/run/plant_work.h"
#include "model/state/design_data.h"
#include "model/state/run_state.h"

namespace tarrow {

// Pressure drop and conductance of a refrigerant line carrying a flow.
struct LineLosses {
    double dP;  // kPa
    double UA;  // kW/K, line to its surroundings
};

// What the line routines need of a line's dimensions (outside diameter and insulation from
// the line's record, inside diameter in mm), worked out once for a plant step.
PlantLine plantLine(const RefLine& line, double insideDiameterMm);

// Gives the plant step its three lines.
void preparePlantLines(const DesignData& design, PlantWork& work);

// The losses of a line for a mass flow, with the fluid's viscosity (Pa s), density and
// conductivity. A line without flow has no friction loss; its conductance does not depend on
// the flow.
LineLosses lineLosses(const PlantLine& line, double massFlow, double viscosity, double density,
                      double conductivity);

// Outlet temperature of a line after one sub-step, the line being one node of heat capacity
// Cn (kJ/K) fed at Tin with the flow capacity rate cpm (kW/K) and exchanging through UA with
// the ambient.
double lineNodeOutlet(double Tout, double Tin, double ambientTemp, double cpm, double UA,
                      double Cn);

// The suction line, evaporator outlet to compressor: pressure drop, heat gain and the new
// outlet temperature.
void suctionLineStep(RunState& run, const DesignData& design, PlantWork& work);

// The hot-gas line, compressor to condenser: discharge-line pressure, condenser inlet gas
// temperature and enthalpy.
void hotGasLineStep(RunState& run, const DesignData& design, PlantWork& work);

// The liquid line, condenser to expansion valve: valve inlet pressure and temperature and the
// enthalpy entering the evaporator.
void liquidLineStep(RunState& run, const DesignData& design, PlantWork& work);

}  // namespace tarrow
