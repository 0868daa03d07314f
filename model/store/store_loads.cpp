#include "model/store/store_loads.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/constants.h"
#include "model/properties/moist_air.h"
#include "model/state/number_text.h"

namespace tarrow {
namespace {

constexpr double kZeroCelsius = 273.15;
constexpr double kPersonGain = 0.235;           // kW per person, sensible and latent together
constexpr double kLeakageAt50Pa = 2.25;         // m3/(h m2) of envelope at 50 Pa
constexpr double kLeakageTestPressure = 50;     // Pa
constexpr double kOutdoorRH = 0.5;              // outdoor side of infiltration and door
constexpr double kStoreRH = 0.9;                // store side of infiltration and door
constexpr double kDryAirGasConstant = 287;      // J/(kg K)
constexpr double kVapourGasConstant = 461.9;    // J/(kg K)
constexpr double kMolarMassRatio = 0.622;       // water vapour to dry air
constexpr double kDoorFlowCoefficient = 0.221;  // doorway air exchange
constexpr double kGravity = 9.81;               // m/s2
constexpr double kAluminiumDensity = 2702;      // kg/m3
constexpr double kAluminiumCp = 0.896;          // kJ/(kg K)
constexpr double kConcreteDensity = 2300;       // kg/m3
constexpr double kConcreteCp = 0.837;           // kJ/(kg K)
constexpr double kRackingCapacity = 23;         // kJ/K per m2 of shelf area

// Saturation vapour pressure in kPa.
double saturationPressureKPa(double t) {
    return 100 * SatVapourPressure(t);
}

// Moist air at a temperature and relative humidity at atmospheric pressure: its humidity ratio
// and density, from the gas constant of the mixture.
struct DoorwayAir {
    double W;
    double rho;
};

DoorwayAir doorwayAir(double t, double RH) {
    const double pw = RH * saturationPressureKPa(t);
    const double W = kMolarMassRatio * pw / (100 * Patm - pw);
    const double R = (kDryAirGasConstant + kVapourGasConstant * W) / (1 + W);
    return {W, 100000 * Patm / (R * (t + kZeroCelsius))};
}

}  // namespace

double panelSkinThickness(double type) {
    static constexpr std::array<double, 4> kSkin = {0.000711, 0.000914, 0.001219, 0.001625};
    const double gauge = std::clamp(std::floor(type), 1.0, 4.0);
    return kSkin[static_cast<std::size_t>(gauge) - 1];
}

StoreLoadTable ComputeStoreLoads(ColdStoreData& store, const WeatherData& weather,
                                 double floorThicknessMm) {
    StoreLoadTable table;
    const double Ts = store.TstoreDesign;
    const double Wdesign = weather.OATwDesign;
    auto tMax = [&store](StoreSurfaceIndex i) { return store.SurfaceTemp[i].TsurfMax.number(); };

    // Geometry and conductances; the door is not taken out of wall (a), it has the wall's
    // construction.
    store.StoreVolume = store.StoreWidth * store.StoreLength * store.StoreHeight;
    store.AreaWallA = store.StoreHeight * store.StoreWidth;
    store.AreaWallD = store.StoreHeight * store.StoreWidth;
    store.AreaWallB = store.StoreHeight * store.StoreLength;
    store.AreaWallC = store.StoreHeight * store.StoreLength;
    store.AreaCeiling = store.StoreLength * store.StoreWidth;
    store.AreaFloor = store.StoreLength * store.StoreWidth;
    store.AreaEnvelope =
        store.AreaWallA + store.AreaWallB + store.AreaWallC + store.AreaWallD + store.AreaCeiling;
    store.UAWallA = store.AreaWallA * store.UWall / 1000;
    store.UAWallB = store.AreaWallB * store.UWall / 1000;
    store.UAWallC = store.AreaWallC * store.UWall / 1000;
    store.UAWallD = store.AreaWallD * store.UWall / 1000;
    store.UACeiling = store.AreaCeiling * store.UCeiling / 1000;
    store.UAFloor = store.AreaFloor * store.UFloor / 1000;

    // Continuous internal gains
    store.ElecLoadCont =
        (store.LightingLoad + store.FanLoad + store.UnderfloorLoad + store.OtherLoad) / 1000;
    store.QinternalCont = kPersonGain * store.PeopleInStore + store.ElecLoadCont;

    // Transmission at design conditions: only the daily maxima count.
    store.Qstructural = store.UAWallA * (tMax(kWallA) - Ts) + store.UAWallB * (tMax(kWallB) - Ts) +
                        store.UAWallC * (tMax(kWallC) - Ts) + store.UAWallD * (tMax(kWallD) - Ts) +
                        store.UACeiling * (tMax(kCeiling) - Ts) +
                        store.UAFloor * (store.Tground - Ts);

    // Infiltration through walls and ceiling, driven by the store's over-pressure, at the
    // area-weighted mean outside temperature. A store without envelope (a set-up file with a
    // zero dimension) lets no air in.
    double tm = 0;
    if (store.AreaEnvelope > 0) {
        tm = (tMax(kWallA) * store.AreaWallA + tMax(kWallB) * store.AreaWallB +
              tMax(kWallC) * store.AreaWallC + tMax(kWallD) * store.AreaWallD +
              tMax(kCeiling) * store.AreaCeiling) /
             store.AreaEnvelope;
    }
    const double pw = kOutdoorRH * saturationPressureKPa(tm);
    const double rhoDryAir = (101325 - 1000 * pw) / (kDryAirGasConstant * (tm + kZeroCelsius));
    const double mInf = kLeakageAt50Pa * store.AreaEnvelope * rhoDryAir *
                        std::sqrt(store.OverPressure / kLeakageTestPressure) / 3600;
    const double hOut = 1.006 * tm + Wdesign * (2501 + 1.805 * tm);
    const DoorwayAir inside = doorwayAir(Ts, kStoreRH);
    const double hIn = 1.006 * Ts + inside.W * (2501 + 1.805 * Ts);
    table.Qinf = mInf * (hOut - hIn);
    table.ContinuousTotal = store.Qstructural + table.Qinf + store.QinternalCont;

    // Extra gains while product is loaded
    store.ElecLoadLoading = (store.AddOtherLoad + store.AddLightingLoad) / 1000;
    store.QinternalLoading = store.ElecLoadLoading + kPersonGain * store.AddPeople;
    store.DoorArea = store.DoorWidth * store.DoorHeight;

    // Air exchange through the fully open door in wall (a): the lighter outside air flows in at
    // the top while the denser store air flows out at the bottom. Outside air no lighter than the
    // store air drives no exchange.
    const double ta = tMax(kWallA);
    const DoorwayAir outside = doorwayAir(ta, kOutdoorRH);
    store.Qdoor = 0;
    if (outside.rho < inside.rho) {
        const double hOutDoor = 1.005 * ta + Wdesign * (2501 + 1.83 * ta);
        const double densityFactor = std::pow(2 / (1 + std::cbrt(inside.rho / outside.rho)), 1.5);
        store.Qdoor = kDoorFlowCoefficient * store.DoorArea * (hOutDoor - hIn) * inside.rho *
                      std::sqrt(1 - outside.rho / inside.rho) *
                      std::sqrt(kGravity * store.DoorHeight) * densityFactor *
                      store.DoorFlowFactor * store.DoorEffectiveness;
    }
    table.IntermittentTotal = store.QinternalLoading + store.Qdoor;

    // Heat capacity of the panel skins, the floor slab and the racking; the insulation has no
    // thermal mass.
    const double wallArea = store.AreaWallA + store.AreaWallB + store.AreaWallC + store.AreaWallD;
    const double walls =
        kAluminiumCp * (panelSkinThickness(store.WallType) * wallArea * kAluminiumDensity);
    const double ceiling = kAluminiumCp * (panelSkinThickness(store.CeilingType) *
                                           store.AreaCeiling * kAluminiumDensity);
    const double floor =
        kConcreteCp * (floorThicknessMm * store.AreaFloor * kConcreteDensity / 1000);
    store.StoreHeatCap = walls + ceiling + floor + kRackingCapacity * store.RackingArea;

    table.QinternalCont = store.QinternalCont;
    table.Qstructural = store.Qstructural;
    table.QinternalLoading = store.QinternalLoading;
    table.Qdoor = store.Qdoor;
    table.StoreHeatCap = store.StoreHeatCap;
    store.ColdStoreSet = 1;
    return table;
}

std::array<std::string, kStoreLoadRows> shownStoreLoads(const StoreLoadTable& loads) {
    auto kW = [](double q) { return formatNumber(floorTo(q, 3)); };
    return {kW(loads.Qinf),
            kW(loads.QinternalCont),
            kW(loads.Qstructural),
            kW(loads.ContinuousTotal),
            kW(loads.QinternalLoading),
            kW(loads.Qdoor),
            kW(loads.IntermittentTotal),
            formatNumber(std::floor(loads.StoreHeatCap))};
}

}  // namespace tarrow
