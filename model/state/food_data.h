#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/state/value.h"

namespace tarrow {

// Loads of product are numbered 1 to 5; the per-load arrays keep entry 0 unused so that load n
// sits at index n. Only load 1 can be entered and simulated.
inline constexpr std::size_t kFoodLoadCount = 5;

template <typename T>
using PerFoodLoad = std::array<T, kFoodLoadCount + 1>;

// The food product loaded into the store: its shape, size, surface transfer, composition, the
// temperature range of its property table, and for each load its name, loading temperature,
// cooling air. The product's present temperatures belong to the run.
struct FoodData {
    // Shape and size
    Value FoodShape;      // 1 slab, 2 cylinder, 3 sphere
    Value FoodThickness;  // m, thickness of the slab or diameter of the cylinder

    // Moisture transfer at the two surfaces
    Value MTCtop;     // W/(m2 K) as labelled, mass transfer coefficient of the top surface
    Value MTCbottom;  // W/(m2 K) as labelled, mass transfer coefficient of the bottom surface
    Value WACtop;     // water activity at the top surface, 0..1
    Value WACbottom;  // water activity at the bottom surface, 0..1

    // Composition, adding up to 100 %
    Value FoodWater;    // %, initial water content
    Value FoodProtein;  // %, protein
    Value FoodFat;      // %, fat
    Value FoodCarb;     // %, carbohydrate
    Value FoodMineral;  // %, mineral (ash)

    // Structure and thermal property table
    Value FoodStructure;    // structure code, always 1 as entered
    Value FoodBulkDensity;  // kg/m3, bulk density
    Value TfoodFreeze;      // degC, initial freezing point
    Value TpropLow;         // degC, lowest temperature of the property table
    Value TpropHigh;        // degC, highest temperature of the property table
    Value TpropStep;        // K, temperature step of the property table

    // Per load, indexed 1..kFoodLoadCount
    PerFoodLoad<std::string> FoodProduct;  // product name
    PerFoodLoad<Value> LoadSchedule;       // loading schedule number, equal to the load number
    PerFoodLoad<Value> TfoodLoad;          // degC, product temperature when loaded
    PerFoodLoad<Value> FoodAirVel;         // m/s, air velocity over the product, 0 when blank
    PerFoodLoad<Value> FoodAirVelSource;   // 0 air velocity off the evaporator coil, 1 FoodAirVel

    // State of the data and of the food model
    Value FoodDataSet;  // 0/1, 1 once the food data have been accepted
    Value FoodModelOn;  // 0/1, 1 while loading has begun in the run; gates the final model call
    Value FoodLoaded;   // 0/1, 1 when a set-up file has just filled the record
};

}  // namespace tarrow
