#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "app/screens/cold_store/cold_store_screen.h"
#include "app/screens/design/design_screen.h"
#include "app/screens/food/food_screen.h"
#include "app/screens/help/schematic_screen.h"
#include "app/screens/help/help_screen.h"
#include "app/screens/output/output_data_screen.h"
#include "app/screens/report/report_screen.h"
#include "app/screens/run/run_screen.h"
#include "app/screens/screen_context.h"
#include "app/screens/setup/setup_screen.h"
#include "app/screens/shell/about_screen.h"
#include "app/screens/shell/author_details_screen.h"
#include "app/screens/shell/start_screen.h"
#include "app/screens/shell/more_about_screen.h"
#include "app/screens/weather/fixed_weather_screen.h"
#include "app/screens/weather/variable_weather_screen.h"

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

    StartScreen& start() { return *start_; }
    AboutScreen& about() { return *about_; }
    AuthorDetailsScreen& authorDetails() { return *authorDetails_; }
    MoreAboutScreen& moreAbout() { return *moreAbout_; }
    RunScreen& run() { return run_; }
    VariableWeatherScreen& variableWeather() { return *variableWeather_; }
    FixedWeatherScreen& fixedWeather() { return *fixedWeather_; }
    ColdStoreScreen& coldStore() { return *coldStore_; }
    FoodScreen& food() { return *food_; }
    DesignScreen& design() { return *design_; }
    SetupScreen& setup() { return *setup_; }
    OutputDataScreen& outputData() { return *outputData_; }
    ReportScreen& report() { return *report_; }
    HelpScreen& help() { return *help_; }
    SchematicScreen& schematic() { return *schematic_; }

    // Makes afresh every screen that was open at the last call and is closed now.
    void unloadClosedScreens();

private:
    void makeAfresh(ScreenId screen);

    ScreenContext ctx_;
    std::array<bool, static_cast<std::size_t>(ScreenId::Count)> wasOpen_{};

    RunScreen run_;
    std::optional<StartScreen> start_;
    std::optional<AboutScreen> about_;
    std::optional<AuthorDetailsScreen> authorDetails_;
    std::optional<MoreAboutScreen> moreAbout_;
    std::optional<VariableWeatherScreen> variableWeather_;
    std::optional<FixedWeatherScreen> fixedWeather_;
    std::optional<ColdStoreScreen> coldStore_;
    std::optional<FoodScreen> food_;
    std::optional<DesignScreen> design_;
    std::optional<SetupScreen> setup_;
    std::optional<OutputDataScreen> outputData_;
    std::optional<ReportScreen> report_;
    std::optional<HelpScreen> help_;
    std::optional<SchematicScreen> schematic_;
};

}  // namespace tarrow::screens
