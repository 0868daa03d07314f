#pragma once

#include <string>

#include "model/properties/refrigerant_coefficients.h"

namespace tarrow {

// One rating point of a compressor as a manufacturer's catalogue gives it.
struct CompressorRating {
    double Q = 0;              // kW, cooling capacity
    double Pmax = 0;           // kW, maximum electrical power of the motor
    double Pel = 0;            // kW, electrical power absorbed at the rating point
    double Te = 0;             // degC, evaporator saturation temperature
    double Tc = 0;             // degC, condenser saturation temperature
    double SH = 0;             // K, evaporator superheat
    double SC = 0;             // K, condenser subcooling
    double Speed = 0;          // rpm
    double Clearance = 0;      // fraction, clearance volume
    double MechEff = 0;        // fraction, mechanical efficiency
    double MotorEffMax = 0;    // fraction, motor maximum efficiency
    double HeatToSuction = 0;  // fraction of the motor heat taken up by the suction gas
};

// The compressor model that reproduces the rating point.
struct CompressorCalibration {
    double RefFlo = 0;     // kg/s, refrigerant mass flow
    double MotorLoad = 0;  // -, absorbed over maximum motor power
    double MotorLF = 0;    // -, motor maximum load factor (maximum over absorbed power)
    double MotorEff = 0;   // fraction, motor efficiency at the rating point
    double IsenEff = 0;    // fraction, isentropic efficiency
    double PolyEff = 0;    // fraction, polytropic efficiency
    double VolEff = 0;     // -, volumetric efficiency
    double SweptVol = 0;   // m3 per revolution
    double ShaftPwr = 0;   // kW
    double OvEff = 0;      // fraction, overall efficiency
    double Tdis = 0;       // degC, discharge temperature estimate
    double Psuc = 0;       // kPa, suction (evaporator) pressure
    double Pdis = 0;       // kPa, discharge (condenser) pressure
    double Tsuc = 0;       // degC, suction temperature after the motor heat
    double dTmotor = 0;    // K, suction gas temperature rise from the motor heat
};

struct CompressorCalibrationOutcome {
    bool ok = true;
    std::string message;  // why it stopped, in the screens' style
    CompressorCalibration result;
};

// Calibrates the compressor model on a rating point of the given refrigerant. The motor heat
// that warms the suction gas depends on the model it calibrates, so the calculation iterates on
// it from dTmotorStart (the rise of an earlier calculation, 0 for the first) until two
// estimates agree within 10 %, at most maxIterations times.
CompressorCalibrationOutcome calibrateCompressor(const RefrigerantCoeffs& refrigerant,
                                                 const CompressorRating& rating,
                                                 double dTmotorStart, int maxIterations = 300);

}  // namespace tarrow
