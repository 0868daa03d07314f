#pragma once

namespace tarrow {

// The copper tube of a refrigerant line of a standard outside diameter.
struct LineGeometry {
    double Di;       // mm, inside diameter
    double Vol;      // m3, internal volume
    double HeatCap;  // kJ/K, heat capacity of the copper wall
};

// The geometry of a line of outside diameter D (mm, a standard tube size, whose wall thickness
// follows from it) and length L (m).
LineGeometry lineGeometry(double outsideDiameterMm, double lengthM);

}  // namespace tarrow
