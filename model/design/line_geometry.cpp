/*
 * Turns a standard tube's outside diameter and length into its bore, internal volume and wall heat
 * capacity.
 */
#include "model/design/line_geometry.h"

#include "model/constants.h"
#include "model/design/standard_tube_sizes.h"

namespace tarrow {
namespace {

constexpr double kCopperVolumetricHeatCap = 3421.339;  // kJ/(m3 K)

}  // namespace

LineGeometry lineGeometry(double outsideDiameterMm, double L) {
    const double wallMm = tubeWallThickness(outsideDiameterMm);
    const double D = outsideDiameterMm / 1000;
    const double t = wallMm / 1000;
    const double di = D - 2 * t;
    // The wall's volume is taken as π·D·t·L, using the outside diameter, and is then scaled by the
    // copper constant.
    return {outsideDiameterMm - 2 * wallMm, PiConst / 4 * di * di * L,
            PiConst * D * t * L * kCopperVolumetricHeatCap};
}

}  // namespace tarrow
