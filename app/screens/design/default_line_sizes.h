#pragma once

namespace tarrow::screens {

// Outside diameters (mm) of the refrigerant lines of the Default data set, chosen from the
// cooling duty (kW) and, for the suction and hot-gas lines, the design evaporating temperature
// (degC). They come from sizing tables by duty and evaporating temperature; the design-point
// calculation later raises each to a standard tube size.
double defaultSuctionLineDia(double duty, double teSat);
double defaultHotGasLineDia(double duty, double teSat);
double defaultLiquidLineDia(double duty);

}  // namespace tarrow::screens
