#pragma once

#include "model/state/cold_store_data.h"

namespace tarrow::test {

// The store a new session offers: 2.21 x 1.63 x 2.27 m, every surface at 20 degC, ground 10,
// store -10, 20 Pa over-pressure, one additional person while loading, door 0.71 x 1.6 m.
inline ColdStoreData defaultStore() {
    ColdStoreData s;
    s.StoreWidth = 2.21;
    s.StoreLength = 1.63;
    s.StoreHeight = 2.27;
    s.DoorWidth = 0.71;
    s.DoorHeight = 1.6;
    s.WallType = 1;
    s.CeilingType = 1;
    s.RackingArea = 0;
    s.UCeiling = 0.189;
    s.UWall = 0.227;
    s.UFloor = 0.286;
    for (StoreSurface& surface : s.SurfaceTemp) {
        surface.TsurfMax = 20;
        surface.TsurfMin = 20;
        surface.SurfMode = "fixed";
    }
    s.Tground = 10;
    s.TstoreDesign = -10;
    s.OverPressure = 20;
    s.PeopleInStore = 0;
    s.LightingLoad = 0;
    s.FanLoad = 0;
    s.UnderfloorLoad = 0;
    s.OtherLoad = 0;
    s.AddLightingLoad = 0;
    s.AddOtherLoad = 0;
    s.AddPeople = 1;
    s.DoorFlowFactor = 0.8;
    s.DoorEffectiveness = 0.85;
    return s;
}

}  // namespace tarrow::test
