#pragma once

#include <string>

namespace tarrow {

// The catalogue rating of an air-cooled condenser at an inlet temperature difference (air-on
// to condensing) of 15 K.
struct CondenserRating {
    double Q = 0;               // kW, heat rejection
    double AirFlo = 0;          // m3/s, air volume flow
    double AirOnT = 0;          // degC, design-point air-on temperature
    double FaceHeight = 0;      // m
    double FaceWidth = 0;       // m
    double FanPwr = 0;          // kW, total absorbed fan motor power
    double FanAeroEffMax = 0;   // fraction, fan maximum aerodynamic efficiency
    double FanMotorEffMax = 0;  // fraction, fan motor maximum efficiency
};

// What the rating gives the design.
struct CondenserCalibration {
    double AirDensity = 0;   // kg/m3 at the air-on temperature
    double AirMassFlo = 0;   // kg/s
    double AirTempRise = 0;  // K
    double Eff = 0;          // -, heat exchange effectiveness
    double FaceVel = 0;      // m/s, air-on face velocity
    double TcSat = 0;        // degC, saturation temperature at the rating
    double AirDP = 0;        // kPa, air-side pressure rise of the fan
};

struct CondenserCalibrationOutcome {
    bool ok = true;
    std::string message;  // why it stopped, in the screens' style
    CondenserCalibration result;
};

// The temperature difference, air-on to condensing, of a condenser catalogue rating.
inline constexpr double CondenserRatingDT = 15;  // K

CondenserCalibrationOutcome calibrateCondenser(const CondenserRating& rating);

}  // namespace tarrow
