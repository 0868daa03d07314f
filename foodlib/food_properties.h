#pragma once

#include <cstdio>
#include <vector>

#include "foodlib/food_failure.h"
#include "foodlib/food_node.h"

namespace tarrow {

// The property table is written to this file in the working directory and read back from it, so
// the calculation uses the values at the precision the file holds.
inline constexpr const char* kPropertyFileName = "fdprop_properties.txt";

// A table this long would take minutes to write; no sensible step and range come near it.
inline constexpr int kMaxPropertyRows = 100000;

// The product's tabulated thermal properties, one entry per table row.
struct PropertyTable {
    int n = 0;                        // rows read back
    std::vector<double> T;            // degC
    std::vector<double> k;            // W/(m K)
    std::vector<double> diffusivity;  // m2/s
    std::vector<double> H;            // J/kg, 0 at 0 degC
    std::vector<double> cp;           // J/(kg K), apparent, with the latent heat of freezing
    std::vector<double> rho;          // kg/m3
    std::vector<double> ice;          // kg/kg, ice mass fraction
    std::vector<double> content;      // enthalpy per m2 of slab or per m of cylinder, J
};

// Shape of the product as the call passes it.
enum FoodGeometry : int { kSlab = 1, kCylinder = 2 };

// The row count written on the first line of the property file (the file may hold one row more).
int propertyRowCount(double Tf, double Tlow, double Thigh, double dT);

// Computes the table from the composition (percentages) and the freezing point and writes it to
// the property file. Structure 1 is a homogeneous product, 2 a bulk one.
[[nodiscard]] FoodFailure GeneratePropertyTable(int structure, double water, double protein,
                                                double fat, double carbohydrate, double mineral,
                                                double bulkDensity, double Tf, double Tlow,
                                                double Thigh, double dT);

// Reads the property file back into the table, gives every node the density at the nodes' mean
// temperature and builds the enthalpy-content column for the product's geometry and size.
[[nodiscard]] FoodFailure ReadPropertyTable(const char* fileName, PropertyTable& table,
                                            std::vector<FoodNode>& nodes, int geometry,
                                            double thickness);

// Sets each node's k, cp and H from its temperature. A temperature outside the table fails, with
// the reason written to the output file when one is given.
[[nodiscard]] FoodFailure InterpolateNodeProperties(std::vector<FoodNode>& nodes,
                                                    const PropertyTable& table, std::FILE* out);

// Saturated water vapour pressure in Pa. Above 100 degC there is none to give.
[[nodiscard]] FoodFailure SatVapourPressureFood(double T, double& pressure);

}  // namespace tarrow
