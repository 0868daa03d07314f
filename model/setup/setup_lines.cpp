/*
 * Builds, for one model state, the table that ties each of the 184 set-up file lines to the field
 * it holds, its encoding and its model name, and answers lookups in that table by name or by
 * field. setupSlots fills the table in file order through two lambdas that share one line counter.
 * A line's number therefore comes only from the order of the calls: moving, adding or removing a
 * call shifts every later line, and the setup_line constants and saved files would no longer
 * match. Each lookup rebuilds the whole table and scans it.
 */
#include "model/setup/setup_lines.h"

#include <array>

namespace tarrow {
namespace {

// "d.EvapDuty" -> "EvapDuty", "f.FoodProduct[1]" -> "FoodProduct".
constexpr std::string_view fieldName(std::string_view expression) {
    // find gives npos when there is no '[', and substr(0, npos) keeps the whole text;
    // "f.FoodProduct[1]" becomes "f.FoodProduct".
    expression = expression.substr(0, expression.find('['));
    // Without a '.', rfind gives npos and npos + 1 wraps to 0, so the name is kept whole.
    return expression.substr(expression.rfind('.') + 1);
}

// Every surface has the same members, so the surface is put in front of each name to keep names
// unique. Rows follow StoreSurfaceIndex order; the columns are mode, maximum and minimum.
constexpr std::string_view kSurfaceFieldNames[kStoreSurfaceCount][3] = {
    {"WallA.SurfMode", "WallA.TsurfMax", "WallA.TsurfMin"},
    {"WallB.SurfMode", "WallB.TsurfMax", "WallB.TsurfMin"},
    {"WallC.SurfMode", "WallC.TsurfMax", "WallC.TsurfMin"},
    {"WallD.SurfMode", "WallD.TsurfMax", "WallD.TsurfMin"},
    {"Ceiling.SurfMode", "Ceiling.TsurfMax", "Ceiling.TsurfMin"},
};

// Rows are suction, liquid and hot gas, the same order as refLines below; the columns are length,
// diameter, bends and insulation.
constexpr std::string_view kRefLineFieldNames[3][4] = {
    {"SuctionLine.Len", "SuctionLine.Dia", "SuctionLine.Bends", "SuctionLine.Ins"},
    {"LiquidLine.Len", "LiquidLine.Dia", "LiquidLine.Bends", "LiquidLine.Ins"},
    {"HotGasLine.Len", "HotGasLine.Dia", "HotGasLine.Bends", "HotGasLine.Ins"},
};

}  // namespace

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
    // The slot keeps the address of a field inside `state`, so the returned table is only usable
    // while that state lives and is not moved.
    auto namedValue = [&](std::string_view name, Value& field, SetupEncoding encoding = Number) {
        slots[++line] = SetupSlot{&field, nullptr, encoding, name};
    };
    auto namedText = [&](std::string_view name, std::string& field) {
        slots[++line] = SetupSlot{nullptr, &field, Text, name};
    };
// A line and its field, named as the model names the field: the expression's last member,
// without an index.
#define LINE(field, ...) namedValue(fieldName(#field), field __VA_OPT__(, ) __VA_ARGS__)
// Stringizing gives the whole expression, for example "f.FoodProduct[1]", and fieldName cuts it
// down to "FoodProduct".
#define TEXT_LINE(field) namedText(fieldName(#field), field)

    // Evaporator (lines 1 to 20)
    LINE(d.EvapDuty, DutyOrSweptVol);
    LINE(d.EvapAirOnT);
    LINE(d.EvapAirOnRH);
    LINE(d.TeSatDesign);
    LINE(d.EvapEff);
    LINE(d.Superheat);
    LINE(d.EvapRefDP);
    LINE(d.EvapAirDP);
    LINE(d.EvapFaceVel);
    LINE(d.EvapFanAeroEffMax, Percent);
    LINE(d.EvapFanPctPressure, Percent);
    LINE(d.EvapFanPctFlow, Percent);
    LINE(d.EvapFanPctSpeed, Percent);
    LINE(d.EvapFanMotorLF);
    LINE(d.EvapFanMotorEffMax, Percent);
    LINE(d.EvapFaceHeight);
    LINE(d.EvapCoilDepth);
    LINE(d.EvapFinsPerM);
    LINE(d.EvapDryMass);
    LINE(d.EvapDryVol, Litres);

