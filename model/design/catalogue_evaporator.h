#pragma once

#include <optional>
#include <string>

namespace tarrow {

// The temperatures of a standard rating condition of unit coolers.
struct EvapRatingCondition {
    double AirOnT;  // degC, air-on dry-bulb temperature
    double TeSat;   // degC, refrigerant saturation temperature
    double Tliq;    // degC, liquid temperature returned to the valve inlet
};

// Standard rating conditions 1 to 5; nothing for any other number.
std::optional<EvapRatingCondition> standardRatingCondition(double condition);

// The catalogue rating of a unit cooler at one of the standard rating conditions.
struct EvaporatorRating {
    double Q = 0;               // kW, dry-air cooling duty
    double AirFlo = 0;          // m3/s, air volume flow
    double Condition = 0;       // standard rating condition 1..5
    double FaceHeight = 0;      // m
    double FaceWidth = 0;       // m
    double FanPwr = 0;          // kW, total absorbed fan motor power
    double FanAeroEffMax = 0;   // fraction
    double FanMotorEffMax = 0;  // fraction
};

// What the rating gives the design.
struct EvaporatorCalibration {
    EvapRatingCondition Rating{};  // the temperatures of the rating condition
    double Superheat = 0;          // K, at the rating
    double AirDensity = 0;         // kg/m3 at the air-on temperature
    double AirMassFlo = 0;         // kg/s
    double AirTempDrop = 0;        // K
    double Eff = 0;                // -, heat exchange effectiveness
    double FaceVel = 0;            // m/s, air-on face velocity
    double NTUCoef = 0;            // (kg/s)^0.2, ln(1 - Eff) * AirMassFlo^0.2
    double AirDP = 0;              // kPa, air-side pressure rise of the fan
};

struct EvaporatorCalibrationOutcome {
    bool ok = true;
    std::string message;  // why it stopped, in the screens' style
    EvaporatorCalibration result;
};

// The largest effectiveness a catalogue rating may give.
inline constexpr double EvapCatalogueEffMax = 0.95;

EvaporatorCalibrationOutcome calibrateEvaporator(const EvaporatorRating& rating);

// The coil's effectiveness at another air mass flow (kg/s), from the coefficient of its rating:
// the number of transfer units scales with the air flow to the power -0.2.
double evapEffAtAirFlow(double NTUCoef, double airMassFlo);

}  // namespace tarrow
