#pragma once

#include <array>
#include <cstddef>

#include "model/state/value.h"

namespace tarrow {

// The refrigerant-side pressure-drop coefficients come as one pair, evaporator first.
inline constexpr std::size_t RefDPCoefCount = 2;
inline constexpr std::size_t RefDPEvaporator = 0;
inline constexpr std::size_t RefDPCondenser = 1;

// A fan curve: pressure rise (kPa) = pmax + b V + a V^2 with V the volume flow (m3/s).
struct FanCurve {
    Value pmax;  // kPa, shut-off pressure rise
    Value a;     // kPa/(m3/s)^2, coefficient of V^2
    Value b;     // kPa/(m3/s), coefficient of V
};

// The steady design point of the refrigeration cycle and the component parameters derived from
// it. The design-point calculation overwrites it on each success; the run takes its starting
// point and its component models from it. A calculation that stops early leaves the values it
// has already stored. Temperatures degC, pressures kPa absolute, powers kW, mass flows kg/s.
struct DesignPoint {
    // Working state kept between calculations
    Value FirstPass;  // 1 while the discharge loop is on its first pass: set before a checked
                      // calculation, cleared by every pass that does not converge
    Value RefFlo;     // kg/s, refrigerant mass flow; the line losses of a first pass use the
                      // flow of the previous calculation (none when 0 or empty)
    Value Tdis;       // degC, discharge temperature used for the hot-gas line (iterated)

    // Evaporator and condenser pressures
    Value PeSat;     // kPa, evaporator mean saturation pressure
    Value PevapIn;   // kPa, evaporator refrigerant inlet pressure (shown as a result)
    Value PevapOut;  // kPa, evaporator refrigerant outlet pressure (shown as a result)
    Value PcondIn;   // kPa, condenser refrigerant inlet pressure
    Value PcondOut;  // kPa, condenser refrigerant outlet pressure

    // Liquid side: condenser outlet, suction-line heat exchanger, liquid line, valve
    Value TliqCondOut;  // degC, liquid leaving the condenser (saturation minus subcooling)
    Value hLiqCondOut;  // kJ/kg, liquid enthalpy leaving the condenser
    Value TslhxVapOut;  // degC, vapour leaving the suction-line heat exchanger
    Value TslhxLiqOut;  // degC, liquid leaving the suction-line heat exchanger
    Value Qslhx;        // kW, heat exchanged in the suction-line heat exchanger
    Value QliqLine;     // kW, heat gained by the liquid line
    Value TtevIn;       // degC, liquid at the expansion valve inlet
    Value hEvapIn;      // kJ/kg, enthalpy entering the evaporator (valve outlet)

    // Suction line
    Value TsucLineIn;   // degC, suction line inlet (evaporator outlet vapour)
    Value TsucLineOut;  // degC, suction line outlet
    Value PsucLineIn;   // kPa, suction line inlet
    Value PsucLineOut;  // kPa, suction line outlet
    Value QsucLine;     // kW, heat gained by the suction line

    // Compressor
    Value PcompSuc;         // kPa, compressor suction pressure
    Value TcompSuc;         // degC, compressor suction temperature (after the motor heat)
    Value PdisLine;         // kPa, compressor discharge pressure (first of two copies)
    Value PcompDis;         // kPa, compressor discharge pressure (second copy)
    Value TdisCalc;         // degC, discharge temperature from the compressor energy balance
    Value VolEff;           // -, volumetric efficiency
    Value IsenRatio;        // -, isentropic over polytropic pressure-ratio terms
    Value CompShaftPwr;     // kW, compressor shaft power
    Value CompMotorRating;  // kW, compressor motor rating
    Value CompMotorEff;     // fraction, compressor motor efficiency at the design load
    Value CompPwr;          // kW, compressor electrical input power
    Value CompOvEff;        // fraction, compressor overall efficiency
    Value CompPwrMax;       // kW, compressor power times its motor load factor
    Value CompPwrMax2;      // kW, second copy of the same
    Value COP;              // -, design duty over compressor power

    // Hot-gas line and condenser heat balance
    Value TcondIn;        // degC, gas entering the condenser (end of the hot-gas line)
    Value Qcond;          // kW, condenser heat rejection (shown as a result)
    Value CondAirFlo;     // kg/s, condenser air mass flow
    Value CondAirVolFlo;  // m3/s, condenser air volume flow; given by the condenser catalogue
    Value SubcoolEff;     // -, subcooling over (condensing temp minus condenser air-on temp)

