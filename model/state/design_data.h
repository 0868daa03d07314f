#pragma once

#include "model/state/control_settings.h"
#include "model/state/design_point.h"
#include "model/state/value.h"

namespace tarrow {

// One refrigerant line of the plant.
struct RefLine {
    Value Len;    // m, length
    Value Dia;    // mm, outside diameter (raised to a standard tube size by the design point)
    Value Bends;  // count of bends
    Value Ins;    // mm, insulation thickness
};

// The refrigeration plant as the user describes it on the design screen, with its control
// settings, the design point solved from it and the catalogue entries that calibrate it.
// Fractions are held as fractions (the screens and the set-up file show percent); heat exchanger
// volumes are held in m3 (shown in litres). Typed values keep the text the user typed.
struct DesignData {
    // Evaporator: performance
    Value EvapDuty;     // kW, dry-air cooling duty; a result when the compressor is from its
                        // catalogue
    Value EvapAirOnT;   // degC, air-on dry-bulb temperature
    Value EvapAirOnRH;  // %, air-on relative humidity (held in percent, unlike the fractions)
    Value TeSatDesign;  // degC, refrigerant saturation temperature
    Value EvapEff;      // -, heat exchange effectiveness
    Value Superheat;    // K, degrees of superheat at the outlet
    Value EvapRefDP;    // K, refrigerant-side pressure loss as a saturation temperature drop
    Value EvapAirDP;    // kPa, air-side pressure loss
    Value EvapFaceVel;  // m/s, air-on face velocity
    // Evaporator: fan
    Value EvapFanAeroEffMax;   // fraction, fan maximum aerodynamic efficiency
    Value EvapFanPctPressure;  // fraction, design pressure rise over the fan's maximum
    Value EvapFanPctFlow;      // fraction, design volume flow over the fan's maximum
    Value EvapFanPctSpeed;     // fraction, fan speed over its maximum
    Value EvapFanMotorLF;      // -, fan motor load factor
    Value EvapFanMotorEffMax;  // fraction, fan motor maximum efficiency
    // Evaporator: physical
    Value EvapFaceHeight;  // m, face height
    Value EvapCoilDepth;   // m, coil depth
    Value EvapFinsPerM;    // 1/m, fins per metre
    Value EvapDryMass;     // kg, dry mass
    Value EvapDryVol;      // m3, internal (dry) volume

    // Compressor
    Value CompSpeedRpm;       // rpm, design speed
    Value CompSpeedPct;       // fraction, speed percentage (takes no part in the design point)
    Value CompClearance;      // fraction, clearance volume
    Value CompPolyEff;        // fraction, polytropic efficiency
    Value CompMechEff;        // fraction, mechanical efficiency
    Value CompMotorEffMax;    // fraction, motor maximum efficiency
    Value CompMotorLF;        // -, motor maximum load factor
    Value CompHeatToSuction;  // fraction of the motor heat absorbed by the suction gas
    Value CompSweptVol;       // m3 per revolution, swept volume; an input from the compressor
                              // catalogue, otherwise computed by the design point

    // Condenser: performance
    Value CondAirOnT;   // degC, air-on temperature
    Value CondFaceVel;  // m/s, air-on face velocity
    Value TcSatDesign;  // degC, refrigerant saturation temperature
    Value CondEff;      // -, heat exchange effectiveness
    Value Subcool;      // K, degrees of subcooling at the outlet
    Value CondAirDP;    // kPa, air-side pressure loss
    Value CondRefDP;    // K, refrigerant-side pressure loss as a saturation temperature drop
    // Condenser: fan
    Value CondFanAeroEffMax;   // fraction, fan maximum aerodynamic efficiency
    Value CondFanPctPressure;  // fraction, design pressure rise over the fan's maximum
    Value CondFanPctFlow;      // fraction, design volume flow over the fan's maximum
    Value CondFanMotorLF;      // -, fan motor load factor
    Value CondFanMotorEffMax;  // fraction, fan motor maximum efficiency
    // Condenser: physical
    Value CondDryMass;  // kg, dry mass
    Value CondDryVol;   // m3, internal (dry) volume

    // Refrigerant lines
    RefLine SuctionLine;  // evaporator outlet to compressor
    RefLine LiquidLine;   // condenser outlet to expansion valve
    RefLine HotGasLine;   // compressor to condenser

    // Suction-line heat exchanger, receiver, safety cut-outs
    Value SlhxEff;         // fraction, heat exchanger effectiveness 0..0.9; 0 when not fitted
    Value ReceiverFitted;  // 1 a liquid receiver is fitted, 0 not
    Value CondHiCutOut;    // degC, whole degrees, condenser high-temperature cut-out
    Value EvapLoCutOut;    // degC, whole degrees, evaporator low-temperature cut-out

    // Thermostatic expansion valve
    Value TevCapFactor;  // -, capacity factor
    Value TevResponse;   // s, response time
    Value TevRate;       // 1/s, response rate derived from the response time

    // Refrigerant
    Value RefrigerantId;  // selected refrigerant, a RefrigerantId code 1..12; empty is taken as
                          // R404A (1), the refrigerant of a fresh design

