#include "model/design/standard_tube_sizes.h"

namespace tarrow {

double raiseToStandardTubeSize(double outsideDiameterMm) {
    for (double size : StandardTubeSizes)
        if (size >= outsideDiameterMm)
            return size;
    return StandardTubeSizes.back();
}

double tubeWallThickness(double D) {
    // Thicker walls for larger tubes; the last band that applies.
    double thickness = 0.813;
    if (D >= 15.88)
        thickness = 0.914;
    if (D >= 19.05)
        thickness = 1.016;
    if (D >= 28.58)
        thickness = 1.219;
    if (D >= 53.98)
        thickness = 1.626;
    return thickness;
}

}  // namespace tarrow