    // Suction-line heat exchanger
    Value EvapDutyScaled;  // kW/K, heat exchanger conductance scaled from the design duty

    // Refrigerant lines: inside diameters, internal volumes, copper wall heat capacities
    Value SucLineDi;       // mm, suction line inside diameter
    Value LiqLineDi;       // mm, liquid line inside diameter
    Value HgLineDi;        // mm, hot-gas line inside diameter
    Value SucLineVol;      // m3, suction line internal volume
    Value LiqLineVol;      // m3, liquid line internal volume
    Value HgLineVol;       // m3, hot-gas line internal volume
    Value SucLineHeatCap;  // kJ/K, suction line wall heat capacity
    Value LiqLineHeatCap;  // kJ/K, liquid line wall heat capacity
    Value HgLineHeatCap;   // kJ/K, hot-gas line wall heat capacity

    // Heat exchanger thermal capacities and refrigerant-side pressure drops
    Value EvapHeatCap;                            // kJ/K, evaporator metal heat capacity
    Value CondHeatCap;                            // kJ/K, condenser metal heat capacity
    std::array<Value, RefDPCoefCount> RefDPCoef;  // kPa kg/m3 per (kg/s)^2, refrigerant-side
                                                  // pressure-drop coefficients, evaporator first

    // Evaporator air side and fan
    Value EvapAirVolFlo;       // m3/s, evaporator design air volume flow
    Value EvapFaceArea;        // m2, evaporator face area; given by the evaporator catalogue
    Value EvapFaceWidth;       // m, evaporator face width
    Value EvapAirLossCoef;     // kPa/((m3/s)^2 kg/m3), evaporator air-side loss coefficient
    Value EvapFanVmax;         // m3/s, evaporator fan free-delivery flow
    Value EvapFanMotorRating;  // kW, evaporator fan motor rating
    Value EvapFanPwr;          // kW, evaporator fan electrical power at the design point
    Value EvapFanPwrMax;       // kW, evaporator fan power times its motor load factor

    // Condenser fan
    Value CondFanVmax;         // m3/s, condenser fan free-delivery flow
    FanCurve CondFanCurve;     // the condenser fan curve
    Value CondFaceArea;        // m2, condenser face area
    Value CondFanMotorRating;  // kW, condenser fan motor rating
    Value CondFanPwr;          // kW, condenser fan electrical power (shown as a result)
    Value CondFanPwrMax;       // kW, condenser fan power times its motor load factor
    Value CondAirLossCoef;     // kPa/((m3/s)^2 kg/m3), condenser air-side loss coefficient

    // Evaporator zones and frost capacity
    Value EvapVol2ph;    // m3, two-phase zone volume (2/3 of the evaporator volume at the end)
    Value EvapVolSh;     // m3, superheat zone volume
    Value EvapUA2ph;     // kW/K per m3 per (m/s)^0.8, two-phase zone heat transfer coefficient
    Value EvapUASh;      // kW/K per m3 per (m/s)^0.8, superheat zone heat transfer coefficient
    Value EvapUA;        // kW/K, evaporator conductance (used when the coil melts frost)
    Value EvapShFactor;  // m3/kW, superheat-zone factor; stands in for a negative zone volume
    Value FrostMassMax;  // kg, ice that fills the free volume of the coil

    // Condenser zones
    Value CondVolCond;  // m3, condensing zone volume
    Value CondVolSub;   // m3, subcooling zone volume (0 with a receiver)
    Value CondMassVap;  // kg, vapour in the condensing zone
    Value CondMassLiq;  // kg, liquid in the subcooling zone
    Value CondUACond;   // kW/K per m3 per (m/s)^0.8, condensing zone heat transfer coefficient
    Value CondUASub;    // kW/K per m3 per (m/s)^0.8, subcooling zone heat transfer coefficient;
                        // kept from an earlier calculation when a receiver is fitted

    // Expansion valve
    Value dPdTe;            // kPa/K, rise of evaporator saturation pressure over 1 K
    Value TevK;             // -, valve flow coefficient
    Value TEVRefFlo;        // kg/s, valve flow at the design point (equals the mass flow)
    Value SuperheatDesign;  // K, design superheat the run starts from
};

}  // namespace tarrow