    // Condenser (lines 21 to 34)
    LINE(d.CondAirOnT);
    LINE(d.CondFaceVel);
    LINE(d.TcSatDesign);
    LINE(d.CondEff);
    LINE(d.Subcool);
    LINE(d.CondAirDP);
    LINE(d.CondRefDP);
    LINE(d.CondFanAeroEffMax, Percent);
    LINE(d.CondFanPctPressure, Percent);
    LINE(d.CondFanPctFlow, Percent);
    LINE(d.CondFanMotorLF);
    LINE(d.CondFanMotorEffMax, Percent);
    LINE(d.CondDryMass);
    LINE(d.CondDryVol, Litres);

    // Compressor (lines 35 to 42)
    LINE(d.CompSpeedRpm);
    LINE(d.CompSpeedPct, Percent);
    LINE(d.CompClearance, Percent);
    LINE(d.CompPolyEff, Percent);
    LINE(d.CompMechEff, Percent);
    LINE(d.CompMotorEffMax, Percent);
    LINE(d.CompMotorLF);
    LINE(d.CompHeatToSuction, Percent);

    // Valve, heat exchanger, lines, receiver, cut-outs (lines 43 to 60)
    LINE(d.TevResponse);
    LINE(d.TevCapFactor);
    LINE(d.SlhxEff);
    const std::array<RefLine*, 3> refLines = {&d.SuctionLine, &d.LiquidLine, &d.HotGasLine};
    for (std::size_t i = 0; i < refLines.size(); ++i) {
        namedValue(kRefLineFieldNames[i][0], refLines[i]->Len);
        namedValue(kRefLineFieldNames[i][1], refLines[i]->Dia);
        namedValue(kRefLineFieldNames[i][2], refLines[i]->Bends);
        namedValue(kRefLineFieldNames[i][3], refLines[i]->Ins);
    }
    LINE(d.ReceiverFitted, Integer);
    LINE(d.CondHiCutOut, CutOut);
    LINE(d.EvapLoCutOut, CutOut);

    // Thermostat, delays, defrost (lines 61 to 74)
    LINE(c.ThermoMode, Integer);
    LINE(c.CompDelayMin);
    LINE(c.CondFanDelayS);
    LINE(c.EvapFanStartDelayS);
    LINE(c.ThermoUpper);
    LINE(c.ThermoLower);
    LINE(c.DefrostOption, Integer);
    LINE(c.DefrostHeaterKW);
    LINE(c.DefrostFanPct);
    LINE(c.DefrostIntervalMin);
    LINE(c.DefrostDurationMin);
    LINE(c.DefrostATD);
    LINE(c.DefrostTimerOnMin);
    LINE(c.DefrostRestartMin);

    // Evaporator fan and compressor control (lines 75 to 94)
    LINE(c.EvapFanCtl, Integer);
    LINE(c.EFSpeed1);
    LINE(c.EFTemp1);
    LINE(c.EFTempLower);
    LINE(c.EFSpeed2);
    LINE(c.EFTemp2);
    LINE(c.EFSpeed3);
    LINE(c.EFTemp3);
    LINE(c.EvapFanCtlTemp, Integer);
    LINE(c.CompVSUpper);
    LINE(c.CompVSLower);
    LINE(c.StageRestartMin);
    LINE(c.NumComps, Integer);
    LINE(c.StageT2);
    LINE(c.StageT3);
    LINE(c.StageT4);
    LINE(c.StageT5);
    LINE(c.StageT6);
    LINE(c.CompCtl, Integer);
    LINE(d.RefrigerantId, Integer);

