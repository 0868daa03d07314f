/*
 * Turns a unit cooler's catalogue rating into design figures. The rating condition number picks
 * the air-on and saturation temperatures. Air density at the air-on temperature gives the air mass
 * flow, the temperature drop that carries the duty and the effectiveness. That effectiveness is
 * kept as an NTU coefficient, so that evapEffAtAirFlow can give the effectiveness at another air
 * flow.
 */
#include "model/design/catalogue_evaporator.h"

#include <array>
#include <cmath>

namespace tarrow {
namespace {

constexpr double kCpAir = 1.005;                // kJ/(kg K)
constexpr double kRatingSuperheatShare = 0.65;  // of the air-on to saturation difference

// Rows are air-on, saturation and liquid temperatures, in degC, for conditions 1 to 5 in order.
constexpr std::array<EvapRatingCondition, 5> kRatingConditions{{
    {10, 0, 30},
    {0, -8, 30},
    {-18, -25, 20},
    {-25, -31, 20},
    {-34, -40, 20},
}};

EvaporatorCalibrationOutcome stop(const char* message) {
    return {false, message, {}};
}

}  // namespace

std::optional<EvapRatingCondition> standardRatingCondition(double condition) {
    // Only whole numbers 1 to 5 pass; 2.5 fails the floor test, and NaN fails the range test.
    if (!(condition >= 1 && condition <= 5) || condition != std::floor(condition))
        return std::nullopt;
    return kRatingConditions[static_cast<std::size_t>(condition) - 1];
}

EvaporatorCalibrationOutcome calibrateEvaporator(const EvaporatorRating& r) {
    const std::optional<EvapRatingCondition> rating = standardRatingCondition(r.Condition);
    if (!rating)
        return stop("Missing data : Check data");
    if (!(r.AirFlo > 0 && r.FaceHeight > 0 && r.FaceWidth > 0 && r.FanPwr > 0))
        return stop("Evaporator air flow, face size or fan power out of range: Check data");
    EvaporatorCalibration c;
    c.Rating = *rating;
    // For example condition 3: -18 - (-25) = 7 K, so a superheat of 0.65 × 7 = 4.55 K.
    const double dT = rating->AirOnT - rating->TeSat;
    c.Superheat = kRatingSuperheatShare * dT;
    c.AirDensity = (101325.0 / 287.0) / (rating->AirOnT + 273.15);
    c.AirMassFlo = r.AirFlo * c.AirDensity;
    c.AirTempDrop = r.Q / (kCpAir * c.AirMassFlo);
    c.Eff = c.AirTempDrop / dT;
    // Capping Eff below 1 keeps log(1 - Eff) finite.
    if (c.Eff > EvapCatalogueEffMax)
        return stop("Evaporator heat rate is out of range: Check data");
    c.FaceVel = r.AirFlo / (r.FaceWidth * r.FaceHeight);
    // -ln(1 - Eff) is the NTU; multiplying it by AirMassFlo^0.2 removes its dependence on the air
    // flow.
    c.NTUCoef = std::log(1 - c.Eff) * std::pow(c.AirMassFlo, 0.2);
    // The pressure the fan delivers with the power it absorbs, at its best efficiencies.
    c.AirDP = r.FanPwr * r.FanAeroEffMax * r.FanMotorEffMax / r.AirFlo;
    return {true, {}, c};
}

double evapEffAtAirFlow(double NTUCoef, double airMassFlo) {
    // At the rating's own air flow this gives back the rated Eff.
    return 1 - std::exp(NTUCoef * std::pow(airMassFlo, -0.2));
}

}  // namespace tarrow