    // Data source and state of the design
    Value DataSource;    // code: 0 none chosen, 1 Default, 2 User defined, 3 loaded from a file
    Value DesignDone;    // 1 once a design point has been calculated
    Value RecalcOnLoad;  // 1 after a set-up file load: recalculate when the screen next opens
    Value CompCatSet;    // 1 the compressor data come from its catalogue
    Value EvapCatSet;    // 1 the evaporator data come from its catalogue
    Value CondCatSet;    // 1 the condenser data come from its catalogue

    // Compressor catalogue entry: one rating point and what it calibrates. Its polytropic
    // efficiency, heat to suction gas and swept volume go straight into the compressor fields
    // above, its other results into the design point.
    Value CatCompRefrigerant;  // refrigerant of the rating point, a RefrigerantId code
    Value CatCompQ;            // kW, cooling capacity
    Value CatCompPel;          // kW, electrical power absorbed by the motor
    Value CatCompTe;           // degC, evaporator saturation temperature
    Value CatCompTc;           // degC, condenser saturation temperature
    Value CatCompTsuc;         // degC, compressor suction temperature
    Value CatCompSH;           // K, evaporator superheat
    Value CatCompSC;           // K, condenser subcooling
    Value CatCompSpeed;        // rpm, compressor speed
    Value CatCompClearance;    // fraction, clearance volume
    Value CatCompMechEff;      // fraction, mechanical efficiency
    Value CatCompMotorEffMax;  // fraction, motor maximum efficiency (estimated when not given)
    Value CatCompIsenEff;      // fraction, isentropic efficiency at the rating point
    Value CatCompMotorLF;      // -, motor maximum load factor

    // Condenser catalogue entry: one rating at an inlet temperature difference of 15 K
    Value CatCondQ;               // kW, heat rejection
    Value CatCondAirFlo;          // m3/s, air volume flow
    Value CatCondAirOnT;          // degC, design-point air-on temperature
    Value CatCondDryVol;          // m3, internal (dry) volume
    Value CatCondDryMass;         // kg, dry mass
    Value CatCondFaceHeight;      // m, face height
    Value CatCondDepth;           // m, depth
    Value CatCondFaceWidth;       // m, face width
    Value CatCondFanPwr;          // kW, total absorbed fan motor power
    Value CatCondFanAeroEffMax;   // fraction, fan maximum aerodynamic efficiency
    Value CatCondFanPctPressure;  // fraction, pressure rise over the fan's maximum
    Value CatCondFanPctFlow;      // fraction, volume flow over the fan's maximum
    Value CatCondFanPctSpeed;     // fraction, fan speed over its maximum
    Value CatCondFanMotorLF;      // -, fan motor load factor
    Value CatCondFanMotorEffMax;  // fraction, fan motor maximum efficiency
    Value CatCondRefDP;           // K, refrigerant-side pressure loss
    Value CatCondSubcool;         // K, subcooling at the outlet
    Value CatCondTcSat;           // degC, saturation temperature at the rating
    Value CatCondEff;             // -, heat exchange effectiveness
    Value CatCondFaceVel;         // m/s, air-on face velocity
    Value CatCondAirDP;           // kPa, air-side pressure rise of the fan

    // Evaporator catalogue entry: one rating at a standard rating condition
    Value CatEvapQ;               // kW, dry-air cooling duty
    Value CatEvapAirFlo;          // m3/s, air volume flow
    Value CatEvapSC;              // standard rating condition 1..5
    Value CatEvapFinsPerM;        // 1/m, fins per metre
    Value CatEvapDryVol;          // m3, internal (dry) volume
    Value CatEvapDryMass;         // kg, dry mass
    Value CatEvapFaceHeight;      // m, face height
    Value CatEvapCoilDepth;       // m, coil depth
    Value CatEvapFaceWidth;       // m, face width
    Value CatEvapFanPwr;          // kW, total absorbed fan motor power
    Value CatEvapDefrostKW;       // kW, defrost heater power
    Value CatEvapFanAeroEffMax;   // fraction, fan maximum aerodynamic efficiency
    Value CatEvapFanPctPressure;  // fraction, pressure rise over the fan's maximum
    Value CatEvapFanPctFlow;      // fraction, volume flow over the fan's maximum
    Value CatEvapFanPctSpeed;     // fraction, fan speed over its maximum
    Value CatEvapFanMotorLF;      // -, fan motor load factor
    Value CatEvapFanMotorEffMax;  // fraction, fan motor maximum efficiency
    Value CatEvapRefDP;           // K, refrigerant-side pressure loss
    Value CatEvapAirOnT;          // degC, air-on temperature of the rating condition
    Value CatEvapTeSat;           // degC, saturation temperature of the rating condition
    Value CatEvapTliq;            // degC, liquid return temperature of the rating condition
    Value CatEvapSuperheat;       // K, superheat at the rating
    Value CatEvapEff;             // -, heat exchange effectiveness at the rating
    Value CatEvapFaceVel;         // m/s, air-on face velocity
    Value CatEvapAirDP;           // kPa, air-side pressure rise of the fan
    Value EvapNTUCoef;  // (kg/s)^0.2, ln(1 - effectiveness) * (air mass flow)^0.2, to rescale the
                        // effectiveness to another air flow

    // Control and defrost settings, and the solved design point
    ControlSettings Controls;
    DesignPoint Point;
};

}  // namespace tarrow
