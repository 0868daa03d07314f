#pragma once

#include <array>

namespace tarrow {

// Outside diameters of the standard copper refrigerant tubes, mm.
inline constexpr std::array<double, 9> StandardTubeSizes = {12.7,  15.88, 19.05, 22.23, 28.58,
                                                            34.92, 41.28, 53.98, 79.38};

// The smallest standard outside diameter not smaller than the one given (mm); above the largest
// standard size, the largest.
double raiseToStandardTubeSize(double outsideDiameterMm);

// The wall thickness of a standard tube of this outside diameter, mm.
double tubeWallThickness(double outsideDiameterMm);

}  // namespace tarrow
