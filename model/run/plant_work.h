#pragma once

#include <cmath>
#include <limits>

#include "model/properties/moist_air.h"
#include "model/properties/refrigerant_lines.h"
#include "model/properties/refrigerant_state.h"

namespace tarrow {

// What the line routines derive from one refrigerant line's dimensions.
struct PlantLine {
    LineFlowTerms flow;
    LineWallTerms wall;
};

// x^0.8 of a face velocity, kept for the next sub-step: a fan at a steady speed gives the same
// velocity sub-step after sub-step, and the power is then not evaluated again.
class FacePower08 {
public:
    double of(double x) {
        if (!(x == x_)) {
            x_ = x;
            power_ = std::pow(x, 0.8);
        }
        return power_;
    }

private:
    double x_ = std::numeric_limits<double>::quiet_NaN();
    double power_ = 0.0;
};

// The working values that the parts of one plant step hand to one another. They live for one
// step (or one sub-step) only, so they are kept here rather than in the run's state; nothing in
// it allocates.
struct PlantWork {
    // Marks a value computed once per sub-step as not yet computed.
    static constexpr double NotComputed = std::numeric_limits<double>::quiet_NaN();

    // --- Fixed for the whole step (the store air and the plant description do not change
    // while the plant steps); SystemStep works them out before the first sub-step ---
    AirProps AirOn{};            // moist air entering the coil: the store air
    double EvapFaceVel08 = 0.0;  // (m/s)^0.8, design face velocity to the power 0.8
    PlantLine SuctionLine{};     // the three lines, from the plant description
    double TevDecay = 0.0;       // -, the expansion valve's flow lag over one sub-step
    double EvapFanCurveA = 0.0;  // kPa/(m3/s)^2, evaporator fan curve through its design point
    double EvapFanCurveB = 0.0;  // kPa/(m3/s)
    double EvapFanPmax = 0.0;    // kPa, the curve's shut-off pressure
    FacePower08 CondFace08;      // condenser face velocity to the power 0.8, last evaluated
    FacePower08 EvapFace08;      // evaporator face velocity to the power 0.8, last evaluated
    PlantLine HotGasLine{};
    PlantLine LiquidLine{};

    // --- Carried from sub-step to sub-step, starting afresh with every step ---
    double Qsh = 0.0;  // kW, superheat-zone duty, kept while the zone's two capacity rates
                       // are equal
    double Qc = 0.0;   // kW, net heat into a coil defrosted with its fan stopped, kept while
                       // ice is left on a coil above 0 degC
    bool TliqCondOutNewSet = false;   // a running sub-step of this step has computed it
    double TliqCondOutNew = 0.0;      // degC, condenser outlet liquid of the last running
                                      // sub-step
    bool SuperheatNowNewSet = false;  // a running sub-step of this step has computed it
    double SuperheatNowNew = 0.0;     // K, suction superheat of the last running sub-step

    // --- Values of the current sub-step ---
    bool FirstOfRun = false;  // the first sub-step of the run: the lines start from their
                              // steady outlet temperatures
    RefrigerantState E{};     // refrigerant at the evaporator saturation temperature
    RefrigerantState C{};     // refrigerant at the condenser saturation temperature
    double RE = 0.0;          // kJ/(kg K), gas constant (the same for both states)
    double CvE = 0.0;         // kJ/(kg K), evaporator vapour specific heat at constant volume
    double PeIn = 0.0;        // kPa, evaporator refrigerant inlet pressure
    double PeOut = 0.0;       // kPa, evaporator refrigerant outlet pressure
    double Tsuc = 0.0;        // degC, vapour leaving the evaporator
    double hEvapOut = 0.0;    // kJ/kg, enthalpy of the vapour leaving the evaporator
    double rhoC = 0.0;        // kg/m3, condenser mean two-phase density
    double hOn = 0.0;         // kJ/kg, enthalpy of the air entering the coil
    double WOn = 0.0;         // kg/kg, humidity ratio of the air entering the coil
    double v08 = 0.0;         // (m/s)^0.8, evaporator face velocity to the power 0.8
    double w08 = 0.0;         // (m/s)^0.8, condenser face velocity to the power 0.8
    double hCondIn = 0.0;     // kJ/kg, enthalpy of the gas entering the condenser
    double PtevIn = 0.0;      // kPa, liquid pressure at the expansion valve inlet
    double cpE = 0.0;         // kJ/(kg K), effective specific heat of the air on the wet coil
    double hSatE = 0.0;       // kJ/kg, saturated air at the evaporator temperature
    double Q2ph = 0.0;        // kW, two-phase zone duty
    AirProps AirOff{};        // air at AirOffTemp and the store's relative humidity
    double AirOffTemp = NotComputed;  // degC, temperature of AirOff
    AirProps SatE{};                  // saturated air at SatETemp
    double SatETemp = NotComputed;    // degC, temperature of SatE
    double Qmelt = 0.0;               // kW, heat taken by melting frost
    double Qfrost = 0.0;              // kW, heat released by forming frost

    // --- New values of the sub-step, taking effect together at its end ---
    double TeSatNew = 0.0;
    double TcSatNew = 0.0;
    double TEVRefFloNew = 0.0;
    double QevapNew = 0.0;
    double TsucLineOutNowNew = 0.0;
    double TtevInNew = 0.0;
    double TcondInNew = 0.0;
};

}  // namespace tarrow
