#include "app/qt/windows.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/qt/cold_store/cold_store_window.h"
#include "app/qt/design/catalogue_windows.h"
#include "app/qt/design/refrigerator_design_window.h"
#include "app/qt/food/food_window.h"
#include "app/qt/help/help_window.h"
#include "app/qt/output/output_data_window.h"
#include "app/qt/report/report_window.h"
#include "app/qt/run/run_window.h"
#include "app/qt/setup/setup_window.h"
#include "app/qt/shell/shell_windows.h"
#include "app/qt/weather/fixed_weather_window.h"
#include "app/qt/weather/variable_weather_window.h"

namespace tarrow::qt {
namespace {

using Factory = std::unique_ptr<FormWindow> (*)(Host&);

template <class Window>
std::unique_ptr<FormWindow> make(Host& host) {
    return std::make_unique<Window>(host);
}

// Every screen that has a window, with the window's maker.
constexpr std::pair<screens::ScreenId, Factory> kWindows[] = {
    {screens::ScreenId::FrontScreen, make<FrontWindow>},
    {screens::ScreenId::About, make<AboutWindow>},
    {screens::ScreenId::AuthorDetails, make<AuthorDetailsWindow>},
    {screens::ScreenId::SomeMoreAbout, make<SomeMoreAboutWindow>},
    {screens::ScreenId::ColdStoreModel, make<RunWindow>},
    {screens::ScreenId::OATambientFixed, make<FixedWeatherWindow>},
    {screens::ScreenId::OATambient, make<VariableWeatherWindow>},
    {screens::ScreenId::ColdStore, make<ColdStoreWindow>},
    {screens::ScreenId::FoodModel, make<FoodWindow>},
    {screens::ScreenId::SaveInputData, make<SetupWindow>},
    {screens::ScreenId::SaveOutputData, make<OutputDataWindow>},
    {screens::ScreenId::SaveReport, make<ReportWindow>},
    {screens::ScreenId::RefrigeratorDesign, make<RefrigeratorDesignWindow>},
    {screens::ScreenId::CompData, make<CompDataWindow>},
    {screens::ScreenId::CondData, make<CondDataWindow>},
    {screens::ScreenId::EvapData, make<EvapDataWindow>},
    {screens::ScreenId::Help, make<HelpWindow>},
    {screens::ScreenId::FoodCoolerDiagram, make<SchematicWindow>},
};

Factory factoryOf(screens::ScreenId screen) {
    const auto* found = std::find_if(std::begin(kWindows), std::end(kWindows),
                                     [screen](const auto& entry) { return entry.first == screen; });
    return found == std::end(kWindows) ? nullptr : found->second;
}

}  // namespace

std::unique_ptr<FormWindow> makeWindow(Host& host, screens::ScreenId screen) {
    const Factory factory = factoryOf(screen);
    return factory ? factory(host) : nullptr;
}

bool hasWindow(screens::ScreenId screen) {
    return factoryOf(screen) != nullptr;
}

}  // namespace tarrow::qt
