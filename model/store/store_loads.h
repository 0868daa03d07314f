#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/state/cold_store_data.h"
#include "model/state/weather_data.h"

namespace tarrow {

// Thickness of the concrete floor slab whose heat capacity counts with the store's, in mm.
inline constexpr double kFloorSlabThicknessMm = 7;

// The design heat gains and heat capacity of the store as its screen shows them, unrounded:
// the continuous gains at design conditions, the intermittent gains while product is loaded
// (the door gain is the rate with the door fully open), and the heat capacity.
struct StoreLoadTable {
    double Qinf = 0;               // kW, infiltration through walls and ceiling
    double QinternalCont = 0;      // kW, people and electric loads, all the time
    double Qstructural = 0;        // kW, transmission at the surfaces' daily maxima
    double ContinuousTotal = 0;    // kW
    double QinternalLoading = 0;   // kW, extra people and electric loads while loading
    double Qdoor = 0;              // kW, through the fully open door
    double IntermittentTotal = 0;  // kW
    double StoreHeatCap = 0;       // kJ/K
};

// The table of design heat gains as the store's screen shows it: the heading each row stands
// under, its caption and its value as shown (kW cut down to three decimals; the heat capacity
// cut down to whole kJ/K).
inline constexpr std::string_view kContinuousGainsHeading =
    "Continuous Heat Gains in kW at design conditions:";
inline constexpr std::string_view kIntermittentGainsHeading = "Intermitant Heat Gains in kW:";

struct StoreLoadCaption {
    std::string_view group;
    std::string_view caption;
};

inline constexpr std::size_t kStoreLoadRows = 8;
inline constexpr std::array<StoreLoadCaption, kStoreLoadRows> kStoreLoadCaptions{{
    {kContinuousGainsHeading, "Infiltration"},
    {kContinuousGainsHeading, "Internal (ex-product)"},
    {kContinuousGainsHeading, "Structural"},
    {kContinuousGainsHeading, "Total (kW)"},
    {kIntermittentGainsHeading, "Internal (ex-product)"},
    {kIntermittentGainsHeading, "Door-opening gain (Note7)"},
    {kIntermittentGainsHeading, "Total (kW)"},
    {kIntermittentGainsHeading, "Store heat capacity (kJ/K)"},
}};

// The values of the table's rows, in the order of kStoreLoadCaptions, as the screen shows them.
std::array<std::string, kStoreLoadRows> shownStoreLoads(const StoreLoadTable& loads);

// Aluminium skin thickness of a wall or ceiling panel type (1 to 4: 22, 20, 18 and 16 swg), in
// m. A type outside 1..4 counts as the nearest of them, a fractional one as its whole part.
double panelSkinThickness(double type);

// Derives from the accepted inputs of the store the quantities the run needs (volume, areas,
// conductances, door area, internal gains, heat capacity) and the design heat gains, writes them
// into the record, marks the store data as set and returns the table of design gains. The design
// moisture content of the outdoor air comes from the weather (0 when no weather is set).
StoreLoadTable ComputeStoreLoads(ColdStoreData& store, const WeatherData& weather,
                                 double floorThicknessMm = kFloorSlabThicknessMm);

}  // namespace tarrow
