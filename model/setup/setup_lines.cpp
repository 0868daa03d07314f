#include "model/setup/setup_lines.h"

namespace tarrow {

SetupSlots setupSlots(ModelState& state) {
    using enum SetupEncoding;
    DesignData& d = state.Design;
    ControlSettings& c = d.Controls;
    ColdStoreData& s = state.Store;
    FoodData& f = state.Food;
    WeatherData& w = state.Weather;
    RunSettings& r = state.Settings;
    RunState& run = state.Run;

    SetupSlots slots{};
    std::size_t line = 0;
    auto value = [&](Value& field, SetupEncoding encoding = Number) {
        slots[++line] = SetupSlot{&field, nullptr, encoding};
    };
    auto text = [&](std::string& field) { slots[++line] = SetupSlot{nullptr, &field, Text}; };

    // Evaporator (lines 1 to 20)
    value(d.EvapDuty, DutyOrSweptVol);
    value(d.EvapAirOnT);
    value(d.EvapAirOnRH);
    value(d.TeSatDesign);
    value(d.EvapEff);
    value(d.Superheat);
    value(d.EvapRefDP);
    value(d.EvapAirDP);
    value(d.EvapFaceVel);
    value(d.EvapFanAeroEffMax, Percent);
    value(d.EvapFanPctPressure, Percent);
    value(d.EvapFanPctFlow, Percent);
    value(d.EvapFanPctSpeed, Percent);
    value(d.EvapFanMotorLF);
    value(d.EvapFanMotorEffMax, Percent);
    value(d.EvapFaceHeight);
    value(d.EvapCoilDepth);
    value(d.EvapFinsPerM);
    value(d.EvapDryMass);
    value(d.EvapDryVol, Litres);

    // Condenser (lines 21 to 34)
    value(d.CondAirOnT);
    value(d.CondFaceVel);
    value(d.TcSatDesign);
    value(d.CondEff);
    value(d.Subcool);
    value(d.CondAirDP);
    value(d.CondRefDP);
    value(d.CondFanAeroEffMax, Percent);
    value(d.CondFanPctPressure, Percent);
    value(d.CondFanPctFlow, Percent);
    value(d.CondFanMotorLF);
    value(d.CondFanMotorEffMax, Percent);
    value(d.CondDryMass);
    value(d.CondDryVol, Litres);

    // Compressor (lines 35 to 42)
    value(d.CompSpeedRpm);
    value(d.CompSpeedPct, Percent);
    value(d.CompClearance, Percent);
    value(d.CompPolyEff, Percent);
    value(d.CompMechEff, Percent);
    value(d.CompMotorEffMax, Percent);
    value(d.CompMotorLF);
    value(d.CompHeatToSuction, Percent);

    // Valve, heat exchanger, lines, receiver, cut-outs (lines 43 to 60)
    value(d.TevResponse);
    value(d.TevCapFactor);
    value(d.SlhxEff);
    for (RefLine* refLine : {&d.SuctionLine, &d.LiquidLine, &d.HotGasLine}) {
        value(refLine->Len);
        value(refLine->Dia);
        value(refLine->Bends);
        value(refLine->Ins);
    }
    value(d.ReceiverFitted, Integer);
    value(d.CondHiCutOut, CutOut);
    value(d.EvapLoCutOut, CutOut);

    // Thermostat, delays, defrost (lines 61 to 74)
    value(c.ThermoMode, Integer);
    value(c.CompDelayMin);
    value(c.CondFanDelayS);
    value(c.EvapFanStartDelayS);
    value(c.ThermoUpper);
    value(c.ThermoLower);
    value(c.DefrostOption, Integer);
    value(c.DefrostHeaterKW);
    value(c.DefrostFanPct);
    value(c.DefrostIntervalMin);
    value(c.DefrostDurationMin);
    value(c.DefrostATD);
    value(c.DefrostTimerOnMin);
    value(c.DefrostRestartMin);

    // Evaporator fan and compressor control (lines 75 to 94)
    value(c.EvapFanCtl, Integer);
    value(c.EFSpeed1);
    value(c.EFTemp1);
    value(c.EFTempLower);
    value(c.EFSpeed2);
    value(c.EFTemp2);
    value(c.EFSpeed3);
    value(c.EFTemp3);
    value(c.EvapFanCtlTemp, Integer);
    value(c.CompVSUpper);
    value(c.CompVSLower);
    value(c.StageRestartMin);
    value(c.NumComps, Integer);
    value(c.StageT2);
    value(c.StageT3);
    value(c.StageT4);
    value(c.StageT5);
    value(c.StageT6);
    value(c.CompCtl, Integer);
    value(d.RefrigerantId, Integer);

    // Cold store (lines 95 to 135)
    for (StoreSurface& surface : s.SurfaceTemp)
        text(surface.SurfMode);
    for (StoreSurface& surface : s.SurfaceTemp) {
        value(surface.TsurfMax);
        value(surface.TsurfMin);
    }
    value(s.Tground);
    value(s.TstoreDesign);
    value(s.UCeiling);
    value(s.UWall);
    value(s.UFloor);
    value(s.StoreWidth);
    value(s.StoreLength);
    value(s.StoreHeight);
    value(s.WallType, Integer);
    value(s.CeilingType, Integer);
    slots[++line] = SetupSlot{nullptr, nullptr, Constant};
    value(s.RackingArea);
    value(s.OverPressure);
    value(s.PeopleInStore);
    value(s.AddPeople);
    value(s.DoorEffectiveness);
    value(s.DoorFlowFactor);
    value(s.LightingLoad);
    value(s.FanLoad);
    value(s.UnderfloorLoad);
    value(s.OtherLoad);
    value(s.AddLightingLoad);
    value(s.AddPeople2);
    value(s.AddOtherLoad);
    value(s.DoorHeight);
    value(s.DoorWidth);

    // Food product, first load (lines 136 to 160)
    value(f.FoodThickness);
    value(f.MTCtop);
    value(f.MTCbottom);
    value(f.WACtop);
    value(f.WACbottom);
    value(f.FoodWater);
    value(f.FoodProtein);
    value(f.FoodFat);
    value(f.FoodCarb);
    value(f.FoodMineral);
    value(f.FoodBulkDensity);
    value(f.TfoodFreeze);
    value(f.TpropLow);
    value(f.TpropHigh);
    value(f.TpropStep);
    value(f.FoodStructure, Integer);
    text(f.FoodProduct[1]);
    value(f.LoadSchedule[1]);
    value(f.TfoodLoad[1]);
    value(run.TprodSurface[1]);
    value(run.TprodMean[1]);
    value(run.TprodCore[1]);
    value(f.FoodAirVelSource[1], Integer);
    value(f.FoodAirVel[1]);
    value(f.FoodShape, Integer);

    // Weather (lines 161 to 167); the humidity is held as a fraction, also in the file
    value(w.WeatherMode, Integer);
    text(w.WeatherCity);
    text(w.WeatherMonth);
    value(w.OATmaxDev);
    value(w.OATminDev);
    value(w.OATmax);
    value(w.OATrh);

    // Run settings, loading slot 1 (lines 168 to 180)
    value(r.StartHour);
    value(r.StartMin);
    value(r.EndDay);
    value(r.EndHour);
    value(r.EndMin);
    value(r.LoadDay[1]);
    value(r.LoadHour[1]);
    value(r.LoadMinute[1]);
    value(r.LoadTime[1]);
    value(r.DoorOpenTime[1]);
    value(r.LoadMass[1]);
    value(r.RHstoreStart, Percent);
    value(r.TstoreStart);

    // Catalogue flags and the fan while the thermostat is off (lines 181 to 184)
    value(d.CompCatSet, Integer);
    value(d.CondCatSet, Integer);
    value(d.EvapCatSet, Integer);
    value(c.EvapFanWhenThermoOff, Integer);
    return slots;
}

}  // namespace tarrow
