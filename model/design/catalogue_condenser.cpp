#include "model/design/catalogue_condenser.h"

namespace tarrow {
namespace {

constexpr double kCpAir = 1.005;  // kJ/(kg K)

}  // namespace

CondenserCalibrationOutcome calibrateCondenser(const CondenserRating& r) {
    // Without air, face or fan there is no condenser to model; every result divides by them.
    if (!(r.AirFlo > 0 && r.FaceHeight > 0 && r.FaceWidth > 0 && r.FanPwr > 0))
        return {false, "Condenser air flow, face size or fan power out of range: Check data", {}};
    CondenserCalibration c;
    c.AirDensity = (101325.0 / 287.0) / (r.AirOnT + 273.15);
    c.AirMassFlo = r.AirFlo * c.AirDensity;
    c.AirTempRise = r.Q / (kCpAir * c.AirMassFlo);
    c.Eff = c.AirTempRise / CondenserRatingDT;
    c.FaceVel = r.AirFlo / (r.FaceWidth * r.FaceHeight);
    c.TcSat = r.AirOnT + CondenserRatingDT;
    // The pressure the fan delivers with the power it absorbs, at its best efficiencies.
    c.AirDP = r.FanPwr * r.FanAeroEffMax * r.FanMotorEffMax / r.AirFlo;
    return {true, {}, c};
}

}  // namespace tarrow