    // Cold store (lines 95 to 135)
    for (std::size_t i = 0; i < kStoreSurfaceCount; ++i)
        namedText(kSurfaceFieldNames[i][0], s.SurfaceTemp[i].SurfMode);
    for (std::size_t i = 0; i < kStoreSurfaceCount; ++i) {
        namedValue(kSurfaceFieldNames[i][1], s.SurfaceTemp[i].TsurfMax);
        namedValue(kSurfaceFieldNames[i][2], s.SurfaceTemp[i].TsurfMin);
    }
    LINE(s.Tground);
    LINE(s.TstoreDesign);
    LINE(s.UCeiling);
    LINE(s.UWall);
    LINE(s.UFloor);
    LINE(s.StoreWidth);
    LINE(s.StoreLength);
    LINE(s.StoreHeight);
    LINE(s.WallType, Integer);
    LINE(s.CeilingType, Integer);
    slots[++line] = SetupSlot{nullptr, nullptr, Constant, "RackingType"};
    LINE(s.RackingArea);
    LINE(s.OverPressure);
    LINE(s.PeopleInStore);
    LINE(s.AddPeople);
    LINE(s.DoorEffectiveness);
    LINE(s.DoorFlowFactor);
    LINE(s.LightingLoad);
    LINE(s.FanLoad);
    LINE(s.UnderfloorLoad);
    LINE(s.OtherLoad);
    LINE(s.AddLightingLoad);
    LINE(s.AddPeople2);
    LINE(s.AddOtherLoad);
    LINE(s.DoorHeight);
    LINE(s.DoorWidth);

    // Food product, first load (lines 136 to 160)
    LINE(f.FoodThickness);
    LINE(f.MTCtop);
    LINE(f.MTCbottom);
    LINE(f.WACtop);
    LINE(f.WACbottom);
    LINE(f.FoodWater);
    LINE(f.FoodProtein);
    LINE(f.FoodFat);
    LINE(f.FoodCarb);
    LINE(f.FoodMineral);
    LINE(f.FoodBulkDensity);
    LINE(f.TfoodFreeze);
    LINE(f.TpropLow);
    LINE(f.TpropHigh);
    LINE(f.TpropStep);
    LINE(f.FoodStructure, Integer);
    // Only loading slot 1 is kept in the file: the first load's product, schedule, temperatures
    // and air velocity.
    TEXT_LINE(f.FoodProduct[1]);
    LINE(f.LoadSchedule[1]);
    LINE(f.TfoodLoad[1]);
    // The product temperatures are taken from the run state, not the food record, yet they are
    // saved with the set-up.
    LINE(run.TprodSurface[1]);
    LINE(run.TprodMean[1]);
    LINE(run.TprodCore[1]);
    LINE(f.FoodAirVelSource[1], Integer);
    LINE(f.FoodAirVel[1]);
    LINE(f.FoodShape, Integer);

    // Weather (lines 161 to 167); the humidity is held as a fraction, also in the file
    LINE(w.WeatherMode, Integer);
    TEXT_LINE(w.WeatherCity);
    TEXT_LINE(w.WeatherMonth);
    LINE(w.OATmaxDev);
    LINE(w.OATminDev);
    LINE(w.OATmax);
    LINE(w.OATrh);

    // Run settings, loading slot 1 (lines 168 to 180)
    LINE(r.StartHour);
    LINE(r.StartMin);
    LINE(r.EndDay);
    LINE(r.EndHour);
    LINE(r.EndMin);
    LINE(r.LoadDay[1]);
    LINE(r.LoadHour[1]);
    LINE(r.LoadMinute[1]);
    LINE(r.LoadTime[1]);
    LINE(r.DoorOpenTime[1]);
    LINE(r.LoadMass[1]);
    LINE(r.RHstoreStart, Percent);
    LINE(r.TstoreStart);

    // Catalogue flags and the fan while the thermostat is off (lines 181 to 184)
    LINE(d.CompCatSet, Integer);
    LINE(d.CondCatSet, Integer);
    LINE(d.EvapCatSet, Integer);
    LINE(c.EvapFanWhenThermoOff, Integer);
    return slots;
}

#undef LINE
#undef TEXT_LINE

std::optional<std::size_t> setupLineOf(std::string_view name) {
    // A whole ModelState is built only to produce the table; only the names are compared, and the
    // pointers into the probe are dropped with it.
    ModelState probe;
    const SetupSlots slots = setupSlots(probe);
    // The loop starts at 1 because slot 0 is never filled.
    for (std::size_t line = 1; line < slots.size(); ++line)
        if (slots[line].name == name)
            return line;
    return std::nullopt;
}

std::optional<std::size_t> setupLineHolding(ModelState& state, const Value& field) {
    const SetupSlots slots = setupSlots(state);
    for (std::size_t line = 1; line < slots.size(); ++line)
        if (slots[line].value == &field)
            return line;
    return std::nullopt;
}

}  // namespace tarrow
