#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "app/screens/cold_store/cold_store_frm.h"
#include "app/screens/design/refrigerator_design_frm.h"
#include "app/screens/food/morvenmodel_frm.h"
#include "app/screens/help/food_cooler_diagram_frm.h"
#include "app/screens/help/help_frm.h"
#include "app/screens/output/save_output_data_frm.h"
#include "app/screens/report/save_report_frm.h"
#include "app/screens/run/cold_store_model_frm.h"
#include "app/screens/screen_context.h"
#include "app/screens/setup/save_input_data_frm.h"
#include "app/screens/shell/about_frm.h"
#include "app/screens/shell/author_details_frm.h"
#include "app/screens/shell/front_screen.h"
#include "app/screens/shell/some_more_about.h"
#include "app/screens/weather/oat_ambient_fixed_frm.h"
#include "app/screens/weather/oat_ambient_frm.h"

namespace tarrow::screens {

// One object of every screen for the life of the program, for whoever drives the screens (the
// desktop program, a whole-session test). The catalogue screens belong to the design screen,
// which makes them as they open.
//
// A screen that closes is unloaded: what its fields held is gone, and the next opening finds the
// screen as the program made it. unloadClosedScreens(), called after every command, makes each
// screen that has closed since the last call afresh. The run-time screen is the main window of
// the session and is never made again.
class ScreenSet {
public:
    explicit ScreenSet(ScreenContext context, FoodLibrary& food = programFoodLibrary());
    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    FrontScreen& front() { return *front_; }
    FrmAbout& about() { return *about_; }
    AuthorDetailsFrm& authorDetails() { return *authorDetails_; }
    SomeMoreAbout& someMoreAbout() { return *someMoreAbout_; }
    ColdStoreModelFrm& run() { return run_; }
    OATambientFrm& variableWeather() { return *variableWeather_; }
    OATambientfixedFrm& fixedWeather() { return *fixedWeather_; }
    ColdStoreFrm& coldStore() { return *coldStore_; }
    MorvenmodelFrm& food() { return *food_; }
    RefrigeratorDesignFrm& design() { return *design_; }
    SaveInputDataFrm& setup() { return *setup_; }
    SaveOutPutDataFrm& outputData() { return *outputData_; }
    SaveReportFrm& report() { return *report_; }
    HelpFrm& help() { return *help_; }
    FoodCoolerDiagramFrm& schematic() { return *schematic_; }

    // Makes afresh every screen that was open at the last call and is closed now.
    void unloadClosedScreens();

private:
    void makeAfresh(ScreenId screen);

    ScreenContext ctx_;
    std::array<bool, static_cast<std::size_t>(ScreenId::Count)> wasOpen_{};

    ColdStoreModelFrm run_;
    std::optional<FrontScreen> front_;
    std::optional<FrmAbout> about_;
    std::optional<AuthorDetailsFrm> authorDetails_;
    std::optional<SomeMoreAbout> someMoreAbout_;
    std::optional<OATambientFrm> variableWeather_;
    std::optional<OATambientfixedFrm> fixedWeather_;
    std::optional<ColdStoreFrm> coldStore_;
    std::optional<MorvenmodelFrm> food_;
    std::optional<RefrigeratorDesignFrm> design_;
    std::optional<SaveInputDataFrm> setup_;
    std::optional<SaveOutPutDataFrm> outputData_;
    std::optional<SaveReportFrm> report_;
    std::optional<HelpFrm> help_;
    std::optional<FoodCoolerDiagramFrm> schematic_;
};

}  // namespace tarrow::screens
