#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "model/state/value.h"

namespace tarrow {

// The five surfaces whose outside air temperature the user sets, in the order the cold store
// screen and the set-up file list them. Walls (a) and (d) run along the store width, walls (b)
// and (c) along its length; the door is in wall (a). The floor sees the ground instead.
enum StoreSurfaceIndex : std::size_t { kWallA, kWallB, kWallC, kWallD, kCeiling };
inline constexpr std::size_t kStoreSurfaceCount = 5;

// The air outside one surface: it follows the same daily sine cycle as the outdoor air, from
// its minimum at 03:00 to its maximum at 15:00.
struct StoreSurface {
    Value TsurfMax;        // degC, daily maximum of the air outside the surface
    Value TsurfMin;        // degC, daily minimum of the air outside the surface
    std::string SurfMode;  // "fixed", "variable" or "track OAT", kept as the mode button shows it
};

// The refrigerated room: its size, door, construction, the air outside each surface, its heat
// gains, and the loads and heat capacity derived from them when the data are accepted.
struct ColdStoreData {
    // Internal dimensions and the door
    Value StoreWidth;   // m, length of walls (a) and (d)
    Value StoreLength;  // m, length of walls (b) and (c)
    Value StoreHeight;  // m, internal height
    Value DoorWidth;    // m, door in wall (a), not wider than the store
    Value DoorHeight;   // m, not higher than the store

    // Construction
    Value WallType;     // 1..4, aluminium skin gauge of the wall panels (22, 20, 18, 16 swg)
    Value CeilingType;  // 1..4, aluminium skin gauge of the ceiling panels
    Value RackingArea;  // m2, shelf area of the racking, which adds heat capacity
    Value UCeiling;     // W/(m2 K), ceiling thermal transmittance
    Value UWall;        // W/(m2 K), wall thermal transmittance
    Value UFloor;       // W/(m2 K), floor thermal transmittance

    // Outside air of walls (a) to (d) and the ceiling, indexed by StoreSurfaceIndex
    std::array<StoreSurface, kStoreSurfaceCount> SurfaceTemp;
    Value Tground;       // degC, ground temperature under the floor
    Value TstoreDesign;  // degC, whole degrees, store temperature for the design heat gains

    // Continuous cooling loads
    Value OverPressure;    // Pa, normal internal over-pressure driving infiltration, 0..99
    Value PeopleInStore;   // persons working in the store all the time
    Value LightingLoad;    // W, whole watts, lighting
    Value FanLoad;         // W, whole watts, ancillary fan motors
    Value UnderfloorLoad;  // W, whole watts, under-floor heating
    Value OtherLoad;       // W, whole watts, other ancillary electric loads

    // Intermittent gains while product is being loaded
    Value AddLightingLoad;    // W, whole watts, additional lighting
    Value AddOtherLoad;       // W, whole watts, additional ancillary equipment
    Value AddPeople;          // persons, whole, additional people during loading
    Value AddPeople2;         // persons, second copy of AddPeople kept in the set-up file
    Value DoorFlowFactor;     // fraction 0.1..1, share of the full doorway air exchange
    Value DoorEffectiveness;  // fraction 0.1..1, share of the doorway gain not stopped

    // Geometry derived on acceptance
    Value StoreVolume;   // m3, internal volume
    Value DoorArea;      // m2, door opening
    Value AreaWallA;     // m2, wall (a), door not subtracted
    Value AreaWallB;     // m2, wall (b)
    Value AreaWallC;     // m2, wall (c)
    Value AreaWallD;     // m2, wall (d)
    Value AreaCeiling;   // m2, ceiling
    Value AreaFloor;     // m2, floor
    Value AreaEnvelope;  // m2, four walls and ceiling, the floor excluded

    // Conductances derived on acceptance
    Value UAWallA;    // kW/K, wall (a)
    Value UAWallB;    // kW/K, wall (b)
    Value UAWallC;    // kW/K, wall (c)
    Value UAWallD;    // kW/K, wall (d)
    Value UACeiling;  // kW/K, ceiling
    Value UAFloor;    // kW/K, floor

    // Design heat gains and heat capacity derived on acceptance
    Value Qstructural;       // kW, transmission gain at the surfaces' daily maxima
    Value ElecLoadCont;      // kW, continuous electric load (lighting, fans, heating, other)
    Value ElecLoadLoading;   // kW, extra electric load while loading
    Value QinternalCont;     // kW, continuous internal gain: people and electric load
    Value Qdoor;             // kW, gain through the fully open door
    Value QinternalLoading;  // kW, extra internal gain while loading: people and electric load
    Value StoreHeatCap;      // kJ/K, heat capacity of panel skins, floor slab and racking

    // State of the data
    Value ColdStoreSet;     // 0/1, 1 once the data have been accepted
    Value ColdStoreLoaded;  // 0/1, 1 when a set-up file has just filled the record
};

}  // namespace tarrow
