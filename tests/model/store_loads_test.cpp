/*
 * Tests ComputeStoreLoads on the default store. The function returns a StoreLoadTable and writes
 * derived quantities back into the ColdStoreData it gets, such as StoreVolume, the UA values,
 * Qdoor and StoreHeatCap, and sets ColdStoreSet to 1. Each case changes one input and checks the
 * loads it moves, mostly floored to three decimals with floorTo.
 */
#include "model/store/store_loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/state/number_text.h"
#include "tests/model/default_store.h"

namespace tarrow {
namespace {

using test::defaultStore;

// With an empty WeatherData the default store's loads are floored to three decimals. The
// intermittent total 7.846 is the loading internal gain 0.235 plus the door gain 7.611.
TEST(StoreLoads, DefaultStoreWithoutWeather) {
    ColdStoreData store = defaultStore();
    const StoreLoadTable t = ComputeStoreLoads(store, WeatherData{});

    EXPECT_EQ(floorTo(store.StoreVolume, 3), 8.177);
    EXPECT_NEAR(store.AreaEnvelope, 21.036, 0.0005);
    EXPECT_EQ(floorTo(t.Qinf, 3), 0.263);
    EXPECT_EQ(floorTo(t.QinternalCont, 3), 0);
    EXPECT_EQ(floorTo(t.Qstructural, 3), 0.159);
    EXPECT_EQ(floorTo(t.ContinuousTotal, 3), 0.423);
    EXPECT_EQ(floorTo(t.QinternalLoading, 3), 0.235);
    EXPECT_EQ(floorTo(t.Qdoor, 3), 7.611);
    EXPECT_EQ(floorTo(t.IntermittentTotal, 3), 7.846);
    EXPECT_EQ(std::floor(t.StoreHeatCap), 84);
    EXPECT_EQ(store.ColdStoreSet.number(), 1);

    // Walls 30.0, ceiling 6.2 and floor slab 48.5 kJ/K make the heat capacity.
    ColdStoreData bare = defaultStore();
    // A near-zero height leaves no wall area while keeping the geometry finite. The remaining
    // capacity is ceiling plus floor slab, and the difference from the full store is the walls.
    bare.StoreHeight = 1e-9;  // no walls left
    ComputeStoreLoads(bare, WeatherData{});
    EXPECT_NEAR(bare.StoreHeatCap, 6.2 + 48.5, 0.05);
    EXPECT_NEAR(store.StoreHeatCap - bare.StoreHeatCap, 30.0, 0.05);
}

// Electrical loads enter in W and are stored in kW: 100 + 50 + 30 + 20 W gives 0.2, and 300 + 200
// W gives 0.5. QinternalCont adds 0.47 with two people, and QinternalLoading is the 0.5 plus
// 0.235. Each UA value is the two surface dimensions times U, divided by 1000.
TEST(StoreLoads, RecordKeepsWhatTheRunNeeds) {
    ColdStoreData store = defaultStore();
    store.PeopleInStore = 2;
    store.LightingLoad = 100;
    store.FanLoad = 50;
    store.UnderfloorLoad = 30;
    store.OtherLoad = 20;
    store.AddLightingLoad = 300;
    store.AddOtherLoad = 200;
    const StoreLoadTable t = ComputeStoreLoads(store, WeatherData{});
    EXPECT_DOUBLE_EQ(store.ElecLoadCont, 0.2);
    EXPECT_DOUBLE_EQ(store.QinternalCont, 0.47 + 0.2);
    EXPECT_DOUBLE_EQ(store.ElecLoadLoading, 0.5);
    EXPECT_DOUBLE_EQ(store.QinternalLoading, 0.735);
    EXPECT_DOUBLE_EQ(store.DoorArea, 0.71 * 1.6);
    EXPECT_DOUBLE_EQ(store.UAWallA, 2.27 * 2.21 * 0.227 / 1000);
    EXPECT_DOUBLE_EQ(store.UAWallB, 2.27 * 1.63 * 0.227 / 1000);
    EXPECT_DOUBLE_EQ(store.UAFloor, 1.63 * 2.21 * 0.286 / 1000);
    EXPECT_EQ(t.Qdoor, store.Qdoor.number());
    EXPECT_EQ(t.IntermittentTotal, store.QinternalLoading + store.Qdoor);
}

// The structural load is not clamped at zero, so a store warmer than its surroundings gets a
// negative load.
TEST(StoreLoads, StoreWarmerThanItsSurroundingsLosesHeat) {
    ColdStoreData store = defaultStore();
    store.TstoreDesign = 25;
    ComputeStoreLoads(store, WeatherData{});
    EXPECT_LT(store.Qstructural, 0);
}

TEST(StoreLoads, NoOverPressureNoInfiltration) {
    ColdStoreData store = defaultStore();
    store.OverPressure = 0;
    EXPECT_EQ(ComputeStoreLoads(store, WeatherData{}).Qinf, 0);
}

// Both factors multiply Qdoor, so 0.1 × 0.1 leaves one hundredth of the full gain.
TEST(StoreLoads, DoorFactorsScaleTheDoorGainDirectly) {
    ColdStoreData full = defaultStore();
    full.DoorFlowFactor = 1;
    full.DoorEffectiveness = 1;
    ColdStoreData reduced = defaultStore();
    reduced.DoorFlowFactor = 0.1;
    reduced.DoorEffectiveness = 0.1;
    ComputeStoreLoads(full, WeatherData{});
    ComputeStoreLoads(reduced, WeatherData{});
    EXPECT_GT(full.Qdoor, 0);
    EXPECT_NEAR(reduced.Qdoor / full.Qdoor, 0.01, 1e-12);
}

// A wall-A maximum of -10 or -20 leaves the outside air at the door no lighter than the store air.
// The door gain is then 0 and the intermittent total is the internal loading gain alone.
TEST(StoreLoads, NoDoorGainWhenOutsideAirAtTheDoorIsNotLighter) {
    for (const double wallATemp : {-10.0, -20.0}) {
        ColdStoreData store = defaultStore();
        store.SurfaceTemp[kWallA].TsurfMax = wallATemp;
        const StoreLoadTable t = ComputeStoreLoads(store, WeatherData{});
        EXPECT_EQ(store.Qdoor.number(), 0) << wallATemp;
        EXPECT_EQ(t.IntermittentTotal, store.QinternalLoading.number()) << wallATemp;
    }
}

// OATwDesign feeds the outdoor side's moisture, so 0.01 raises both infiltration and door gains
// over an empty WeatherData.
TEST(StoreLoads, OutdoorMoistureRaisesInfiltrationAndDoorGains) {
    ColdStoreData dry = defaultStore();
    ColdStoreData humid = defaultStore();
    WeatherData weather;
    weather.OATwDesign = 0.01;
    const StoreLoadTable dryTable = ComputeStoreLoads(dry, WeatherData{});
    const StoreLoadTable humidTable = ComputeStoreLoads(humid, weather);
    // The outdoor side takes the weather's moisture content, not that of its 50 % humidity.
    EXPECT_GT(humidTable.Qinf, dryTable.Qinf);
    EXPECT_GT(humidTable.Qdoor, dryTable.Qdoor);
}

// Gauges 1 to 4 map to skin thicknesses, and values outside that range take the nearest end. A
// racking area of 2 adds exactly 46 kJ/K to the heat capacity.
TEST(StoreLoads, HeatCapacityFollowsPanelGaugeAndRacking) {
    EXPECT_EQ(panelSkinThickness(1), 0.000711);
    EXPECT_EQ(panelSkinThickness(2), 0.000914);
    EXPECT_EQ(panelSkinThickness(3), 0.001219);
    EXPECT_EQ(panelSkinThickness(4), 0.001625);
    EXPECT_EQ(panelSkinThickness(0), 0.000711);
    EXPECT_EQ(panelSkinThickness(9), 0.001625);

    ColdStoreData plain = defaultStore();
    ColdStoreData racked = defaultStore();
    racked.RackingArea = 2;
    ComputeStoreLoads(plain, WeatherData{});
    ComputeStoreLoads(racked, WeatherData{});
    EXPECT_DOUBLE_EQ(racked.StoreHeatCap - plain.StoreHeatCap, 46);
}

// A set-up file may hold a store with a zero dimension, which reaches the loads unchecked: the
// loads stay finite and no air leaks in through an envelope that is not there.
TEST(StoreLoads, StoreWithoutEnvelopeGivesFiniteLoads) {
    // With no width and length there is no envelope, so infiltration is exactly 0 and no total
    // divides into infinity or NaN.
    ColdStoreData store = defaultStore();
    store.StoreWidth = 0;
    store.StoreLength = 0;
    const StoreLoadTable t = ComputeStoreLoads(store, WeatherData{});
    EXPECT_EQ(t.Qinf, 0);
    EXPECT_TRUE(std::isfinite(t.ContinuousTotal));
    EXPECT_TRUE(std::isfinite(t.IntermittentTotal));
    EXPECT_TRUE(std::isfinite(t.StoreHeatCap));
}

}  // namespace
}  // namespace tarrow
