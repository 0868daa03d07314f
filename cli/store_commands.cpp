// The cold store command: the store's derived fields and its table of design heat gains, got by
// driving the cold store screen as a user would.
#include <string>
#include <vector>

#include "app/screens/cold_store/cold_store_screen.h"
#include "app/screens/recording_messages.h"
#include "app/screens/setup/setup_loader.h"
#include "cli/command.h"
#include "model/state/model_state.h"

namespace tarrow::cli {
namespace {

// A value of the record: null when never given, else its number.
nlohmann::json toJson(const Value& value) {
    if (value.isEmpty())
        return nullptr;
    return value.number();
}

nlohmann::json toJson(const ColdStoreData& s) {
    nlohmann::json surfaces = nlohmann::json::array();
    for (const StoreSurface& surface : s.SurfaceTemp)
        surfaces.push_back({{"TsurfMax", toJson(surface.TsurfMax)},
                            {"TsurfMin", toJson(surface.TsurfMin)},
                            {"SurfMode", surface.SurfMode}});
    return {{"StoreWidth", toJson(s.StoreWidth)},
            {"StoreLength", toJson(s.StoreLength)},
            {"StoreHeight", toJson(s.StoreHeight)},
            {"DoorWidth", toJson(s.DoorWidth)},
            {"DoorHeight", toJson(s.DoorHeight)},
            {"WallType", toJson(s.WallType)},
            {"CeilingType", toJson(s.CeilingType)},
            {"RackingArea", toJson(s.RackingArea)},
            {"UCeiling", toJson(s.UCeiling)},
            {"UWall", toJson(s.UWall)},
            {"UFloor", toJson(s.UFloor)},
            {"SurfaceTemp", surfaces},
            {"Tground", toJson(s.Tground)},
            {"TstoreDesign", toJson(s.TstoreDesign)},
            {"OverPressure", toJson(s.OverPressure)},
            {"PeopleInStore", toJson(s.PeopleInStore)},
            {"LightingLoad", toJson(s.LightingLoad)},
            {"FanLoad", toJson(s.FanLoad)},
            {"UnderfloorLoad", toJson(s.UnderfloorLoad)},
            {"OtherLoad", toJson(s.OtherLoad)},
            {"AddLightingLoad", toJson(s.AddLightingLoad)},
            {"AddOtherLoad", toJson(s.AddOtherLoad)},
            {"AddPeople", toJson(s.AddPeople)},
            {"DoorFlowFactor", toJson(s.DoorFlowFactor)},
            {"DoorEffectiveness", toJson(s.DoorEffectiveness)},
            {"StoreVolume", toJson(s.StoreVolume)},
            {"DoorArea", toJson(s.DoorArea)},
            {"AreaWallA", toJson(s.AreaWallA)},
            {"AreaWallB", toJson(s.AreaWallB)},
            {"AreaWallC", toJson(s.AreaWallC)},
            {"AreaWallD", toJson(s.AreaWallD)},
            {"AreaCeiling", toJson(s.AreaCeiling)},
            {"AreaFloor", toJson(s.AreaFloor)},
            {"AreaEnvelope", toJson(s.AreaEnvelope)},
            {"UAWallA", toJson(s.UAWallA)},
            {"UAWallB", toJson(s.UAWallB)},
            {"UAWallC", toJson(s.UAWallC)},
            {"UAWallD", toJson(s.UAWallD)},
            {"UACeiling", toJson(s.UACeiling)},
            {"UAFloor", toJson(s.UAFloor)},
            {"Qstructural", toJson(s.Qstructural)},
            {"ElecLoadCont", toJson(s.ElecLoadCont)},
            {"ElecLoadLoading", toJson(s.ElecLoadLoading)},
            {"QinternalCont", toJson(s.QinternalCont)},
            {"Qdoor", toJson(s.Qdoor)},
            {"QinternalLoading", toJson(s.QinternalLoading)},
            {"StoreHeatCap", toJson(s.StoreHeatCap)},
            {"ColdStoreSet", toJson(s.ColdStoreSet)},
            {"ColdStoreLoaded", toJson(s.ColdStoreLoaded)}};
}

// The result table as the screen shows it: group, caption and the shown text of each row.
nlohmann::json resultTable(const StoreLoadTable& loads) {
    const std::array<std::string, kStoreLoadRows> shown = shownStoreLoads(loads);
    nlohmann::json rows = nlohmann::json::array();
    for (std::size_t row = 0; row < kStoreLoadRows; ++row)
        rows.push_back({{"group", std::string(kStoreLoadCaptions[row].group)},
                        {"caption", std::string(kStoreLoadCaptions[row].caption)},
                        {"shown", shown[row]}});
    return rows;
}

// The default store of a fresh session, with no weather set: open the screen, "Set data"
// (acknowledging that no outdoor air is set), print the record and the table.
void runDefaultStore() {
    ModelState state = freshSession();
    screens::RecordingMessages messages(screens::Answer::Yes);
    screens::Navigator navigator;
    navigator.openTopLevel(screens::ScreenId::Run);
    screens::ColdStoreScreen screen({state, messages, navigator});
    screen.open();
    screen.setData();
    if (state.Store.ColdStoreSet.number() != 1)
        throw UsageError("the default cold store was not accepted: " + messages.last());
    nlohmann::json out = toJson(state.Store);
    out["ResultTable"] = resultTable(screen.loads());
    out["Messages"] = messages.shown;
    screen.close();
    printJson(out);
}

// The cold store of a set-up file, loaded as the set-up screen loads it; the cold store screen
// is then opened to show its table, as a user would look at it.
void runSetupStore(const std::string& path) {
    ModelState state = freshSession();
    screens::RecordingMessages messages(screens::Answer::Yes);
    screens::Navigator navigator;
    navigator.openTopLevel(screens::ScreenId::Run);
    if (!screens::loadSetupFile({state, messages, navigator}, path))
        throw UsageError("store: " + messages.shown.back());
    screens::ColdStoreScreen screen({state, messages, navigator});
    screen.open();
    if (state.Store.ColdStoreSet.number() != 1)
        throw UsageError("store: the cold store of the set-up was not accepted: " +
                         messages.last());
    nlohmann::json out = toJson(state.Store);
    out["ResultTable"] = resultTable(screen.loads());
    out["Messages"] = messages.shown;
    screen.close();
    printJson(out);
}

}  // namespace

void addStoreCommands(CLI::App& app) {
    auto useDefault = std::make_shared<bool>(false);
    CLI::App* store = app.add_subcommand(
        "store", "The cold store's derived fields and its table of design heat gains");
    auto setup = std::make_shared<std::string>();
    store->add_option("SETUP", *setup, "a model set-up file, loaded as the set-up screen loads it");
    store->add_flag("--default", *useDefault,
                    "the default store of a new session, with no weather set");
    store->callback([useDefault, setup] {
        if (!setup->empty() && *useDefault)
            throw UsageError("store: give either a set-up file or --default");
        if (!setup->empty())
            runSetupStore(*setup);
        else if (*useDefault)
            runDefaultStore();
        else
            throw UsageError("store: give a set-up file, or --default for the default cold store");
    });
}

}  // namespace tarrow::cli
